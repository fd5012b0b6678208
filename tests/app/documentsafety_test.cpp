// The user's work is kept: the unsaved-changes question on New, Open, Close
// and Exit; recovery copies written, offered and restored after the editor
// process was killed, kept through Esc and abnormal ends, offered to one
// editor at a time. Opening files is in openfiles_test.cpp.
#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

#include "app/commandline.h"
#include "app/recentfiles.h"
#include "safetyeditor.h"
#include "projectfile/projectreader.h"
#include "recovery/recoverystore.h"

namespace {

// Child process modes: an editor that makes changes, writes its recovery
// copy and waits to be killed; an editor that finds a left-over copy and
// keeps its question open until told on stdin.
const char* const KilledEditorMode = "--edit-until-killed";
const char* const AskingEditorMode = "--ask-and-wait";


// The child process of the crash tests: an editor that opens (or saves) a
// project, changes it, writes its recovery copy and then waits to be killed.
// A relative `file` is opened from the working folder, as from a command line.
int EditUntilKilled(const QString& folder, const QString& file) {
    Editor e(folder + "/recovery");
    if (QFileInfo(file).isRelative()) {
        e.w.OpenFile(file);
    } else {
        e.changedProject();
        e.save(file);
    }
    e.editElement(1, 1, [](hmi::Element& el) { el.DeviceNumber = 321; });  // unsaved
    e.writeCopy();
    std::puts(e.w.recovery().HasCopy() ? "copy written" : "no copy");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// The child process that keeps the recovery question open: it says "asked"
// and answers once a line comes on stdin.
int AskAndWait(const QString& folder) {
    Editor e(folder);
    e.w.askRestoreRecovery = [](const QString&) {
        std::puts("asked");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin)) return Answer::Keep;
        return Answer::Keep;
    };
    e.w.OfferRecovery();
    return 0;
}

// Kills an editor that has written its copy, leaving the copy behind.
void LeaveCopyOfKilledEditor(const QString& folder, const QString& file, const QString& workingFolder = QString()) {
    QProcess child;
    if (!workingFolder.isEmpty()) child.setWorkingDirectory(workingFolder);
    child.start(QCoreApplication::applicationFilePath(), {KilledEditorMode, folder, file});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForReadyRead(30000), qPrintable(child.readAllStandardError()));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("copy written"));
    child.kill();
    QVERIFY(child.waitForFinished());
}

}  // namespace

class DocumentSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings().remove("RecentFiles"); }

    void unsavedChangesQuestion_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDialogCancelled");
        QTest::addColumn<bool>("goesOn");
        for (const char* command : {"New", "Open", "Close", "Exit"}) {
            QTest::addRow("%s/save", command) << command << int(QMessageBox::Save) << false << true;
            QTest::addRow("%s/save, dialog cancelled", command) << command << int(QMessageBox::Save) << true << false;
            QTest::addRow("%s/discard", command) << command << int(QMessageBox::Discard) << false << true;
            QTest::addRow("%s/cancel", command) << command << int(QMessageBox::Cancel) << false << false;
        }
    }

    void unsavedChangesQuestion() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, saveDialogCancelled);
        QFETCH(bool, goesOn);
        QTemporaryDir dir;
        const QString other = dir.filePath("other.hmi");
        {
            Editor maker(dir.filePath("r0"));
            maker.newProject();
            for (int i = 0; i < 3; ++i) maker.addScreen();
            maker.save(other);
        }

        Editor e(dir.filePath("r"));
        e.w.show();
        e.changedProject();
        const QString path = dir.filePath("mine.hmi");
        e.answer = static_cast<QMessageBox::StandardButton>(answer);
        e.saveAnswer = saveDialogCancelled ? QString() : path;
        e.openAnswer = other;
        const auto run = [&] {
            if (command == "New") e.w.N5->trigger();
            if (command == "Close") e.w.N7->trigger();
            if (command == "Exit") e.w.N10->trigger();
            if (command == "Open") {
                e.w.N6->trigger();
                if (e.w.Timer5->isActive()) e.w.Timer5Timer();
            }
        };
        run();

        QCOMPARE(e.asked, 1);
        QCOMPARE(QFile::exists(path), answer == QMessageBox::Save && !saveDialogCancelled);
        QVERIFY(e.messages.isEmpty());
        if (!goesOn) {
            // Nothing is discarded.
            QCOMPARE(e.w.project().ScreenCount, 1);
            QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
            QVERIFY(e.w.IsModified());
            QCOMPARE(e.w.windowTitle(), TForm1::CaptionUnnamed());
            QVERIFY(e.w.isVisible());
            return;
        }
        if (command == "Exit" && answer == QMessageBox::Discard) {
            QVERIFY(!e.w.isVisible());  // closed, the changes left behind
            return;
        }
        QVERIFY(!e.w.IsModified());
        if (command == "New") QCOMPARE(e.w.windowTitle(), TForm1::CaptionUnnamed());
        if (command == "Close") QCOMPARE(e.w.windowTitle(), TForm1::CaptionNoProject());
        if (command == "New" || command == "Close") QCOMPARE(e.w.project().ScreenCount, 0);
        if (command == "Open") {
            QCOMPARE(e.w.project().ScreenCount, 3);
            QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(other));
        }
        if (command == "Exit") QVERIFY(!e.w.isVisible());

        // Unchanged now: the next command asks nothing.
        e.w.show();
        e.answer = QMessageBox::Cancel;
        run();
        QCOMPARE(e.asked, 1);
    }

    // A project whose file had screens and that has none now is changed,
    // but cannot be saved: the command that asked stops.
    void saveWithoutScreensCannotGoOn() {
        QTemporaryDir dir;
        Editor e(dir.filePath("r"));
        e.changedProject();
        e.save(dir.filePath("one.hmi"));
        e.deleteScreen();
        QVERIFY(e.w.IsModified());
        e.answer = QMessageBox::Save;
        e.w.N5Click();
        QCOMPARE(e.asked, 1);
        QCOMPARE(e.messages.size(), 1);
        QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(dir.filePath("one.hmi")));

        // Without screens since New, a save would write what New left: nothing to ask.
        e.answer = QMessageBox::Discard;
        e.w.N5Click();
        e.addScreen();
        e.deleteScreen();
        QVERIFY(!e.w.IsModified());
    }

    void recoveryCopyFollowsTheChanges() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        QTemporaryDir noFonts;
        Editor e(folder);
        QVERIFY(!e.w.RecoveryTimer->isActive());  // nothing changed yet
        e.changedProject();
        QVERIFY(e.w.RecoveryTimer->isActive());
        QVERIFY(e.w.RecoveryTimer->interval() <= 5000);
        // Changes that go on do not put the copy off.
        const int remaining = e.w.RecoveryTimer->remainingTime();
        e.addScreen();
        QVERIFY(e.w.RecoveryTimer->remainingTime() <= remaining);

        // The copy needs no font files: the project's own fields.
        e.w.FontSearchPath = {noFonts.path().toStdString()};
        e.writeCopy();
        QVERIFY(e.w.recovery().HasCopy());
        QVERIFY(e.messages.isEmpty());
        QCOMPARE(FilesIn(folder).filter(".hmi").size(), 1);
        auto back = std::make_unique<hmi::Project>();
        auto image = std::make_unique<hmi::ImageBuffer>();
        QVERIFY(!hmi::ReadProjectFile(e.w.recovery().copyPath().toStdString(), *back, *image));
        QCOMPARE(back->ScreenCount, 2);
        QCOMPARE(back->screen(1).element(1).Kind, int(hmi::KindLamp));

        // A running editor's copy is no left-over.
        QVERIFY(RecoveryStore(folder).TakeLeftOvers().empty());

        // Saving removes it; a change brings it back; undoing to the saved state removes it.
        e.w.FontSearchPath = {HMI_FONT_DIR};
        e.save(dir.filePath("a.hmi"));
        QVERIFY(!e.w.recovery().HasCopy());
        e.editElement(1, 1, [](hmi::Element& el) { el.DeviceNumber = 5; });
        e.writeCopy();
        QVERIFY(e.w.recovery().HasCopy());
        e.w.EditUndoClick();
        e.writeCopy();
        QVERIFY(!e.w.recovery().HasCopy());
        // Close removes it too.
        e.w.EditRedoClick();
        e.writeCopy();
        QVERIFY(e.w.recovery().HasCopy());
        e.answer = QMessageBox::Discard;
        e.w.N7Click();
        QVERIFY(FilesIn(folder).filter(".hmi").isEmpty());
    }

    void theWorkOfAKilledEditorIsOffered() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        for (const Answer answer : {Answer::Delete, Answer::Restore}) {
            LeaveCopyOfKilledEditor(dir.path(), dir.filePath("line3.hmi"));
            Editor e(folder);
            int offered = 0;
            e.w.askRestoreRecovery = [&](const QString& file) {
                ++offered;
                [&] { QCOMPARE(file, dir.filePath("line3.hmi")); }();
                return answer;
            };
            const QStringList before = FilesIn(folder).filter(".hmi");
            QCOMPARE(before.size(), 1);
            e.w.OfferRecovery();
            QCOMPARE(offered, 1);
            // The left-over copy is taken or deleted; a restored project is at
            // once in this run's own copy, so a second crash loses nothing.
            QVERIFY(!FilesIn(folder).contains(before.front()));
            QCOMPARE(e.w.recovery().HasCopy(), answer == Answer::Restore);
            if (answer == Answer::Delete) {
                QCOMPARE(e.w.project().ScreenCount, 0);
                QCOMPARE(e.w.windowTitle(), TForm1::CaptionNoProject());
                continue;
            }
            // The unsaved change is back; the project keeps its file and counts as changed.
            QCOMPARE(e.w.project().ScreenCount, 1);
            QCOMPARE(e.screen(1).element(1).DeviceNumber, 321);
            QCOMPARE(e.state().CurrentScreen, 1);
            QVERIFY(e.shown(e.visual(1)));
            const QString file = dir.filePath("line3.hmi");
            QCOMPARE(QString::fromStdString(e.state().FileName), file);
            QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(file));
            QVERIFY(e.w.IsModified());
            QVERIFY(e.w.isWindowModified());
            QVERIFY(!e.w.EditUndo->isEnabled());
            // Nothing else is offered the next time.
            Editor again(folder);
            again.w.askRestoreRecovery = [&](const QString&) { return ++offered, Answer::Restore; };
            again.w.OfferRecovery();
            QCOMPARE(offered, 1);
        }
    }

    // Esc, or closing the question, keeps the copy, and the next start asks
    // again; before, the box had only 恢复 and 删除, so Esc meant 删除.
    void escapeOnTheRecoveryQuestionKeepsTheCopy() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        LeaveCopyOfKilledEditor(dir.path(), dir.filePath("esc.hmi"));
        {
            Editor e(folder);
            e.w.askRestoreRecovery = e.realQuestion;
            QString question;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                question = box->text();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            e.w.OfferRecovery();
            QVERIFY(question.contains(QStringLiteral("是否恢复？")));
            QCOMPARE(e.w.project().ScreenCount, 0);
        }
        QCOMPARE(FilesIn(folder).filter(".hmi").size(), 1);
        Editor next(folder);
        int offered = 0;
        next.w.askRestoreRecovery = [&](const QString&) { return ++offered, Answer::Keep; };
        next.w.OfferRecovery();
        QCOMPARE(offered, 1);
        QCOMPARE(FilesIn(folder).filter(".hmi").size(), 1);
    }

    // A file opened by a relative name from the command line is kept by its
    // whole name: restored in another working folder, 保存 writes the file
    // that was opened, not one of the same name there.
    void aRelativeNameIsKeptWhole() {
        QTemporaryDir first, second;
        {
            Editor maker(first.filePath("r0"));
            maker.changedProject();
            maker.save(first.filePath("main.hmi"));
        }
        QFile unrelated(second.filePath("main.hmi"));
        QVERIFY(unrelated.open(QIODevice::WriteOnly));
        unrelated.write("someone else's file");
        unrelated.close();

        const QString folder = first.filePath("recovery");
        LeaveCopyOfKilledEditor(first.path(), QStringLiteral("main.hmi"), first.path());
        const QString before = QDir::currentPath();
        QDir::setCurrent(second.path());
        Editor e(folder);
        e.w.askRestoreRecovery = [](const QString&) { return Answer::Restore; };
        e.w.OfferRecovery();
        QDir::setCurrent(before);
        QCOMPARE(QString::fromStdString(e.state().FileName), first.filePath("main.hmi"));
        QCOMPARE(e.screen(1).element(1).DeviceNumber, 321);
        e.w.N8Click();
        e.w.Timer1Timer();
        QCOMPARE(ReadAllOf(second.filePath("main.hmi")), QByteArray("someone else's file"));
        auto back = std::make_unique<hmi::Project>();
        auto image = std::make_unique<hmi::ImageBuffer>();
        QVERIFY(!hmi::ReadProjectFile(first.filePath("main.hmi").toStdString(), *back, *image));
        QCOMPARE(back->screen(1).element(1).DeviceNumber, 321);

        // From the command line too.
        QDir::setCurrent(first.path());
        Editor fromCommandLine(first.filePath("r2"));
        QVERIFY(fromCommandLine.w.OpenFile(QStringLiteral("main.hmi")));
        QDir::setCurrent(before);
        QCOMPARE(QString::fromStdString(fromCommandLine.state().FileName), first.filePath("main.hmi"));
        QCOMPARE(fromCommandLine.w.windowTitle(), TForm1::CaptionForFile(first.filePath("main.hmi")));
    }

    // The window going away without a clean end (an exception that leaves
    // the event loop destroys it) keeps the copy it exists for.
    void anAbnormalEndKeepsTheCopy() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        QString copy;
        {
            Editor e(folder);
            e.changedProject();
            e.writeCopy();
            copy = e.w.recovery().copyPath();
            QVERIFY(QFile::exists(copy));
        }
        QVERIFY(QFile::exists(copy));
        Editor next(folder);
        int offered = 0;
        next.w.askRestoreRecovery = [&](const QString&) { return ++offered, Answer::Restore; };
        next.w.OfferRecovery();
        QCOMPARE(offered, 1);
        QCOMPARE(next.screen(1).element(1).Kind, int(hmi::KindLamp));
    }

    // A lock is stale when no running editor holds it, whatever process
    // number its file names; a copy whose lock is held (by an editor asking
    // about it right now) is offered to nobody else.
    void locksTellRunningEditorsFromLeftOvers() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        LeaveCopyOfKilledEditor(dir.path(), dir.filePath("locked.hmi"));
        // The lock file names a process that runs: this very test.
        const QStringList locks = FilesIn(folder).filter(".lock");
        QCOMPARE(locks.size(), 1);
        QFile lockFile(folder + "/" + locks.front());
        QVERIFY(lockFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lockFile.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nhmi-editor\nhost\n");
        lockFile.close();

        // A second editor process holds the copy's lock while it asks.
        QProcess asking;
        asking.start(QCoreApplication::applicationFilePath(), {AskingEditorMode, folder});
        QVERIFY(asking.waitForStarted());
        QVERIFY2(asking.waitForReadyRead(30000), qPrintable(asking.readAllStandardError()));
        QCOMPARE(asking.readAllStandardOutput().trimmed(), QByteArray("asked"));
        {
            Editor meanwhile(folder);
            int offered = 0;
            meanwhile.w.askRestoreRecovery = [&](const QString&) { return ++offered, Answer::Delete; };
            meanwhile.w.OfferRecovery();
            QCOMPARE(offered, 0);
        }
        asking.write("keep\n");
        asking.closeWriteChannel();
        QVERIFY(asking.waitForFinished(30000));
        QCOMPARE(asking.exitCode(), 0);

        // Now nobody holds it: it is offered, its lock file notwithstanding.
        Editor later(folder);
        int offered = 0;
        later.w.askRestoreRecovery = [&](const QString&) { return ++offered, Answer::Restore; };
        later.w.OfferRecovery();
        QCOMPARE(offered, 1);
        QCOMPARE(later.screen(1).element(1).DeviceNumber, 321);
    }

};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == KilledEditorMode)
        return EditUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == AskingEditorMode) return AskAndWait(QString::fromLocal8Bit(argv[2]));
    DocumentSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "documentsafety_test.moc"
