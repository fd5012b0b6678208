// What the tools on the preview need from the window: the document they
// edit through, the editor state, the preview, and the property place,
// which the window fills (the canvas knows no panels).
#pragma once

#include "document/document.h"
#include "model/editorstate.h"

class LcdPreview;

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    virtual Document& document() = 0;
    virtual hmi::EditorState& state() = 0;
    virtual LcdPreview& canvas() = 0;

    // Element e of the current screen, already shown, becomes the element
    // the property place shows: its kind's panel shown and loaded, and the
    // frame put around it. Slots of no known kind are only framed.
    virtual void PresentElement(int e) = 0;
    // The screen panel in the property place; no element panel.
    virtual void ShowScreenPanel() = 0;
    // Gives the keyboard focus to the invisible edit whose Delete key
    // removes the current element.
    virtual void FocusKeyboardSink() = 0;

    // CurrentScreen names a screen of the list (1..ScreenCount).
    bool hasCurrentScreen() {
        const int p = state().CurrentScreen;
        return p >= 1 && p <= document().project().ScreenCount;
    }
};
