/*
 * Runs one transfer over the real serial port class and Qt timers and collects what the link
 * reports. RunLinkOnEventLoop wires the parts together and blocks in an event loop, while
 * LoopObserver fills the result and quits the loop at the end. The guard timer ends the wait if
 * the link does not.
 */
#include "ptyrun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "download/qtlinkdriver.h"
#include "download/serialport_qt.h"
#include "download/statustexts.h"

namespace hmi::test {

namespace {

class LoopObserver : public LinkObserver {
public:
    LoopObserver(QEventLoop& loop, PtyRunResult& result, bool downloadPassOnly)
        : loop_(loop), result_(result), downloadPassOnly_(downloadPassOnly) {}
    void StatusChanged(const std::string& text) override {
        result_.statuses.push_back(text);
        result_.statusTimes.push_back(std::chrono::steady_clock::now());
        // The link is still running here; RunLinkOnEventLoop cancels it once the loop has
        // returned.
        if (downloadPassOnly_ && text == DownloadDoneText) loop_.quit();
    }
    void ProgressChanged(int, int) override {}
    void ErrorReported(const std::string& message) override { result_.errors.push_back(message); }
    void Finished(LinkOutcome outcome) override {
        result_.outcome = outcome;
        loop_.quit();
    }

private:
    QEventLoop& loop_;
    PtyRunResult& result_;
    bool downloadPassOnly_;
};

}  // namespace

void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps references to argc and argv, so they must live as long as the static
    // application does.
    static int argc = 1;
    static char name[] = "download_pty_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

PtyRunResult RunLinkOnEventLoop(const std::vector<std::uint8_t>& image, int imageLength,
                                const std::string& portName, int guardMs,
                                bool downloadPassOnly) {
    EnsureCoreApplication();
    PtyRunResult result;
    QEventLoop loop;
    QTimer timer4, timer3, timer6, timer2;
    QtSerialPort port;
    QtLinkDriver driver(&timer4, &timer3, &timer6, &timer2);
    SteadyLinkClock clock;
    LoopObserver observer(loop, result, downloadPassOnly);
    DownloadLink link(port, driver, clock, observer);
    driver.Attach(&link);
    // Queued, so the driver hears of new data on a later turn of the loop and not from inside the
    // port's own signal.
    QObject::connect(&port, &QtSerialPort::DataArrived, &driver, &QtLinkDriver::DataArrived,
                     Qt::QueuedConnection);

    const StartResult started = link.Start(image.data(), image.size(), imageLength, portName);
    // A refused start leaves outcome empty and portClosed false; only the message is passed on.
    if (!started.Started) {
        result.errors.push_back(started.Message);
        return result;
    }
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(guardMs);
    loop.exec();
    // The guard or the end of the download pass can stop the loop with the link still running, so
    // it is cancelled before the port is checked.
    link.Cancel();
    result.portClosed = !link.PortOpen();
    return result;
}

}  // namespace hmi::test
