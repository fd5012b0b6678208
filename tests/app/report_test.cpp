// 文件 → 打印…, 打印预览 and 导出 PDF… through the window's hooks: each makes
// the report of the project shown, on the window's printer or in a PDF file,
// and no dialog blocks.
#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>

#include "../report/reportfixture.h"
#include "formdriver.h"
#include "pdfpages.h"
#include "projectfile/projectwriter.h"
#include "app/reportpreview.h"
#include "lcd/dotimage.h"
#include "report/report.h"
#include <QAbstractScrollArea>
#include <QLabel>

using hmi::test::PdfPageCount;
using hmi::test::PdfText;
using hmi::test::Squeezed;

class ReportTest : public QObject {
    Q_OBJECT

    struct Driver : FormDriver {
        QTemporaryDir dir;
        Driver() {
            w.FontSearchPath = {HMI_FONT_DIR};
            load(std::move(*hmi::test::ReportFixture()));
            state().FileName = dir.filePath(QStringLiteral("plant.hmi")).toStdString();
        }
        QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
        void trigger(const char* action) { find<QAction>(action)->trigger(); }
        // The print dialog, answered: the printer writes a PDF file.
        void printTo(const QString& pdf, std::function<void(QPrinter&)> setUp = {}) {
            w.askPrintSettings = [pdf, setUp](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                if (setUp) setUp(printer);
                return true;
            };
        }
    };

    static bool HasReportOfFixture(const QString& pdf) {
        const QString text = Squeezed(PdfText(pdf));
        return text.contains(QStringLiteral("画面项目文档")) && text.contains(QStringLiteral("画面1主画面")) &&
               text.contains(QStringLiteral("故障")) && text.contains(QStringLiteral("TV5")) &&
               text.contains(QStringLiteral("plant.hmi"));
    }

private slots:
    void threeActionsInTheFileMenu() {
        Driver d;
        const QList<QAction*> file = d.find<QMenu>("FileMenu")->actions();
        const struct { const char* name; const char* caption; } actions[] = {
            {"PrintAction", "打印(&P)…"}, {"PrintPreviewAction", "打印预览(&V)"}, {"ExportPdfAction", "导出 PD&F…"}};
        for (const auto& a : actions) {
            QAction* action = d.find<QAction>(a.name);
            QVERIFY2(file.contains(action), a.name);
            QCOMPARE(action->text(), QString::fromUtf8(a.caption));
        }
        QCOMPARE(d.find<QAction>("PrintAction")->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(file.indexOf(d.find<QAction>("PrintAction")) < file.indexOf(d.find<QAction>("N10")));  // 退出 last
    }

    void exportPdfWritesTheReportToTheChosenFile() {
        Driver d;
        int asked = 0;
        QString answer;
        d.w.askPdfFileName = [&](const QString&) { ++asked; return answer; };
        d.trigger("ExportPdfAction");  // cancelled
        QCOMPARE(asked, 1);
        QVERIFY(QDir(d.dir.path()).entryList(QDir::Files).isEmpty());

        answer = d.path("plant.pdf");
        d.trigger("ExportPdfAction");
        QVERIFY(HasReportOfFixture(answer));
        QVERIFY(!PdfText(answer, 1).contains(QStringLiteral("未保存")));
        QVERIFY(d.messages.isEmpty());

        // A file that cannot be written is named in a message.
        answer = d.path("missing/plant.pdf");
        d.trigger("ExportPdfAction");
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages.front().contains(answer));
    }

    void printPaintsTheSamePagesOnThePrinter() {
        Driver d;
        d.w.askPdfFileName = [&](const QString&) { return d.path("export.pdf"); };
        d.trigger("ExportPdfAction");
        const int pages = PdfPageCount(d.path("export.pdf"));
        QVERIFY(pages >= 5);
        QCOMPARE(d.w.statusBar()->currentMessage(), QStringLiteral("已导出 export.pdf，%1 页").arg(pages));

        d.w.askPrintSettings = [](QPrinter&) { return false; };  // cancelled
        d.trigger("PrintAction");
        QVERIFY(!QFile::exists(d.path("printed.pdf")));

        d.printTo(d.path("printed.pdf"));
        d.trigger("PrintAction");
        QVERIFY(HasReportOfFixture(d.path("printed.pdf")));
        QCOMPARE(PdfPageCount(d.path("printed.pdf")), pages);
        QCOMPARE(hmi::test::PdfPageSize(d.path("printed.pdf")), QStringLiteral("595 x 842 pts (A4)"));

        // A page range prints those pages, numbered as in the whole report.
        d.printTo(d.path("range.pdf"), [](QPrinter& printer) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
        });
        d.trigger("PrintAction");
        QCOMPARE(PdfPageCount(d.path("range.pdf")), 2);
        QVERIFY(Squeezed(PdfText(d.path("range.pdf"), 1)).contains(QStringLiteral("第2页/共%1页").arg(pages)));
        QVERIFY(Squeezed(PdfText(d.path("range.pdf"), 2)).contains(QStringLiteral("第3页/共%1页").arg(pages)));
        QVERIFY(d.messages.isEmpty());
    }

    void previewPaintsOnThePrinterWhosePageSetUpIsKept() {
        Driver d;
        // The page set-up chosen when printing stays for the preview.
        d.printTo(d.path("landscape.pdf"), [](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Landscape);
        });
        d.trigger("PrintAction");
        QCOMPARE(hmi::test::PdfPageSize(d.path("landscape.pdf")), QStringLiteral("842 x 595 pts (A4)"));

        int shown = 0;
        d.w.showPrintPreview = [&](QPrinter& printer, const hmi::report::ReportSource& source) {
            ++shown;
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
            printer.setOutputFileName(d.path("preview.pdf"));
            hmi::report::PaintReport(source, printer);
        };
        d.trigger("PrintPreviewAction");
        QCOMPARE(shown, 1);
        QVERIFY(HasReportOfFixture(d.path("preview.pdf")));
        QCOMPARE(hmi::test::PdfPageSize(d.path("preview.pdf")), QStringLiteral("842 x 595 pts (A4)"));
    }

    // The preview lays the report out as the printer prints it and draws the
    // pages it shows: the page count of the printed report, a page with the
    // report's dots on it, and only a few pages kept while paging through.
    void previewShowsThePagesAsTheyAreShown() {
        Driver d;
        d.printTo(d.path("printed.pdf"));
        d.trigger("PrintAction");
        const int pages = PdfPageCount(d.path("printed.pdf"));
        QVERIFY(pages >= 5);

        int printed = 0, opened = 0;
        d.w.showPrintPreview = [&](QPrinter& printer, const hmi::report::ReportSource& source) {
            ++opened;
            ReportPreview preview(printer, source, &d.w);
            preview.print = [&] { ++printed; };
            preview.show();
            QCOMPARE(preview.pageCount(), pages);
            QCOMPARE(preview.currentPage(), 1);
            QCOMPARE(preview.findChild<QLabel*>("PreviewPageLabel")->text(), QStringLiteral("第 1 页 / 共 %1 页").arg(pages));
            const QImage shown = preview.findChild<QAbstractScrollArea*>("PreviewPages")->viewport()->grab().toImage();
            QVERIFY(preview.pagesDrawn() >= 1);
            QVERIFY(preview.pagesDrawn() <= 3);  // the pages in view, not the whole report
            // The title page is white paper with black text on it.
            int white = 0, dark = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb pixel = shown.pixel(x, y);
                    if (qGray(pixel) > 250) ++white;
                    if (qGray(pixel) < 60) ++dark;
                }
            QVERIFY(white > shown.width() * shown.height() / 4);
            QVERIFY(dark > 50);

            // Page 2 is the first screen's section, with its LCD dots.
            const QImage page2 = hmi::report::ReportPages(source, printer).PageImage(2, 600);
            bool lcd = false;
            for (int y = 0; y < page2.height() && !lcd; ++y)
                for (int x = 0; x < page2.width() && !lcd; ++x) lcd = page2.pixel(x, y) == hmi::LcdBackgroundColour;
            QVERIFY(lcd);

            for (int n = 2; n <= pages; ++n) {
                preview.findChild<QAction*>("PreviewNextAction")->trigger();
                preview.findChild<QAbstractScrollArea*>("PreviewPages")->viewport()->grab();
                QCOMPARE(preview.currentPage(), n);
            }
            QVERIFY(preview.pagesKept() <= 6);
            QCOMPARE(preview.findChild<QLabel*>("PreviewPageLabel")->text(), QStringLiteral("第 %1 页 / 共 %1 页").arg(pages));
            preview.findChild<QAction*>("PreviewPrintAction")->trigger();
            QCOMPARE(printed, 1);

            // Landscape lays the pages out again, and the printer keeps it.
            preview.findChild<QAction*>("PreviewLandscapeAction")->trigger();
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
            QCOMPARE(preview.currentPage(), 1);
            printer.setOutputFileName(d.path("landscape.pdf"));
            QVERIFY(hmi::report::PaintReport(source, printer));
            QCOMPARE(preview.pageCount(), PdfPageCount(d.path("landscape.pdf")));
            const QImage wide = preview.findChild<QAbstractScrollArea*>("PreviewPages")->viewport()->grab().toImage();
            QVERIFY(!wide.isNull());
        };
        d.trigger("PrintPreviewAction");
        QCOMPARE(opened, 1);
    }

    // A file whose screen 2 description starts with 览览 (C0 C0 C0 C0, the
    // reader's end of the descriptions): the report's check lists every row
    // the problem list shows, what the file lost on reading first.
    void theReportListsWhatTheFileLostOnReading() {
        Driver d;
        hmi::Project other = std::move(*hmi::test::ReportFixture());
        other.screen(2).Description = "\xC0\xC0\xC0\xC0 two";
        other.screen(3).DownScreen = 1;  // no problem of its own
        const QString file = d.path("other.hmi");
        QVERIFY(!hmi::WriteProjectFile(other, file.toStdString(), {HMI_FONT_DIR}));
        QVERIFY(d.w.OpenFile(file));
        QTableWidget* table = d.find<QTableWidget>("ProblemTable");
        QVERIFY(table->rowCount() >= 1);
        QVERIFY(table->item(0, 2)->text().startsWith(QStringLiteral("文件中本画面的描述以 C0 C0 C0 C0")));

        d.w.askPdfFileName = [&](const QString&) { return d.path("other.pdf"); };
        d.trigger("ExportPdfAction");
        const QString text = Squeezed(PdfText(d.path("other.pdf"), 1));
        QVERIFY(!text.contains(QStringLiteral("检查项目无")));
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY2(text.contains(Squeezed(table->item(row, 2)->text())), qPrintable(table->item(row, 2)->text()));
    }

    void theReportFollowsTheDocument() {
        Driver d;
        d.editScreen(1, [](hmi::ScreenFields& f) { f.Description = "\xD0\xC2\xC3\xE8\xCA\xF6"; });  // 新描述
        d.w.askPdfFileName = [&](const QString&) { return d.path("after.pdf"); };
        d.trigger("ExportPdfAction");
        const QString text = Squeezed(PdfText(d.path("after.pdf")));
        QVERIFY(text.contains(QStringLiteral("画面1新描述")));
        QVERIFY(!text.contains(QStringLiteral("主画面")));
        // The title page says that the document is not the file's.
        QVERIFY(Squeezed(PdfText(d.path("after.pdf"), 1)).contains(QStringLiteral("plant.hmi（有未保存的修改")));
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
