// The download from the window, as a user on Linux runs it: the port list
// with the ports found and a typed device path, a real transfer to the panel
// simulator over a pseudo-terminal, cancel, and exit during a transfer.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/portcombobox.h"
#include "app/tform1.h"
#include "download/downloadcontroller.h"
#include "download/statustexts.h"
#include "panelsim.h"

namespace {

void ForgetRememberedPort() {
    QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).remove(QStringLiteral("download"));
}

// The ComPort byte of the settings line (the 16-byte line tagged 0xA4).
int SettingsComPortByte(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    for (int offset = 0; offset + 16 <= bytes.size(); offset += 16)
        if (static_cast<unsigned char>(bytes[offset]) == 0xA4) return static_cast<unsigned char>(bytes[offset + 3]);
    return -1;
}

// Whether the port is free again: it opens (the port layer locks what it holds).
bool PortIsFree(const std::string& path) {
    QSerialPort probe(QString::fromStdString(path));
    const bool opened = probe.open(QIODevice::ReadWrite);
    probe.close();
    return opened;
}

// A window with one saved screen, its dialogs and messages replaced, and a
// panel on a pseudo-terminal.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("panel.hmi"));
    std::unique_ptr<TForm1> w = std::make_unique<TForm1>();
    hmi::test::PtyPair pty;
    hmi::test::PanelSim panel{pty.master()};
    QStringList messages;

    Fixture() {
        w->FontSearchPath = {HMI_FONT_DIR};
        w->messageSink = [this](const QString&, const QString& text) { messages << text; };
        w->askSaveFileName = [this] { return path; };
        w->askOpenFileName = [] { return QString(); };
        // The new screen's links name no screen; the download goes on.
        w->askDownloadDespiteProblems = [] { return true; };
        w->N5Click();
        w->BitBtn1Click();
        w->N8Click();
        runFileSteps();
        panel.Start();
    }
    ~Fixture() { panel.Stop(); }
    void runFileSteps() {
        for (int guard = 0; guard < 10; ++guard) {
            if (w->Timer1->isActive()) w->Timer1Timer();
            else if (w->Timer5->isActive()) w->Timer5Timer();
            else return;
        }
    }
    // Types the pty's path into the port list and starts the download.
    void downloadToPty() {
        w->ComboBox9->setEditText(QString::fromStdString(pty.slavePath()));
        w->N11Click();
        runFileSteps();
    }
};

}  // namespace

class DownloadWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { ForgetRememberedPort(); }
    void cleanup() { ForgetRememberedPort(); }

    void portListShowsFoundPortsBelowTheComEntries() {
        TForm1 w;
        PortComboBox* list = w.ComboBox9;
        list->listPorts = [] {
            return std::vector<hmi::PortInfo>{{"/dev/ttyUSB0", "FT232R USB UART", 0x0403, 0x6001},
                                              {"/dev/ttyS4", "", -1, -1}};
        };
        QCOMPARE(list->count(), 8);  // nothing looked up until the list opens
        list->showPopup();
        list->hidePopup();
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->itemText(7), QStringLiteral("COM8"));
        QCOMPARE(list->itemText(8), QStringLiteral("/dev/ttyUSB0  (FT232R USB UART)"));
        QCOMPARE(list->itemText(9), QStringLiteral("/dev/ttyS4"));
        QCOMPARE(list->currentText(), QStringLiteral("COM1"));

        const struct {
            const char* text;
            int comPort;
            const char* opened;
        } cases[] = {{"COM3", 2, "COM3"},
                     {"/dev/ttyUSB0  (FT232R USB UART)", -1, "/dev/ttyUSB0"},
                     {" /dev/ttyACM1 ", -1, "/dev/ttyACM1"},
                     {"com3", -1, "com3"}};
        for (const auto& c : cases) {
            list->setEditText(QString::fromUtf8(c.text));
            QCOMPARE(list->ComPortIndex(), c.comPort);
            QCOMPARE(list->ChosenPort(), QString::fromUtf8(c.opened));
        }

        // A port unplugged since disappears the next time the list opens;
        // the typed text stays.
        list->listPorts = [] { return std::vector<hmi::PortInfo>{}; };
        list->setEditText(QStringLiteral("/dev/ttyUSB9"));
        list->showPopup();
        list->hidePopup();
        QCOMPARE(list->count(), 8);
        QCOMPARE(list->currentText(), QStringLiteral("/dev/ttyUSB9"));
    }

    void typedDevicePathIsOpenedAndSurvivesSaveAndReadBack() {
        Fixture f;
        QVERIFY(f.pty.ok());
        const QString device = QString::fromStdString(f.pty.slavePath());
        f.downloadToPty();
        QVERIFY(f.w->download().IsRunning());
        QCOMPARE(f.w->ComboBox9->currentText(), device);
        QCOMPARE(f.w->project().ComPort, -1);
        QCOMPARE(SettingsComPortByte(f.path), 0xFF);  // the file keeps ComPort -1
        QCOMPARE(PortComboBox::RememberedPort(), device);

        // The panel on the pty answers: the device typed is the one opened.
        QTRY_VERIFY_WITH_TIMEOUT(f.w->Label21->text().startsWith(QStringLiteral("下载中")), 10000);
        QVERIFY(f.panel.FramesReceived() >= 4);
        QVERIFY(f.messages.isEmpty());

        // Cancel says so, stops every step and closes the port.
        f.w->download().CancelAction()->trigger();
        QCOMPARE(f.w->Label21->text(), QString::fromUtf8(hmi::CancelledText));
        QVERIFY(!f.w->download().IsRunning());
        for (QTimer* t : {f.w->Timer1, f.w->Timer2, f.w->Timer3, f.w->Timer4, f.w->Timer5, f.w->Timer6})
            QVERIFY(!t->isActive());
        QVERIFY(PortIsFree(f.pty.slavePath()));

        // The next run starts on COM1 as always, and offers the port again.
        TForm1 again;
        QCOMPARE(again.ComboBox9->currentText(), QStringLiteral("COM1"));
        again.ComboBox9->listPorts = [] { return std::vector<hmi::PortInfo>{}; };
        again.ComboBox9->RefreshFoundPorts();
        QCOMPARE(again.ComboBox9->findText(device), 8);

        // Opening the project saved for that port shows the port again, so
        // a download goes where it went before, and not to COM1.
        again.messageSink = [](const QString&, const QString&) {};
        again.askUnsavedChanges = [] { return QMessageBox::Discard; };
        again.askOpenFileName = [&f] { return f.path; };
        again.N6Click();
        again.Timer5Timer();
        QCOMPARE(again.ComboBox9->currentText(), device);
        QCOMPARE(again.project().ComPort, -1);
        QCOMPARE(again.ComboBox9->ChosenPort(), device);
        QCOMPARE(PortComboBox::RememberedPort(), device);
    }

    void comPortEntryStaysWhatTheFileStores() {
        Fixture f;
        f.w->ComboBox9->setCurrentIndex(2);
        f.w->N8Click();
        f.runFileSteps();
        QCOMPARE(SettingsComPortByte(f.path), 2);
        QVERIFY(PortComboBox::RememberedPort().isEmpty());

        // A file naming COM3 opens on COM3, also while a device is remembered.
        f.w->ComboBox9->setEditText(QStringLiteral("/dev/ttyUSB3"));
        f.w->ComboBox9->RememberChosenPort();
        QCOMPARE(PortComboBox::RememberedPort(), QStringLiteral("/dev/ttyUSB3"));
        f.w->ComboBox9->setCurrentIndex(0);
        f.w->askUnsavedChanges = [] { return QMessageBox::Discard; };
        f.w->askOpenFileName = [&f] { return f.path; };
        f.w->N6Click();
        f.w->Timer5Timer();
        QCOMPARE(f.w->ComboBox9->currentText(), QStringLiteral("COM3"));
        QCOMPARE(f.w->project().ComPort, 2);
    }

    void exitDuringTransferStopsTheLinkAndClosesThePort() {
        Fixture f;
        f.downloadToPty();
        QTRY_VERIFY_WITH_TIMEOUT(f.w->Label21->text().startsWith(QStringLiteral("下载中")), 10000);
        QVERIFY(f.w->download().IsRunning());
        QVERIFY(!PortIsFree(f.pty.slavePath()));

        f.w->N10->trigger();  // 退出
        f.w.reset();          // the window goes, as at the end of main()
        QVERIFY(PortIsFree(f.pty.slavePath()));
        QTest::qWait(300);  // a frame already on the line comes in whole
        const int frames = f.panel.FramesReceived();
        QTest::qWait(400);  // nothing of the transfer runs on
        QCOMPARE(f.panel.FramesReceived(), frames);
    }
};

QTEST_MAIN(DownloadWindowTest)
#include "download_window_test.moc"
