#include "canvas/previewscroll.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "canvas/lcdpreview.h"

PreviewScroll::PreviewScroll(QWidget* frame, LcdPreview& preview, QWidget* parent)
    : QScrollArea(parent), frame_(frame), preview_(preview) {
    setObjectName(QStringLiteral("PreviewArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);  // the frame's size follows the zoom, not the room alone
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the Delete sink
    viewport()->setAutoFillBackground(false);
    const QSize opening = frame_->size();
    setWidget(frame_);
    resize(opening);
    // Lays the viewport out at once (a hidden area would wait for its first
    // resize event), so the frame stands at the area's corner from the start.
    setViewportMargins(0, 0, 0, 0);
    ratio_ = frame_->devicePixelRatioF();  // what the preview drew its pictures for
}

int PreviewScroll::Cell() const { return preview_.zoom().Cell(); }

void PreviewScroll::ZoomIn() { zoomTo(PreviewZoom::StepIn(Cell()), false, viewport()->rect().center()); }
void PreviewScroll::ZoomOut() { zoomTo(PreviewZoom::StepOut(Cell()), false, viewport()->rect().center()); }
void PreviewScroll::ZoomFit() { zoomTo(Cell(), true, viewport()->rect().center()); }

void PreviewScroll::SetZoomSetting(int cell) {
    zoomTo(cell <= 0 ? Cell() : PreviewZoom::NearestStep(cell), cell <= 0, viewport()->rect().center());
}

void PreviewScroll::zoomTo(int cell, bool fit, QPoint anchor) {
    const bool modeChanged = fit != fit_ || (!fit && cell != cell_);
    fit_ = fit;
    if (!fit) cell_ = cell;
    const int before = Cell();
    relayout(anchor);
    if (modeChanged || Cell() != before) emit zoomChanged();
}

void PreviewScroll::Relayout() { relayout(QPoint(-1, -1)); }

void PreviewScroll::relayout(QPoint anchor) {
    const QSize room = maximumViewportSize();
    const int cell = fit_ ? PreviewZoom::FitCell(room) : cell_;
    const QSize needed = PreviewZoom::FrameSizeFor(cell);

    // The frame fills what the room shows beside the scroll bars the LCD
    // needs: a bar across takes height, one down takes width.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize shown = room;
    bool across = needed.width() > shown.width();
    const bool down = needed.height() > shown.height() - (across ? bar : 0);
    if (down) shown.rwidth() -= bar;
    if (!across && needed.width() > shown.width()) across = true;
    if (across) shown.rheight() -= bar;
    const QSize frameSize = needed.expandedTo(shown);

    // The LCD point under the anchor, in cells, before the change.
    const PreviewZoom old = preview_.zoom();
    const bool anchored = anchor.x() >= 0;
    const QPointF anchorCell =
        anchored ? QPointF(frame_->mapFrom(viewport(), anchor) - old.Origin()) / old.Cell() : QPointF();

    frame_->resize(frameSize);
    const PreviewZoom zoom(cell, PreviewZoom::CentredOrigin(cell, frameSize));
    const qreal ratio = frame_->devicePixelRatioF();
    if (zoom != old || ratio != ratio_) {
        ratio_ = ratio;
        preview_.SetZoom(zoom);
    }
    if (zoom.Cell() != old.Cell()) emit cellChanged(zoom.Cell());
    if (anchored && zoom.Cell() != old.Cell()) {
        const QPointF target = anchorCell * zoom.Cell() + QPointF(zoom.Origin());
        horizontalScrollBar()->setValue(static_cast<int>(std::lround(target.x() - anchor.x())));
        verticalScrollBar()->setValue(static_cast<int>(std::lround(target.y() - anchor.y())));
    }
}

void PreviewScroll::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Relayout();
}

void PreviewScroll::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    const int turn = event->angleDelta().y();
    if (turn == 0) return;
    const int cell = turn > 0 ? PreviewZoom::StepIn(Cell()) : PreviewZoom::StepOut(Cell());
    zoomTo(cell, false, event->position().toPoint());
}

void PreviewScroll::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // Moved to a screen of another device pixel ratio: drawn again for it.
    if (!watchingScreen_ && window()->windowHandle()) {
        watchingScreen_ = true;
        connect(window()->windowHandle(), &QWindow::screenChanged, this, &PreviewScroll::Relayout);
    }
    Relayout();
}
