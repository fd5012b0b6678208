// Two things every field of the window shares: the undo and redo keys reach
// the document's undo history also from a text field (which would keep them
// for its own undo) and from the preview's keyboard sink, and leaving a
// field ends the typing step made in it, so typing there again is a step of
// its own.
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
    ~EditKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Document& document_;
    QList<QAction*> commands_;
};
