#include "lcd/textcharacters.h"

#include <algorithm>

namespace hmi {

std::vector<TextCharacter> TextCharacters(const std::string& text) {
    const TextField field = MakeTextField(text);
    const std::uint8_t byteAfter = ByteAfterField(text);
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
        characters.push_back(character);
        // The second byte makes no glyph of its own; a 0 there ends the text
        // as it ends the glyph lines.
        if (character.TwoByte && ++j < field.size() && field[j] == 0) break;
    }
    return characters;
}

Glyph GlyphOf(const FontSet& fonts, const TextCharacter& character) {
    return character.TwoByte ? TwoByteGlyph(fonts, character.First, character.Second)
                             : OneByteGlyph(fonts, character.First);
}

bool FontLoadedFor(const FontSet& fonts, const TextCharacter& character) {
    return character.TwoByte ? !fonts.Hzk16.empty() : !fonts.Asc16.empty();
}

bool HasGlyph(const FontSet& fonts, const TextCharacter& character) {
    if (character.TwoByte) {
        const long long offset = Hzk16Offset(character.First, character.Second);
        if (offset < 0 || offset + 32 > static_cast<long long>(fonts.Hzk16.size())) return false;
        if (character.First == 0xA1 && character.Second == 0xA1) return true;
    } else {
        if ((character.First + 1) * 16 > static_cast<int>(fonts.Asc16.size())) return false;
        if (character.First == 0x20) return true;
    }
    const Glyph glyph = GlyphOf(fonts, character);
    return std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t b) { return b != 0; });
}

}  // namespace hmi
