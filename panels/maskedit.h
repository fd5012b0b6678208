// A fixed-width numeric field that keeps its blanks.
//
// The text always has exactly positions() characters; an unfilled position
// is a blank, and blanks stay in the text (a value is cut at its first
// blank when read). Typing overwrites the position at the cursor with an
// accepted character; Backspace and Delete blank a position instead of
// closing the gap.
#pragma once

#include <QLineEdit>

class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Accept {
        Digits,        // digit positions ("999")
        DigitsOrSign,  // digit, plus or minus sign in every position ("##")
    };

    MaskEdit(int positions, Accept accept, QWidget* parent = nullptr);

    int positions() const { return positions_; }

    // Sets the text, cut or padded with blanks to the field's width. The
    // change signal fires only when the text changes.
    void setText(const QString& text);

signals:
    // Sent for every key press before the key is applied, so a handler can
    // rewrite the text the key then acts on.
    void keyPressed(int key);
    // Sent for every key release.
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool accepts(QChar c) const;
    void putAt(int position, QChar c);
    QString padded(const QString& text) const;

    int positions_;
    Accept accept_;
};
