#include "text/gbktext.h"

#include <QStringDecoder>

// A stateless converter carries nothing from one call to the next, so one
// serves every call; opening a converter costs more than a short text.
QString FromGbk(const std::string& bytes) {
    static QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
