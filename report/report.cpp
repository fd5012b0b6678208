/*
 * Lays the report's blocks out and delivers them on a paged device, as preview images or as PDF
 * bytes in memory or on disk. Each route takes its blocks from BuildReport and its footer name
 * from ReportFileLabel, then leaves pagination to pageflow. ReportPages keeps one layout for
 * repeated painting, while PaintReport lays out afresh on each call. WriteReportPdf builds on
 * ReportPdf, which builds on PaintReport.
 */
#include "report/report.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <QPdfWriter>
#include <vector>

#include "projectfile/filename.h"
#include "projectfile/savefile.h"
#include "report/pageflow.h"

namespace hmi::report {

QPageLayout DefaultPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

std::optional<int> PaintReport(const ReportSource& source, QPagedPaintDevice& device, const QPageRanges& pages) {
    return PaintBlocks(BuildReport(source), ReportFileLabel(source.FileName), device, pages);
}

// Page layout and resolution are copied here, so PageImage no longer needs the device; later
// changes to the device do not reach these pages.
ReportPages::ReportPages(const ReportSource& source, const QPagedPaintDevice& device)
    : pages_(std::make_unique<LaidOutPages>(BuildReport(source), ReportFileLabel(source.FileName), device)),
      layout_(device.pageLayout()),
      resolution_(device.logicalDpiY()) {}

ReportPages::~ReportPages() = default;

int ReportPages::Count() const { return pages_->Count(); }

// A width or paper width of zero or less gives a null image; an n outside 1..Count() gives a blank
// white page. At 300 dpi A4 is 2480 x 3508 pixels, so width 620 gives scale 0.25 and height 877.
QImage ReportPages::PageImage(int n, int width) const {
    const QRect paper = layout_.fullRectPixels(resolution_);
    const QRect area = layout_.paintRectPixels(resolution_);
    if (paper.width() <= 0 || width <= 0) return {};
    const double scale = static_cast<double>(width) / paper.width();
    QImage image(width, std::max(1, qRound(paper.height() * scale)), QImage::Format_RGB32);
    // The image has the device's resolution, so the fonts come out in the
    // device's sizes and the painter's scale shrinks them with the page.
    const int dotsPerMetre = qRound(resolution_ / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // Translating after scaling keeps the margin offset in device pixels: 15 mm at 300 dpi is
    // about 177, which lands about 44 image pixels in at scale 0.25.
    painter.translate(area.topLeft());
    pages_->Paint(painter, n);
    return image;
}

QByteArray ReportPdf(const ReportSource& source, int* pageCount) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Must precede PaintReport, which measures the writer's page area to break the pages.
        writer.setPageLayout(DefaultPageLayout());
        writer.setTitle(ReportFileLabel(source.FileName));
        writer.setCreator(QStringLiteral("hmi-editor"));
        const std::optional<int> pages = PaintReport(source, writer);
        // A failed painting reports 0 pages.
        if (pageCount) *pageCount = pages.value_or(0);
    }  // the writer finishes the file as it goes
    return bytes;
}

// An empty result means success. The PDF is complete in memory before the file is touched, and
// pageCount is set even when saving then fails.
std::optional<QString> WriteReportPdf(const ReportSource& source, const QString& path, int* pageCount) {
    const QByteArray pdf = ReportPdf(source, pageCount);
    const std::vector<std::uint8_t> bytes(pdf.begin(), pdf.end());
    if (auto err = SaveFileContents(FileNameBytes(path), bytes)) return QString::fromStdString(err->Message());
    return std::nullopt;
}

}  // namespace hmi::report
