#include "text/gbktext.h"

#include <QStringDecoder>

#include "text/gbkencode.h"

// A stateless converter carries nothing from one call to the next, so one
// serves every call; opening a converter costs more than a short text.
QString FromGbk(const char* bytes, std::size_t size) {
    static QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes, static_cast<qsizetype>(size)));
}

QString FromGbk(const std::string& bytes) { return FromGbk(bytes.data(), bytes.size()); }

std::optional<QString> ExactlyFromGbk(const std::string& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.isValid() || decoder.hasError()) return std::nullopt;
    const std::optional<std::string> back = EncodeGbk(text);
    if (!back || *back != bytes) return std::nullopt;
    return text;
}
