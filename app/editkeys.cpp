/*
 * An application-wide event filter that acts only on widgets whose top-level window is window_. A
 * key press matching a command's shortcut triggers that command and stops there, before the
 * focused widget sees it. A loss of focus ends the document's merge and still reaches its widget.
 */
#include "app/editkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "document/document.h"

EditKeys::EditKeys(QWidget* window, Document& document, QList<QAction*> commands)
    : QObject(window), window_(window), document_(document), commands_(std::move(commands)) {
    qApp->installEventFilter(this);
}

EditKeys::~EditKeys() { qApp->removeEventFilter(this); }

void EditKeys::PassOnFrom(QWidget* sink, QList<QAction*> commands) {
    sink_ = sink;
    sinkCommands_ = std::move(commands);
}

bool EditKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusOut) return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
    if (type == QEvent::FocusOut) {
        document_.EndMerge();
        return false;
    }
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    QList<QAction*> commands = commands_;
    if (watched == sink_) commands += sinkCommands_;
    for (QAction* command : commands) {
        if (!command->shortcuts().contains(pressed)) continue;
        command->trigger();  // does nothing while disabled
        // Swallowed even when the command is disabled, so a text field does not fall back on its
        // own undo.
        return true;
    }
    return false;
}
