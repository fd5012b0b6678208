// The preview's room: the preview frame (GroupBox2) inside a scroll area of
// no frame of its own. The frame fills the room and the LCD is centred in
// it; zoomed past the room, the frame grows with the LCD and the room
// scrolls. The zoom is either "适合窗口" (the largest zoom step at which the
// LCD fits the room, followed as the room changes) or a step the user chose
// with ZoomIn / ZoomOut or Ctrl+wheel over the preview.
//
// At the opening size the room is the frame's 449 x 169 pixels, the fit is
// 18 pixels per cell and Image1 stands at (8, 16): the preview as it has
// always been.
#pragma once

#include <QScrollArea>

#include "canvas/previewzoom.h"

class LcdPreview;

class PreviewScroll : public QScrollArea {
    Q_OBJECT
public:
    // `frame` holds the preview's controls and becomes this area's widget.
    PreviewScroll(QWidget* frame, LcdPreview& preview, QWidget* parent = nullptr);

    bool IsFit() const { return fit_; }
    // Pixels per cell shown now.
    int Cell() const;
    void ZoomIn();
    void ZoomOut();
    void ZoomFit();
    // A zoom step chosen (a remembered one); 0 is "适合窗口".
    void SetZoomSetting(int cell);
    // What to remember: 0 for "适合窗口", else the cell size.
    int ZoomSetting() const { return fit_ ? 0 : cell_; }
    // Places the frame and the LCD for the room and the zoom as they are,
    // drawing the pictures again only when the zoom, the LCD's place or the
    // device pixel ratio changed.
    void Relayout();

signals:
    // The zoom in use or its mode changed.
    void zoomChanged();
    // The pixels per cell in use changed (also as 适合窗口 follows the room).
    void cellChanged(int cell);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Zooms to `cell` (or the fit), keeping the LCD point under `anchor`
    // (viewport pixels) where it is.
    void zoomTo(int cell, bool fit, QPoint anchor);
    void relayout(QPoint anchor);

    QWidget* frame_;
    LcdPreview& preview_;
    bool fit_ = true;
    int cell_ = PreviewZoom::OpeningCell;  // the chosen step while not fitting
    qreal ratio_ = 0;                      // device pixel ratio drawn for
    bool watchingScreen_ = false;
};
