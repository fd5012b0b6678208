// The download's window side against an in-memory panel: its steps are
// called directly as the window's timers would run them.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "download/downloadcontroller.h"
#include "download/statustexts.h"
#include "linkrig.h"

using hmi::DownloadController;
using hmi::test::FakeClock;
using hmi::test::FakePanelPort;

// QtTest runs each private slot below as a test case, and each builds its own Window. The timers
// are real QTimers, but no test runs the event loop, so they never fire by themselves: a test
// looks at which one is armed and calls the matching step. A Q_OBJECT class inside a .cpp file
// needs its generated .moc included at the end.
class DownloadControllerTest : public QObject {
    Q_OBJECT

private:
    // The timers, label and progress bar are children of widget, which deletes them. widget is
    // declared first so that it is destroyed last, after the controller that was given pointers to
    // them. port is built from clock, so clock has to stay above it.
    struct Window {
        QWidget widget;
        QTimer* timer4 = new QTimer(&widget);
        QTimer* timer3 = new QTimer(&widget);
        QTimer* timer6 = new QTimer(&widget);
        QTimer* timer2 = new QTimer(&widget);
        QLabel* label21 = new QLabel(&widget);
        QProgressBar* progress = new QProgressBar(&widget);
        FakeClock clock;
        FakePanelPort port{clock};
        std::unique_ptr<DownloadController> controller;
        QStringList messages;

        Window() {
            timer4->setObjectName("Timer4");
            timer3->setObjectName("Timer3");
            timer6->setObjectName("Timer6");
            timer2->setObjectName("Timer2");
            controller = std::make_unique<DownloadController>(timer4, timer3, timer6, timer2,
                                                              label21, progress, &widget,
                                                              &port, &clock);
            // The sink captures this, so a Window has to stay where it was built for as long as
            // its controller lives.
            controller->SetMessageSink([this](const QString& m) { messages << m; });
        }
        const hmi::DownloadLink& link() const { return controller->Link(); }
        // The list has a fixed order, whichever timer was armed first, so it can be compared as a
        // whole. A second entry would mean that a step armed its successor without stopping the
        // timer before it.
        QList<QTimer*> Active() const {
            QList<QTimer*> active;
            for (QTimer* t : {timer4, timer3, timer6, timer2}) {
                if (t->isActive()) active << t;
            }
            return active;
        }
        // Lets the one armed timer's interval pass and runs its step, as its
        // timeout would; input that came in meanwhile is reported first.
        bool Step() {
            const QList<QTimer*> active = Active();
            // No armed timer means the chain has ended, two mean it has split. Both give false, so
            // a loop on Step() stops either way and the checks after it must tell which it was.
            if (active.size() != 1) return false;
            QTimer* t = active.front();
            // interval() is in milliseconds and the clock in microseconds: the 80 ms of timer2
            // move it by 80000.
            clock.now += std::int64_t{t->interval()} * 1000;
            controller->DataArrived();
            // DataArrived() may have ended the wait and stopped t, perhaps arming another timer. A
            // stopped timer gives no timeout, so its step must not run as well; the input alone
            // then counts as this step.
            if (!t->isActive()) return true;
            if (t == timer4) controller->PortStep();
            if (t == timer3) controller->SendStep();
            if (t == timer6) controller->WakeStep();
            if (t == timer2) controller->PollStep();
            return true;
        }
    };

    // A length that is a multiple of 16 leaves at most 48 bytes to fill in the last 64-byte block,
    // which the 0xEE tail covers. The lengths used here (128, 640 and 1600) are whole blocks, so
    // the tail lies outside what they need.
    static std::vector<std::uint8_t> Image(int length) {
        std::vector<std::uint8_t> image(static_cast<std::size_t>(length) + 48, 0xEE);
        for (int i = 0; i < length; ++i) image[i] = static_cast<std::uint8_t>(i);
        return image;
    }

private slots:
    // Follows the chain one link at a time: Start arms the port step, that arms the send step, and
    // the first send arms the wake step. After three wake-ups the fourth send of block 0 leads to
    // polling instead.
    void timersGetTheirIntervalsAndTheStepsChain() {
        Window w;
        const std::vector<std::uint8_t> image = Image(128);
        QVERIFY(w.controller->Start(image.data(), image.size(), 128, "COM3"));
        QCOMPARE(w.Active(), QList<QTimer*>{w.timer4});
        QCOMPARE(w.timer4->interval(), 20);
        w.controller->PortStep();
        QCOMPARE(w.Active(), QList<QTimer*>{w.timer3});
        QCOMPARE(w.timer3->interval(), 10);
        w.controller->SendStep();
        QCOMPARE(w.Active(), QList<QTimer*>{w.timer6});
        QCOMPARE(w.timer6->interval(), 100);
        while (w.link().WakeCount() < 3) QVERIFY(w.Step());
        QVERIFY(w.Step());  // the fourth send of block 0
        QCOMPARE(w.Active(), QList<QTimer*>{w.timer2});
        QCOMPARE(w.timer2->interval(), 80);
        // A poll that finds nothing has to be followed by another, so this timer must keep
        // repeating until it is stopped.
        QVERIFY(!w.timer2->isSingleShot());
        QCOMPARE(w.port.ops.front(), std::string("open COM3"));
    }

    void wholeTransferShowsStatusAndProgress() {
        Window w;
        QSignalSpy finished(w.controller.get(), &DownloadController::TransferFinished);
        const std::vector<std::uint8_t> image = Image(1600);
        QVERIFY(w.controller->Start(image.data(), image.size(), 1600, "COM1"));
        QVERIFY(w.controller->IsRunning());
        QVERIFY(w.controller->CancelAction()->isEnabled());
        // A child widget counts as visible only while its parent is shown. Without this the check
        // here would fail, and the one for the hidden bar at the end would pass whatever the
        // controller did.
        w.widget.show();
        QVERIFY(w.progress->isVisible());
        int steps = 0;
        QString sawHalfway;
        while (w.controller->IsRunning() && w.Step()) {
            ++steps;
            // 1600 bytes are 25 blocks, and the bar counts both passes, hence 50. At block 13 the
            // bar shows 13 answered blocks, while the text still gives the start of block 12: 12 *
            // 64 * 100 / 1600 = 48 percent.
            if (w.link().BlockIndex() == 13 && !w.link().VerifyPass()) {
                sawHalfway = w.label21->text();
                QCOMPARE(w.progress->value(), 13);
                QCOMPARE(w.progress->maximum(), 50);
                QVERIFY(w.progress->format().contains(QStringLiteral("剩余")));
            }
        }
        QCOMPARE(sawHalfway, QString::fromStdString(hmi::DownloadRunningText(48)));
        QCOMPARE(w.label21->text(), QString::fromUtf8(hmi::VerifyDoneText));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().front().toBool(), true);
        QVERIFY(!w.controller->CancelAction()->isEnabled());
        QVERIFY(!w.progress->isVisible());
        QVERIFY(!w.port.open);
        QVERIFY(w.Active().isEmpty());
        QVERIFY(w.messages.isEmpty());
    }

    void refusalsAreShown() {
        Window w;
        const std::vector<std::uint8_t> image = Image(128);
        QVERIFY(!w.controller->Start(image.data(), image.size(), 0, "COM1"));
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages[0].contains(QStringLiteral("映像长度为 0")));
        // While idle this returns false and adds no message. That is why the count below is 3: one
        // for the empty image, one from RefuseIfRunning() and one from the second Start().
        QVERIFY(!w.controller->RefuseIfRunning());
        QVERIFY(w.Active().isEmpty());

        QVERIFY(w.controller->Start(image.data(), image.size(), 128, "COM1"));
        w.controller->PortStep();
        QVERIFY(w.controller->RefuseIfRunning());
        QVERIFY(!w.controller->Start(image.data(), image.size(), 128, "COM2"));
        QCOMPARE(w.messages.size(), 3);
        QVERIFY(w.messages[1].contains(QStringLiteral("下载正在进行")));
        QCOMPARE(w.Active(), QList<QTimer*>{w.timer3});  // the running transfer goes on
    }

    void portThatCannotBeOpened() {
        Window w;
        w.port.openFails = true;
        w.port.openReason = "Device or resource busy";
        QSignalSpy finished(w.controller.get(), &DownloadController::TransferFinished);
        const std::vector<std::uint8_t> image = Image(128);
        // Start() succeeds even though the port will not open, because opening is left to
        // PortStep(). The failure therefore arrives through the label, the message and
        // TransferFinished(false), not through the return value.
        QVERIFY(w.controller->Start(image.data(), image.size(), 128, "COM2"));
        w.controller->PortStep();
        QCOMPARE(w.label21->text(), QString::fromUtf8(hmi::LinkFailedText));
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages[0].contains("COM2"));
        QVERIFY(w.messages[0].contains("Device or resource busy"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().front().toBool(), false);
        QVERIFY(!w.controller->IsRunning());
        QVERIFY(w.Active().isEmpty());
    }

    // Every failure names the port and the reason, in a message and in
    // TransferFailed for the window's status bar; the panel that stops
    // answering too, though the link reports no error for it. A cancel is
    // no failure.
    void failuresNameThePortAndTheReason() {
        // The two cases fail at opposite ends: the busy port in PortStep(), the silent panel only
        // after its polls have run out.
        const struct {
            const char* name;
            bool openFails;
            bool silent;
            const char* reason;
        } cases[] = {{"port busy", true, false, "Device or resource busy"},
                     {"silent panel", false, true, "没有正确应答"}};
        for (const auto& c : cases) {
            Window w;
            w.port.openFails = c.openFails;
            w.port.openReason = "Device or resource busy";
            if (c.silent) w.port.respond = [](const hmi::Frame&, int) { return std::vector<std::uint8_t>{}; };
            QSignalSpy failed(w.controller.get(), &DownloadController::TransferFailed);
            const std::vector<std::uint8_t> image = Image(128);
            QVERIFY(w.controller->Start(image.data(), image.size(), 128, "COM3"));
            w.controller->PortStep();
            // Runs until no timer is armed. For the busy port that is already so after PortStep(),
            // and the loop body never runs.
            while (w.Step()) {
            }
            QVERIFY2(!w.controller->IsRunning(), c.name);
            QCOMPARE(w.label21->text(), QString::fromUtf8(hmi::LinkFailedText));
            QCOMPARE(w.messages.size(), 1);
            QVERIFY2(w.messages[0].contains("COM3") && w.messages[0].contains(QString::fromUtf8(c.reason)),
                     qPrintable(w.messages[0]));
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed[0][0].toString(), QStringLiteral("COM3"));
            const QString reason = failed[0][1].toString();
            // A status bar has one line, so the reason in the signal must hold no line break,
            // whatever the message looks like.
            QVERIFY2(reason.contains(QString::fromUtf8(c.reason)) && !reason.contains('\n'), qPrintable(reason));
        }
        Window w;
        QSignalSpy failed(w.controller.get(), &DownloadController::TransferFailed);
        const std::vector<std::uint8_t> image = Image(640);
        QVERIFY(w.controller->Start(image.data(), image.size(), 640, "COM1"));
        // Nine steps are past the opening of the port and well short of the end of ten blocks sent
        // twice.
        for (int i = 0; i < 9; ++i) QVERIFY(w.Step());
        w.controller->Cancel();
        QCOMPARE(failed.count(), 0);
        QVERIFY(w.messages.isEmpty());
    }

    void cancelActionStopsAndCloses() {
        Window w;
        const std::vector<std::uint8_t> image = Image(640);
        QVERIFY(w.controller->Start(image.data(), image.size(), 640, "COM1"));
        for (int i = 0; i < 9; ++i) QVERIFY(w.Step());
        QVERIFY(w.port.open);
        const std::size_t frames = w.port.frames.size();
        w.controller->CancelAction()->trigger();
        QCOMPARE(w.label21->text(), QString::fromUtf8(hmi::CancelledText));
        QVERIFY(!w.controller->IsRunning());
        QVERIFY(!w.port.open);
        QVERIFY(w.Active().isEmpty());
        QVERIFY(!w.controller->CancelAction()->isEnabled());
        // A send step that comes after the cancel must write nothing, so the frame count stays as
        // it was before.
        w.controller->SendStep();
        QCOMPARE(w.port.frames.size(), frames);
    }
};

// The window side needs widgets, so the main function made here has to create a QApplication.
QTEST_MAIN(DownloadControllerTest)
#include "downloadcontroller_test.moc"
