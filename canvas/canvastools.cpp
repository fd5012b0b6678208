#include "canvas/canvastools.h"

#include <QLabel>
#include <QRect>
#include <algorithm>

#include "canvas/canvashost.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"

namespace {

// A band smaller than this (in pixels) is a click on the picture.
constexpr int BandThreshold = 3;

bool Contains(const std::vector<int>& list, int e) { return std::find(list.begin(), list.end(), e) != list.end(); }

// The part of a move by `d` cells that stays within the moves [lo, hi]
// every member allows; none when no move fits or the fitted one would go
// the other way.
int FittingMove(int d, int lo, int hi) {
    if (lo > hi) return 0;
    const int fitted = std::clamp(d, lo, hi);
    return (fitted > 0 && d > 0) || (fitted < 0 && d < 0) ? fitted : 0;
}

}  // namespace

CanvasTools::CanvasTools(CanvasHost& host) : host_(host) {}

const hmi::Screen& CanvasTools::screen() {
    return host_.document().project().screen(host_.state().CurrentScreen);
}

void CanvasTools::ArmTool(hmi::ElementKind kind) {
    if (host_.hasCurrentScreen()) host_.state().Tool = kind;
}

void CanvasTools::showSelection() {
    hmi::EditorState& state = host_.state();
    LcdPreview& canvas = host_.canvas();
    canvas.SetSelectionMarks(state.Selected.size() > 1 ? state.Selected : std::vector<int>{});
}

void CanvasTools::SelectOnly(int e) {
    hmi::EditorState& state = host_.state();
    state.CurrentElement = e;
    state.Selected = e >= 1 ? std::vector<int>{e} : std::vector<int>{};
    showSelection();
}

void CanvasTools::SelectElements(const std::vector<int>& elements, int current) {
    hmi::EditorState& state = host_.state();
    state.Selected = elements;
    std::sort(state.Selected.begin(), state.Selected.end());
    state.Selected.erase(std::unique(state.Selected.begin(), state.Selected.end()), state.Selected.end());
    if (state.Selected.empty()) {
        state.CurrentElement = 0;
        host_.canvas().HideSelectionFrame();
        host_.ShowScreenPanel();
    } else {
        state.CurrentElement = Contains(state.Selected, current) ? current : state.Selected.back();
        host_.PresentElement(state.CurrentElement);
        host_.FocusKeyboardSink();
    }
    showSelection();
}

void CanvasTools::SelectAll() {
    if (!host_.hasCurrentScreen()) return;
    std::vector<int> all;
    for (int e = 1; e <= hmi::MaxElements; ++e)
        if (screen().element(e).Present != 0) all.push_back(e);
    // The element shown in the panel stays the one it was.
    SelectElements(all, host_.state().CurrentElement);
}

std::vector<int> CanvasTools::ActingElements() const {
    const hmi::EditorState& state = host_.state();
    const int e = state.CurrentElement;
    const int p = state.CurrentScreen;
    if (e < 1 || e > hmi::MaxElements || p < 1 || p > hmi::MaxScreens) return {};
    // Only elements that exist: a number left current by a removal never
    // joins a selection or a command.
    const hmi::Screen& shown = host_.document().project().screen(p);
    if (shown.element(e).Present == 0) return {};
    if (!Contains(state.Selected, e)) return {e};
    std::vector<int> present;
    for (int s : state.Selected)
        if (shown.element(s).Present != 0) present.push_back(s);
    return present;
}

void CanvasTools::ImageMouseDown(int x, int y) {
    hmi::EditorState& state = host_.state();
    if (!host_.hasCurrentScreen()) return;
    // A press on the preview leaves the field being typed into before the
    // selection changes, so what was typed goes to its own element.
    host_.FocusKeyboardSink();
    if (state.Tool != hmi::KindNone) return;
    state.CurrentElement = 0;
    state.Selected.clear();
    // Nothing is selected now: no frame may suggest what Delete, Cut or a
    // drag would act on.
    host_.canvas().HideSelectionFrame();
    host_.canvas().SetSelectionMarks({});
    host_.ShowScreenPanel();
    banding_ = true;
    bandStart_ = QPoint(x, y) + host_.canvas().image()->pos();
}

void CanvasTools::ImageMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!banding_ || !(buttons & Qt::LeftButton)) return;
    const QPoint at = QPoint(x, y) + host_.canvas().image()->pos();
    host_.canvas().ShowBand(QRect(bandStart_, at));
}

void CanvasTools::ImageMouseUp(int x, int y) {
    hmi::EditorState& state = host_.state();
    if (banding_) {
        banding_ = false;
        LcdPreview& canvas = host_.canvas();
        canvas.HideBand();
        const QPoint end = QPoint(x, y) + canvas.image()->pos();
        if ((end - bandStart_).manhattanLength() >= BandThreshold && host_.hasCurrentScreen()) {
            state.Tool = hmi::KindNone;
            const std::vector<int> touched = canvas.ElementsTouching(QRect(bandStart_, end));
            if (!touched.empty()) SelectElements(touched);
            return;
        }
    }
    const hmi::ElementKind kind = state.Tool;
    state.Tool = hmi::KindNone;  // one placement per arming, placed or not
    const PreviewZoom& zoom = host_.canvas().zoom();
    if (x < 0 || x > zoom.PlacingRight() || y < 0 || y > zoom.PlacingBottom() || kind == hmi::KindNone) return;
    // The list may have lost its screens (New, Close, Delete) since arming.
    if (!host_.hasCurrentScreen()) return;
    const int e = hmi::AllocateElementNumber(screen());
    if (e == 0) return;  // all 48 in use

    const QPoint cell = zoom.CellAtImagePoint(QPoint(x, y));
    const int left = std::min(zoom.LeftOf(cell.x()), zoom.MaxLeft());
    const int top = std::min(zoom.TopOf(cell.y()), zoom.MaxTop());
    // The preview shows the new element as the document reports it.
    host_.document().PlaceElement(state.CurrentScreen, e, kind, zoom.CellOfLeft(left), zoom.CellOfTop(top));
    SelectOnly(e);
    host_.FocusKeyboardSink();
    host_.PresentElement(e);
}

void CanvasTools::VisualMouseDown(int k, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers) {
    if (k < 1 || k > hmi::MaxElements || !host_.hasCurrentScreen()) return;
    hmi::EditorState& state = host_.state();
    // Other buttons only make the element current: frame, panel, selection
    // and focus stay as they were.
    if (button != Qt::LeftButton) {
        state.CurrentElement = k;
        return;
    }
    // Leaving the field being typed into takes what was typed for the
    // element it belongs to, before another element becomes current.
    host_.FocusKeyboardSink();
    host_.document().EndMerge();  // a new drag is a step of its own
    if (modifiers & Qt::ControlModifier) {
        std::vector<int> selected = ActingElements();
        if (Contains(selected, k)) {
            selected.erase(std::find(selected.begin(), selected.end(), k));
            SelectElements(selected);
        } else {
            // The element clicked last shows in the panel.
            selected.push_back(k);
            SelectElements(selected, k);
        }
        state.GrabPoint = {x, y};
        return;
    }
    state.GrabPoint = {x, y};
    // A press on a member of a selection keeps the selection, so that a
    // drag moves all of it.
    if (Contains(state.Selected, k) && state.Selected.size() > 1)
        state.CurrentElement = k;
    else
        SelectOnly(k);
    host_.PresentElement(k);
    showSelection();
    host_.FocusKeyboardSink();
}

bool CanvasTools::MoveBlock(const std::vector<int>& elements, int dx, int dy, const void* mergeKey) {
    if (elements.empty() || !host_.hasCurrentScreen()) return false;
    // No member leaves the cells an element may start in: the move is
    // bounded by the members nearest each edge. A member already outside
    // them (no editor path makes one) never drags another one out.
    int minDx = -hmi::MaxPosX, maxDx = hmi::MaxPosX, minDy = -hmi::MaxPosY, maxDy = hmi::MaxPosY;
    for (int e : elements) {
        const hmi::Element& el = screen().element(e);
        minDx = std::max(minDx, -el.PosX);
        maxDx = std::min(maxDx, hmi::MaxPosX - el.PosX);
        minDy = std::max(minDy, -el.PosY);
        maxDy = std::min(maxDy, hmi::MaxPosY - el.PosY);
    }
    dx = FittingMove(dx, minDx, maxDx);
    dy = FittingMove(dy, minDy, maxDy);
    if (dx == 0 && dy == 0) return false;
    host_.document().MoveElements(host_.state().CurrentScreen, elements, dx, dy, mergeKey);
    return true;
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
    const PreviewZoom& zoom = host_.canvas().zoom();
    int cellX = zoom.CellOfLeft(visual->x() + x - grab.X);
    int cellY = zoom.CellOfTop(visual->y() + y - grab.Y);
    if (cellX < 0 || cellX > hmi::MaxPosX) cellX = el.PosX;
    if (cellY < 0 || cellY > hmi::MaxPosY) cellY = el.PosY;
    MoveBlock(ActingElements(), cellX - el.PosX, cellY - el.PosY, &dragKey_);
}

void CanvasTools::VisualMouseUp() { host_.document().EndMerge(); }

void CanvasTools::KeyDown(int key) {
    if (!host_.hasCurrentScreen()) return;
    const std::vector<int> elements = ActingElements();
    if (elements.empty()) return;
    switch (key) {
    case DeleteKey:
        // The preview hides the elements as the document reports the
        // removal; nothing removed stays current or selected, so a later
        // Ctrl+click or arrow key cannot bring a removed number back.
        host_.document().RemoveElements(host_.state().CurrentScreen, elements);
        host_.canvas().HideSelectionFrame();
        SelectOnly(0);
        host_.ShowScreenPanel();
        break;
    case Qt::Key_Left: MoveBlock(elements, -1, 0, nullptr); break;
    case Qt::Key_Right: MoveBlock(elements, 1, 0, nullptr); break;
    case Qt::Key_Up: MoveBlock(elements, 0, -1, nullptr); break;
    case Qt::Key_Down: MoveBlock(elements, 0, 1, nullptr); break;
    default: break;
    }
}
