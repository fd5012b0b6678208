// Runs a DownloadLink's steps from four QTimers and takes the port's input
// notifications, on the thread of the event loop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "download/downloadlink.h"

namespace hmi {

class QtLinkDriver : public QObject, public LinkTimers {
    Q_OBJECT

public:
    // The timers of the port, send, wake and poll steps (the window's Timer4,
    // Timer3, Timer6 and Timer2). They get their intervals here.
    QtLinkDriver(QTimer* portTimer, QTimer* sendTimer, QTimer* wakeTimer, QTimer* pollTimer,
                 QObject* parent = nullptr);

    // The link whose steps the timers run; nullptr detaches.
    void Attach(DownloadLink* link) { link_ = link; }

    void Arm(LinkStep step, int delayMs) override;
    void Stop(LinkStep step) override;

public slots:
    void PortStep();
    void SendStep();
    void WakeStep();
    void PollStep();
    // Connect the port's DataArrived here, queued.
    void DataArrived();

private:
    QTimer* TimerOf(LinkStep step) const;

    // The timers belong to the window, which may delete them before the
    // driver goes (at exit during a transfer): a deleted timer is skipped.
    QPointer<QTimer> timers_[4];
    DownloadLink* link_ = nullptr;
};

}  // namespace hmi
