/*
 * Checks how glyphs parsed from unifont text become the two font images, from the offset of one
 * record up to a whole built file. The ramp glyphs give each row its own nonzero byte, so a
 * swapped row or half shows up at once. Tests of offsets, records and code mapping come first, and
 * the build tests then use those same functions to work out what the images must hold. Both build
 * tests also count the nonzero bytes, which proves that nothing landed outside the expected
 * records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/fontbuilder/fontbuilder.h"

using namespace hmi::fontbuilder;

namespace {

// A line that fails to parse marks the test as failed and yields a default glyph, so the caller
// never reads an empty optional. ASSERT_TRUE cannot be used here because it needs a function
// returning void.
UnifontGlyph Parse(const std::string& line) {
    const auto glyph = ParseUnifontLine(line);
    EXPECT_TRUE(glyph.has_value()) << line;
    return glyph.value_or(UnifontGlyph{});
}

// Rows 0..15 of an 8-wide glyph: row y holds the byte 0x10 + y.
const std::string kRamp8 = "0058:101112131415161718191A1B1C1D1E1F";
// Rows of a 16-wide glyph: row y holds left 0x20 + y, right 0x40 + y.
const std::string kRamp16 =
    "4E00:2040214122422343244425452646274728482949"
    "2A4A2B4B2C4C2D4D2E4E2F4F";

TEST(FontLayout, Offsets) {
    struct Case {
        int h, l;
        std::size_t offset;
    };
    // A record takes 32 bytes, and codes run through 94 cells per row from A1A1. D6D0 is row 53,
    // cell 47, so (53 * 94 + 47) * 32 = 160928.
    const Case cases[] = {
        {0xA1, 0xA1, 0}, {0xA1, 0xA2, 32}, {0xA2, 0xA1, 94 * 32},
        {0xD6, 0xD0, 160928}, {0xFE, 0xFE, Hzk16FileBytes - 32},
    };
    for (const Case& c : cases) EXPECT_EQ(Hzk16Offset(c.h, c.l), c.offset) << std::hex << c.h << c.l;
    EXPECT_EQ(Hzk16FileBytes, 282752u);
    EXPECT_EQ(Asc16FileBytes, 4096u);
    // 16 bytes per code: 0x41 is 65, and 65 * 16 = 1040.
    EXPECT_EQ(Asc16Offset(0x41), 1040u);
    EXPECT_EQ(Asc16Offset(0x80), 2048u);
}

TEST(FontLayout, Hzk16RecordRows) {
    const Hzk16Record narrow = MakeHzk16Record(Parse(kRamp8));
    const Hzk16Record wide = MakeHzk16Record(Parse(kRamp16));
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(narrow[2 * y], 0x10 + y) << y;  // narrow glyph in the left byte
        EXPECT_EQ(narrow[2 * y + 1], 0) << y;
        EXPECT_EQ(wide[2 * y], 0x20 + y) << y;
        EXPECT_EQ(wide[2 * y + 1], 0x40 + y) << y;
    }
}

TEST(FontLayout, Asc16RecordTakesOnlyNarrowGlyphs) {
    const auto narrow = MakeAsc16Record(Parse(kRamp8));
    ASSERT_TRUE(narrow.has_value());
    for (int y = 0; y < 16; ++y) EXPECT_EQ((*narrow)[y], 0x10 + y) << y;
    EXPECT_FALSE(MakeAsc16Record(Parse(kRamp16)).has_value());
}

TEST(FontLayout, Asc16CodePoints) {
    // Codes map to the same code point except 0x80, which stands for the euro sign U+20AC.
    const std::pair<int, char32_t> cases[] = {
        {0x00, 0x00}, {0x41, 0x41}, {0x7F, 0x7F}, {0x80, 0x20AC}, {0x81, 0x81},
        {0xE9, 0xE9}, {0xFF, 0xFF},
    };
    for (const auto& [code, cp] : cases) EXPECT_EQ(Asc16CodePoint(code), cp) << code;
}

TEST(BuildHzk16, PlacesGlyphsByTableAndLeavesTheRestBlank) {
    UnifontMap unifont;
    unifont.emplace(0x58, Parse(kRamp8));
    unifont.emplace(0x4E00, Parse(kRamp16));

    std::vector<char32_t> table(GbCodeCount, 0);
    table[GbIndex(0xA1, 0xA1)] = 0x4E00;
    table[GbIndex(0xFE, 0xFE)] = 0x58;
    table[GbIndex(0xB0, 0xA1)] = 0x554A;  // a character the font lacks

    const FontImage image = BuildHzk16(unifont, table);
    ASSERT_EQ(image.Bytes.size(), Hzk16FileBytes);
    EXPECT_EQ(image.GlyphCount, 2);
    const Hzk16Record wide = MakeHzk16Record(unifont.at(0x4E00));
    const Hzk16Record narrow = MakeHzk16Record(unifont.at(0x58));
    EXPECT_TRUE(std::equal(wide.begin(), wide.end(), image.Bytes.begin()));
    EXPECT_TRUE(std::equal(narrow.begin(), narrow.end(),
                           image.Bytes.begin() + Hzk16Offset(0xFE, 0xFE)));
    std::size_t setBytes = 0;
    for (std::uint8_t b : image.Bytes) setBytes += b != 0;
    // The wide ramp has 32 nonzero bytes. The narrow one has 16, as its right halves are zero.
    EXPECT_EQ(setBytes, 32u + 16u);  // nothing written elsewhere

    // A short table leaves the codes it does not reach blank.
    const FontImage shortImage = BuildHzk16(unifont, std::vector<char32_t>{0, 0x4E00});
    EXPECT_EQ(shortImage.Bytes.size(), Hzk16FileBytes);
    EXPECT_EQ(shortImage.GlyphCount, 1);
    // Table index 1 is code A1A2, whose record starts at byte 32; 0x20 is the left byte of the
    // wide ramp's row 0.
    EXPECT_EQ(shortImage.Bytes[32], 0x20);
}

TEST(BuildAsc16, NarrowGlyphsByCodeWithTheEuroAt0x80) {
    UnifontMap unifont;
    unifont.emplace(0x41, Parse("0041:0000000018242442427E424242420000"));
    unifont.emplace(0x20AC, Parse("20AC:000000000C12207C207C2020120C0000"));
    // Dropping the first four characters of kRamp16 removes its code point but keeps the colon and
    // the bitmap.
    unifont.emplace(0x80, Parse("0080" + kRamp16.substr(4)));  // wide: stays blank
    unifont.emplace(0xE9, Parse("00E9:00000C3000003C42427E4040423C0000"));

    const FontImage image = BuildAsc16(unifont);
    ASSERT_EQ(image.Bytes.size(), Asc16FileBytes);
    EXPECT_EQ(image.GlyphCount, 3);
    const std::pair<int, char32_t> placed[] = {{0x41, 0x41}, {0x80, 0x20AC}, {0xE9, 0xE9}};
    std::size_t setBytes = 0;
    for (const auto& [code, cp] : placed) {
        const Asc16Record record = *MakeAsc16Record(unifont.at(cp));
        EXPECT_TRUE(std::equal(record.begin(), record.end(), image.Bytes.begin() + Asc16Offset(code)))
            << code;
        for (std::uint8_t b : record) setBytes += b != 0;
    }
    std::size_t imageSetBytes = 0;
    for (std::uint8_t b : image.Bytes) imageSetBytes += b != 0;
    // The three placed records have already been matched, so equal totals mean every other byte is
    // zero, including anything from the U+0080 glyph.
    EXPECT_EQ(imageSetBytes, setBytes);
}

}  // namespace
