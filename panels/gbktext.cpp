#include "panels/gbktext.h"

#include <QStringDecoder>
#include <QStringEncoder>

// Stateless converters carry nothing from one call to the next, so one of
// each serves every call; opening a converter costs more than a short text.
QString FromGbk(const std::string& bytes) {
    static QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToGbk(const QString& text) {
    static QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
