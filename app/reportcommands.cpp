// 文件 → 打印…, 打印预览 and 导出 PDF…: the project as a document (a title
// page, a section per screen with its dots, the screens' links and the
// device table), laid out by report/ for the printer or a PDF file; the
// preview draws its pages as they are shown (app/reportpreview.h).
#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

#include "app/reportpreview.h"
#include "app/tform1.h"
#include "app/windowstatus.h"
#include "report/report.h"


hmi::report::ReportSource TForm1::reportSource() {
    // The problems the file showed on reading are listed as the problem list
    // lists them, until another project replaces this one.
    return {project(), LcdFonts(), QString::fromStdString(state_.FileName), QDateTime::currentDateTime(),
            IsModified(), check_.LostOnReading()};
}

void TForm1::wireReport() {
    QMenu* file = findChild<QMenu*>(QStringLiteral("FileMenu"));
    const auto add = [&](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (file) file->insertAction(N10, action);
        return action;
    };
    if (file) file->insertSeparator(N10);
    ExportPdfAction = add("ExportPdfAction", tr("导出 PDF…"));
    PrintPreviewAction = add("PrintPreviewAction", tr("打印预览"));
    PrintAction = add("PrintAction", tr("打印…"));
    PrintAction->setShortcut(QKeySequence::Print);
    if (file) file->insertSeparator(N10);
    connect(ExportPdfAction, &QAction::triggered, this, &TForm1::ExportPdfClick);
    connect(PrintPreviewAction, &QAction::triggered, this, &TForm1::PrintPreviewClick);
    connect(PrintAction, &QAction::triggered, this, &TForm1::PrintClick);

    askPdfFileName = [this](const QString& proposed) {
        return runFileDialog(true, tr("导出 PDF"), QStringLiteral("PDF   (*.pdf)"), QStringLiteral("pdf"), proposed);
    };
    askPrintSettings = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("打印"));
        return dialog.exec() == QDialog::Accepted;
    };
    showPrintPreview = [this](QPrinter& printer, const hmi::report::ReportSource& source) {
        ReportPreview dialog(printer, source, this);
        dialog.print = [this] { PrintClick(); };
        dialog.exec();
    };
}

QPrinter& TForm1::printer() {
    if (!printer_) {
        printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(hmi::report::DefaultPageLayout());
    }
    printer_->setDocName(hmi::report::ReportFileLabel(QString::fromStdString(state_.FileName)));
    return *printer_;
}

void TForm1::PrintClick() {
    QPrinter& target = printer();
    if (!askPrintSettings || !askPrintSettings(target)) return;
    // Printed to a file (the dialog's "print to file"): never over the project.
    if (!target.outputFileName().isEmpty() && exportOntoProject(tr("打印"), target.outputFileName())) return;
    const QPageRanges pages = target.printRange() == QPrinter::PageRange ? target.pageRanges() : QPageRanges();
    if (!hmi::report::PaintReport(reportSource(), target, pages))
        showMessage(tr("打印"), tr("无法在打印机“%1”上打印。").arg(target.printerName()));
}

void TForm1::PrintPreviewClick() {
    if (!showPrintPreview) return;
    showPrintPreview(printer(), reportSource());
}

void TForm1::ExportPdfClick() {
    const QString path = askPdfFileName ? askPdfFileName(proposedExportPath(QString(), QStringLiteral("pdf"))) : QString();
    if (path.isEmpty() || exportOntoProject(tr("导出 PDF"), path)) return;
    int pages = 0;
    if (auto err = hmi::report::WriteReportPdf(reportSource(), path, &pages)) {
        showMessage(tr("导出 PDF"), *err);
        return;
    }
    status_->ShowDone(tr("已导出 %1，%n 页", nullptr, pages).arg(QFileInfo(path).fileName()));
}
