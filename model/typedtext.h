// How much text the editor's text fields take: the static text and the
// value texts of a dynamic text. Far more than the 24 bytes of an LCD line
// that the file keeps; the bound keeps what a field holds and draws small.
#pragma once

#include <string>

namespace hmi {

constexpr int TypedTextChars = 200;

// Cuts a text to its first `chars` characters, counted as the model counts
// them (a byte of 0x80 or more starts a two-byte character). Returns true
// when the text was longer.
bool CutToCharacters(std::string& text, int chars = TypedTextChars);

}  // namespace hmi
