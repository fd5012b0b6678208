// What the window shows of the project: a screen with its elements, the
// element shown in the property place, and both kept in step with the
// document's changes.
#include "app/screenlist.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "panels/elementpanel.h"

// The shown element panel follows a change of its element that it did not
// make itself (a drag, the position fields' neighbour, undo and redo); an
// element gone, or of another kind now, leaves the screen panel.
void TForm1::DocumentElementChanged(int position, int e) {
    if (position != state_.CurrentScreen || e != panelElement_ || IsPanelEditing()) return;
    const hmi::Element& el = project().screen(position).element(e);
    ElementPanel* panel = el.Present != 0 ? madePanel(el.Kind) : nullptr;
    if (!panel || !panel->isVisibleTo(this)) {
        ShowScreenPanel();
        return;
    }
    panel->LoadElement(e);
    panel->ShowPosition(el.PosX, el.PosY);
}

void TForm1::PresentElement(int e) {
    const hmi::Element& el = project().screen(state_.CurrentScreen).element(e);
    ElementPanel* panel = panelForKind(el.Kind);
    if (panel) {
        ShowPanel(el.Kind);
        panel->LoadElement(e);
        panel->ShowPosition(el.PosX, el.PosY);
        panelElement_ = e;
    }
    canvas_->SetSelectionFrame(e);
}

void TForm1::ShowScreen(int p) {
    UpdateScreenCommands();  // they act on the row selected
    if (p < 1 || p > project().ScreenCount) {
        // No screen to show.
        canvas_->HideAllVisuals();
        HideAllPanels();
        state_.CurrentScreen = 0;
        tools_->SelectOnly(0);
        return;
    }
    state_.CurrentScreen = p;
    screenList_->WriteRows();  // text typed into the list's cells goes
    canvas_->HideAllVisuals();
    tools_->SelectOnly(0);
    ShowScreenPanel();
    const hmi::Screen& screen = project().screen(p);
    GroupBoxPAGE->LoadScreen(screen);

    // Every element is shown in ascending number; the last one ends current,
    // and the last of a known kind framed and loaded into its panel.
    int last = 0, lastKnown = 0;
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        if (screen.element(e).Present == 0) continue;
        canvas_->ShowElementVisual(e);
        last = e;
        if (hmi::IsElementKind(screen.element(e).Kind)) lastKnown = e;
    }
    if (last == 0) return;
    FocusKeyboardSink();
    if (lastKnown != 0) PresentElement(lastKnown);
    tools_->SelectOnly(last);
}

void TForm1::ShowPlace(int position, int element) {
    if (position < 1 || position > project().ScreenCount) return;
    SelectScreenRow(position, true);
    if (element >= 1 && element <= hmi::MaxElements && project().screen(position).element(element).Present == element) {
        // As a left press on the element's visual selects it.
        tools_->VisualMouseDown(element, Qt::LeftButton, 0, 0);
        return;
    }
    tools_->SelectOnly(0);
    canvas_->HideSelectionFrame();
    ShowScreenPanel();
}

