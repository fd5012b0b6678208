// Base of the six element property panels: a group box in the property
// place of the window with the position group "坐标" and the kind's own
// controls.
#pragma once

#include <QGroupBox>

#include "panels/panelhost.h"

class PositionGroup;

class ElementPanel : public QGroupBox {
    Q_OBJECT
public:
    ElementPanel(const QString& title, const QString& objectName, PanelHost& host,
                 QWidget* parent = nullptr);

    // The kind's loading step: fills the panel's own controls from element e
    // of the current screen (and refreshes its visual where the kind needs it).
    virtual void LoadElement(int e) = 0;

    // Writes PosX*8 and PosY*8 into the position fields.
    void ShowPosition(int posX, int posY);

    PositionGroup* positionGroup() const { return position_; }

protected:
    PanelHost& host_;
    PositionGroup* position_ = nullptr;  // made by the subclass
};
