#include "canvas/dotview.h"

#include <QFrame>
#include <QLabel>
#include <climits>

#include "canvas/lcdpreview.h"
#include "lcd/dotimage.h"
#include "lcd/elementdots.h"

namespace {

// Visuals sit one pixel left of and above their LCD cell, so their dots
// end at 18 * 24 + 7 and 18 * 8 + 15 in the preview frame.
constexpr int LcdEndX = LcdPreview::CellPixels * 24 + LcdPreview::VisualOffsetX;  // 439
constexpr int LcdEndY = LcdPreview::CellPixels * 8 + LcdPreview::VisualOffsetY;   // 159

int PixelsOfDots(int dots) { return dots / hmi::CellDots * LcdPreview::CellPixels; }

}  // namespace

LcdDotView::LcdDotView(LcdPreview& preview, FontFolders fontFolders)
    : QObject(&preview), preview_(preview), fontFolders_(std::move(fontFolders)) {
    gridPicture_ = preview_.image()->pixmap();
    QImage lcd(gridPicture_.size(), QImage::Format_RGB32);
    lcd.fill(hmi::LcdBackgroundColour);
    lcdPicture_ = QPixmap::fromImage(lcd);

    QWidget* frame = preview_.image()->parentWidget();
    const QRect covers[2] = {QRect(LcdEndX, 0, frame->width() - LcdEndX, frame->height()),
                             QRect(0, LcdEndY, frame->width(), frame->height() - LcdEndY)};
    for (std::size_t i = 0; i < edgeCovers_.size(); ++i) {
        auto* cover = new QFrame(frame);
        cover->setObjectName(i == 0 ? QStringLiteral("DotViewRightEdge") : QStringLiteral("DotViewBottomEdge"));
        cover->setAutoFillBackground(true);
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the visuals beneath
        cover->setGeometry(covers[i]);
        cover->stackUnder(preview_.frameLine(1));  // below the selection frame
        cover->hide();
        edgeCovers_[i] = cover;
    }
}

void LcdDotView::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) Reload();
    preview_.image()->setPixmap(on ? lcdPicture_ : gridPicture_);
    for (QWidget* cover : edgeCovers_) cover->setVisible(on);
    QWidget* frame = preview_.image()->parentWidget();
    for (int e = 1; e <= hmi::MaxElements; ++e)
        if (preview_.visual(e)->isVisibleTo(frame)) preview_.DrawElementVisual(e);
}

void LcdDotView::DrawVisual(QLabel& v, const hmi::Element& element) {
    const hmi::DotSize size = hmi::ElementDotSize(element);
    const int width = PixelsOfDots(size.Width), height = PixelsOfDots(size.Height);
    v.setScaledContents(false);
    v.setPixmap(QPixmap::fromImage(hmi::DotImage(hmi::ElementDots(element, Fonts()), width, height,
                                                 hmi::PreviewDotScale, INT_MAX, INT_MAX, hmi::LcdBackgroundColour)));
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
