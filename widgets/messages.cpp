/*
 * Sends a message to the sink if one is set, otherwise to a box on the screen.
 */
#include "widgets/messages.h"

#include <QMessageBox>

void ShowMessage(QWidget* parent, const MessageSink& sink, const QString& title, const QString& text) {
    if (sink) {
        sink(title, text);
        return;
    }
    // Window-modal but not blocking.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // open() returns at once, so the box has to delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
