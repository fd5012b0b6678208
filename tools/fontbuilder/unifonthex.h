// Reading GNU Unifont's ".hex" format: one glyph per line, "XXXX:HEX", where
// XXXX is the code point in hexadecimal and HEX is the 16-row bitmap, either
// 32 digits (8 dots wide, one byte per row) or 64 digits (16 dots wide, two
// bytes per row), most significant bit leftmost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace hmi::fontbuilder {

constexpr int GlyphRows = 16;

struct UnifontGlyph {
    char32_t CodePoint = 0;
    int Width = 0;  // 8 or 16 dots
    // Row bytes from the top, as they stand in the line: for an 8-wide glyph
    // Bytes[y] is row y (bytes 16..31 stay 0); for a 16-wide glyph row y is
    // Bytes[2y] (dots 0..7) then Bytes[2y + 1] (dots 8..15).
    std::array<std::uint8_t, 32> Bytes{};
};

// Parses one line. Trailing white space (including a CR of a DOS line end) is
// ignored. Returns nothing for anything else than 4 to 6 hex digits of a code
// point up to U+10FFFF, a colon and exactly 32 or 64 hex digits.
std::optional<UnifontGlyph> ParseUnifontLine(std::string_view line);

using UnifontMap = std::unordered_map<char32_t, UnifontGlyph>;

struct UnifontReadResult {
    UnifontMap Glyphs;
    std::size_t SkippedLines = 0;  // malformed lines and repeated code points
};

// Reads every line of the stream. Empty lines and lines starting with '#'
// are passed over silently; a code point that appears again keeps its first
// glyph.
UnifontReadResult ReadUnifont(std::istream& in);

}  // namespace hmi::fontbuilder
