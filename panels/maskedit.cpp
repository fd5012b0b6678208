#include "panels/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// The last guard of the mask: whatever path of the line edit puts text in
// (a middle-button paste, insert()), a character the mask refuses undoes the
// change.
class MaskValidator : public QValidator {
public:
    explicit MaskValidator(MaskEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (!edit_->accepts(c)) return Invalid;
        return Acceptable;
    }

private:
    MaskEdit* edit_;
};

}  // namespace

MaskEdit::MaskEdit(int positions, Accept accept, QWidget* parent)
    : QLineEdit(parent), positions_(positions), width_(positions), accept_(accept) {
    setMaxLength(positions_);
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // no paste around the mask
    setValidator(new MaskValidator(this));
    QLineEdit::setText(QString(positions_, QLatin1Char(' ')));
}

QString MaskEdit::padded(const QString& text) const {
    QString t = text.left(width_);
    while (t.size() < width_) t.append(QLatin1Char(' '));
    return t;
}

void MaskEdit::useWidth(int positions) {
    const int previous = width_;
    width_ = qMax(positions_, positions);
    if (width_ == previous) return;
    // Setting the length sets the text again, which moves the cursor.
    const int cursor = cursorPosition();
    setMaxLength(width_);
    setCursorPosition(qMin(cursor, width_));
    if (width_ == positions_) {
        if (widened_) setGeometry(designGeometry_);
        widened_ = false;
        return;
    }
    if (!widened_) designGeometry_ = geometry();
    widened_ = true;
    // Wide enough for every position, growing to the left so the button
    // beside the field stays clear.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize content(fontMetrics().horizontalAdvance(QString(width_, QLatin1Char('0'))) + 6,
                        designGeometry_.height());
    const int needed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width();
    const int grow = qMax(0, needed - designGeometry_.width());
    setGeometry(designGeometry_.adjusted(-grow, 0, 0, 0));
}

void MaskEdit::setText(const QString& text) {
    // Trailing blanks are the field's own filling, not part of the value.
    int length = static_cast<int>(text.size());
    while (length > 0 && text[length - 1] == QLatin1Char(' ')) --length;
    useWidth(length);
    const QString t = padded(text);
    setModified(false);
    if (t == QLineEdit::text()) return;
    const int cursor = qMin(cursorPosition(), width_);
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
    setModified(true);
}

void MaskEdit::typeText(const QString& text) {
    if (isReadOnly() || !isEnabled()) return;
    // Text whose first character the mask refuses changes nothing, also
    // not a selection it would have replaced.
    if (!text.isEmpty() && !accepts(text[0])) return;
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        // Text over a selection blanks it first, as the mask keeps its width.
        const int start = selectionStart();
        const int length = static_cast<int>(selectedText().size());
        QString t = padded(QLineEdit::text());
        for (int i = start; i < start + length && i < width_; ++i) t[i] = QLatin1Char(' ');
        QLineEdit::setText(t);
        setModified(true);
        cursor = start;
    }
    for (const QChar c : text) {
        if (cursor >= width_ || !accepts(c)) break;  // refused characters go nowhere
        putAt(cursor, c);
        ++cursor;
    }
    setCursorPosition(cursor);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key());
    if (isReadOnly() || !isEnabled()) return;

    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (hasSelectedText()) {
            typeText(QString());  // blanks the selection
            return;
        }
        const int cursor = cursorPosition();
        if (key == Qt::Key_Backspace && cursor > 0) {
            putAt(cursor - 1, QLatin1Char(' '));
            setCursorPosition(cursor - 1);
        }
        if (key == Qt::Key_Delete && cursor < width_) {
            putAt(cursor, QLatin1Char(' '));
            setCursorPosition(cursor);
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        typeText(QApplication::clipboard()->text());
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo))
        return;

    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeText(typed);
        return;
    }
    QLineEdit::keyPressEvent(event);  // cursor movement, Enter, Tab, copy ...
}

void MaskEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key());
}

// A commit is typed as keys are; text still being composed is not shown, as
// the field holds digits and signs only.
void MaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) typeText(event->commitString());
    event->accept();
}

void MaskEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    typeText(event->mimeData()->text());
    event->acceptProposedAction();
}
