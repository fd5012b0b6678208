// Turns the user's input into undo steps. Every change to the project comes
// from an input event (a click, a key, a pointer move over a panel, a drop),
// so the watcher sees each input event of the application before it is
// handled: it first records what the previous event changed, then notes
// what the new one is, and a zero-time timer records after the last event
// of a burst. While a mouse button is held (a drag) nothing is recorded, so
// a drag becomes one step at its release. Keys typed into one of the text
// fields carry the field as merge key, so typing there makes one step.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QTimer;
class QWidget;

class EditWatcher : public QObject {
    Q_OBJECT
public:
    // `record` records the pending change under a merge key (nullptr: none);
    // `closeMerge` ends typing in a field. The timer runs the window's
    // recording step.
    EditWatcher(QWidget* window, QTimer* recordTimer, std::function<void(const void*)> record,
                std::function<void()> closeMerge);

    // Sees each key press in the window first; returns true when it used
    // the key (undo and redo keys, which text fields would keep for their
    // own undo otherwise).
    std::function<bool(const QKeyEvent&)> commandKey;

    // The merge key of the changes the last input event made.
    const void* mergeKey() const { return typedInto_; }
    // A mouse button is down on the window: a drag may be going on.
    bool pointerHeld() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTextField(QObject* object) const;

    QWidget* window_;
    QTimer* recordTimer_;
    std::function<void(const void*)> record_;
    std::function<void()> closeMerge_;
    const void* typedInto_ = nullptr;
    QPointer<QObject> typedField_;
    bool held_ = false;
};
