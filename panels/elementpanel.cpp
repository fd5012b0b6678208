/*
 * Gives the property panels their common frame, a bounds-checked copy of the element to load and
 * the hand-over of coordinates to the position group.
 */
#include "panels/elementpanel.h"

#include "panels/positiongroup.h"

ElementPanel::ElementPanel(const QString& title, const QString& objectName, hmi::ElementKind kind,
                           PanelHost& host, QWidget* parent)
    : QGroupBox(title, parent), host_(host), kind_(kind) {
    setObjectName(objectName);
    resize(601, 305);
}

std::optional<hmi::Element> ElementPanel::elementToLoad(int e) {
    const int p = host_.state().CurrentScreen;
    // Screens and elements are numbered from 1; 0 yields nothing.
    if (p < 1 || p > hmi::MaxScreens || e < 1 || e > hmi::MaxElements) return std::nullopt;
    return host_.project().screen(p).element(e);
}

void ElementPanel::ShowPosition(int posX, int posY) {
    if (position_) position_->ShowPosition(posX, posY);
}
