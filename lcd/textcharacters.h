// The characters of a text as the panel shows them (the walk and the glyphs
// themselves live with the glyph lines): whether the fonts have a glyph at all.
#pragma once

#include <cstdint>

#include "projectfile/fontset.h"
#include "projectfile/glyphs.h"

namespace hmi {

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
