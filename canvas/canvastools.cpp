#include "canvas/canvastools.h"

#include <QLabel>
#include <algorithm>

#include "canvas/canvashost.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"

CanvasTools::CanvasTools(CanvasHost& host) : host_(host) {}

const hmi::Screen& CanvasTools::screen() {
    return host_.document().project().screen(host_.state().CurrentScreen);
}

void CanvasTools::ArmTool(hmi::ElementKind kind) {
    if (host_.hasCurrentScreen()) host_.state().Tool = kind;
}

void CanvasTools::ImageMouseDown() {
    hmi::EditorState& state = host_.state();
    if (!host_.hasCurrentScreen() || state.Tool != hmi::KindNone) return;
    state.CurrentElement = 0;
    host_.ShowScreenPanel();
}

void CanvasTools::ImageMouseUp(int x, int y) {
    hmi::EditorState& state = host_.state();
    const hmi::ElementKind kind = state.Tool;
    state.Tool = hmi::KindNone;  // one placement per arming, placed or not
    if (x < 0 || x > LcdRight || y < 0 || y > LcdBottom || kind == hmi::KindNone) return;
    // The list may have lost its screens (New, Close, Delete) since arming.
    if (!host_.hasCurrentScreen()) return;
    const int e = hmi::AllocateElementNumber(screen());
    if (e == 0) return;  // all 48 in use

    const int left = std::min(x / LcdPreview::CellPixels * LcdPreview::CellPixels + LcdPreview::VisualOffsetX,
                              LcdPreview::MaxLeft);
    const int top = std::min(y / LcdPreview::CellPixels * LcdPreview::CellPixels + LcdPreview::VisualOffsetY,
                             LcdPreview::MaxTop);
    // The preview shows the new element as the document reports it.
    host_.document().PlaceElement(state.CurrentScreen, e, kind, LcdPreview::CellOfLeft(left),
                                  LcdPreview::CellOfTop(top));
    state.CurrentElement = e;
    host_.FocusKeyboardSink();
    host_.PresentElement(e);
}

void CanvasTools::VisualMouseDown(int k, Qt::MouseButton button, int x, int y) {
    if (k < 1 || k > hmi::MaxElements || !host_.hasCurrentScreen()) return;
    hmi::EditorState& state = host_.state();
    state.CurrentElement = k;
    // Other buttons only make the element current: frame, panel and focus
    // stay as they were.
    if (button != Qt::LeftButton) return;
    state.GrabPoint = {x, y};
    host_.document().EndMerge();  // a new drag is a step of its own
    host_.PresentElement(k);
    host_.FocusKeyboardSink();
}

void CanvasTools::VisualMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!(buttons & Qt::LeftButton) || !host_.hasCurrentScreen()) return;
    const int e = host_.state().CurrentElement;
    if (e < 1 || e > hmi::MaxElements) return;
    const hmi::Element& el = screen().element(e);
    if (el.Present == 0) return;

    const QLabel* visual = host_.canvas().visual(e);
    const hmi::GrabPoint& grab = host_.state().GrabPoint;
    // The proposed corner snaps to its cell (truncating toward zero, so a
    // little left of or above cell 0 is still cell 0); beyond the cell
    // range the element stays where it is.
    int cellX = LcdPreview::CellOfLeft(visual->x() + x - grab.X);
    int cellY = LcdPreview::CellOfTop(visual->y() + y - grab.Y);
    if (cellX < 0 || cellX > hmi::MaxPosX) cellX = el.PosX;
    if (cellY < 0 || cellY > hmi::MaxPosY) cellY = el.PosY;
    if (cellX == el.PosX && cellY == el.PosY) return;
    host_.document().MoveElement(host_.state().CurrentScreen, e, cellX, cellY, &dragKey_);
}

void CanvasTools::VisualMouseUp() { host_.document().EndMerge(); }

void CanvasTools::KeyDown(int key) {
    const int e = host_.state().CurrentElement;
    if (key != DeleteKey || e < 1 || e > hmi::MaxElements || !host_.hasCurrentScreen()) return;
    // The preview hides the element as the document reports the removal;
    // the element number stays current, with no frame and the screen panel.
    host_.document().RemoveElement(host_.state().CurrentScreen, e);
    host_.canvas().HideSelectionFrame();
    host_.ShowScreenPanel();
}
