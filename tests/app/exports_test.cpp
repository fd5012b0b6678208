// 导出 PDF…, 导出图片, 导出 of the device table and 打印… to a file never
// write over the open project's own file, by whatever name the file is
// chosen; they say so in a message and write nothing. Before, the project became a PDF while the title
// showed no change.
#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <filesystem>

#include "safetyeditor.h"

class ExportsTest : public QObject {
    Q_OBJECT

private slots:
    void noExportWritesOverTheOpenProject() {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("p.hmi"));
        Editor e(dir.filePath(QStringLiteral("r")));
        e.changedProject();
        e.save(project);
        QVERIFY(!e.w.IsModified());
        const QByteArray saved = ReadAllOf(project);
        std::filesystem::create_symlink("p.hmi", dir.filePath(QStringLiteral("link.hmi")).toStdString());
        std::filesystem::create_hard_link(project.toStdString(), dir.filePath(QStringLiteral("hard.hmi")).toStdString());
        const QStringList files = FilesIn(dir.path());

        QString answer;
        e.w.askPdfFileName = [&](const QString&) { return answer; };
        e.w.askPictureFileName = [&](const QString&) { return answer; };
        e.w.askDeviceCsvFileName = [&](const QString&) { return answer; };
        e.w.askPrintSettings = [&](QPrinter& printer) {  // the print dialog's "print to file"
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer);
            return true;
        };
        const std::pair<const char*, std::function<void()>> exports[] = {
            {"导出 PDF", [&] { e.find<QAction>("ExportPdfAction")->trigger(); }},
            {"导出图片", [&] { e.find<QAction>("ExportPictureAction")->trigger(); }},
            {"导出地址表", [&] { e.w.DeviceExportClick(); }},
            {"打印", [&] { e.find<QAction>("PrintAction")->trigger(); }},
        };
        const QString names[] = {project, dir.path() + QStringLiteral("/./p.hmi"),
                                 dir.filePath(QStringLiteral("link.hmi")), dir.filePath(QStringLiteral("hard.hmi"))};
        for (const auto& [title, run] : exports) {
            for (const QString& name : names) {
                const QString place = QStringLiteral("%1 -> %2").arg(QString::fromUtf8(title), name);
                e.messages.clear();
                answer = name;
                run();
                QVERIFY2(e.messages.size() == 1, qPrintable(place));
                QVERIFY2(e.messages.front().contains(QStringLiteral("当前打开的项目文件")), qPrintable(e.messages.front()));
                QVERIFY2(ReadAllOf(project) == saved, qPrintable(place));
                QCOMPARE(FilesIn(dir.path()), files);
                QVERIFY(std::filesystem::is_symlink(dir.filePath(QStringLiteral("link.hmi")).toStdString()));
                QVERIFY(!e.w.IsModified());
                QVERIFY(!e.w.statusBar()->currentMessage().startsWith(QStringLiteral("已导出")));
            }
            // Any other file is written, and an export says so.
            e.messages.clear();
            answer = dir.filePath(QStringLiteral("export.out"));
            run();
            QVERIFY2(e.messages.isEmpty(), qPrintable(e.messages.join('\n')));
            if (QByteArray(title) != "打印")
                QVERIFY2(e.w.statusBar()->currentMessage().startsWith(QStringLiteral("已导出 export.out")),
                         qPrintable(e.w.statusBar()->currentMessage()));
            e.w.statusBar()->clearMessage();
            QVERIFY(QFile::remove(answer));
        }
    }

    // Each export's dialog starts beside the project, with a name made from
    // the project's: the picture after the current screen's own number.
    void exportsProposeANameBesideTheProject() {
        QTemporaryDir dir;
        Editor e(dir.filePath(QStringLiteral("r")));
        e.changedProject();
        QStringList proposals;
        auto record = [&](const QString& proposed) {
            proposals << proposed;
            return QString();  // cancelled: nothing written
        };
        e.w.askPdfFileName = record;
        e.w.askPictureFileName = record;
        e.w.askDeviceCsvFileName = record;
        auto exportAll = [&] {
            proposals.clear();
            e.find<QAction>("ExportPdfAction")->trigger();
            e.find<QAction>("ExportPictureAction")->trigger();
            e.w.DeviceExportClick();
        };
        const int number = e.w.project().screen(e.state().CurrentScreen).ScreenNumber;

        exportAll();  // no file yet: bare names, the dialog's own folder
        QCOMPARE(proposals, (QStringList{QStringLiteral("未命名.pdf"), QStringLiteral("未命名-画面%1.png").arg(number),
                                         QStringLiteral("未命名-地址表.csv")}));

        e.save(dir.filePath(QStringLiteral("line.2.hmi")));
        exportAll();
        QCOMPARE(proposals, (QStringList{dir.filePath(QStringLiteral("line.2.pdf")),
                                         dir.filePath(QStringLiteral("line.2-画面%1.png").arg(number)),
                                         dir.filePath(QStringLiteral("line.2-地址表.csv"))}));
        QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("line.2.hmi")});
    }
};

QTEST_MAIN(ExportsTest)
#include "exports_test.moc"
