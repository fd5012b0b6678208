// The project as a document: printed, previewed or written as a PDF file.
// The window's 打印…, 打印预览 and 导出 PDF… and `hmitool report` all make
// it here, so they give the same pages.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <memory>
#include <optional>

#include "report/reportcontent.h"

class QPagedPaintDevice;

namespace hmi::report {

class LaidOutPages;

// A4 portrait with margins of 15 mm: the PDF's pages and a new printer's.
QPageLayout DefaultPageLayout();

// Paints the report on a printer or PDF writer, within its page layout.
// Pages outside `pages` (when not empty) are left out. Returns the page
// count of the whole report, or nothing when the device cannot be painted on.
std::optional<int> PaintReport(const ReportSource& source, QPagedPaintDevice& device, const QPageRanges& pages = {});

// The report laid out for a paged device's page layout and resolution, and
// painted a page at a time as an image: the print preview draws only the
// pages it shows, with the pages and numbers PaintReport gives the device.
class ReportPages {
public:
    ReportPages(const ReportSource& source, const QPagedPaintDevice& device);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    int Count() const;
    const QPageLayout& Layout() const { return layout_; }
    // Page n (1..Count()): the whole paper, margins included, on white, as an
    // image `width` pixels wide.
    QImage PageImage(int n, int width) const;

private:
    std::unique_ptr<LaidOutPages> pages_;
    QPageLayout layout_;
    int resolution_;
};

// The report as the bytes of a PDF file on DefaultPageLayout(), its texts
// real text in embedded fonts.
// pageCount, when given, receives the number of pages.
QByteArray ReportPdf(const ReportSource& source, int* pageCount = nullptr);

// Writes the PDF to path (UTF-8 in the message) the way project files are
// saved: complete or not at all. Returns the message for the user on failure.
std::optional<QString> WriteReportPdf(const ReportSource& source, const QString& path, int* pageCount = nullptr);

}  // namespace hmi::report
