// Reads a PDF file back with poppler-utils (pdftotext, pdfinfo, pdffonts,
// pdftoppm) for the report tests: its text, its pages, its fonts and the LCD
// dots drawn on a page.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "lcd/dotpicture.h"

namespace hmi::test {

// The text of page n (1..), or of every page for 0, in reading order.
QString PdfText(const QString& pdf, int page = 0);
// The text without blanks or line ends: pdftotext may drop the blank
// between a Chinese character and a digit, or break a line in a cell.
QString Squeezed(const QString& text);
int PdfPageCount(const QString& pdf);
// pdfinfo's "Page size" line, e.g. "595 x 842 pts (A4)".
QString PdfPageSize(const QString& pdf);

struct PdfFont {
    QString Name;
    bool Embedded = false;
};
std::vector<PdfFont> PdfFonts(const QString& pdf);

// Page n rendered at `dpi` dots per inch.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

// The first page whose text holds `text` (compared squeezed), or 0.
int PdfPageWith(const QString& pdf, const QString& text);

// The 192 x 64 LCD dots drawn on a rendered page: the area in the LCD's
// background and lit colours, each dot read at its centre. Nothing when the
// page shows no LCD. `dotPixels` receives the width of a dot in pixels.
std::optional<DotPicture> LcdDotsOnPage(const QImage& page, double* dotPixels = nullptr);

// The dots of a PNG file written by `hmitool render --scale 1`.
DotPicture DotsOfRenderedPng(const QString& png);

}  // namespace hmi::test
