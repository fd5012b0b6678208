#include "panels/elementpanel.h"

#include "panels/positiongroup.h"

ElementPanel::ElementPanel(const QString& title, const QString& objectName, PanelHost& host,
                           QWidget* parent)
    : QGroupBox(title, parent), host_(host) {
    setObjectName(objectName);
    resize(601, 305);
}

void ElementPanel::ShowPosition(int posX, int posY) {
    if (position_) position_->ShowPosition(posX, posY);
}
