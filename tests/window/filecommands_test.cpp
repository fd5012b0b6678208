// Save, open, save-as and the download command, driven through the window's
// deferred steps with the file dialogs replaced.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>

#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "download/downloadcontroller.h"
#include "model/operations.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

    // A window whose dialogs answer from queues and whose messages are kept.
    struct Fixture {
        TForm1 w;
        std::deque<QString> saveAnswers;
        std::deque<QString> openAnswers;
        int saveAsked = 0;
        int openAsked = 0;
        QStringList messages;

        Fixture() {
            w.FontSearchPath = {HMI_FONT_DIR};
            w.messageSink = [this](const QString&, const QString& text) { messages << text; };
            w.askSaveFileName = [this] { return next(saveAnswers, saveAsked); };
            w.askOpenFileName = [this] { return next(openAnswers, openAsked); };
            // These projects have unset screen links; the download goes on.
            w.askDownloadDespiteProblems = [] { return true; };
        }
        static QString next(std::deque<QString>& answers, int& asked) {
            ++asked;
            if (answers.empty()) return QString();
            QString a = answers.front();
            answers.pop_front();
            return a;
        }
        // New, then one screen holding a static text in slot 1.
        void newProjectWithText(const std::string& text) {
            w.N5Click();
            w.BitBtn1Click();
            hmi::PlaceElement(w.project().screen(1), 1, hmi::KindText, 2, 3);
            w.project().screen(1).element(1).Text = text;
        }
        // Save through the menu, the dialog answering with path.
        void saveTo(const QString& path) {
            saveAnswers = {path};
            w.N8Click();
            runArmedSteps();
        }
        void runArmedSteps() {
            // Runs whatever step is armed, as its timer would, until none is.
            for (int guard = 0; guard < 10; ++guard) {
                if (w.Timer1->isActive()) w.Timer1Timer();
                else if (w.Timer5->isActive()) w.Timer5Timer();
                else return;
            }
        }
    };

private slots:
    void saveAndSaveAsDoNothingWithoutScreens() {
        Fixture f;
        f.w.N5Click();
        f.w.N8Click();
        f.w.N9Click();
        QVERIFY(!f.w.Timer1->isActive());
        QCOMPARE(f.saveAsked, 0);
    }

    void saveAsksForANameOnceThenWritesAtOnce() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("AB");
        const QString path = dir.filePath("one.hmi");
        f.saveAnswers = {path};

        f.w.N8Click();
        QVERIFY(f.w.Timer1->isActive());
        f.runArmedSteps();
        QVERIFY(!f.w.Timer1->isActive());
        QCOMPARE(f.saveAsked, 1);
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        const QByteArray first = ReadAll(path);
        QVERIFY(first.size() > 1648);
        QCOMPARE(first.size() % 16, 0);

        f.w.project().screen(1).element(1).Text = "ABC";
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.saveAsked, 1);  // no second dialog
        QVERIFY(ReadAll(path) != first);
        QVERIFY(f.messages.isEmpty());
    }

    void cancelledSaveWritesNothingAndKeepsTheTitle() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.saveAsked, 1);
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionUnnamed());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void cancelledSaveAsSavesToTheKnownFile() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("known.hmi");
        f.saveTo(path);
        QFile::remove(path);

        f.w.N9Click();  // the dialog is cancelled
        QCOMPARE(f.saveAsked, 2);
        QVERIFY(f.w.Timer1->isActive());
        f.runArmedSteps();
        QVERIFY(QFile::exists(path));
    }

    void openSelectsTheFirstScreenAndShowsItsSettings() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("\xD6\xD0");  // 中
        f.w.BitBtn1Click();
        f.w.project().ComPort = 5;
        f.w.SettingsToControls();
        const QString path = dir.filePath("two.hmi");
        f.saveTo(path);

        f.w.N7Click();  // close, and open again
        f.w.project().ComPort = 0;
        f.w.SettingsToControls();
        f.openAnswers = {path};
        f.w.N6Click();
        QVERIFY(f.w.Timer5->isActive());
        f.runArmedSteps();

        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        QCOMPARE(f.w.project().ScreenCount, 2);
        QCOMPARE(f.w.StringGrid1->rowCount(), 3);
        QCOMPARE(f.w.state().CurrentScreen, 1);
        QCOMPARE(f.w.state().CurrentElement, 1);
        QVERIFY(f.w.canvas().visual(1)->isVisibleTo(&f.w));
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("\xD6\xD0"));
        QCOMPARE(f.w.project().ComPort, 5);
        QCOMPARE(f.w.findChild<QComboBox*>("ComboBox9")->currentText(), QStringLiteral("COM6"));
        QCOMPARE(f.w.ImageLength, ReadAll(path).size() - 48);
    }

    void cancelledOpenForgetsTheFileNameButKeepsEverythingElse() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("p.hmi");
        f.saveTo(path);

        f.w.N6Click();
        f.runArmedSteps();
        QCOMPARE(f.openAsked, 1);
        QVERIFY(f.w.state().FileName.empty());
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        QCOMPARE(f.w.project().ScreenCount, 1);

        // With no file name the next save asks again.
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.saveAsked, 2);
    }

    void aFileThatCannotBeOpenedIsReportedAndChangesNothing() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString missing = dir.filePath("missing.hmi");
        f.openAnswers = {missing};
        f.w.N6Click();
        f.runArmedSteps();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].contains(missing));
        QCOMPARE(f.w.project().ScreenCount, 1);
        QCOMPARE(f.w.project().screen(1).element(1).Present, 1);
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionUnnamed());
    }

    void missingFontsKeepTheEarlierFile() {
        QTemporaryDir dir;
        QTemporaryDir noFonts;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("keep.hmi");
        f.saveTo(path);
        const QByteArray before = ReadAll(path);

        f.w.FontSearchPath = {noFonts.path().toStdString()};
        f.w.project().screen(1).element(1).Text = "CHANGED";
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].contains("hzk16") || f.messages[0].contains("asc16"));
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("CHANGED"));
    }

    void downloadActsOnlyWhileTheTitleNamesAFile() {
        Fixture f;
        f.w.N11Click();  // no project
        QVERIFY(!f.w.Timer1->isActive());
        f.newProjectWithText("A");
        f.w.N11Click();  // unnamed project
        QVERIFY(!f.w.Timer1->isActive());
        QVERIFY(!f.w.state().DownloadPending);
    }

    void downloadSavesReadsBackAndStartsTheLink() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        f.w.BitBtn1Click();  // screen 2 becomes current
        const QString path = dir.filePath("dl.hmi");
        f.saveTo(path);
        QCOMPARE(f.w.state().CurrentScreen, 2);

        f.w.N11Click();
        QVERIFY(f.w.state().DownloadPending);
        QVERIFY(f.w.Timer1->isActive());
        f.runArmedSteps();
        QVERIFY(!f.w.state().DownloadPending);
        QCOMPARE(f.openAsked, 0);  // the file just written is read back
        QCOMPARE(f.w.state().CurrentScreen, 1);
        QCOMPARE(f.w.ImageLength, ReadAll(path).size() - 48);
        QVERIFY(f.w.Timer4->isActive());
        QVERIFY(f.w.download().IsRunning());

        // A second download while this one runs is refused.
        f.w.N11Click();
        QVERIFY(!f.w.Timer1->isActive());
        QVERIFY(!f.messages.isEmpty());

        f.w.download().Cancel();
        QVERIFY(!f.w.download().IsRunning());
    }

    void cancelledSaveDialogEndsTheDownload() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("x.hmi");
        f.saveTo(path);
        f.w.N6Click();  // cancelled: the title still names the file, FileName is empty
        f.runArmedSteps();

        f.w.N11Click();
        f.runArmedSteps();  // the save dialog is cancelled too
        QVERIFY(!f.w.state().DownloadPending);
        QVERIFY(!f.w.Timer4->isActive());
        QVERIFY(!f.w.download().IsRunning());
    }
};

QTEST_MAIN(FileCommandsTest)
#include "filecommands_test.moc"
