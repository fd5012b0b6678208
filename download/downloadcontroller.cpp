/*
 * Connects the serial link to the window. Start hands the image to the link, the step slots pass
 * timer ticks on to it, and the link calls back through the LinkObserver methods, which update the
 * label, the progress bar and the messages. Finished closes a transfer by emitting the signals.
 * Once closing_ is set, these callbacks leave the window alone.
 */
#include "download/downloadcontroller.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

#include "download/openfailure.h"
#include "download/statustexts.h"
#include "text/translated.h"
#include "download/qtlinkdriver.h"
#include "download/serialport_qt.h"
#include "download/transferplan.h"

namespace hmi {

namespace {

// A frame and its answer on the line plus the send step's pause: the time a
// block takes before any has been answered.
constexpr std::int64_t NominalFrameMs = 160;

}  // namespace

DownloadController::DownloadController(QTimer* timer4, QTimer* timer3, QTimer* timer6,
                                       QTimer* timer2, QLabel* label21, QProgressBar* progress,
                                       QWidget* dialogParent, SerialPort* port,
                                       const LinkClock* clock, QObject* parent)
    : QObject(parent), label_(label21), progress_(progress), dialogParent_(dialogParent) {
    // The link keeps references to the port and clock. The owned ones are declared before link_ in
    // the class, so they are destroyed after it.
    if (!port) {
        ownPort_ = std::make_unique<QtSerialPort>();
        port = ownPort_.get();
    }
    if (!clock) {
        ownClock_ = std::make_unique<SteadyLinkClock>();
        clock = ownClock_.get();
    }
    clock_ = clock;
    driver_ = new QtLinkDriver(timer4, timer3, timer6, timer2, this);
    // LinkObserver is a private base, so the conversion has to be made here; std::make_unique has
    // no access to it.
    LinkObserver& observer = *this;
    link_ = std::make_unique<DownloadLink>(*port, *driver_, *clock_, observer);
    // The link needs the driver in its constructor, so the driver can learn of the link only
    // afterwards.
    driver_->Attach(link_.get());
    if (ownPort_) {
        // Queued, so the link handles the bytes from the event loop and not inside the port's own
        // signal; handling them may close that port. A port passed in by the caller is not
        // connected here.
        connect(ownPort_.get(), &QtSerialPort::DataArrived, this,
                &DownloadController::DataArrived, Qt::QueuedConnection);
    }
    cancelAction_ = new QAction(QCoreApplication::translate("DownloadController", "取消下载"), this);
    cancelAction_->setEnabled(false);
    connect(cancelAction_, &QAction::triggered, this, &DownloadController::Cancel);
    if (progress_) {
        progress_->setTextVisible(true);
        progress_->setVisible(false);
    }
}

DownloadController::~DownloadController() {
    // The driver is a child object, deleted by the QObject destructor after link_ is gone, so it
    // has to let go of the link first.
    driver_->Attach(nullptr);
    // Close the port without reporting to a window that may be half gone.
    closing_ = true;
    link_->Cancel();
}

bool DownloadController::Start(const ImageBuffer& image, int imageLength,
                               const QString& portName) {
    return Start(image.Bytes.data(), image.Bytes.size(), imageLength, portName);
}

bool DownloadController::Start(const std::uint8_t* data, std::size_t size, int imageLength,
                               const QString& portName) {
    // Set before the link starts, because the link reports its first progress from inside its
    // Start, and ProgressChanged reads this time.
    startMicros_ = clock_->NowMicros();
    failureReason_.clear();
    const StartResult result = link_->Start(data, size, imageLength, portName.toStdString());
    if (!result.Started) {
        ShowMessage(Translated(result.Text));
        return false;
    }
    // Only an accepted start changes the name, so a refusal during a transfer leaves the name that
    // its failure message will use.
    portName_ = portName;
    if (cancelAction_) cancelAction_->setEnabled(true);
    if (progress_) progress_->setVisible(true);
    return true;
}

bool DownloadController::RefuseIfRunning() {
    if (!link_->IsRunning()) return false;
    ShowMessage(Translated(UiText{"DownloadMessages", RunningRefusal, {}}));
    return true;
}

void DownloadController::Cancel() { link_->Cancel(); }

void DownloadController::PortStep() { link_->PortStep(); }
void DownloadController::SendStep() { link_->SendStep(); }
void DownloadController::WakeStep() { link_->WakeStep(); }
void DownloadController::PollStep() { link_->PollStep(); }
void DownloadController::DataArrived() { link_->DataArrived(); }

void DownloadController::StatusChanged(const std::string& text) { StatusTextChanged(PlainText(text)); }

void DownloadController::StatusTextChanged(const UiText& text) {
    if (label_ && !closing_) label_->setText(Translated(text));
}

void DownloadController::ProgressChanged(int framesDone, int framesTotal) {
    if (!progress_ || closing_) return;
    // The range comes first, since QProgressBar ignores a value outside its range.
    progress_->setRange(0, framesTotal);
    progress_->setValue(framesDone);
    const std::int64_t elapsedMs = (clock_->NowMicros() - startMicros_) / 1000;
    const std::int64_t leftMs =
        EstimateTimeLeftMs(framesDone, framesTotal, elapsedMs, NominalFrameMs);
    // The bar itself fills in %p; arg replaces only %1. Seconds are rounded up, so 1200 ms shows
    // as 2 and only 0 ms shows as 0.
    progress_->setFormat(QCoreApplication::translate("DownloadController", "%p%  剩余 %1 秒").arg((leftMs + 999) / 1000));
}

void DownloadController::ErrorReported(const std::string& message) { ErrorTextReported(PlainText(message)); }

void DownloadController::ErrorTextReported(const UiText& message) {
    const QString text = Translated(message);
    // Kept for Finished, which the link calls after the error. A filled reason tells Finished that
    // the user has already had a message.
    failureReason_ = text.section(QLatin1Char('\n'), 0, 0);
    ShowMessage(text);
}

void DownloadController::Finished(LinkOutcome outcome) {
    if (closing_) return;
    if (cancelAction_) cancelAction_->setEnabled(false);
    if (progress_) progress_->setVisible(false);
    if (outcome == LinkOutcome::Failed) {
        // A panel that stopped answering is reported by no error of the
        // link; the user is told all the same, with the port.
        if (failureReason_.isEmpty()) {
            const QString text = Translated(NoAnswerText(portName_.toStdString()));
            failureReason_ = text.section(QLatin1Char('\n'), 0, 0);
            ShowMessage(text);
        }
        // A failure emits TransferFailed and then TransferFinished(false). A cancelled transfer
        // emits only the latter.
        emit TransferFailed(portName_, failureReason_);
    }
    emit TransferFinished(outcome == LinkOutcome::Verified);
}

void DownloadController::ShowMessage(const QString& text) {
    if (closing_) return;
    if (sink_) {
        sink_(text);
        return;
    }
    // The box is modal and runs its own event loop, so timer steps can still arrive while it is
    // open.
    QMessageBox::warning(dialogParent_, QCoreApplication::translate("DownloadController", "下载数据"), text);
}

}  // namespace hmi
