// The project as a document: printed, previewed or written as a PDF file.
// The window's 打印…, 打印预览 and 导出 PDF… and `hmitool report` all make
// it here, so they give the same pages.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <optional>

#include "report/reportcontent.h"

class QPagedPaintDevice;

namespace hmi::report {

// A4 portrait with margins of 15 mm: the PDF's pages and a new printer's.
QPageLayout DefaultPageLayout();

// Paints the report on a printer or PDF writer, within its page layout.
// Pages outside `pages` (when not empty) are left out. Returns the page
// count of the whole report, or nothing when the device cannot be painted on.
std::optional<int> PaintReport(const ReportSource& source, QPagedPaintDevice& device, const QPageRanges& pages = {});

// The report as the bytes of a PDF file on DefaultPageLayout(), its texts
// real text in embedded fonts.
QByteArray ReportPdf(const ReportSource& source);

// Writes the PDF to path (UTF-8 in the message) the way project files are
// saved: complete or not at all. Returns the message for the user on failure.
std::optional<QString> WriteReportPdf(const ReportSource& source, const QString& path);

}  // namespace hmi::report
