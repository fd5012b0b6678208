// The characters of a text as the panel receives them: the walk of the glyph
// lines over the 24 bytes the file keeps, and the glyph of each character
// from the font data, with the test whether the fonts have one at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "projectfile/fontset.h"
#include "projectfile/glyphs.h"

namespace hmi {

struct TextCharacter {
    int ByteIndex = 0;         // where it starts in the text; its cell is that many cells in
    bool TwoByte = false;      // 16 dots wide from "hzk16", else 8 dots from "asc16"
    std::uint8_t First = 0;
    std::uint8_t Second = 0;   // two-byte characters only

    int WidthDots() const { return TwoByte ? 16 : 8; }
};

// One character per glyph the file carries for the text: the first 24 bytes
// up to the first 0 byte; a byte up to 0x80 is a character of its own, a
// byte above 0x80 starts a two-byte character (a 24th byte takes the 25th
// byte of the text, or 0, as its second).
std::vector<TextCharacter> TextCharacters(const std::string& text);

// The glyph the writer puts into the file for the character.
Glyph GlyphOf(const FontSet& fonts, const TextCharacter& character);

// The font the character's glyph comes from is loaded.
bool FontLoadedFor(const FontSet& fonts, const TextCharacter& character);

// The loaded font has a glyph for the character: its pattern lies inside the
// font data and is not blank, unless the character is a space (0x20 or the
// full-width space A1 A1), whose glyph is blank by nature.
bool HasGlyph(const FontSet& fonts, const TextCharacter& character);

// Dot (x, y) of a glyph, x 0..15, y 0..15, from its column layout.
inline bool GlyphDot(const Glyph& glyph, int x, int y) {
    return (glyph[static_cast<std::size_t>((y / 8) * 16 + x)] >> (y % 8)) & 1u;
}

}  // namespace hmi
