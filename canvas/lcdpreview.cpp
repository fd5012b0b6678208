#include "canvas/lcdpreview.h"

#include <QFrame>
#include <QLabel>

#include "model/registerreadout.h"

LcdPreview::LcdPreview(QWidget* frame, hmi::Project& project, hmi::EditorState& state)
    : QObject(frame), frame_(frame), project_(project), state_(state) {
    image_ = new QLabel(frame_);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(8, 16, 433, 145);
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 1; k <= hmi::MaxElements; ++k) {
        auto* visual = new QLabel(frame_);
        visual->setObjectName(QStringLiteral("Led%1").arg(k));
        visual->setAutoFillBackground(true);
        visual->hide();
        visuals_[static_cast<std::size_t>(k - 1)] = visual;
    }
    for (int i = 1; i <= 4; ++i) {
        auto* line = new QFrame(frame_);
        line->setObjectName(QStringLiteral("line%1").arg(i));
        line->setStyleSheet(QStringLiteral("background: black"));
        line->setGeometry(0, 300, 1, 1);
        lines_[static_cast<std::size_t>(i - 1)] = line;
    }
}

hmi::Element& LcdPreview::element(int e) { return project_.screen(state_.CurrentScreen).element(e); }

void LcdPreview::HideAllVisuals() {
    for (QLabel* v : visuals_) v->hide();
    HideSelectionFrame();
}

void LcdPreview::ShowElementVisual(int e) {
    hmi::Element& el = element(e);
    const int left = qMin(CellPixels * el.PosX + VisualOffsetX, MaxLeft);
    const int top = qMin(CellPixels * el.PosY + VisualOffsetY, MaxTop);
    QLabel* v = visual(e);
    v->move(left, top);
    v->show();
    el.PosX = (left - VisualOffsetX) / CellPixels;
    el.PosY = (top - VisualOffsetY) / CellPixels;
    DrawElementVisual(e);
}

// Pictures come with the canvas work; for now only the sizes are right.
void LcdPreview::DrawElementVisual(int e) {
    hmi::Element& el = element(e);
    QLabel* v = visual(e);
    switch (el.Kind) {
    case hmi::KindText: v->resize(CellPixels * static_cast<int>(el.Text.size()), 36); break;
    case hmi::KindDynamicText: v->resize(CellPixels * static_cast<int>(el.ValueTexts[0].size()), 36); break;
    case hmi::KindRegister:
        hmi::NormaliseDigits(el);
        v->resize(CellPixels * hmi::RegisterReadoutCellCount(el.Digits, el.Decimals, el.Signed != 0), 36);
        break;
    case hmi::KindBarGraph: v->resize(CellPixels * el.Width, CellPixels * el.Height); break;
    default: v->resize(36, 36); break;
    }
}

void LcdPreview::SetSelectionFrame(int e) {
    const hmi::Element& el = element(e);
    const QLabel* v = visual(e);
    const int height = el.Kind == hmi::KindBarGraph ? v->height() : 36;
    placeFrame(v->x(), v->y(), v->width(), height);
}

void LcdPreview::HideSelectionFrame() {
    for (QFrame* line : lines_) line->move(line->x(), 300);
}

void LcdPreview::placeFrame(int left, int top, int width, int height) {
    lines_[0]->setGeometry(left, top, width, 1);
    lines_[1]->setGeometry(left, top + height, width, 1);
    lines_[2]->setGeometry(left, top, 1, height);
    lines_[3]->setGeometry(left + width, top, 1, height);
    for (QFrame* line : lines_) line->raise();
}
