/*
 * Converts text bytes to JSON and back without loss: text that survives the round trip becomes a
 * plain string, other bytes become hex digits. TextFromJson assigns bytes just before it reports
 * success, so on an error the caller's old value stays.
 */
#include "projectjson/jsontext.h"

#include <QByteArray>
#include <QJsonObject>

#include "text/gbkencode.h"
#include "text/gbktext.h"

namespace hmi {

QJsonValue TextToJson(const std::string& bytes) {
    if (const std::optional<QString> text = ExactlyFromGbk(bytes)) return *text;
    // The length is passed along, so zero bytes inside the text are kept.
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QJsonObject hex;
    hex.insert("hex", QString::fromLatin1(raw.toHex().toUpper()));
    return hex;
}

std::optional<std::string> TextFromJson(const QJsonValue& value, std::string& bytes) {
    if (value.isString()) {
        std::optional<std::string> encoded = EncodeGbk(value.toString());
        if (!encoded) return std::string("text not representable in code page 936");
        bytes = std::move(*encoded);
        return std::nullopt;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.size() != 1 || !object.value("hex").isString())
            return std::string("a text object must hold exactly one key \"hex\" with a string");
        const QString digits = object.value("hex").toString();
        if (digits.size() % 2 != 0) return std::string("hex text has an odd number of digits");
        // fromHex skips characters that are not hex digits, so without this check "4x1x" would
        // pass and give the single byte 41.
        for (QChar c : digits) {
            const char16_t u = c.unicode();
            const bool isHex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
            if (!isHex)
                return std::string("hex text holds a character that is not a hex digit");
        }
        const QByteArray raw = QByteArray::fromHex(digits.toLatin1());
        bytes.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
        return std::nullopt;
    }
    return std::string("a text must be a string or {\"hex\": ...}");
}

}  // namespace hmi
