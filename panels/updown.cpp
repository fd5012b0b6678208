#include "panels/updown.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QToolButton>

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    setMouseTracking(true);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
    resize(17, 21);
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = qMax(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position) { position_ = qBound(minimum_, position, maximum_); }

void UpDown::stepUp() {
    if (position_ >= maximum_) return;
    ++position_;
    emit clicked(Up);
}

void UpDown::stepDown() {
    if (position_ <= minimum_) return;
    --position_;
    emit clicked(Down);
}

// One pointer move reports once. A move over an arrow was reported by the
// event filter and comes here again when the arrow passes it on. A button
// whose moves have a handler of their own keeps the move; any other passes
// it on to the group box around it, where it counts as a move over the
// group (so a click steps from a value typed just beside the button).
void UpDown::mouseMoveEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint())) emit mouseMoved();
    event->setAccepted(isSignalConnected(QMetaMethod::fromSignal(&UpDown::mouseMoved)));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == up_ || watched == down_)) emit mouseMoved();
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
