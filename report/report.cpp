#include "report/report.h"

#include <QBuffer>
#include <QPageSize>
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

QByteArray ReportPdf(const ReportSource& source) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(DefaultPageLayout());
        writer.setTitle(ReportFileLabel(source.FileName));
        writer.setCreator(QStringLiteral("hmi-editor"));
        PaintReport(source, writer);
    }  // the writer finishes the file as it goes
    return bytes;
}

std::optional<QString> WriteReportPdf(const ReportSource& source, const QString& path) {
    const QByteArray pdf = ReportPdf(source);
    const std::vector<std::uint8_t> bytes(pdf.begin(), pdf.end());
    if (auto err = SaveFileContents(FileNameBytes(path), bytes)) return QString::fromStdString(err->Message());
    return std::nullopt;
}

}  // namespace hmi::report
