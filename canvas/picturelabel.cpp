#include "canvas/picturelabel.h"

#include <QMouseEvent>

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Events are accepted so that the pressed control keeps the mouse until the
// release, as a drag and a placement rely on.
void PictureLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed(event->button(), event->position().toPoint(), event->modifiers());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(event->buttons(), event->position().toPoint());
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseReleased(event->button(), event->position().toPoint());
}
