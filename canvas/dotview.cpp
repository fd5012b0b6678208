#include "canvas/dotview.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <climits>

#include "canvas/lcdpreview.h"
#include "lcd/dotimage.h"
#include "lcd/elementdots.h"

LcdDotView::LcdDotView(LcdPreview& preview, FontFolders fontFolders)
    : QObject(&preview), preview_(preview), fontFolders_(std::move(fontFolders)) {
    QWidget* frame = preview_.image()->parentWidget();
    for (std::size_t i = 0; i < edgeCovers_.size(); ++i) {
        auto* cover = new QFrame(frame);
        cover->setObjectName(i == 0 ? QStringLiteral("DotViewRightEdge") : QStringLiteral("DotViewBottomEdge"));
        cover->setAutoFillBackground(true);
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the visuals beneath
        cover->stackUnder(preview_.frameLine(1));  // below the selection frame
        cover->hide();
        edgeCovers_[i] = cover;
    }
    ZoomChanged();
}

void LcdDotView::ZoomChanged() {
    // Visuals sit one pixel left of and above their LCD cell, so their dots
    // end one pixel before Image1's last column and row (439 and 159 in the
    // frame at the opening zoom); the strips reach to the frame's edges.
    const PreviewZoom& zoom = preview_.zoom();
    const QWidget* frame = preview_.image()->parentWidget();
    const int endX = zoom.LeftOf(PreviewZoom::LcdColumns), endY = zoom.TopOf(PreviewZoom::LcdRows);
    const int top = zoom.TopOf(0);
    edgeCovers_[0]->setGeometry(endX, top, std::max(0, frame->width() - endX), std::max(0, frame->height() - top));
    edgeCovers_[1]->setGeometry(0, endY, frame->width(), std::max(0, frame->height() - endY));
}

QPixmap LcdDotView::LcdPicture() const {
    QImage lcd(preview_.zoom().GridPictureSize() * preview_.PictureRatio(), QImage::Format_RGB32);
    lcd.setDevicePixelRatio(preview_.PictureRatio());
    lcd.fill(hmi::LcdBackgroundColour);
    return QPixmap::fromImage(lcd);
}

void LcdDotView::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) Reload();
    preview_.Redraw();  // Image1's picture and every visual again
    for (QWidget* cover : edgeCovers_) cover->setVisible(on);
}

void LcdDotView::DrawVisual(QLabel& v, const hmi::Element& element) {
    const hmi::DotSize size = hmi::ElementDotSize(element);
    const PreviewZoom& zoom = preview_.zoom();
    const int width = zoom.Pixels(size.Width / hmi::CellDots), height = zoom.Pixels(size.Height / hmi::CellDots);
    // Drawn at device pixels: `ratio` device pixels per pixel, cell * ratio
    // device pixels per 8 dots.
    const qreal ratio = preview_.PictureRatio();
    const hmi::DotScale scale{qRound(zoom.Cell() * ratio), hmi::CellDots};
    QImage dots = hmi::DotImage(hmi::ElementDots(element, Fonts()), qRound(width * ratio), qRound(height * ratio),
                                scale, INT_MAX, INT_MAX, hmi::LcdBackgroundColour);
    dots.setDevicePixelRatio(ratio);
    v.setScaledContents(false);
    v.setPixmap(QPixmap::fromImage(dots));
    v.resize(width, height);
}

const hmi::FontSet& LcdDotView::Fonts() {
    if (!loaded_) {
        loaded_ = true;
        const std::vector<std::string> folders = fontFolders_();
        // Each file on its own, so that one missing file leaves the other in
        // use; a missing one shows its characters as empty boxes.
        for (const hmi::FontNeeds needs : {hmi::FontNeeds{true, false}, hmi::FontNeeds{false, true}})
            hmi::LoadFonts(folders, needs, fonts_);
    }
    return fonts_;
}

void LcdDotView::Reload() {
    if (fonts_.Asc16.empty() || fonts_.Hzk16.empty()) loaded_ = false;
}
