// Encoding typed text for the model, refusing what code page 936 cannot hold.
#pragma once

#include <QString>
#include <optional>
#include <string>

// The text as code page 936 bytes, or nothing when some character of it has
// no code in that code page (the caller then keeps the stored text).
std::optional<std::string> EncodeGbk(const QString& text);

// The message shown when a typed text is refused for that reason.
QString UnencodableTextMessage();
