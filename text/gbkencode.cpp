/*
 * Turns typed text into GBK bytes through Qt's encoder, giving nothing when the encoder is
 * unavailable or reports an error, so no partly converted text gets out.
 */
#include "text/gbkencode.h"

#include <QCoreApplication>
#include <QStringEncoder>

std::optional<std::string> EncodeGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    if (!encoder.isValid()) return std::nullopt;
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString UnencodableTextMessage() {
    return QCoreApplication::translate("TextEncoding", "文本中有无法用简体中文字库 (GBK) 显示的字符，未作修改。");
}
