#include "report/textbox.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace hmi::report {

TextBox::TextBox(const QString& text, const TextStyle& style, double width)
    : text_(text), font_(style.Font), ascent_(style.Metrics.ascent()) {
    if (text.isEmpty()) return;
    if (!text.contains(QLatin1Char('\n')) && style.Metrics.horizontalAdvance(text) <= width) {
        height_ = style.Metrics.height();
        return;
    }
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    wrapped_ = std::make_shared<QTextLayout>(lines, style.Font, style.Device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapped_->setTextOption(option);
    wrapped_->beginLayout();
    for (QTextLine line = wrapped_->createLine(); line.isValid(); line = wrapped_->createLine()) {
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
    painter.setFont(font_);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_), text_);
}

}  // namespace hmi::report
