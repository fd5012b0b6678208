// What the tools on the preview need from the window beyond what a property
// panel needs: switching and loading the property panels and the keyboard
// sink.
#pragma once

#include "panels/panelhost.h"

class ElementPanel;

class CanvasHost : public PanelHost {
public:
    // The panel of an element kind (1..6), or nullptr.
    virtual ElementPanel* panelForKind(int kind) const = 0;
    // Shows the panel of a kind, or the screen panel for KindNone, and hides
    // the other six.
    virtual void ShowPanel(int kind) = 0;
    // Hides all seven property panels.
    virtual void HideAllPanels() = 0;
    // Gives the keyboard focus to the invisible edit whose Delete key
    // removes the current element.
    virtual void FocusKeyboardSink() = 0;

    // CurrentScreen names a screen of the list (1..ScreenCount).
    bool hasCurrentScreen() {
        const int p = state().CurrentScreen;
        return p >= 1 && p <= project().ScreenCount;
    }
};
