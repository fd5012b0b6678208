/*
 * Prepares a text for a page and draws it later. The constructor gets the printable form and its
 * width from a cache kept in the TextStyle, then either notes the height of a single line or
 * builds a wrapped QTextLayout. Draw follows that choice: a layout in wrapped_ is drawn as such,
 * otherwise the text goes straight to the painter. Height is settled in the constructor, so boxes
 * can be placed before they are drawn.
 */
#include "report/textbox.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace hmi::report {

QString PrintableText(const QString& text, const QFontMetricsF& metrics) {
    static constexpr char32_t EmptyBox = 0x25A1;  // □
    // A font may lack the box as well; '?' then takes its place.
    const char32_t missing = metrics.inFontUcs4(EmptyBox) ? EmptyBox : U'?';
    QString printable;
    printable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Joins a surrogate pair into one code point, so that a character beyond U+FFFF is looked
        // up once and replaced by one box, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        // Line ends and other characters that are not drawn stay as they are.
        const QChar::Category category = QChar::category(c);
        const bool drawn = category != QChar::Other_Control && category != QChar::Other_Format &&
                           category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
        if (drawn && !metrics.inFontUcs4(c)) c = missing;
        printable.append(QString::fromUcs4(&c, 1));
    }
    return printable;
}

namespace {

// The reference points into the style's hash, and a later insert may move the entry, so use or
// copy it before measuring another text.
const TextStyle::Measured& Measure(const QString& source, const TextStyle& style) {
    auto known = style.Known.constFind(source);
    if (known == style.Known.constEnd()) {
        TextStyle::Measured measured;
        measured.Printable = PrintableText(source, style.Metrics);
        // Width stays 0 for a text with line ends, so callers must test for '\n' before they trust
        // it.
        if (!measured.Printable.contains(QLatin1Char('\n')))
            measured.Width = style.Metrics.horizontalAdvance(measured.Printable);
        known = style.Known.insert(source, measured);
    }
    return *known;
}

}  // namespace

TextBox::TextBox(const QString& source, const TextStyle& style, double width)
    : font_(style.Font), ascent_(style.Metrics.ascent()) {
    const TextStyle::Measured& measured = Measure(source, style);
    text_ = measured.Printable;
    const QString& text = text_;
    // An empty text keeps height 0 and gets no layout.
    if (text.isEmpty()) return;
    if (!text.contains(QLatin1Char('\n')) && measured.Width <= width) {
        height_ = style.Metrics.height();
        return;
    }
    QString lines = text;
    // QTextLayout breaks lines at the Unicode line separator, not at '\n'.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    wrapped_ = std::make_shared<QTextLayout>(lines, style.Font, style.Device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapped_->setTextOption(option);
    wrapped_->beginLayout();
    for (QTextLine line = wrapped_->createLine(); line.isValid(); line = wrapped_->createLine()) {
        // The width must be set first: it decides how much text the line takes and how high it is.
        // Each line then starts at the summed height of those before it.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
    }
    wrapped_->endLayout();
}

void TextBox::Draw(QPainter& painter, QPointF topLeft) const {
    if (text_.isEmpty()) return;
    if (wrapped_) {
        wrapped_->draw(&painter, topLeft);
        return;
    }
    // Setting a font makes the painter look its font up again for the next
    // text, even when it is the same font.
    if (painter.font() != font_) painter.setFont(font_);
    // drawText at a point expects the baseline, so the ascent is added to the top edge; a
    // QTextLayout is placed by its top-left corner.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_), text_);
}

}  // namespace hmi::report
