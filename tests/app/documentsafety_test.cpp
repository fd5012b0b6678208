// The user's work is kept: the unsaved-changes question on New, Open, Close
// and Exit; recovery copies written, offered and restored after the editor
// process was killed; opening a file from the command line, a drop and
// 最近打开.
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

#include "app/commandline.h"
#include "app/recoverystore.h"
#include "formdriver.h"
#include "projectfile/projectreader.h"

namespace {

const char* const KilledEditorMode = "--edit-until-killed";

// A window with its dialogs answered by the test.
struct Editor : FormDriver {
    QString saveAnswer;  // "" cancels the save dialog
    QString openAnswer;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    int asked = 0;

    explicit Editor(const QString& recoveryFolder) {
        w.FontSearchPath = {HMI_FONT_DIR};
        w.SetRecoveryFolder(recoveryFolder);
        w.askSaveFileName = [this] { return saveAnswer; };
        w.askOpenFileName = [this] { return openAnswer; };
        w.askUnsavedChanges = [this] {
            ++asked;
            return answer;
        };
        w.askRestoreRecovery = [] { return false; };
    }
    // New, one screen with a lamp: a changed project.
    void changedProject() {
        newProject();
        addScreen();
        place("SpeedButton2", QPoint(0, 0));
        w.RecordEditStep();
    }
    void save(const QString& path) {
        saveAnswer = path;
        w.N8Click();
        w.Timer1Timer();
    }
};

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

// The child process of the crash test: an editor that saves a project,
// changes it, writes its recovery copy and then waits to be killed.
int EditUntilKilled(const QString& folder) {
    Editor e(folder + "/recovery");
    e.changedProject();
    e.save(folder + "/line3.hmi");
    e.w.project().screen(1).element(1).DeviceNumber = 321;  // unsaved
    e.w.RecordEditStep();
    e.w.RecoveryTimerTimer();
    std::puts(e.w.recovery().HasCopy() ? "copy written" : "no copy");
    std::fflush(stdout);
    return QCoreApplication::exec();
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

    void saveWithoutScreensCannotGoOn() {
        QTemporaryDir dir;
        Editor e(dir.filePath("r"));
        e.changedProject();
        e.deleteScreen();
        e.answer = QMessageBox::Save;
        e.w.N5Click();
        QCOMPARE(e.asked, 1);
        QCOMPARE(e.messages.size(), 1);
        QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
    }

    void recoveryCopyFollowsTheChanges() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("recovery");
        Editor e(folder);
        QVERIFY(!e.w.RecoveryTimer->isActive());  // nothing changed yet
        e.changedProject();
        QVERIFY(e.w.RecoveryTimer->isActive());
        QVERIFY(e.w.RecoveryTimer->interval() <= 5000);
        e.w.RecoveryTimerTimer();
        QVERIFY(e.w.recovery().HasCopy());
        QCOMPARE(FilesIn(folder).filter(".hmi").size(), 1);
        // The copy holds the project's file bytes.
        auto back = std::make_unique<hmi::Project>();
        auto image = std::make_unique<hmi::ImageBuffer>();
        QVERIFY(!hmi::ReadProjectFile(e.w.recovery().copyPath().toStdString(), *back, *image));
        QCOMPARE(back->screen(1).element(1).Kind, int(hmi::KindLamp));

        // A running editor's copy is no left-over.
        QVERIFY(RecoveryStore(folder).FindLeftOvers().empty());

        // Saving removes it; a change brings it back; undoing to the saved state removes it.
        e.save(dir.filePath("a.hmi"));
        QVERIFY(!e.w.recovery().HasCopy());
        e.element(1).DeviceNumber = 5;
        e.w.RecordEditStep();
        e.w.RecoveryTimerTimer();
        QVERIFY(e.w.recovery().HasCopy());
        e.w.EditUndoClick();
        QVERIFY(!e.w.recovery().HasCopy());
        // Close removes it too.
        e.w.EditRedoClick();
        e.w.RecoveryTimerTimer();
        QVERIFY(e.w.recovery().HasCopy());
        e.answer = QMessageBox::Discard;
        e.w.N7Click();
        QVERIFY(FilesIn(folder).filter(".hmi").isEmpty());
    }

    void theWorkOfAKilledEditorIsOffered() {
        QTemporaryDir dir;
        for (const bool restore : {false, true}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {KilledEditorMode, dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(30000), qPrintable(child.readAllStandardError()));
            QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("copy written"));
            child.kill();
            QVERIFY(child.waitForFinished());

            Editor e(dir.filePath("recovery"));
            int offered = 0;
            e.w.askRestoreRecovery = [&] {
                ++offered;
                return restore;
            };
            const QStringList before = FilesIn(dir.filePath("recovery")).filter(".hmi");
            QCOMPARE(before.size(), 1);
            e.w.OfferRecovery();
            QCOMPARE(offered, 1);
            // The left-over copy is taken or deleted; a restored project is at
            // once in this run's own copy, so a second crash loses nothing.
            QVERIFY(!FilesIn(dir.filePath("recovery")).contains(before.front()));
            QCOMPARE(e.w.recovery().HasCopy(), restore);
            if (!restore) {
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
            Editor again(dir.filePath("recovery"));
            again.w.askRestoreRecovery = [&] { return ++offered, true; };
            again.w.OfferRecovery();
            QCOMPARE(offered, 1);
        }
    }

    void commandLine() {
        struct Case {
            QStringList args;
            std::optional<int> exit;
            QString file;
        };
        const Case cases[] = {
            {{"hmi-editor"}, std::nullopt, ""},
            {{"hmi-editor", "line 3.hmi"}, std::nullopt, "line 3.hmi"},
            {{"hmi-editor", "--help"}, 0, ""},
            {{"hmi-editor", "--version"}, 0, ""},
            {{"hmi-editor", "--bogus"}, 2, ""},
            {{"hmi-editor", "a.hmi", "b.hmi"}, 2, ""},
        };
        for (const Case& c : cases) {
            QCOMPARE(AsksForHelpOrVersion(c.args), c.exit == 0);
            StartOptions options;
            QCOMPARE(ParseCommandLine(c.args, options), c.exit);
            QCOMPARE(options.File, c.file);
        }
        // The program itself, without a display: --help and --version print and exit 0.
        for (const char* option : {"--help", "--version"}) {
            QProcess editor;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY");
            env.remove("QT_QPA_PLATFORM");
            editor.setProcessEnvironment(env);
            editor.start(HMI_EDITOR_PATH, {option});
            QVERIFY(editor.waitForFinished(30000));
            QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
            QCOMPARE(editor.exitCode(), 0);
            const QByteArray out = editor.readAllStandardOutput();
            QVERIFY2(out.contains(option == QByteArray("--help") ? "FILE.hmi" : "hmi-editor 1.0"), out);
        }
    }

    void openingAFileWithoutTheDialog() {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.hmi");
        {
            Editor maker(dir.filePath("r0"));
            maker.changedProject();
            maker.save(good);
        }
        // As at start: a file that cannot be read says so and leaves no project.
        Editor e(dir.filePath("r"));
        QVERIFY(!e.w.OpenFile(dir.filePath("missing.hmi")));
        QCOMPARE(e.messages.size(), 1);
        QVERIFY(e.messages.front().contains("missing.hmi"));
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionNoProject());
        QCOMPARE(e.w.project().ScreenCount, 0);
        QVERIFY(e.w.OpenFile(good));
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(good));
        QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
        QVERIFY(!e.w.IsModified());

        // A dropped ".hmi" file opens once the drop is over; other files are refused.
        Editor d(dir.filePath("r2"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d.w, &refused);
        QVERIFY(!refused.isAccepted());
        data.setUrls({QUrl::fromLocalFile(good)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d.w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d.w, &drop);
        QCoreApplication::processEvents();
        QCOMPARE(d.w.windowTitle(), TForm1::CaptionForFile(good));
        QCOMPARE(d.w.project().ScreenCount, 1);
    }

    void recentFilesListTheLastEight() {
        QTemporaryDir dir;
        Editor e(dir.filePath("r"));
        e.changedProject();
        QVERIFY(!e.w.RecentMenu->isEnabled());
        QStringList saved;
        for (int i = 1; i <= 9; ++i) {
            saved.prepend(dir.filePath(QStringLiteral("p%1.hmi").arg(i)));
            e.save(saved.front());
            e.w.state().FileName.clear();
        }
        QStringList listed;
        for (QAction* item : e.w.RecentMenu->actions()) listed << item->data().toString();
        QCOMPARE(listed, saved.mid(0, 8));  // newest first
        QCOMPARE(e.w.RecentMenu->actions().front()->text(), QStringLiteral("&1 p9.hmi"));

        // Choosing one opens it; one that is gone is said so and leaves the list.
        e.w.RecentMenu->actions().at(2)->trigger();
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(saved.at(2)));
        QCOMPARE(e.w.RecentMenu->actions().front()->data().toString(), saved.at(2));
        QFile::remove(saved.at(3));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QAction* gone = nullptr;
        for (QAction* item : e.w.RecentMenu->actions())
            if (item->data().toString() == saved.at(3)) gone = item;
        QVERIFY(gone);
        gone->trigger();
        QCOMPARE(e.messages.size(), 1);
        QVERIFY(e.messages.front().contains(saved.at(3)));
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(saved.at(2)));
        listed.clear();
        for (QAction* item : e.w.RecentMenu->actions()) listed << item->data().toString();
        QVERIFY(!listed.contains(saved.at(3)));
        QCOMPARE(listed.size(), 7);
    }

    void menuCommandsHaveTheUsualKeys() {
        QTemporaryDir dir;
        Editor e(dir.filePath("r"));
        const std::pair<QAction*, const char*> keys[] = {
            {e.w.N5, "Ctrl+N"}, {e.w.N6, "Ctrl+O"}, {e.w.N8, "Ctrl+S"}, {e.w.N9, "Ctrl+Shift+S"},
            {e.w.N10, "Ctrl+Q"}, {e.w.EditUndo, "Ctrl+Z"}, {e.w.EditRedo, "Ctrl+Y"},
        };
        for (const auto& [action, key] : keys) QCOMPARE(action->shortcut().toString(), QString(key));
        QCOMPARE(e.w.EditRedo->shortcuts().value(1).toString(), QStringLiteral("Ctrl+Shift+Z"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == KilledEditorMode) return EditUntilKilled(QString::fromLocal8Bit(argv[2]));
    DocumentSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "documentsafety_test.moc"
