/*
 * Tells whether the loaded fonts can draw a character, choosing Hzk16 for two-byte characters and
 * Asc16 for the rest.
 */
#include "lcd/textcharacters.h"

#include <algorithm>

namespace hmi {

bool FontLoadedFor(const FontSet& fonts, const TextCharacter& character) {
    return character.TwoByte ? !fonts.Hzk16.empty() : !fonts.Asc16.empty();
}

bool HasGlyph(const FontSet& fonts, const TextCharacter& character) {
    const std::optional<Glyph> glyph = FontGlyph(fonts, character);
    if (!glyph) return false;
    const bool space = character.TwoByte ? character.First == 0xA1 && character.Second == 0xA1
                                         : character.First == 0x20;
    // A blank pattern counts as no glyph, except for the spaces, which are blank by nature.
    return space || std::any_of(glyph->begin(), glyph->end(), [](std::uint8_t b) { return b != 0; });
}

}  // namespace hmi
