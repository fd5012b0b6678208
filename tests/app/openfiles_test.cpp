// Opening files: the command line, a drop and 最近打开 open as 打开 does,
// a failed open keeps the caption and the file name in step, a file that
// holds no project is refused, the recent list keeps the last eight, a name
// that is no UTF-8 keeps its bytes, and the menu commands have the usual
// keys.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/commandline.h"
#include "app/recentfiles.h"
#include "projectfile/filename.h"
#include "projectfile/projectreader.h"
#include "safetyeditor.h"

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings().remove("RecentFiles"); }

    void commandLine() {
        struct Case {
            QStringList args;
            std::optional<int> exit;
            QString file;
        };
        const Case cases[] = {
            {{"hmi-editor"}, std::nullopt, ""},
            {{"hmi-editor", "line 3.hmi"}, std::nullopt, "line 3.hmi"},
            {{"hmi-editor", "--", "-old.hmi"}, std::nullopt, "-old.hmi"},  // as a restart passes a file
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

    // A failed open from any path leaves the caption and the file name in
    // step with the project shown; before, FileName was emptied while the
    // caption went on naming the file, and the next save asked for a name.
    void aFailedOpenKeepsCaptionAndFileName_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"command line", "drop", "recent", "dialog"}) QTest::newRow(path) << path;
    }
    void aFailedOpenKeepsCaptionAndFileName() {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString good = dir.filePath("good.hmi");
        const QString broken = dir.filePath("broken.hmi");
        Editor e(dir.filePath("r"));
        e.changedProject();
        e.save(good);
        QFile::copy(good, broken);
        e.w.recentFiles().Add(broken);
        QFile::remove(broken);
        QVERIFY(QDir().mkdir(broken));  // a folder of that name: cannot be opened
        const int steps = e.w.document().undoStack().count();

        if (path == "command line") QVERIFY(!e.w.OpenFile(broken));
        if (path == "drop") {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(broken)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&e.w, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&e.w, &drop);
            QCoreApplication::processEvents();
        }
        if (path == "recent") e.w.RecentMenu->actions().front()->trigger();
        if (path == "dialog") {
            e.openAnswer = broken;
            e.w.N6->trigger();
            e.w.Timer5Timer();
        }
        QCOMPARE(e.messages.size(), 1);
        QVERIFY(e.messages.front().contains(broken));
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(good));
        QCOMPARE(QString::fromStdString(e.state().FileName), good);
        QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
        QCOMPARE(e.w.document().undoStack().count(), steps);
        // The next save goes to the file shown, without a dialog.
        e.saveAnswer.clear();
        e.w.N8Click();
        e.w.Timer1Timer();
        QCOMPARE(e.messages.size(), 1);
    }

    // A file that holds no project is refused with its name and a reason:
    // before, notes.txt opened as an empty project, joined the recent list,
    // and 保存 then replaced its bytes.
    void aFileThatHoldsNoProjectIsRefused() {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.hmi");
        const QString notes = dir.filePath("notes.txt");
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Shopping list\nmilk, bread\n");
        }
        const QByteArray notesBytes = ReadAllOf(notes);
        Editor e(dir.filePath("r"));
        e.changedProject();
        e.save(good);
        for (const bool byDialog : {false, true}) {
            e.messages.clear();
            if (byDialog) {
                e.openAnswer = notes;
                e.w.N6->trigger();
                e.w.Timer5Timer();
            } else {
                QVERIFY(!e.w.OpenFile(notes));
            }
            QCOMPARE(e.messages.size(), 1);
            QVERIFY(e.messages.front().contains(notes));
            QVERIFY(e.messages.front().contains(QStringLiteral("不是项目文件")));
            QVERIFY(!e.w.recentFiles().files().contains(notes));
            QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(good));
            QCOMPARE(QString::fromStdString(e.state().FileName), good);
            QCOMPARE(e.w.project().ScreenCount, 1);
        }
        e.w.N8Click();
        e.w.Timer1Timer();
        QCOMPARE(ReadAllOf(notes), notesBytes);

        // An empty project's file (nothing but its end lines) still opens.
        const QString empty = dir.filePath("empty.hmi");
        {
            QFile file(empty);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(48, char(0xEE)));
        }
        e.answer = QMessageBox::Discard;
        QVERIFY(e.w.OpenFile(empty));
        QCOMPARE(e.w.project().ScreenCount, 0);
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

    // GBK 温 (CE C2) in the name, as an archive from a Chinese Windows gives
    // it: the command line and a drop open the file under its own bytes, and
    // 保存 writes it there; before, the name became U+FFFD and the file "did
    // not exist".
    void aNameThatIsNoUtf8OpensAndSavesUnderItsOwnBytes() {
        QTemporaryDir dir;
        const std::string folder = hmi::FileNameBytes(dir.path());
        const std::string gbk = folder + "/p\xCE\xC2.hmi";
        struct RemovedAtEnd {  // QTemporaryDir cannot name it either
            std::string path;
            ~RemovedAtEnd() { std::remove(path.c_str()); }
        } removed{gbk};
        // Qt's own file calls cannot name the file: read and list by the bytes.
        const auto bytesOf = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        const auto filesIn = [&folder] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
            return names;
        };
        {
            Editor maker(dir.filePath("r0"));
            maker.changedProject();
            maker.save(dir.filePath("made.hmi"));
        }
        QCOMPARE(std::rename((folder + "/made.hmi").c_str(), gbk.c_str()), 0);
        const std::string before = bytesOf(gbk);
        QVERIFY(!before.empty());

        std::string program = "hmi-editor";
        std::string file = gbk;
        char* argv[] = {program.data(), file.data()};
        StartOptions options;
        QCOMPARE(ParseCommandLine(CommandLineArguments(2, argv), options), std::optional<int>());
        Editor e(dir.filePath("r"));
        QVERIFY(e.w.OpenFile(options.File));
        QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
        QCOMPARE(e.state().FileName, gbk);
        QCOMPARE(e.screen(1).element(1).Kind, int(hmi::KindLamp));
        e.place("SpeedButton1", QPoint(0, 36));
        e.saveAnswer.clear();
        e.w.N8Click();
        e.w.Timer1Timer();
        QVERIFY(e.messages.isEmpty());
        QVERIFY(!e.w.IsModified());
        QVERIFY(bytesOf(gbk) != before);
        QCOMPARE(filesIn(), std::vector<std::string>{"p\xCE\xC2.hmi"});

        // 最近打开 and a drop (the file manager percent-encodes the bytes).
        Editor d(dir.filePath("r2"));
        d.w.recentFiles().Add(hmi::FileNameText(gbk));
        d.w.RecentMenu->actions().front()->trigger();
        QCOMPARE(d.state().FileName, gbk);
        Editor dropped(dir.filePath("r3"));
        QMimeData data;
        data.setUrls({QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(folder).toPercentEncoding("/") +
                                        "/p%CE%C2.hmi")});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dropped.w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dropped.w, &drop);
        QCoreApplication::processEvents();
        QVERIFY2(dropped.messages.isEmpty(), qPrintable(dropped.messages.join('\n')));
        QCOMPARE(dropped.state().FileName, gbk);
    }

    // "&" in a file name is shown in 最近打开, not taken for the item's key.
    void anAmpersandInARecentFilesNameIsShown() {
        QTemporaryDir dir;
        Editor e(dir.filePath("r"));
        e.changedProject();
        const QString path = dir.filePath(QStringLiteral("pumps & fans.hmi"));
        e.save(path);
        e.w.state().FileName.clear();
        e.save(dir.filePath(QStringLiteral("other.hmi")));
        QCOMPARE(e.w.RecentMenu->actions().size(), 2);
        QAction* item = e.w.RecentMenu->actions().at(1);
        QCOMPARE(item->text(), QStringLiteral("&2 pumps && fans.hmi"));
        item->trigger();
        QCOMPARE(e.w.windowTitle(), TForm1::CaptionForFile(path));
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
    }};

QTEST_MAIN(OpenFilesTest)
#include "openfiles_test.moc"
