/*
 * Sees input events ahead of their receivers and cuts the changes they cause into steps. The order
 * inside the filter matters: the pending change is recorded under the old merge key first, and
 * only then does the new event set the key for its own changes. The timer started at the end
 * covers the last event, which has no successor to record it.
 */
#include "app/editwatcher.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

EditWatcher::EditWatcher(QWidget* window, QTimer* recordTimer, std::function<void(const void*)> record,
                         std::function<void()> closeMerge)
    : QObject(window), window_(window), recordTimer_(recordTimer), record_(std::move(record)),
      closeMerge_(std::move(closeMerge)) {
    qApp->installEventFilter(this);
}

// The fields whose keystrokes make one step together: the static text, the
// screen description and a cell editor of the value grid.
bool EditWatcher::isTextField(QObject* object) const {
    auto* line = qobject_cast<QLineEdit*>(object);
    if (!line || line->isReadOnly() || line->window() != window_) return false;
    const QString name = line->objectName();
    if (name == QLatin1String("STREDIT") || name == QLatin1String("Edit3")) return true;
    // A cell editor is a descendant of the grid rather than its direct child, so the whole parent
    // chain is searched.
    for (QObject* up = line->parent(); up; up = up->parent())
        if (up->objectName() == QLatin1String("StringGrid2")) return true;
    return false;
}

bool EditWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::Drop:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    // What the previous event changed belongs to the previous event.
    if (!held_) record_(typedInto_);

    if (event->type() == QEvent::KeyPress && commandKey && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_ && commandKey(*static_cast<QKeyEvent*>(event))) {
        // What the command changes must not merge with the typing before it, which was recorded
        // above.
        typedInto_ = nullptr;
        return true;
    }

    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        if (isTextField(watched)) {
            typedField_ = watched;
            typedInto_ = watched;
        } else if (watched->isWidgetType()) {
            // Key events also pass through here for the QWindow, which is no widget; those leave
            // the merge key alone.
            typedInto_ = nullptr;
        }
        break;
    case QEvent::FocusOut:
        if (watched == typedField_) {
            typedInto_ = nullptr;
            closeMerge_();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // buttons() lists what is still down after this event, so with two buttons pressed,
        // releasing one keeps held_ true.
        held_ = mouse->buttons() != Qt::NoButton;
        typedInto_ = nullptr;  // a hover commit is a step of its own
        break;
    }
    default:
        typedInto_ = nullptr;
        break;
    }
    // A running timer is left alone, since start() would begin its interval again.
    if (!recordTimer_->isActive()) recordTimer_->start();
    return false;
}
