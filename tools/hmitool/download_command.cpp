#include "download_command.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "check/projectcheck.h"
#include "download/downloadlink.h"
#include "download/qtlinkdriver.h"
#include "download/serialport_qt.h"
#include "platform/oscalls.h"
#include "projectfile/projectreader.h"
#include "statusline.h"

namespace hmi::tool {

namespace {

// Prints the status line and the errors, and ends the event loop when the
// transfer is over.
class ConsoleObserver : public LinkObserver {
public:
    explicit ConsoleObserver(QEventLoop& loop)
        : loop_(loop), status_(stdout, platform::IsTerminal(stdout)) {}

    void StatusChanged(const std::string& text) override { status_.Show(text); }
    void ProgressChanged(int, int) override {}
    void ErrorReported(const std::string& message) override {
        status_.Finish();
        PrintError(message);
    }
    void Finished(LinkOutcome outcome) override {
        status_.Finish();
        outcome_ = outcome;
        loop_.quit();
    }
    LinkOutcome Outcome() const { return outcome_; }

private:
    QEventLoop& loop_;
    StatusLine status_;
    LinkOutcome outcome_ = LinkOutcome::Cancelled;
};

}  // namespace

int RunDownload(const Args& args) {
    std::string file;
    std::string portName;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--port" && k + 1 < args.size()) {
            portName = args[++k];
        } else if (file.empty() && !args[k].empty() && args[k][0] != '-') {
            file = args[k];
        } else {
            file.clear();
            break;
        }
    }
    if (file.empty() || portName.empty()) {
        PrintError("usage: hmitool download FILE.hmi --port NAME");
        return ExitUsage;
    }

    auto project = std::make_unique<Project>();
    auto image = std::make_unique<ImageBuffer>();
    ReadOutcome read;
    if (auto err = ReadProjectFile(file, *project, *image, &read)) {
        PrintError(err->Message());
        return ExitFailure;
    }
    // A file whose end lines lie past the image would go out cut off.
    if (ImageCutOff(read)) {
        PrintError(file + ": " + ImageCutOffMessage(read));
        return ExitFailure;
    }
    // A file cut short before its end lines would reach the panel as the
    // part that is left, padded out to an image of bytes the file never had.
    const bool imagePastFile = static_cast<std::size_t>(read.ImageLength) + 48 > read.FileSize;
    for (const LostValue& lost : read.Lost) {
        if (lost.Cause != LossCause::FileEndsEarly || !imagePastFile) continue;
        PrintError(file + ": " + LostValueProblem(lost).Message + "；没有下载");
        return ExitFailure;
    }

    QEventLoop loop;
    QTimer timer4, timer3, timer6, timer2;
    QtSerialPort port;
    QtLinkDriver driver(&timer4, &timer3, &timer6, &timer2);
    SteadyLinkClock clock;
    ConsoleObserver observer(loop);
    DownloadLink link(port, driver, clock, observer);
    driver.Attach(&link);
    QObject::connect(&port, &QtSerialPort::DataArrived, &driver, &QtLinkDriver::DataArrived,
                     Qt::QueuedConnection);

    const StartResult started = link.Start(*image, read.ImageLength, portName);
    if (!started.Started) {
        PrintError(started.Message);
        return ExitFailure;
    }
    loop.exec();
    return observer.Outcome() == LinkOutcome::Verified ? ExitOk : ExitFailure;
}

}  // namespace hmi::tool
