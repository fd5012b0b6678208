#include "canvas/templatepictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace templatepictures {

namespace {

const QColor kGridGrey(192, 192, 192);

QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// The outline every rectangular key shares: pixels 2..35 across, 4..35 down,
// with rounded corners.
void DrawKeyOutline(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.5, 4.5, 33, 31), 6, 6);
}

void DrawKeyLetters(QPainter& painter, const QString& letters, const QRectF& area) {
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, letters);
}

// A filled triangle in the middle of the key pointing along (dx, dy).
void DrawKeyArrow(QPainter& painter, int dx, int dy) {
    const QPointF centre(19, 20);
    const qreal reach = 8;  // from the centre to the tip
    const QPointF tip = centre + QPointF(dx * reach, dy * reach);
    const QPointF back = centre - QPointF(dx * reach * 0.75, dy * reach * 0.75);
    const QPointF side(dy * reach, dx * reach);  // across the arrow
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

}  // namespace

QImage LcdGrid() {
    QImage picture = WhitePicture(433, 143);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = kGridGrey.rgb();
    for (int x = 0; x <= 431; ++x) picture.setPixel(x, 0, black);
    for (int row : {36, 72, 108})
        for (int x = 0; x <= 431; ++x) picture.setPixel(x, row, grey);
    for (int column = 35; column <= 431; column += 36)
        for (int y = 1; y <= 142; ++y) picture.setPixel(column, y, grey);
    return picture;
}

QImage BlankText() { return WhitePicture(534, 40); }

QImage Lamp(bool negativeLogic) {
    QImage picture = WhitePicture(38, 40);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The circle covers pixels 3..34 both ways.
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(3, 3, 32, 32));
    if (!negativeLogic) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(6, 6, 26, 26));
    }
    // A short highlight arc on the upper left, inside the circle.
    painter.setPen(QPen(negativeLogic ? Qt::white : Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(10, 10, 18, 18), 100 * 16, 60 * 16);
    return picture;
}

QImage FunctionKey(int key) {
    if (key < 0 || key > 7) return {};
    QImage picture = WhitePicture(38, 40);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(2, 4, 34, 32);
    switch (key) {
    case 0: DrawKeyOutline(painter); DrawKeyLetters(painter, QStringLiteral("ESC"), face); break;
    case 1: DrawKeyOutline(painter); DrawKeyArrow(painter, 0, -1); break;
    case 2: DrawKeyOutline(painter); DrawKeyArrow(painter, 0, 1); break;
    case 3: DrawKeyOutline(painter); DrawKeyArrow(painter, -1, 0); break;
    case 4: DrawKeyOutline(painter); DrawKeyArrow(painter, 1, 0); break;
    case 5: DrawKeyOutline(painter); DrawKeyLetters(painter, QStringLiteral("SET"), face); break;
    case 6: DrawKeyOutline(painter); DrawKeyLetters(painter, QStringLiteral("ENT"), face); break;
    case 7: {
        // The CLR key is round.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(2.5, 3.5, 33, 33));
        DrawKeyLetters(painter, QStringLiteral("CLR"), QRectF(2, 3, 34, 34));
        break;
    }
    }
    return picture;
}

QImage BarGraph() {
    QImage picture = WhitePicture(38, 107);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // The scale: a vertical line near the left edge with three longer ticks
    // (full, half, empty) and short ticks between them.
    painter.drawLine(5, 1, 5, 106);
    for (int y : {1, 53, 106}) painter.drawLine(1, y, 9, y);
    for (int y = 14; y < 106; y += 13)
        if (y != 53) painter.drawLine(5, y, 8, y);
    // The bar's outline, its lower third filled.
    painter.drawRect(12, 1, 23, 105);
    painter.fillRect(QRect(12, 72, 24, 35), Qt::black);
    return picture;
}

const char* FunctionKeyName(int key) {
    static const char* const names[8] = {"led_esc",   "led_up",  "led_down", "led_left",
                                         "led_right", "led_set", "led_ent",  "led_clr"};
    return key >= 0 && key < 8 ? names[key] : nullptr;
}

}  // namespace templatepictures
