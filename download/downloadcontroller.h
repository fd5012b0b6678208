// The download's window side: runs the serial link from the window's four
// timers, shows its status line and progress, offers a cancel action and
// tells the user, in message boxes, why a download was refused or failed.
//
// The window hands over Timer4 (port step), Timer3 (send step), Timer6 (wake
// step) and Timer2 (poll step); the controller sets their intervals (20, 10,
// 100 and 80 ms) and connects them to the steps itself.
#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "download/downloadlink.h"
#include "projectfile/imagebuffer.h"

class QTimer;
class QWidget;

namespace hmi {

class QtLinkDriver;
class QtSerialPort;

class DownloadController : public QObject, private LinkObserver {
    Q_OBJECT

public:
    // `port` and `clock` replace the real serial port and clock (tests); the
    // controller does not own them. `dialogParent` parents the message boxes.
    DownloadController(QTimer* timer4, QTimer* timer3, QTimer* timer6, QTimer* timer2,
                       QLabel* label21, QProgressBar* progress, QWidget* dialogParent,
                       SerialPort* port = nullptr, const LinkClock* clock = nullptr,
                       QObject* parent = nullptr);
    // Stops a running transfer and closes the port, whatever of the window
    // is already gone.
    ~DownloadController() override;

    // Starts the transfer of the image to the named port ("COM1".."COM8" or a
    // device path): arms the port step. A refusal (a transfer running, an
    // image length of 0) is shown in a message box and returns false.
    bool Start(const ImageBuffer& image, int imageLength, const QString& portName);
    bool Start(const std::uint8_t* data, std::size_t size, int imageLength,
               const QString& portName);
    // For the download command before it saves anything: while a transfer
    // runs, says so in a message box and returns true.
    bool RefuseIfRunning();
    // Stops a running transfer and closes the port.
    void Cancel();
    bool IsRunning() const { return link_->IsRunning(); }

    // "取消下载": enabled only while a transfer runs; triggers Cancel().
    QAction* CancelAction() const { return cancelAction_; }
    const DownloadLink& Link() const { return *link_; }

    // Where messages go; by default a warning box over `dialogParent`.
    void SetMessageSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

signals:
    // The transfer is over: verified, failed or cancelled.
    void TransferFinished(bool verified);
    // The transfer failed on `port` for `reason` (one line); the message
    // box with what to do has gone to the message sink before.
    void TransferFailed(const QString& port, const QString& reason);

public slots:
    void PortStep();
    void SendStep();
    void WakeStep();
    void PollStep();
    // The port has received bytes.
    void DataArrived();

private:
    void StatusChanged(const std::string& text) override;
    void ProgressChanged(int framesDone, int framesTotal) override;
    void ErrorReported(const std::string& message) override;
    void StatusTextChanged(const UiText& text) override;
    void ErrorTextReported(const UiText& message) override;
    void Finished(LinkOutcome outcome) override;
    void ShowMessage(const QString& text);

    // Widgets of the window, which may be gone when the controller is
    // destroyed during a transfer.
    QPointer<QLabel> label_;
    QPointer<QProgressBar> progress_;
    QPointer<QWidget> dialogParent_;
    bool closing_ = false;  // in the destructor: tell no one anything
    std::unique_ptr<QtSerialPort> ownPort_;
    std::unique_ptr<SteadyLinkClock> ownClock_;
    const LinkClock* clock_;
    QtLinkDriver* driver_;
    std::unique_ptr<DownloadLink> link_;
    QPointer<QAction> cancelAction_;
    std::function<void(const QString&)> sink_;
    std::int64_t startMicros_ = 0;
    QString portName_;      // the port of the transfer running or last run
    QString failureReason_;  // the first line of the error reported in this transfer
};

}  // namespace hmi
