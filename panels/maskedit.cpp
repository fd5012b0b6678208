#include "panels/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

MaskEdit::MaskEdit(int positions, Accept accept, QWidget* parent)
    : QLineEdit(parent), positions_(positions), accept_(accept) {
    setMaxLength(positions_);
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // no paste around the mask
    QLineEdit::setText(QString(positions_, QLatin1Char(' ')));
}

QString MaskEdit::padded(const QString& text) const {
    QString t = text.left(positions_);
    while (t.size() < positions_) t.append(QLatin1Char(' '));
    return t;
}

void MaskEdit::setText(const QString& text) {
    const QString t = padded(text);
    if (t == QLineEdit::text()) return;
    const int cursor = qMin(cursorPosition(), positions_);
    QLineEdit::setText(t);
    setCursorPosition(cursor);
}

bool MaskEdit::accepts(QChar c) const {
    if (c == QLatin1Char(' ') || c.isDigit()) return c.unicode() < 128;
    return accept_ == Accept::DigitsOrSign && (c == QLatin1Char('+') || c == QLatin1Char('-'));
}

void MaskEdit::putAt(int position, QChar c) {
    QString t = padded(QLineEdit::text());
    t[position] = c;
    QLineEdit::setText(t);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key());
    if (isReadOnly() || !isEnabled()) return;

    const int key = event->key();
    int cursor = cursorPosition();
    if (hasSelectedText() && (key == Qt::Key_Backspace || key == Qt::Key_Delete ||
                              (!event->text().isEmpty() && event->text()[0].isPrint()))) {
        // Typing over a selection blanks it first, as the mask keeps its width.
        const int start = selectionStart();
        const int length = selectedText().size();
        QString t = padded(QLineEdit::text());
        for (int i = start; i < start + length && i < positions_; ++i) t[i] = QLatin1Char(' ');
        QLineEdit::setText(t);
        setCursorPosition(start);
        cursor = start;
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) return;
    }

    if (key == Qt::Key_Backspace) {
        if (cursor > 0) {
            putAt(cursor - 1, QLatin1Char(' '));
            setCursorPosition(cursor - 1);
        }
        return;
    }
    if (key == Qt::Key_Delete) {
        if (cursor < positions_) {
            putAt(cursor, QLatin1Char(' '));
            setCursorPosition(cursor);
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        for (const QChar c : QApplication::clipboard()->text()) {
            if (cursor >= positions_ || !accepts(c)) break;
            putAt(cursor, c);
            setCursorPosition(++cursor);
        }
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo))
        return;

    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (cursor < positions_ && accepts(typed[0])) {
            putAt(cursor, typed[0]);
            setCursorPosition(cursor + 1);
        }
        return;  // characters the mask refuses go nowhere
    }
    QLineEdit::keyPressEvent(event);  // cursor movement, Enter, Tab, copy ...
}

void MaskEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key());
}
