// Element and screen dots: texts through the writer's glyph lookup, the
// stock pictures' sizes, missing glyphs, covering and cutting at the edges.
#include <gtest/gtest.h>

#include "lcd/elementdots.h"
#include "lcd/textcharacters.h"
#include "projectfile/glyphs.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Synthetic fonts: "A" (0x41) a full left column, 中 (D6 D0) a full top row,
// "1" (0x31) a single dot at (7, 15); everything else blank.
FontSet TestFonts() {
    FontPatch asc;
    for (int y = 0; y < 16; ++y) asc.push_back({0x41 * 16 + static_cast<std::size_t>(y), 0x80});
    asc.push_back({0x31 * 16 + 15, 0x01});
    const std::size_t zhong = 160928;
    const FontPatch hzk = {{zhong, 0xFF}, {zhong + 1, 0xFF}};
    return hmi::test::SyntheticFonts(asc, hzk);
}

// The characters the glyph lines of a text name, from the writer itself.
std::vector<std::pair<std::uint8_t, std::uint8_t>> WrittenCharacters(const std::string& text) {
    LineWriter out;
    WriteTextGlyphs(out, 1, MakeTextField(text), ByteAfterField(text), FontSet{});
    const Bytes lines = out.Take();
    std::vector<std::pair<std::uint8_t, std::uint8_t>> named;
    for (std::size_t at = 0; at + 16 <= lines.size(); at += 48) {
        const bool twoByte = lines[at] == 0xB1;
        named.push_back({lines[at + 2], twoByte ? lines[at + 3] : 0});
    }
    return named;
}

std::string Row(const DotPicture& picture, int y) {
    std::string row;
    for (int x = 0; x < picture.Width(); ++x) row += picture.At(x, y) ? '#' : '.';
    return row;
}

}  // namespace

TEST(TextCharacters, WalkTheTextAsTheGlyphLinesDo) {
    const std::string texts[] = {
        "A\xD6\xD0z",                                 // A 中 z
        "\x80\x81",                                   // 0x80 is one byte; a lone lead byte takes 0
        std::string("ab\xD6\0cd", 6),                 // a 0 as second byte ends the text
        "12345678901234567890123\xD6\xD0",            // 24th byte a lead: the 25th is its second
        "",
    };
    for (const std::string& text : texts) {
        std::vector<std::pair<std::uint8_t, std::uint8_t>> walked;
        for (const TextCharacter& c : TextCharacters(text)) walked.push_back({c.First, c.TwoByte ? c.Second : 0});
        EXPECT_EQ(walked, WrittenCharacters(text)) << text;
    }
}

TEST(ElementDots, TextsComeFromTheGlyphsAndMissingOnesAreBoxes) {
    const FontSet fonts = TestFonts();
    Element text;
    text.Kind = KindText;
    text.Text = "A\xD6\xD0?";  // "?" is blank in these fonts: a box
    const DotPicture dots = ElementDots(text, fonts);
    ASSERT_EQ(dots.Width(), 32);
    ASSERT_EQ(dots.Height(), 16);
    EXPECT_EQ(Row(dots, 0), "#.......################........");
    EXPECT_EQ(Row(dots, 1), "#.......................#######.");
    EXPECT_EQ(Row(dots, 5), "#.......................#.....#.");
    EXPECT_EQ(Row(dots, 14), "#.......................#######.");
    EXPECT_EQ(Row(dots, 15), "#...............................");
    EXPECT_TRUE(HasGlyph(fonts, TextCharacters(" ")[0]));                        // a space is blank by nature
    EXPECT_FALSE(HasGlyph(fonts, TextCharacters("\x81\x40")[0]));                // outside GB2312
    EXPECT_FALSE(HasGlyph(FontSet{}, TextCharacters("A")[0]));                   // no font loaded
}

TEST(ElementDots, SizesFollowTheVisuals) {
    struct Case { ElementKind kind; int digits, decimals, sign, width, height; std::string text; int w, h; };
    const Case cases[] = {
        {KindText, 0, 0, 0, 0, 0, "\xCE\xC4\xD7\xD6\xB4\xAE", 48, 16},
        {KindText, 0, 0, 0, 0, 0, "", 0, 16},
        {KindText, 0, 0, 0, 0, 0, std::string(30, 'x'), 240, 16},  // longer than the file keeps
        {KindDynamicText, 0, 0, 0, 0, 0, "ab", 16, 16},
        {KindRegister, 5, 2, 1, 0, 0, "", 56, 16},                  // - 1 2 3 . 4 5
        {KindRegister, 12, 0, 0, 0, 0, "", 80, 16},                 // digits above 10 show 10
        {KindLamp, 0, 0, 0, 5, 5, "", 16, 16},
        {KindFunctionKey, 0, 0, 0, 0, 0, "", 16, 16},
        {KindBarGraph, 0, 0, 0, 2, 6, "", 16, 48},
        {KindBarGraph, 0, 0, 0, 3, 0, "", 24, 0},
    };
    for (const Case& c : cases) {
        Element el;
        el.Kind = c.kind;
        el.Digits = c.digits;
        el.Decimals = c.decimals;
        el.Signed = c.sign;
        el.Width = c.width;
        el.Height = c.height;
        el.Text = c.text;
        el.ValueTexts[0] = c.text;
        const DotSize size = ElementDotSize(el);
        EXPECT_EQ(size.Width, c.w) << c.kind;
        EXPECT_EQ(size.Height, c.h) << c.kind;
        const DotPicture dots = ElementDots(el, FontSet{});
        EXPECT_EQ(dots.Width(), c.w);
        EXPECT_EQ(dots.Height(), c.h);
    }
    EXPECT_EQ(ElementDots(Element{}, FontSet{}).Width(), 0);
}

TEST(ElementDots, StockPicturesDifferByMeaning) {
    EXPECT_GT(LampDots(true).LitCount(), LampDots(false).LitCount() * 2);  // a disc against a ring
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            const DotPicture pa = FunctionKeyDots(a), pb = FunctionKeyDots(b);
            bool differ = false;
            for (int y = 0; y < 16 && !differ; ++y)
                for (int x = 0; x < 16 && !differ; ++x) differ = pa.At(x, y) != pb.At(x, y);
            EXPECT_TRUE(differ) << a << " " << b;
        }
    const DotPicture bar = BarGraphDots(2, 6);
    EXPECT_TRUE(bar.At(15, 47));   // the lower third is full
    EXPECT_FALSE(bar.At(8, 10));   // the rest is empty inside the outline
}

TEST(ScreenDots, HigherElementsCoverAndTheEdgesCut) {
    const FontSet fonts = TestFonts();
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& bar = Place(*project, 1, 1, KindBarGraph);
    bar.PosX = 0; bar.PosY = 0; bar.Width = 4; bar.Height = 2;
    Element& text = Place(*project, 1, 2, KindText);
    text.PosX = 1; text.PosY = 0; text.Text = "  ";  // blank, but covers the bar beneath it
    Element& edge = Place(*project, 1, 3, KindText);
    edge.PosX = 22; edge.PosY = 6; edge.Text = "AAAA";  // runs past column 191
    Element& low = Place(*project, 1, 4, KindBarGraph);
    low.PosX = 10; low.PosY = 6; low.Width = 1; low.Height = 8;  // runs past row 63

    const DotPicture lcd = ScreenDots(project->screen(1), fonts);
    ASSERT_EQ(lcd.Width(), 192);
    ASSERT_EQ(lcd.Height(), 64);
    for (int x = 8; x < 24; ++x) EXPECT_FALSE(lcd.At(x, 15)) << x;  // the text covers the bar's fill
    EXPECT_TRUE(lcd.At(31, 15));                                    // the bar shows past the text
    for (int y = 48; y < 64; ++y) {
        EXPECT_TRUE(lcd.At(176, y));  // first "A" at cell 22
        EXPECT_TRUE(lcd.At(184, y));  // second "A", the last that fits
    }
    EXPECT_TRUE(lcd.At(80, 48));  // the bar's top row shows, the rest is cut
}
