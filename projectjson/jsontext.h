// Texts of the model (code page 936 bytes) as JSON values and back.
#pragma once

#include <QJsonValue>
#include <optional>
#include <string>

namespace hmi {

// A JSON string when the bytes are valid code page 936 that converts back to
// the same bytes, otherwise {"hex": "41D6..."}.
QJsonValue TextToJson(const std::string& bytes);

// Accepts both forms. Returns an error text when the value is neither, when a
// string holds characters code page 936 cannot represent, or the hex is bad.
std::optional<std::string> TextFromJson(const QJsonValue& value, std::string& bytes);

}  // namespace hmi
