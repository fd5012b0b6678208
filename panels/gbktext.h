// Conversion between the model's code page 936 byte strings and the
// widgets' Unicode text.
#pragma once

#include <QString>
#include <string>

// Bytes that are not valid code page 936 (a lone lead byte) show as the
// replacement character; typed text goes back through EncodeGbk
// (gbkencode.h), which refuses what the code page cannot hold.
QString FromGbk(const std::string& bytes);
