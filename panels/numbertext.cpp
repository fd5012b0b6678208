/*
 * Turns the blank-padded text of a field into an int in two steps: cut at the first blank, then
 * convert strictly, throwing when the rest is not a plain number.
 */
#include "panels/numbertext.h"

#include <limits>

ConversionError::ConversionError(const QString& text)
    : std::runtime_error("not a valid integer value"),
      message_(QStringLiteral("'%1' is not a valid integer value").arg(text)) {}

QString CutAtFirstBlank(const QString& text, int maxChars) {
    const QString head = maxChars < 0 ? text : text.left(maxChars);
    const int blank = head.indexOf(QLatin1Char(' '));
    return blank < 0 ? head : head.left(blank);
}

int StrToInt(const QString& text) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size()) throw ConversionError(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) throw ConversionError(text);
        value = value * 10 + (c.unicode() - '0');
        // Lets 2147483648 through, since a minus sign makes it the smallest int; without one the
        // check after the loop refuses it. Stopping here also keeps long digit strings from
        // overflowing value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw ConversionError(text);
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw ConversionError(text);
    return static_cast<int>(value);
}
