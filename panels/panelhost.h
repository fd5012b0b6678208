// What a property panel needs from the window that owns it: the document it
// edits through, the editor state that names the current element, and a way
// to tell the user about input an event could not use.
#pragma once

#include <QString>
#include <utility>

#include "document/document.h"
#include "model/editorstate.h"
#include "model/project.h"

class PanelHost {
public:
    virtual ~PanelHost() = default;

    virtual Document& document() = 0;
    virtual hmi::EditorState& state() = 0;

    // Shows a message box for an input the event could not use (a number
    // that does not convert, ...). The event then ends without storing.
    virtual void reportError(const QString& message) = 0;

    const hmi::Project& project() { return document().project(); }

    // The current element of the current screen, or nullptr when there is
    // no current screen or no current element.
    const hmi::Element* currentElement() {
        const hmi::EditorState& s = state();
        if (s.CurrentScreen < 1 || s.CurrentScreen > hmi::MaxScreens) return nullptr;
        if (s.CurrentElement < 1 || s.CurrentElement > hmi::MaxElements) return nullptr;
        return &project().screen(s.CurrentScreen).element(s.CurrentElement);
    }

    // The current element when it exists and is of `kind`: the only element
    // a kind's panel writes. (Another kind can be current without its panel
    // loaded, after a right-button press on its visual.)
    const hmi::Element* currentElementOf(hmi::ElementKind kind) {
        const hmi::Element* el = currentElement();
        return el && el->Present != 0 && el->Kind == kind ? el : nullptr;
    }

    // Runs `change` on a copy of the current element, when it is of `kind`,
    // and commits the copy through the document as one step (merged with
    // the step before under `key`). A `change` that throws commits nothing.
    // Every change a panel makes goes through here.
    template <typename Change>
    void EditCurrent(hmi::ElementKind kind, Change&& change,
                     Document::ElementEdit edit = Document::ElementEdit::Fields, Document::MergeKey key = nullptr) {
        if (!currentElementOf(kind)) return;
        struct Editing {
            int& count;
            ~Editing() { --count; }
        } editing{++panelEdits_};
        document().EditElement(state().CurrentScreen, state().CurrentElement, edit, std::forward<Change>(change), key);
    }

    // A panel's own edit is under way: the panel shows its new values
    // already and is not to be loaded again for it.
    bool IsPanelEditing() const { return panelEdits_ > 0; }

private:
    int panelEdits_ = 0;
};
