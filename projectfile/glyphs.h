// Glyph lines: the 16 x 16-dot pattern of each character of a text, in the
// panel's column layout, written behind every text record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/fontset.h"
#include "projectfile/linewriter.h"

namespace hmi {

// A text as the file keeps it: the first 24 bytes, 0 bytes after the end.
using TextField = std::array<std::uint8_t, 24>;

TextField MakeTextField(const std::string& text);
// The 25th byte of the text, 0 when it is shorter: the second byte of a
// two-byte character whose first byte is the field's last.
std::uint8_t ByteAfterField(const std::string& text);

// Two pages of 8 dot rows, 16 column bytes each; bit 0 is the page's top row.
using Glyph = std::array<std::uint8_t, 32>;

// Offset of the two-byte character (h, l) in "hzk16"; negative or past the
// end of the font for characters outside GB2312.
long long Hzk16Offset(std::uint8_t h, std::uint8_t l);

// One character of a text as the panel receives it.
struct TextCharacter {
    int ByteIndex = 0;         // where it starts in the text; its cell is that many cells in
    bool TwoByte = false;      // 16 dots wide from "hzk16", else 8 dots from "asc16"
    std::uint8_t First = 0;
    std::uint8_t Second = 0;   // two-byte characters only

    int WidthDots() const { return TwoByte ? 16 : 8; }
};

// One character per glyph the file carries for the text: the field's bytes
// up to the first 0 byte; a byte up to 0x80 is a character of its own, a
// byte above 0x80 starts a two-byte character (a 24th byte takes byteAfter,
// the 25th byte of the text or 0, as its second).
std::vector<TextCharacter> TextCharacters(const TextField& field, std::uint8_t byteAfter);
std::vector<TextCharacter> TextCharacters(const std::string& text);

// The character's glyph when its pattern lies inside the loaded font data,
// nothing when the font data does not cover it.
std::optional<Glyph> FontGlyph(const FontSet& fonts, const TextCharacter& character);

// Glyphs from the font data; a character the font data does not cover gets a
// blank glyph.
Glyph GlyphOf(const FontSet& fonts, const TextCharacter& character);
Glyph OneByteGlyph(const FontSet& fonts, std::uint8_t c);
Glyph TwoByteGlyph(const FontSet& fonts, std::uint8_t h, std::uint8_t l);

// Adds the fonts the text's characters need.
void AddFontNeeds(const TextField& field, std::uint8_t byteAfter, FontNeeds& needs);

// Writes one glyph (three lines) per character of the field (see
// TextCharacters), each from a line start. The line after the last glyph is
// filled unless that glyph's character starts at the 24th byte.
void WriteTextGlyphs(LineWriter& out, int position, const TextField& field,
                     std::uint8_t byteAfter, const FontSet& fonts);

}  // namespace hmi
