// A stand-alone up-down button: two arrows, a position within a range, no
// wrap. It is not bound to any field; whoever listens to clicked() writes
// the new position where it belongs.
#pragma once

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum Direction { Up, Down };

    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // Sets the position, kept within the range. Sends nothing.
    void setPosition(int position);
    int position() const { return position_; }

    // What a click on an arrow does: moves the position by one and sends
    // clicked(); at the end of the range nothing moves and nothing is sent.
    void stepUp();
    void stepDown();

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void clicked(UpDown::Direction direction);
    // The pointer moved over the button, reported once per move. While
    // something listens, the move stops here; else the group box around
    // the button takes it too.
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
