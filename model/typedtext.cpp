/*
 * Shortens a text without splitting a two-byte character.
 */
#include "model/typedtext.h"

namespace hmi {

bool CutToCharacters(std::string& text, int chars) {
    std::size_t at = 0;
    for (int counted = 0; counted < chars && at < text.size(); ++counted)
        at += static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1;
    // A lone lead byte at the end can carry the position past the size.
    if (at >= text.size()) return false;
    text.resize(at);
    return true;
}

}  // namespace hmi
