// Save, open, save-as and the download command, driven through the window's
// deferred steps with the file dialogs replaced.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "download/downloadcontroller.h"
#include "model/operations.h"

namespace {

// The port of the bottom row as the user would choose it.
void SetComPort(TForm1& w, int port) {
    // Copies all the settings and changes one, because ChangeSettings takes the whole header; the
    // other settings go back as they were.
    hmi::ProjectHeader settings = hmi::HeaderOf(w.project());
    settings.ComPort = port;
    w.document().ChangeSettings(settings);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Root writes through read-only folders; a user does not. Run as root, a test
// that needs a read-only folder runs itself again as the user "nobody" and
// reports whether that run passed.
bool RerunAsOrdinaryUser(const char* testFunction, QString& output) {
    // False tells the caller to run the test body itself: either this is no root run, or it is the
    // child, marked by the variable so that it starts no further child. True means the child has
    // been used instead and the caller only reports its output.
    if (geteuid() != 0 || qEnvironmentVariableIsSet("HMI_TEST_AS_USER")) return false;
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    // A Qt test program given a function name runs that function alone.
    child.setArguments({QString::fromLatin1(testFunction)});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HMI_TEST_AS_USER", "1");
    // The inherited HOME is that of the root run; the child gets a folder it can write to.
    env.insert("HOME", "/tmp");
    child.setProcessEnvironment(env);
    // Puts the error stream into the same output, so readAll below returns both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the forked child before the program is started, so the parent stays root. The groups
    // and the group id go first: after setuid the process no longer has the right to change them.
    // _exit leaves without running the parent's exit handlers in the copy.
    child.setChildProcessModifier([] {
        constexpr uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(3);
    });
    child.start();
    child.waitForFinished(60000);
    output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return true;
    // A passing run prints its test log too; the log is dropped because the caller takes empty
    // output as a pass.
    output.clear();
    return true;
}

}  // namespace

// The tests call the click handlers directly. Save, open and download only arm a timer there, and
// the file is written or read when runArmedSteps plays that timer. Each test has its own Fixture,
// so no window or file name carries over.
class FileCommandsTest : public QObject {
    Q_OBJECT

    // A window whose dialogs answer from queues and whose messages are kept.
    struct Fixture {
        TForm1 w;
        std::deque<QString> saveAnswers;
        std::deque<QString> openAnswers;
        // Counts every time the dialog is asked for, also when it is cancelled, so a test can tell
        // a cancelled dialog from none at all.
        int saveAsked = 0;
        int openAsked = 0;
        QStringList messages;

        Fixture() {
            // Saving needs the font files; missingFontsKeepTheEarlierFile points this at an empty
            // folder to make a save fail.
            w.FontSearchPath = {HMI_FONT_DIR};
            w.messageSink = [this](const QString&, const QString& text) { messages << text; };
            // New, close and open go ahead over unsaved edits, which several tests leave behind on
            // purpose.
            w.askUnsavedChanges = [] { return QMessageBox::Discard; };
            w.askSaveFileName = [this] { return next(saveAnswers, saveAsked); };
            w.askOpenFileName = [this] { return next(openAnswers, openAsked); };
            // These projects have unset screen links; the download goes on.
            w.askDownloadDespiteProblems = [] { return true; };
        }
        // An empty queue answers with an empty name, as a cancelled dialog does. A test cancels
        // simply by queueing nothing.
        static QString next(std::deque<QString>& answers, int& asked) {
            ++asked;
            if (answers.empty()) return QString();
            QString a = answers.front();
            answers.pop_front();
            return a;
        }
        // New, then one screen holding a static text in slot 1.
        void newProjectWithText(const std::string& text) {
            // New leaves a project without screens and BitBtn1Click adds one, so screen 1 exists
            // before the element is placed on it.
            w.N5Click();
            w.BitBtn1Click();
            w.document().PlaceElement(1, 1, hmi::KindText, 2, 3);
            w.document().EditElement(1, 1, Document::ElementEdit::Fields, [&](hmi::Element& el) { el.Text = text; });
        }
        // Save through the menu, the dialog answering with path.
        void saveTo(const QString& path) {
            // Replaces whatever was queued, so the dialog has exactly this one answer. If the file
            // name is already known the dialog is not asked, and the answer stays queued for a
            // later one.
            saveAnswers = {path};
            w.N8Click();
            runArmedSteps();
        }
        // One step may arm the next: a download saves in Timer1 and then reads back in Timer5.
        // Timer4, which belongs to the link, is left alone, so no transfer advances here. The
        // guard ends the loop after ten rounds should a step keep its timer running.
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
        // New without BitBtn1Click: a project with no screens.
        f.w.N5Click();
        f.w.N8Click();
        f.w.N9Click();
        QVERIFY(!f.w.Timer1->isActive());
        // Save As asks its question within the click itself, so the count shows that it gave up
        // before the dialog.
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
        // The file consists of 16-byte lines, so any remainder means an incomplete line.
        QCOMPARE(first.size() % 16, 0);

        f.w.document().EditElement(1, 1, Document::ElementEdit::Fields, [&](hmi::Element& el) { el.Text = "ABC"; });
        f.w.N8Click();
        f.runArmedSteps();
        // No answer is queued by now; a second dialog would raise the count and come back
        // cancelled.
        QCOMPARE(f.saveAsked, 1);  // no second dialog
        // The longer text has to reach the disk, which shows that the second save really wrote.
        QVERIFY(ReadAll(path) != first);
        QVERIFY(f.messages.isEmpty());
        // Each save says so in the status bar, with the file's name.
        QCOMPARE(f.w.statusBar()->currentMessage(), QStringLiteral("已保存 one.hmi"));
    }

    void cancelledSaveWritesNothingAndKeepsTheTitle() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.saveAsked, 1);
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionUnnamed());
        // The folder is empty, so not even a temporary file was left behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void cancelledSaveAsSavesToTheKnownFile() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("known.hmi");
        f.saveTo(path);
        // With the file gone, its existence at the end can only come from the save after the
        // cancelled dialog.
        QFile::remove(path);

        f.w.N9Click();  // the dialog is cancelled
        // One question from saveTo and one from N9Click, which asks at once, before any step has
        // run.
        QCOMPARE(f.saveAsked, 2);
        QVERIFY(f.w.Timer1->isActive());
        f.runArmedSteps();
        QVERIFY(QFile::exists(path));
    }

    void openSelectsTheFirstScreenAndShowsItsSettings() {
        QTemporaryDir dir;
        Fixture f;
        // Element texts are held as GB2312 bytes, two for each Chinese character, and not as
        // UTF-8.
        f.newProjectWithText("\xD6\xD0");  // 中
        f.w.BitBtn1Click();
        SetComPort(f.w, 5);
        const QString path = dir.filePath("two.hmi");
        f.saveTo(path);

        f.w.N7Click();  // close, and open again
        // Moves the port away from the saved 5, so the 5 checked below has to come from the file.
        SetComPort(f.w, 0);
        f.openAnswers = {path};
        f.w.N6Click();
        QVERIFY(f.w.Timer5->isActive());
        f.runArmedSteps();

        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        QCOMPARE(f.w.project().ScreenCount, 2);
        // The grid has one row more than there are screens.
        QCOMPARE(f.w.StringGrid1->rowCount(), 3);
        QCOMPARE(f.w.state().CurrentScreen, 1);
        QCOMPARE(f.w.state().CurrentElement, 1);
        // The test never shows the window, so isVisible would be false for everything in it;
        // isVisibleTo tells whether the element would show along with the window.
        QVERIFY(f.w.canvas().visual(1)->isVisibleTo(&f.w));
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("\xD6\xD0"));
        QCOMPARE(f.w.project().ComPort, 5);
        // ComPort counts from 0 and the list from COM1, so 5 is shown as COM6.
        QCOMPARE(f.w.findChild<QComboBox*>("ComboBox9")->currentText(), QStringLiteral("COM6"));
        QCOMPARE(f.w.ImageLength, ReadAll(path).size() - 48);
    }

    void cancelledOpenForgetsTheFileNameButKeepsEverythingElse() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("p.hmi");
        f.saveTo(path);

        // No answer is queued, so the open dialog is cancelled.
        f.w.N6Click();
        f.runArmedSteps();
        QCOMPARE(f.openAsked, 1);
        // From here the title and FileName disagree: the title still names the file while the name
        // used for saving is empty. cancelledSaveDialogEndsTheDownload starts from this state.
        QVERIFY(f.w.state().FileName.empty());
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        QCOMPARE(f.w.project().ScreenCount, 1);

        // With no file name the next save asks again.
        f.w.N8Click();
        f.runArmedSteps();
        // One question for the first save and one for this save, although the title already names
        // a file.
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
        // The open project is replaced only by a file that could be read, so its element is still
        // in place.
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

        // An existing folder without font files: the search finds nothing and the save has to give
        // up.
        f.w.FontSearchPath = {noFonts.path().toStdString()};
        f.w.document().EditElement(1, 1, Document::ElementEdit::Fields, [&](hmi::Element& el) { el.Text = "CHANGED"; });
        f.w.N8Click();
        f.runArmedSteps();
        QCOMPARE(f.messages.size(), 1);
        // Either font file may be the one named, so the test does not depend on which is looked
        // for first.
        QVERIFY(f.messages[0].contains("hzk16") || f.messages[0].contains("asc16"));
        // Byte for byte the earlier file: the failure must come before anything of it is
        // overwritten.
        QCOMPARE(ReadAll(path), before);
        // The edit stays in memory, so it can still be saved once the fonts are found.
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("CHANGED"));
    }

    void failedSaveKeepsFileNameTitleAndProject() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        // The folder does not exist, so the save fails for root as well, which a read-only folder
        // would not ensure.
        const QString bad = dir.filePath("no-folder/p.hmi");
        f.saveTo(bad);  // first save
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].contains(bad));
        // A name is kept only after a successful save; otherwise the next save would go to the bad
        // path without asking.
        QVERIFY(f.w.state().FileName.empty());
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionUnnamed());
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("A"));
        f.w.N11Click();  // still no file to download
        QVERIFY(!f.w.Timer1->isActive());

        const QString good = dir.filePath("good.hmi");
        f.saveTo(good);
        // The second case: a good name is already known, and a failed Save As has to leave that
        // one in force, not the path just tried.
        f.saveAnswers = {bad};
        f.w.N9Click();  // save as, to a place that cannot be written
        f.runArmedSteps();
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(QString::fromStdString(f.w.state().FileName), good);
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(good));
        QCOMPARE(f.w.project().ScreenCount, 1);
    }

    void savingInPlaceSaysItWasNotAtomic() {
        QString childOutput;
        // As root the body below is skipped: the child has already run it, and only its result is
        // reported.
        if (RerunAsOrdinaryUser("savingInPlaceSaysItWasNotAtomic", childOutput)) {
            QVERIFY2(childOutput.isEmpty(), qPrintable(childOutput));
            return;
        }
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("p.hmi");
        f.saveTo(path);
        QVERIFY(f.messages.isEmpty());
        // Without write permission on the folder no new file can be made beside the old one or
        // renamed over it, but the old file itself can still be written. The execute bit stays,
        // since the file cannot be reached without it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        f.w.document().EditElement(1, 1, Document::ElementEdit::Fields, [&](hmi::Element& el) { el.Text = "AB"; });
        f.w.N8Click();
        f.runArmedSteps();
        // Done before the checks: a failing check returns at once, and QTemporaryDir could not
        // empty a read-only folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(f.messages.size(), 1);
        // The one message is a notice, not a failure; the title and the text read back below show
        // that the save succeeded.
        QVERIFY(f.messages[0].contains(QStringLiteral("不是原子保存")));
        QVERIFY(f.messages[0].contains(path));
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        // Empties the text in memory, so the "AB" found after opening can only come from the file.
        f.w.document().EditElement(1, 1, Document::ElementEdit::Fields, [&](hmi::Element& el) { el.Text = ""; });
        f.openAnswers = {path};
        f.w.N6Click();
        f.runArmedSteps();
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("AB"));
    }

    void whatIsNoProjectFileIsRefusedAndChangesNothing() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.hmi");
        // A pipe nobody writes to: an ordinary open for reading would wait for a writer, so this
        // case also shows that the refusal does not hang.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString huge = dir.filePath("huge.hmi");
        {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sets a length of 100 MiB without writing data, so the test needs hardly any disk
            // space.
            QVERIFY(f.resize(qint64{100} * 1024 * 1024));  // sparse
        }
        Fixture f;
        f.newProjectWithText("A");
        const QString saved = dir.filePath("saved.hmi");
        f.saveTo(saved);
        // A device that never ends, a pipe, a folder, and a regular file that is too large.
        for (const QString& path : {QStringLiteral("/dev/zero"), fifo, dir.path(), huge}) {
            // Cleared for each path, so the count of one below belongs to this path alone.
            f.messages.clear();
            f.openAnswers = {path};
            f.w.N6Click();
            f.runArmedSteps();
            QCOMPARE(f.messages.size(), 1);
            QVERIFY2(f.messages[0].contains(path), qPrintable(f.messages[0]));
            QCOMPARE(f.w.project().ScreenCount, 1);
            QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("A"));
            QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(saved));
        }
    }

    void chinesePathsSaveAndOpen() {
        QTemporaryDir dir;
        // Both the folder and the file name are Chinese, so each part of the path has to be
        // converted correctly.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("项目")));
        const QString path = dir.filePath(QStringLiteral("项目/温度画面.hmi"));
        Fixture f;
        f.newProjectWithText("\xD6\xD0");
        f.saveTo(path);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(QFile::exists(path));
        // Closes the project, so the text compared at the end comes from the file.
        f.w.N7Click();
        f.openAnswers = {path};
        f.w.N6Click();
        f.runArmedSteps();
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.w.windowTitle(), TForm1::CaptionForFile(path));
        QCOMPARE(f.w.project().screen(1).element(1).Text, std::string("\xD6\xD0"));
    }

    void downloadActsOnlyWhileTheTitleNamesAFile() {
        Fixture f;
        f.w.N11Click();  // no project
        QVERIFY(!f.w.Timer1->isActive());
        f.newProjectWithText("A");
        f.w.N11Click();  // unnamed project
        QVERIFY(!f.w.Timer1->isActive());
        // A refused download leaves nothing behind: no step is armed and no pending flag waits for
        // a later save.
        QVERIFY(!f.w.state().DownloadPending);
    }

    void downloadSavesReadsBackAndStartsTheLink() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        // With screen 2 current, the change to screen 1 further down shows that the file was read
        // back and not merely saved.
        f.w.BitBtn1Click();  // screen 2 becomes current
        const QString path = dir.filePath("dl.hmi");
        f.saveTo(path);
        QCOMPARE(f.w.state().CurrentScreen, 2);

        QCOMPARE(f.w.statusBar()->currentMessage(), QStringLiteral("已保存 dl.hmi"));
        // saveTo left its own message here; unless it is removed, the check after the download's
        // save would see the old one.
        f.w.statusBar()->clearMessage();

        f.w.N11Click();
        QVERIFY(f.w.state().DownloadPending);
        QVERIFY(f.w.Timer1->isActive());
        // Plays the save and then the read-back, and stops with Timer4 armed for the link, whose
        // handler is not called.
        f.runArmedSteps();
        // The save for the download goes on to the transfer without a word.
        QVERIFY(!f.w.statusBar()->currentMessage().startsWith(QStringLiteral("已保存")));
        QVERIFY(!f.w.state().DownloadPending);
        QCOMPARE(f.openAsked, 0);  // the file just written is read back
        QCOMPARE(f.w.state().CurrentScreen, 1);
        // The length is taken from the file as it is now on disk, so it belongs to the save just
        // made for this download.
        QCOMPARE(f.w.ImageLength, ReadAll(path).size() - 48);
        QVERIFY(f.w.Timer4->isActive());
        QVERIFY(f.w.download().IsRunning());

        // A second download while this one runs is refused.
        f.w.N11Click();
        // The refusal comes before the save step, so the file being sent is not rewritten under
        // the running transfer.
        QVERIFY(!f.w.Timer1->isActive());
        QVERIFY(!f.messages.isEmpty());

        // Ends the link while the window still exists, so nothing runs on into the end of the
        // test.
        f.w.download().Cancel();
        QVERIFY(!f.w.download().IsRunning());
    }

    void cancelledSaveDialogEndsTheDownload() {
        QTemporaryDir dir;
        Fixture f;
        f.newProjectWithText("A");
        const QString path = dir.filePath("x.hmi");
        f.saveTo(path);
        // The title lets the download begin, but with FileName empty its save has to ask for a
        // name first.
        f.w.N6Click();  // cancelled: the title still names the file, FileName is empty
        f.runArmedSteps();

        f.w.N11Click();
        f.runArmedSteps();  // the save dialog is cancelled too
        // Cancelling clears the pending flag too, so the next ordinary save does not continue into
        // a transfer.
        QVERIFY(!f.w.state().DownloadPending);
        QVERIFY(!f.w.Timer4->isActive());
        QVERIFY(!f.w.download().IsRunning());
    }
};

// The generated main takes test function names as arguments, which RerunAsOrdinaryUser relies on
// to run a single test in its child.
QTEST_MAIN(FileCommandsTest)
#include "filecommands_test.moc"
