/*
 * Each reader here starts a poppler program of its own through Run and picks values out of what it
 * prints, or out of the image it writes. A run that fails gives an empty string, which the readers
 * pass on as empty text, 0 pages, no fonts or a null image, so a caller sees no error as such. The
 * LCD dots are found by colour alone in a rendered page.
 */
#include "pdfpages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "lcd/dotimage.h"

namespace hmi::test {

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // Also false when the program could not be started, so a missing tool ends like a failed one.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Close enough to tell the LCD's tinted colours from the grey edges of
// black text, which lie near the lit colour's brightness.
bool Near(QRgb a, QRgb b) {
    // Each channel may be off by 3 of 255: 100 matches 103 but not 104.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
           std::abs(qBlue(a) - qBlue(b)) <= 3;
}

}  // namespace

QString PdfText(const QString& pdf, int page) {
    QStringList args;
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    // The last "-" sends the text to standard output, where Run collects it.
    args << "-enc" << "UTF-8" << pdf << "-";
    return Run("pdftotext", args);
}

QString Squeezed(const QString& text) {
    QString squeezed = text;
    squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
    return squeezed;
}

int PdfPageCount(const QString& pdf) {
    // Multiline lets ^ match at the start of any line, not just at the start of the output.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfPageSize(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption)
            .match(Run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

std::vector<PdfFont> PdfFonts(const QString& pdf) {
    // name, type, encoding, emb, sub, uni, object, generation: the name and
    // the type have no blanks in the fonts the report embeds, "CID TrueType"
    // aside, so the flags are read from the line's end.
    std::vector<PdfFont> fonts;
    const QStringList lines = Run("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are the column headings and the dashes under them.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 6) continue;
        // In "F CID TrueType Identity-H yes yes yes 12 0" there are 9 fields, and field 9 - 5 = 4
        // is emb.
        fonts.push_back({fields.front(), fields[fields.size() - 5] == QLatin1String("yes")});
    }
    return fonts;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile no page number is added to the name, so the file is exactly the stem plus
    // .png.
    Run("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi),
                     "-singlefile", "-png", pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

int PdfPageWith(const QString& pdf, const QString& text) {
    const int pages = PdfPageCount(pdf);
    // Pages are read one by one, so a text that runs over a page break is not found.
    for (int n = 1; n <= pages; ++n)
        if (Squeezed(PdfText(pdf, n)).contains(Squeezed(text))) return n;
    return 0;
}

std::optional<DotPicture> LcdDotsOnPage(const QImage& page, double* dotPixels) {
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    // The bounds start inside out: if no pixel matches, right stays -1 and the test below reports
    // no LCD.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!Near(line[x], LcdBackgroundColour) && !Near(line[x], LcdLitColour)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left || bottom < top) return std::nullopt;
    const double dotWidth = (right - left + 1) / double(LcdDotColumns);
    const double dotHeight = (bottom - top + 1) / double(LcdDotRows);
    if (dotPixels) *dotPixels = dotWidth;
    DotPicture dots(LcdDotColumns, LcdDotRows);
    for (int y = 0; y < LcdDotRows; ++y)
        for (int x = 0; x < LcdDotColumns; ++x) {
            // Counting from the left edge each time keeps rounding from adding up: with dots 2.5
            // pixels wide, column 3 is read at left + int(8.75) = left + 8.
            const QRgb centre = image.pixel(left + int((x + 0.5) * dotWidth), top + int((y + 0.5) * dotHeight));
            dots.Set(x, y, Near(centre, LcdLitColour));
        }
    return dots;
}

DotPicture DotsOfRenderedPng(const QString& png) {
    const QImage image(png);
    DotPicture dots(image.width(), image.height());
    // At scale 1 a pixel is a dot, so the colour is compared exactly.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dots.Set(x, y, image.pixel(x, y) == LcdLitColour);
    return dots;
}

}  // namespace hmi::test
