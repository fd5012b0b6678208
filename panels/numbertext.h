// Reading numbers out of the editor's fixed-width fields.
#pragma once

#include <QString>
#include <stdexcept>

// A field's text that is not a decimal integer.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    QString message() const { return message_; }

private:
    QString message_;
};

// The characters before the first blank among the first maxChars characters
// (the whole of those characters when there is no blank).
QString CutAtFirstBlank(const QString& text, int maxChars = -1);

// A signed decimal integer that fits 32 bits: an optional sign and digits,
// nothing else. Throws ConversionError otherwise (empty text included).
int StrToInt(const QString& text);
