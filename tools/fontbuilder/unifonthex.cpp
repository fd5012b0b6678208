/*
 * Reads Unifont's text lines into a map keyed by code point. ReadUnifont passes each line that is
 * neither empty nor a comment to ParseUnifontLine, which checks the length and digits on both
 * sides of the colon and returns a glyph or nothing. A refused line is counted and reading goes
 * on.
 */
#include "tools/fontbuilder/unifonthex.h"

#include <string>

namespace hmi::fontbuilder {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<UnifontGlyph> ParseUnifontLine(std::string_view line) {
    while (!line.empty() && IsTrailingSpace(line.back())) line.remove_suffix(1);

    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon < 4 || colon > 6) return std::nullopt;

    std::uint32_t codePoint = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        const int v = HexValue(line[i]);
        if (v < 0) return std::nullopt;
        // At most six digits get here, so the value stays within 0xFFFFFF and cannot overflow;
        // 0041 gives 65.
        codePoint = codePoint * 16 + static_cast<std::uint32_t>(v);
    }
    if (codePoint > 0x10FFFF) return std::nullopt;

    const std::string_view bitmap = line.substr(colon + 1);
    if (bitmap.size() != 32 && bitmap.size() != 64) return std::nullopt;

    UnifontGlyph glyph;
    glyph.CodePoint = codePoint;
    glyph.Width = bitmap.size() == 32 ? 8 : 16;
    for (std::size_t i = 0; i < bitmap.size() / 2; ++i) {
        const int hi = HexValue(bitmap[2 * i]);
        const int lo = HexValue(bitmap[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        glyph.Bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return glyph;
}

UnifontReadResult ReadUnifont(std::istream& in) {
    UnifontReadResult result;
    std::string line;
    while (std::getline(in, line)) {
        // getline keeps the CR of a DOS line end, so an empty line there arrives as "\r".
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        const std::optional<UnifontGlyph> glyph = ParseUnifontLine(line);
        // The parse is tested first, because *glyph may be read only when it holds a value.
        // emplace leaves an existing entry alone and reports false for it.
        if (!glyph || !result.Glyphs.emplace(glyph->CodePoint, *glyph).second)
            ++result.SkippedLines;
    }
    return result;
}

}  // namespace hmi::fontbuilder
