#include "canvas/canvastools.h"

#include <QLabel>
#include <algorithm>

#include "canvas/canvashost.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"
#include "panels/elementpanel.h"

CanvasTools::CanvasTools(CanvasHost& host) : host_(host) {}

hmi::Screen& CanvasTools::screen() { return host_.project().screen(host_.state().CurrentScreen); }

void CanvasTools::ArmTool(hmi::ElementKind kind) {
    if (host_.hasCurrentScreen()) host_.state().Tool = kind;
}

void CanvasTools::ImageMouseDown() {
    hmi::EditorState& state = host_.state();
    if (!host_.hasCurrentScreen() || state.Tool != hmi::KindNone) return;
    state.CurrentElement = 0;
    host_.ShowPanel(hmi::KindNone);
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

    LcdPreview& canvas = host_.canvas();
    const int left = std::min(x / LcdPreview::CellPixels * LcdPreview::CellPixels + LcdPreview::VisualOffsetX,
                              LcdPreview::MaxLeft);
    const int top = std::min(y / LcdPreview::CellPixels * LcdPreview::CellPixels + LcdPreview::VisualOffsetY,
                             LcdPreview::MaxTop);
    hmi::PlaceElement(screen(), e, kind, LcdPreview::CellOfLeft(left), LcdPreview::CellOfTop(top));
    state.CurrentElement = e;
    QLabel* visual = canvas.visual(e);
    visual->move(left, top);
    canvas.DrawElementVisual(e);
    visual->show();
    host_.FocusKeyboardSink();
    PresentElement(e);
}

void CanvasTools::VisualMouseDown(int k, Qt::MouseButton button, int x, int y) {
    if (k < 1 || k > hmi::MaxElements || !host_.hasCurrentScreen()) return;
    hmi::EditorState& state = host_.state();
    state.CurrentElement = k;
    // Other buttons only make the element current: frame, panel and focus
    // stay as they were.
    if (button != Qt::LeftButton) return;
    state.GrabPoint = {x, y};
    LcdPreview& canvas = host_.canvas();
    if (hmi::IsElementKind(screen().element(k).Kind)) {
        // Redrawn first, so a register's normalised Digits reach its panel.
        canvas.DrawElementVisual(k);
        PresentElement(k);
    } else {
        canvas.SetSelectionFrame(k);
    }
    host_.FocusKeyboardSink();
}

void CanvasTools::VisualMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!(buttons & Qt::LeftButton) || !host_.hasCurrentScreen()) return;
    const int e = host_.state().CurrentElement;
    if (e < 1 || e > hmi::MaxElements) return;
    hmi::Element& el = screen().element(e);
    if (el.Present == 0) return;

    LcdPreview& canvas = host_.canvas();
    QLabel* visual = canvas.visual(e);
    const hmi::GrabPoint& grab = host_.state().GrabPoint;
    // The proposed corner snaps to its cell (truncating toward zero, so a
    // little left of or above cell 0 is still cell 0); beyond the cell
    // range the visual stays where it is.
    int left = visual->x();
    int top = visual->y();
    const int cellX = LcdPreview::CellOfLeft(left + x - grab.X);
    const int cellY = LcdPreview::CellOfTop(top + y - grab.Y);
    if (cellX >= 0 && cellX <= hmi::MaxPosX) left = LcdPreview::CellPixels * cellX + LcdPreview::VisualOffsetX;
    if (cellY >= 0 && cellY <= hmi::MaxPosY) top = LcdPreview::CellPixels * cellY + LcdPreview::VisualOffsetY;
    visual->move(left, top);  // no-op, and no repaint, while the cell stays
    el.PosX = LcdPreview::CellOfLeft(left);
    el.PosY = LcdPreview::CellOfTop(top);

    if (ElementPanel* panel = host_.panelForKind(el.Kind)) panel->ShowPosition(el.PosX, el.PosY);
    if (el.Kind == hmi::KindRegister) {
        const int cells = static_cast<int>(LcdPreview::ReadoutCells(el).size());
        visual->resize(LcdPreview::CellPixels * cells, visual->height());
    }
    canvas.SetSelectionFrame(e);
}

void CanvasTools::KeyDown(int key) {
    const int e = host_.state().CurrentElement;
    if (key != DeleteKey || e < 1 || e > hmi::MaxElements || !host_.hasCurrentScreen()) return;
    LcdPreview& canvas = host_.canvas();
    canvas.visual(e)->hide();
    hmi::RemoveElement(screen(), e);
    canvas.HideSelectionFrame();
    host_.ShowPanel(hmi::KindNone);
}

void CanvasTools::PresentElement(int e) {
    const hmi::Element& el = screen().element(e);
    ElementPanel* panel = host_.panelForKind(el.Kind);
    if (!panel) return;
    host_.ShowPanel(el.Kind);
    panel->LoadElement(e);
    panel->ShowPosition(el.PosX, el.PosY);
    // After loading, which may redraw the visual (a text field's change
    // handler), so the frame takes the visual's final size.
    host_.canvas().SetSelectionFrame(e);
}
