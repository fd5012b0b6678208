// Glyph lines: the 16 x 16-dot pattern of each character of a text, in the
// panel's column layout, written behind every text record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Glyphs from the font data; a character the font data does not cover gets a
// blank glyph.
Glyph OneByteGlyph(const FontSet& fonts, std::uint8_t c);
Glyph TwoByteGlyph(const FontSet& fonts, std::uint8_t h, std::uint8_t l);

// Adds the fonts the text's characters need.
void AddFontNeeds(const TextField& field, std::uint8_t byteAfter, FontNeeds& needs);

// Writes one glyph (three lines) per character of the field: a byte up to
// 0x80 is a one-byte character, a byte above 0x80 starts a two-byte one
// (taking byteAfter as its second byte when it is the 24th). Stops at the
// first 0 byte, or after the 24th byte without filling the line.
void WriteTextGlyphs(LineWriter& out, int position, const TextField& field,
                     std::uint8_t byteAfter, const FontSet& fonts);

}  // namespace hmi
