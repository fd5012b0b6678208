// A picture control of the preview (the LCD picture and the element
// visuals): a label that reports mouse presses, moves and releases with the
// pointer position relative to itself.
#pragma once

#include <QLabel>

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers);
    void mouseMoved(Qt::MouseButtons buttons, QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
