#include "canvas/templatepictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>

namespace templatepictures {

namespace {

const QColor kGridGrey(192, 192, 192);

QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// A white picture of `width` x `height` pixels at `dpr` device pixels per
// pixel (a painter on it draws in pixels).
QImage WhitePicture(double width, double height, qreal dpr) {
    QImage picture(std::max(1, qCeil(width * dpr)), std::max(1, qCeil(height * dpr)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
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

QImage LcdGrid() { return LcdGrid(18, 1); }

QImage LcdGrid(int cell, qreal dpr) {
    // 24 x 8 cells: a black top row, grey lines every two cells (16 dots),
    // the columns one pixel left of each square's edge.
    const int width = 24 * cell, height = 8 * cell;
    QImage picture = WhitePicture(width + 1, height - 1, dpr);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width, 1), Qt::black);
    for (int row = 2 * cell; row < height - 1; row += 2 * cell) painter.fillRect(QRect(0, row, width, 1), kGridGrey);
    for (int column = 2 * cell - 1; column < width; column += 2 * cell)
        painter.fillRect(QRect(column, 1, 1, height - 2), kGridGrey);
    return picture;
}

QImage BlankText() { return WhitePicture(534, 40); }

QImage Lamp(bool negativeLogic) { return Lamp(negativeLogic, 1, 1); }

QImage Lamp(bool negativeLogic, double scale, qreal dpr) {
    QImage picture = WhitePicture(38 * scale, 40 * scale, dpr);
    QPainter painter(&picture);
    painter.scale(scale, scale);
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

QImage FunctionKey(int key) { return FunctionKey(key, 1, 1); }

QImage FunctionKey(int key, double scale, qreal dpr) {
    if (key < 0 || key > 7) return {};
    QImage picture = WhitePicture(38 * scale, 40 * scale, dpr);
    QPainter painter(&picture);
    painter.scale(scale, scale);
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

QImage BarGraph() { return BarGraph(QSize(38, 107), 1); }

QImage BarGraph(QSize size, qreal dpr) {
    QImage picture = WhitePicture(size.width(), size.height(), dpr);
    QPainter painter(&picture);
    painter.scale(size.width() / 38.0, size.height() / 107.0);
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
