#include "panels/hovergroupbox.h"

#include <QMouseEvent>

HoverGroupBox::HoverGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setMouseTracking(true);
}

void HoverGroupBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    // Taken here: a group box around this one must not run its own commit
    // for the same move.
    QGroupBox::mouseMoveEvent(event);
    event->accept();
}
