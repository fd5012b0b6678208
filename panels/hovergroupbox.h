// A group box that reports pointer movement over its own area (not over its
// child controls), which the property panels use to take typed values.
#pragma once

#include <QGroupBox>

class HoverGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HoverGroupBox(const QString& title, QWidget* parent = nullptr);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
