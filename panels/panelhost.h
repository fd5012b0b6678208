// What a property panel needs from the window that owns it.
#pragma once

#include <QString>

#include "model/editorstate.h"
#include "model/project.h"

class LcdPreview;

class PanelHost {
public:
    virtual ~PanelHost() = default;

    virtual hmi::Project& project() = 0;
    virtual hmi::EditorState& state() = 0;
    virtual LcdPreview& canvas() = 0;

    // Shows a message box for an input the event could not use (a number
    // that does not convert, ...). The event then ends without storing.
    virtual void reportError(const QString& message) = 0;

    // The current element of the current screen, or nullptr when there is
    // no current screen or no current element.
    hmi::Element* currentElement() {
        const hmi::EditorState& s = state();
        if (s.CurrentScreen < 1 || s.CurrentScreen > hmi::MaxScreens) return nullptr;
        if (s.CurrentElement < 1 || s.CurrentElement > hmi::MaxElements) return nullptr;
        return &project().screen(s.CurrentScreen).element(s.CurrentElement);
    }
};
