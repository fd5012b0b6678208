// Two things every field of the window shares: the undo and redo keys reach
// the document's undo history also from a text field (which would keep them
// for its own undo) and from the preview's keyboard sink, and leaving a
// field ends the typing step made in it, so typing there again is a step of
// its own. The preview's keyboard sink, an invisible text field, also passes
// the keys of the element commands (cut, copy, paste, select all) on to
// them; in a visible text field those keys keep working on its text.
#pragma once

#include <QList>
#include <QObject>

class Document;
class QAction;
class QWidget;

class EditKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key presses and focus changes of `window`'s widgets.
    EditKeys(QWidget* window, Document& document, QList<QAction*> commands);
    // Keys of these commands pressed in `sink` go to them.
    void PassOnFrom(QWidget* sink, QList<QAction*> commands);
    ~EditKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Document& document_;
    QList<QAction*> commands_;
    QWidget* sink_ = nullptr;
    QList<QAction*> sinkCommands_;
};
