// A text laid out in a given width for the report's pages: a text that fits
// on one line is drawn as it is, a longer one (or one with line ends) is
// wrapped at word bounds, or anywhere within a word too long for the width.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QString>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace hmi::report {

// A font and its metrics on the device the report is laid out for.
struct TextStyle {
    TextStyle(const QFont& font, const QPaintDevice* device) : Font(font), Metrics(font, device), Device(device) {}
    QFont Font;
    QFontMetricsF Metrics;
    const QPaintDevice* Device;
    // Texts already laid out in this style: the printable text and its
    // width on one line. Tables repeat the same cell texts many times.
    struct Measured {
        QString Printable;
        double Width = 0;
    };
    mutable QHash<QString, Measured> Known;
};

// The text as the style's font prints it: a character the font has no glyph
// for becomes an empty box (□), as the LCD dots show a character the font
// files lack, instead of a glyph of some other font.
QString PrintableText(const QString& text, const QFontMetricsF& metrics);

// Lays out PrintableText of the text.
class TextBox {
public:
    TextBox(const QString& text, const TextStyle& style, double width);

    double Height() const { return height_; }
    // Nothing to draw.
    bool Empty() const { return text_.isEmpty(); }
    // Draws the text with its top-left corner at topLeft.
    void Draw(QPainter& painter, QPointF topLeft) const;

private:
    QString text_;
    QFont font_;
    double ascent_ = 0;
    double height_ = 0;
    std::shared_ptr<QTextLayout> wrapped_;  // null for one line
};

}  // namespace hmi::report
