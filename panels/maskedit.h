// A fixed-width numeric field that keeps its blanks.
//
// The text always has exactly positionsInUse() characters; an unfilled position is a
// blank, and blanks stay in the text (a value is cut at its first blank
// when read). Typing overwrites the position at the cursor with an accepted
// character; Backspace and Delete blank a position instead of closing the
// gap.
//
// The mask holds for every way text arrives: keys, paste, input-method
// commits and drops all go through the same overwrite, which stops at the
// first character the mask refuses; a validator refuses anything else that
// would put such a character into the field.
//
// A value the program shows that is wider than the field's positions (a
// number from a file) is shown whole: the field takes as many positions as
// the value needs, and grows to the left when its box is too narrow to show
// them, until a value that fits is shown again.
//
// isModified() tells whether the user has changed the text since the program
// last set it, so a commit can leave alone a value the user never touched.
#pragma once

#include <QLineEdit>
#include <QRect>

class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Accept {
        Digits,        // digit positions ("999")
        DigitsOrSign,  // digit, plus or minus sign in every position ("##")
    };

    MaskEdit(int positions, Accept accept, QWidget* parent = nullptr);

    // The positions of the mask as designed.
    int positions() const { return positions_; }
    // The positions now in use: the designed ones, or more while a wider
    // value is shown.
    int positionsInUse() const { return width_; }

    // Shows a value: the text padded with blanks to the field's positions,
    // or widened to the text when it is longer. Clears isModified(). The
    // change signal fires only when the text changes.
    void setText(const QString& text);

    // Whether a character may stand in a position of this field.
    bool accepts(QChar c) const;

signals:
    // Sent for every key press before the key is applied, so a handler can
    // rewrite the text the key then acts on.
    void keyPressed(int key);
    // Sent for every key release.
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Text from the user (typed, pasted, committed or dropped): a selection
    // is blanked first, then each character overwrites the next position
    // from the cursor, up to the first one the mask refuses or the end. A
    // text that starts with a refused character changes nothing.
    void typeText(const QString& text);
    void putAt(int position, QChar c);
    QString padded(const QString& text) const;
    // Sets the positions in use and fits the box to them.
    void useWidth(int positions);

    int positions_;
    int width_;
    Accept accept_;
    QRect designGeometry_;  // the box as laid out, kept while widened
    bool widened_ = false;
};
