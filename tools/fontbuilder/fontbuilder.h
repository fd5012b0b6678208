// Builds the bytes of the two dot-matrix font files the project writer reads:
//
// "hzk16": the 94 x 94 codes of the GB2312 square in row and cell order, 32
//   bytes each: two bytes per dot row from the top, left byte (dots 0..7) then
//   right byte (dots 8..15), most significant bit leftmost.
// "asc16": 256 one-byte codes, 16 bytes each: one byte per dot row from the
//   top, most significant bit leftmost.
//
// Codes without a character or without a glyph stay blank (all zero).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/fontbuilder/gbtable.h"
#include "tools/fontbuilder/unifonthex.h"

namespace hmi::fontbuilder {

constexpr std::size_t Hzk16RecordBytes = 32;
constexpr std::size_t Asc16RecordBytes = 16;
constexpr std::size_t Hzk16FileBytes = GbCodeCount * Hzk16RecordBytes;  // 282,752
constexpr std::size_t Asc16FileBytes = 256 * Asc16RecordBytes;          // 4,096

using Hzk16Record = std::array<std::uint8_t, Hzk16RecordBytes>;
using Asc16Record = std::array<std::uint8_t, Asc16RecordBytes>;

// Offset of code h, l (both 0xA1..0xFE) in "hzk16".
constexpr std::size_t Hzk16Offset(int h, int l) {
    return static_cast<std::size_t>(GbIndex(h, l)) * Hzk16RecordBytes;
}

// Offset of code c in "asc16".
constexpr std::size_t Asc16Offset(int c) { return static_cast<std::size_t>(c) * Asc16RecordBytes; }

// A 16-wide glyph as it stands; an 8-wide glyph in the left byte of each row
// with the right byte 0.
Hzk16Record MakeHzk16Record(const UnifontGlyph& glyph);

// An 8-wide glyph as it stands; nothing for a 16-wide glyph, which does not
// fit the 8-dot cell.
std::optional<Asc16Record> MakeAsc16Record(const UnifontGlyph& glyph);

// The character whose glyph a one-byte code gets. Code page 936 gives 0x80
// the euro sign, so 0x80 shows U+20AC; every other code shows the character
// of the same number (ASCII below 0x80, Latin-1 above). Control characters
// have only wide placeholder glyphs in Unifont and so stay blank.
char32_t Asc16CodePoint(int code);

struct FontImage {
    std::vector<std::uint8_t> Bytes;
    int GlyphCount = 0;  // codes that received a glyph
};

// gbTable maps each GB2312 code (GbIndex order) to a character, 0 for none;
// a shorter table leaves the remaining codes blank.
FontImage BuildHzk16(const UnifontMap& unifont, const std::vector<char32_t>& gbTable);

FontImage BuildAsc16(const UnifontMap& unifont);

}  // namespace hmi::fontbuilder
