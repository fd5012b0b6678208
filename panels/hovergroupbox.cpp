#include "panels/hovergroupbox.h"

HoverGroupBox::HoverGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setMouseTracking(true);
}

void HoverGroupBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QGroupBox::mouseMoveEvent(event);
}
