// Glyph lines behind text records, from synthetic font files.
#include <gtest/gtest.h>

#include "projectfile/glyphs.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

FontSet Fonts(const FontPatch& asc16, const FontPatch& hzk16) { return SyntheticFonts(asc16, hzk16); }

// The result is the raw output of the text walk with no record line before it. `after` stands for
// the byte that follows the text field in a record, which matters only when a lead byte sits in
// the last position.
Bytes GlyphLines(const std::string& text, std::uint8_t after, const FontSet& fonts, int p = 3) {
    LineWriter out;
    WriteTextGlyphs(out, p, MakeTextField(text), after, fonts);
    return out.Take();
}

// The three lines of one glyph under a header.
Bytes GlyphOf(const Bytes& header, const Glyph& g) {
    // The 32 glyph bytes are cut into 12, 12 and 8, each behind the 4-byte header, so the lines
    // hold 16, 16 and 12 bytes. The last one is 4 short; a test that expects the walk to fill it
    // appends four 0xC0 itself.
    return Concat({header, Bytes(g.begin(), g.begin() + 12), header, Bytes(g.begin() + 12, g.begin() + 24),
                   header, Bytes(g.begin() + 24, g.end())});
}

// The other 31 bytes stay zero, so comparing whole glyphs also catches a stray dot, not just a
// missing one.
Glyph GlyphWith(std::size_t index, std::uint8_t value) {
    Glyph g{};
    g[index] = value;
    return g;
}

}  // namespace

TEST(Glyphs, Hzk16OffsetOfGb2312Characters) {
    EXPECT_EQ(Hzk16Offset(0xA1, 0xA1), 0);
    // Rows and cells count from 0xA1, with 94 cells to a row and 32 bytes to a glyph: (53 * 94 +
    // 47) * 32 = 160,928.
    EXPECT_EQ(Hzk16Offset(0xD6, 0xD0), 160928);
    EXPECT_EQ(Hzk16Offset(0xFE, 0xFE), (93 * 94 + 93) * 32);
    // (-1 * 94 - 1) * 32 = -3,040, so the offset has to be signed. As an unsigned number it would
    // look like a place far behind the font.
    EXPECT_LT(Hzk16Offset(0xA0, 0xA0), 0);  // outside GB2312: before the font
}

// The fonts store rows from the top with the leftmost dot in the high bit; a glyph stores columns
// with the topmost dot in the low bit. Bytes 0 to 15 hold rows 0 to 7 and bytes 16 to 31 hold rows
// 8 to 15. Row 9, column 3 thus goes to byte 16 + 3 = 19, bit 9 - 8 = 1, value 0x02.
TEST(Glyphs, SingleDotsLandInColumnBytes) {
    // (font, offset in the font, dot byte) -> (glyph byte, value)
    struct Case { bool twoByte; std::size_t fontOffset; std::uint8_t fontByte; std::size_t glyphIndex; std::uint8_t value; };
    // asc16 has 16 bytes per character, one for each row. hzk16 has two bytes per row, hence the 2
    // * row + half offsets in the cases.
    const std::size_t a = 0x41 * 16, zhong = 160928;
    const Case cases[] = {
        {false, a + 0, 0x80, 0, 0x01},    // row 0, column 0: top-left
        {false, a + 15, 0x01, 23, 0x80},  // row 15, column 7
        {false, a + 7, 0x10, 3, 0x80},    // row 7, column 3
        {false, a + 8, 0x40, 17, 0x01},   // row 8, column 1
        {true, zhong + 0, 0x80, 0, 0x01},          // row 0, column 0
        {true, zhong + 2 * 9 + 0, 0x10, 19, 0x02}, // row 9, column 3
        {true, zhong + 2 * 0 + 1, 0x01, 15, 0x01}, // row 0, column 15
        {true, zhong + 2 * 15 + 1, 0x80, 24, 0x80},// row 15, column 8
    };
    for (const Case& c : cases) {
        const FontSet fonts = c.twoByte ? Fonts({}, {{c.fontOffset, c.fontByte}})
                                        : Fonts({{c.fontOffset, c.fontByte}}, {});
        const Glyph g = c.twoByte ? TwoByteGlyph(fonts, 0xD6, 0xD0) : OneByteGlyph(fonts, 0x41);
        EXPECT_EQ(g, GlyphWith(c.glyphIndex, c.value)) << c.fontOffset;
    }
}

TEST(Glyphs, OneByteGlyphLeavesRightHalfBlank) {
    FontPatch full;
    // All 16 rows of the 8-dot character are lit, which must fill glyph bytes 0 to 7 and 16 to 23
    // and leave the other sixteen zero.
    for (std::size_t k = 0; k < 16; ++k) full.push_back({0x41 * 16 + k, 0xFF});
    const Glyph g = OneByteGlyph(Fonts(full, {}), 0x41);
    for (std::size_t x = 0; x < 16; ++x) {
        EXPECT_EQ(g[x], x < 8 ? 0xFF : 0x00) << x;
        EXPECT_EQ(g[16 + x], x < 8 ? 0xFF : 0x00) << x;
    }
}

TEST(Glyphs, TextWalkMakesOneGlyphPerCharacter) {
    const FontSet fonts = Fonts({{0x41 * 16, 0x80}, {0x80 * 16, 0x40}}, {{160928, 0x80}});
    // A one-byte character puts 0xB0 on both sides of its header; a two-byte one starts with 0xB1
    // and ends with its second byte.
    const Bytes aHeader{0xB0, 3, 0x41, 0xB0}, zhongHeader{0xB1, 3, 0xD6, 0xD0};
    const Glyph aGlyph = GlyphWith(0, 0x01), zhongGlyph = GlyphWith(0, 0x01);
    // "A中": A, then 中 whose second byte makes no glyph; the walk fills the
    // line at the terminating 0.
    EXPECT_EQ(GlyphLines("A\xD6\xD0", 0, fonts),
              Concat({GlyphOf(aHeader, aGlyph), Repeat(0xC0, 4), GlyphOf(zhongHeader, zhongGlyph),
                      Repeat(0xC0, 4)}));
    // 0x80 is a one-byte character from asc16 offset 2,048.
    EXPECT_EQ(GlyphLines("\x80", 0, fonts),
              Concat({GlyphOf({0xB0, 3, 0x80, 0xB0}, GlyphWith(1, 0x01)), Repeat(0xC0, 4)}));
    // With no glyph there is no open line, so the terminating 0 adds no fill either.
    EXPECT_TRUE(GlyphLines("", 0, fonts).empty());
}

TEST(Glyphs, LeadByteInTheLastPositionTakesTheByteAfterTheField) {
    const FontSet fonts = Fonts({}, {{160928 + 31, 0x01}});
    // 23 spaces put the lead byte at position 24, the end of the field, so its second byte can
    // only come from `after`.
    const std::string text = std::string(23, ' ') + "\xD6";
    const Glyph zhong = GlyphWith(31, 0x80);  // row 15, column 15
    for (std::uint8_t after : {std::uint8_t{0xD0}, std::uint8_t{0}}) {
        const Bytes lines = GlyphLines(text, after, fonts);
        ASSERT_EQ(lines.size(), 24u * 48 - 4);  // 24 glyphs; the last line is left open
        // The final glyph without fill is 16 + 16 + 12 = 44 bytes.
        const Bytes last(lines.end() - 44, lines.end());
        const Bytes header{0xB1, 3, 0xD6, after};
        const Glyph expected = after == 0xD0 ? zhong : Glyph{};
        const Bytes whole = GlyphOf(header, expected);
        EXPECT_EQ(last, Bytes(whole.begin(), whole.end())) << int(after);
    }
}

// A full field has no terminating 0, and it is that 0 which fills the last line. The output ends 4
// bytes early, at 24 * 48 - 4 = 1,148.
TEST(Glyphs, TwentyFourOneByteCharactersStopWithoutFill) {
    const FontSet fonts = Fonts({}, {});
    const Bytes lines = GlyphLines(std::string(24, 'x'), 0, fonts);
    EXPECT_EQ(lines.size(), 24u * 48 - 4);
    EXPECT_EQ(Bytes(lines.end() - 12, lines.end()), Concat({{0xB0, 3, 'x', 0xB0}, Repeat(0, 8)}));
}

TEST(Glyphs, CharactersOutsideTheFontGetBlankGlyphs) {
    // A short hzk16 and a character before its start: blank, same size.
    FontSet fonts;
    // 0xFF everywhere makes a partial read visible: a glyph built from the 15 bytes that do exist
    // would not be blank.
    fonts.Asc16.assign(0x41 * 16 + 15, 0xFF);  // one byte short of "A"
    fonts.Hzk16.assign(160928 + 31, 0xFF);     // one byte short of 中
    EXPECT_EQ(OneByteGlyph(fonts, 0x41), Glyph{});
    EXPECT_EQ(TwoByteGlyph(fonts, 0xD6, 0xD0), Glyph{});
    EXPECT_EQ(TwoByteGlyph(fonts, 0x81, 0x40), Glyph{});  // GBK, beyond GB2312
    EXPECT_EQ(TwoByteGlyph(fonts, 0xA0, 0xA0), Glyph{});  // negative offset
    // The first character lies inside the shortened font, so it must still be drawn.
    EXPECT_NE(TwoByteGlyph(fonts, 0xA1, 0xA1), Glyph{});
    // The walk keeps a character without a font entry: one blank glyph of 44 bytes plus 4 of fill.
    EXPECT_EQ(GlyphLines("\x81\x40", 0, fonts).size(), 48u);
}

TEST(Glyphs, StaticTextRecordOfAZhong) {
    const FontSet fonts = SyntheticFonts({{0x41 * 16, 0x80}}, {{160928 + 2 * 9, 0x10}});
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 1, KindText).Text = "A\xD6\xD0";
    const Bytes file = WriteProjectBytes(*project, fonts);
    const long line = FindLine(file, {0xA1});
    // FindLine gives -1 when nothing matches, and the iterators below would then start before the
    // file.
    ASSERT_GE(line, 0);
    const Bytes expected = Concat({
        {0xA1, 1, 1, 0x41, 0xD6, 0xD0}, Repeat(0, 9), {0x30},
        {0xA1, 1, 1}, Repeat(0, 13),
        GlyphOf({0xB0, 1, 0x41, 0xB0}, GlyphWith(0, 0x01)), Repeat(0xC0, 4),
        GlyphOf({0xB1, 1, 0xD6, 0xD0}, GlyphWith(19, 0x02)), Repeat(0xC0, 4),
        FilledLine({0xA1, 1}),
    });
    EXPECT_EQ(Bytes(file.begin() + line * 16, file.begin() + line * 16 + static_cast<long>(expected.size())), expected);
}

TEST(Glyphs, EmptyStaticTextHasRecordAndNoGlyph) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 4, KindText).Text = "";
    // An empty FontSet is enough here, as no character asks for a glyph.
    const Bytes file = WriteProjectBytes(*project, FontSet{});
    const long line = FindLine(file, {0xA1});
    EXPECT_EQ(LineAt(file, line), Concat({{0xA1, 1, 4}, Repeat(0, 12), {0x30}}));
    EXPECT_EQ(LineAt(file, line + 1), Concat({{0xA1, 1, 4}, Repeat(0, 13)}));
    EXPECT_EQ(LineAt(file, line + 2), FilledLine({0xA1, 1}));
    EXPECT_EQ(FindLine(file, {0xB0}), -1);
    EXPECT_EQ(FindLine(file, {0xB1}), -1);
}

// Each non-empty value gets two text lines, a filled line and then its glyphs, three lines each.
// The third header byte is the value's index, so the record jumps from 0 to 5 and the empty values
// between leave no trace.
TEST(Glyphs, DynamicTextWritesOnlyNonEmptyValues) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& dyn = Place(*project, 1, 2, KindDynamicText);
    dyn.ValueTexts[0] = "ab";
    dyn.ValueTexts[5] = "\xD6\xD0";
    const Bytes file = WriteProjectBytes(*project, SyntheticFonts());
    const long line = FindLine(file, {0xA2});
    ASSERT_GE(line, 0);
    const std::size_t at = static_cast<std::size_t>(line);
    EXPECT_EQ(LineAt(file, at), Concat({{0xA2, 1, 0, 2, 'a', 'b'}, Repeat(0, 10)}));
    EXPECT_EQ(LineAt(file, at + 1), Concat({{0xA2, 1, 0, 2}, Repeat(0, 12)}));
    EXPECT_EQ(LineAt(file, at + 2), FilledLine({0xA2, 1, 0, 2, 0}));
    EXPECT_EQ(LineAt(file, at + 3)[0], 0xB0);   // a
    EXPECT_EQ(LineAt(file, at + 6)[0], 0xB0);   // b
    EXPECT_EQ(LineAt(file, at + 9), Concat({{0xA2, 1, 5, 2, 0xD6, 0xD0}, Repeat(0, 10)}));
    EXPECT_EQ(LineAt(file, at + 12), Concat({{0xB1, 1, 0xD6, 0xD0}, Repeat(0, 12)}));
    EXPECT_EQ(LineAt(file, at + 15), FilledLine({0xA2, 1}));
    EXPECT_EQ(LineAt(file, at + 16)[0], 0xA3);
}
