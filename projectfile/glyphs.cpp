/*
 * Splits a 24-byte text field into characters, turns each one's font pattern into the panel's page
 * layout and writes it as tagged lines. AddFontNeeds and WriteTextGlyphs share the splitting in
 * TextCharacters, so the fonts asked for match the glyphs written. Fonts must be loaded before
 * glyphs are looked up: a missing pattern gives a blank glyph, not an error.
 */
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

// Adding 0x60 modulo 256 takes 0xA0 off each byte, so rows and cells count from 1; 3040 is the 95
// patterns of 32 bytes this would skip. For B0 A1: (16 * 94 + 1) * 32 - 3040 = 45120. Row 0 can
// give a negative result, hence the signed type.
long long Hzk16Offset(std::uint8_t h, std::uint8_t l) {
    const long long row = (h + 0x60) % 256;
    const long long cell = (l + 0x60) % 256;
    return (row * 94 + cell) * 32 - 3040;
}

std::vector<TextCharacter> TextCharacters(const TextField& field, std::uint8_t byteAfter) {
    std::vector<TextCharacter> characters;
    for (std::size_t j = 0; j < field.size(); ++j) {
        const std::uint8_t c = field[j];
        if (c == 0) break;
        TextCharacter character;
        character.ByteIndex = static_cast<int>(j);
        character.First = c;
        if (c > 0x80) {
            character.TwoByte = true;
            character.Second = j + 1 < field.size() ? field[j + 1] : byteAfter;
        }
        // Added before its second byte is tested, so a first byte followed by 0 still counts as a
        // character.
        characters.push_back(character);
        // The second byte makes no glyph of its own; a 0 there ends the text
        // as it ends the glyph lines.
        if (character.TwoByte && ++j < field.size() && field[j] == 0) break;
    }
    return characters;
}

std::vector<TextCharacter> TextCharacters(const std::string& text) {
    return TextCharacters(MakeTextField(text), ByteAfterField(text));
}

std::optional<Glyph> FontGlyph(const FontSet& fonts, const TextCharacter& character) {
    Glyph glyph{};
    if (character.TwoByte) {
        const long long offset = Hzk16Offset(character.First, character.Second);
        if (offset < 0 || offset + 32 > static_cast<long long>(fonts.Hzk16.size())) return std::nullopt;
        const std::uint8_t* rows = fonts.Hzk16.data() + offset;
        // The dot at row 10, column 3 is bit 0x10 of rows[20] and becomes bit 2 of glyph[19].
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (rows[2 * y + x / 8] & (0x80 >> (x % 8)))
                    glyph[(y / 8) * 16 + x] |= static_cast<std::uint8_t>(1u << (y % 8));
    } else {
        const std::size_t offset = static_cast<std::size_t>(character.First) * 16;
        if (offset + 16 > fonts.Asc16.size()) return std::nullopt;
        const std::uint8_t* rows = fonts.Asc16.data() + offset;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if (rows[y] & (0x80 >> x)) glyph[(y / 8) * 16 + x] |= static_cast<std::uint8_t>(1u << (y % 8));
    }
    return glyph;
}

Glyph GlyphOf(const FontSet& fonts, const TextCharacter& character) {
    return FontGlyph(fonts, character).value_or(Glyph{});
}

Glyph OneByteGlyph(const FontSet& fonts, std::uint8_t c) {
    return GlyphOf(fonts, TextCharacter{0, false, c, 0});
}

Glyph TwoByteGlyph(const FontSet& fonts, std::uint8_t h, std::uint8_t l) {
    return GlyphOf(fonts, TextCharacter{0, true, h, l});
}

// Flags are set and never cleared, so one FontNeeds can gather the needs of several texts.
void AddFontNeeds(const TextField& field, std::uint8_t byteAfter, FontNeeds& needs) {
    for (const TextCharacter& character : TextCharacters(field, byteAfter))
        (character.TwoByte ? needs.Hzk16 : needs.Asc16) = true;
}

void WriteTextGlyphs(LineWriter& out, int position, const TextField& field,
                     std::uint8_t byteAfter, const FontSet& fonts) {
    const std::uint8_t p = static_cast<std::uint8_t>(position);
    const std::vector<TextCharacter> characters = TextCharacters(field, byteAfter);
    for (const TextCharacter& character : characters) {
        const LineHeader header = character.TwoByte
                                      ? LineHeader{0xB1, p, character.First, character.Second}
                                      : LineHeader{0xB0, p, character.First, 0xB0};
        // With 4 header bytes a line holds 12 values, so a glyph's 32 bytes take 12 + 12 + 8. This
        // closes the previous glyph's third line; without it Put would add no new header.
        out.Fill();
        for (std::uint8_t b : GlyphOf(fonts, character)) out.Put(header, b);
    }
    // A glyph from the field's last byte ends the text without filling its line.
    if (characters.empty() || characters.back().ByteIndex + 1 < static_cast<int>(field.size()))
        out.Fill();
}

}  // namespace hmi
