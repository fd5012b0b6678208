/*
 * Passes timer events and port input on to the attached DownloadLink, and lets the link start and
 * stop the same timers through LinkTimers. The slots do nothing while no link is attached. The
 * timers are stored in the order of LinkStep, so a step's value is its index.
 */
#include "download/qtlinkdriver.h"

namespace hmi {

QtLinkDriver::QtLinkDriver(QTimer* portTimer, QTimer* sendTimer, QTimer* wakeTimer,
                           QTimer* pollTimer, QObject* parent)
    : QObject(parent), timers_{portTimer, sendTimer, wakeTimer, pollTimer} {
    const int intervals[4] = {PortStepMs, SendStepMs, WakeStepMs, PollStepMs};
    for (int i = 0; i < 4; ++i) {
        // A timer handed in may already be running; stopping it keeps a step from firing before
        // the link arms it.
        timers_[i]->stop();
        timers_[i]->setInterval(intervals[i]);
        timers_[i]->setSingleShot(i != static_cast<int>(LinkStep::Poll));
        // Qt's default coarse timers may be off by about 5 percent; precise ones aim at
        // millisecond accuracy.
        timers_[i]->setTimerType(Qt::PreciseTimer);
    }
    connect(portTimer, &QTimer::timeout, this, &QtLinkDriver::PortStep);
    connect(sendTimer, &QTimer::timeout, this, &QtLinkDriver::SendStep);
    connect(wakeTimer, &QTimer::timeout, this, &QtLinkDriver::WakeStep);
    connect(pollTimer, &QTimer::timeout, this, &QtLinkDriver::PollStep);
}

QTimer* QtLinkDriver::TimerOf(LinkStep step) const { return timers_[static_cast<int>(step)]; }

void QtLinkDriver::Arm(LinkStep step, int delayMs) {
    // Starting with a delay replaces the interval set in the constructor and restarts a timer that
    // is already running.
    if (QTimer* timer = TimerOf(step)) timer->start(delayMs);
}

void QtLinkDriver::Stop(LinkStep step) {
    if (QTimer* timer = TimerOf(step)) timer->stop();
}

void QtLinkDriver::PortStep() {
    if (link_) link_->PortStep();
}

void QtLinkDriver::SendStep() {
    if (link_) link_->SendStep();
}

void QtLinkDriver::WakeStep() {
    if (link_) link_->WakeStep();
}

void QtLinkDriver::PollStep() {
    if (link_) link_->PollStep();
}

void QtLinkDriver::DataArrived() {
    if (link_) link_->DataArrived();
}

}  // namespace hmi
