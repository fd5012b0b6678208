// Base of the six element property panels: a group box in the property
// place of the window with the position group "坐标" and the kind's own
// controls.
#pragma once

#include <QGroupBox>
#include <optional>

#include "panels/panelhost.h"

class PositionGroup;

class ElementPanel : public QGroupBox {
    Q_OBJECT
public:
    ElementPanel(const QString& title, const QString& objectName, hmi::ElementKind kind, PanelHost& host,
                 QWidget* parent = nullptr);

    hmi::ElementKind kind() const { return kind_; }

    // The kind's loading step: fills the panel's own controls from element e
    // of the current screen. Loading never changes the project.
    virtual void LoadElement(int e) = 0;

    // Writes PosX*8 and PosY*8 into the position fields.
    void ShowPosition(int posX, int posY);

    PositionGroup* positionGroup() const { return position_; }

protected:
    // A copy of element e of the current screen (the controls a loading step
    // sets may commit, which replaces the element), or nothing without a
    // current screen.
    std::optional<hmi::Element> elementToLoad(int e);
    // The current element when it is of the panel's kind: the only element
    // the panel writes.
    const hmi::Element* editedElement() { return host_.currentElementOf(kind_); }
    // Runs `change` on a copy of the edited element and commits it through
    // the document as one step; nothing without an edited element.
    template <typename Change>
    void edit(Change&& change, Document::ElementEdit how = Document::ElementEdit::Fields,
              Document::MergeKey key = nullptr) {
        host_.EditCurrent(kind_, std::forward<Change>(change), how, key);
    }

    PanelHost& host_;
    const hmi::ElementKind kind_;
    PositionGroup* position_ = nullptr;  // made by the subclass
};
