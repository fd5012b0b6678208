/*
 * Lays Unifont glyphs out as two fixed-size font images. Each builder starts from a zeroed image,
 * looks up the character of each code and copies its record to the code's own offset, so a skipped
 * code moves no other record.
 */
#include "tools/fontbuilder/fontbuilder.h"

#include <algorithm>

namespace hmi::fontbuilder {

Hzk16Record MakeHzk16Record(const UnifontGlyph& glyph) {
    Hzk16Record record{};
    if (glyph.Width == 16) {
        std::copy_n(glyph.Bytes.begin(), record.size(), record.begin());
    } else if (glyph.Width == 8) {
        // Row 3 goes to byte 6; byte 7, its right half, keeps the 0 from the initialiser.
        for (int y = 0; y < GlyphRows; ++y) record[2 * y] = glyph.Bytes[y];
    }
    return record;
}

std::optional<Asc16Record> MakeAsc16Record(const UnifontGlyph& glyph) {
    if (glyph.Width != 8) return std::nullopt;
    Asc16Record record{};
    std::copy_n(glyph.Bytes.begin(), record.size(), record.begin());
    return record;
}

char32_t Asc16CodePoint(int code) { return code == 0x80 ? U'\u20AC' : static_cast<char32_t>(code); }

FontImage BuildHzk16(const UnifontMap& unifont, const std::vector<char32_t>& gbTable) {
    FontImage image;
    image.Bytes.assign(Hzk16FileBytes, 0);
    // A table longer than the square is cut off here, which keeps the copy below inside the image.
    const std::size_t codes = std::min<std::size_t>(gbTable.size(), GbCodeCount);
    for (std::size_t i = 0; i < codes; ++i) {
        if (gbTable[i] == 0) continue;
        const auto found = unifont.find(gbTable[i]);
        if (found == unifont.end()) continue;
        const Hzk16Record record = MakeHzk16Record(found->second);
        // The table index is also the record number: code A2A1 has index 94 and starts at byte
        // 3008.
        std::copy(record.begin(), record.end(), image.Bytes.begin() + i * Hzk16RecordBytes);
        ++image.GlyphCount;
    }
    return image;
}

FontImage BuildAsc16(const UnifontMap& unifont) {
    FontImage image;
    image.Bytes.assign(Asc16FileBytes, 0);
    for (int code = 0; code < 256; ++code) {
        const auto found = unifont.find(Asc16CodePoint(code));
        if (found == unifont.end()) continue;
        const std::optional<Asc16Record> record = MakeAsc16Record(found->second);
        if (!record) continue;
        std::copy(record->begin(), record->end(), image.Bytes.begin() + Asc16Offset(code));
        ++image.GlyphCount;
    }
    return image;
}

}  // namespace hmi::fontbuilder
