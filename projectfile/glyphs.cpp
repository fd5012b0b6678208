#include "projectfile/glyphs.h"

namespace hmi {

TextField MakeTextField(const std::string& text) {
    TextField field{};
    for (std::size_t k = 0; k < field.size() && k < text.size(); ++k)
        field[k] = static_cast<std::uint8_t>(text[k]);
    return field;
}

std::uint8_t ByteAfterField(const std::string& text) {
    return text.size() > 24 ? static_cast<std::uint8_t>(text[24]) : 0;
}

long long Hzk16Offset(std::uint8_t h, std::uint8_t l) {
    const long long row = (h + 0x60) % 256;
    const long long cell = (l + 0x60) % 256;
    return (row * 94 + cell) * 32 - 3040;
}

Glyph OneByteGlyph(const FontSet& fonts, std::uint8_t c) {
    Glyph glyph{};
    const std::size_t offset = static_cast<std::size_t>(c) * 16;
    if (offset + 16 > fonts.Asc16.size()) return glyph;
    const std::uint8_t* rows = fonts.Asc16.data() + offset;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (rows[y] & (0x80 >> x)) glyph[(y / 8) * 16 + x] |= static_cast<std::uint8_t>(1u << (y % 8));
    return glyph;
}

Glyph TwoByteGlyph(const FontSet& fonts, std::uint8_t h, std::uint8_t l) {
    Glyph glyph{};
    const long long offset = Hzk16Offset(h, l);
    if (offset < 0 || offset + 32 > static_cast<long long>(fonts.Hzk16.size())) return glyph;
    const std::uint8_t* rows = fonts.Hzk16.data() + offset;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (rows[2 * y + x / 8] & (0x80 >> (x % 8)))
                glyph[(y / 8) * 16 + x] |= static_cast<std::uint8_t>(1u << (y % 8));
    return glyph;
}

void AddFontNeeds(const TextField& field, std::uint8_t byteAfter, FontNeeds& needs) {
    (void)byteAfter;  // a second byte never needs a font of its own
    bool secondPending = false;
    for (std::uint8_t c : field) {
        if (c == 0) return;
        if (secondPending) {
            secondPending = false;
        } else if (c <= 0x80) {
            needs.Asc16 = true;
        } else {
            secondPending = true;
            needs.Hzk16 = true;
        }
    }
}

void WriteTextGlyphs(LineWriter& out, int position, const TextField& field,
                     std::uint8_t byteAfter, const FontSet& fonts) {
    const std::uint8_t p = static_cast<std::uint8_t>(position);
    bool secondPending = false;
    for (std::size_t j = 0; j < field.size(); ++j) {
        out.Fill();
        const std::uint8_t c = field[j];
        if (c == 0) return;
        if (secondPending) {
            secondPending = false;
            continue;
        }
        Glyph glyph;
        LineHeader header{0xB0, p, c, 0xB0};
        if (c <= 0x80) {
            glyph = OneByteGlyph(fonts, c);
        } else {
            const std::uint8_t l = j + 1 < field.size() ? field[j + 1] : byteAfter;
            secondPending = true;
            glyph = TwoByteGlyph(fonts, c, l);
            header = LineHeader{0xB1, p, c, l};
        }
        for (std::uint8_t b : glyph) out.Put(header, b);
    }
}

}  // namespace hmi
