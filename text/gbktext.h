// Conversion between the model's code page 936 byte strings and the
// widgets' Unicode text.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

// Bytes that are not valid code page 936 show as the replacement character,
// but for a lone lead byte at the end (a text cut inside a character),
// which shows as nothing. Typed text goes back through EncodeGbk
// (text/gbkencode.h), which refuses what the code page cannot hold.
QString FromGbk(const std::string& bytes);
QString FromGbk(const char* bytes, std::size_t size);

// The text when the bytes are valid code page 936 that converts back to the
// very same bytes; nothing otherwise.
std::optional<QString> ExactlyFromGbk(const std::string& bytes);
