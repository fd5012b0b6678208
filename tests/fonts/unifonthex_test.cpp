/*
 * Checks the reading of unifont text, first a line at a time and then as a stream. The line tests
 * pin down what counts as a glyph: a code point in hex, a colon and a bitmap of exactly 32 or 64
 * digits, with whitespace allowed only at the end. The stream test builds on this and shows which
 * lines are kept, which are counted as skipped and which are passed over silently.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/fontbuilder/unifonthex.h"

using namespace hmi::fontbuilder;

namespace {

// 32 digits make 16 rows of one byte: byte 4 is 0x18 and byte 9 is 0x7E, the values checked below.
const std::string kA8 = "0041:0000000018242442427E424242420000";
// 64 digits make 16 rows of two bytes, left half first.
const std::string kZhong16 =
    "4E2D:01000100010001003FF8210821082108210821083FF821080100010001000100";

TEST(ParseUnifontLine, ReadsEightAndSixteenWideGlyphs) {
    struct Case {
        std::string line;
        char32_t codePoint;
        int width;
        std::vector<std::uint8_t> firstBytes;  // leading bytes of the bitmap
        std::size_t checkIndex;                // one more bitmap byte, by index
        std::uint8_t checkValue;
    };
    // Besides the two widths, the cases cover lower and mixed case digits, trailing whitespace, a
    // six-digit code point and the highest one, 10FFFF.
    const Case cases[] = {
        {kA8, 0x41, 8, {0x00, 0x00, 0x00, 0x00, 0x18, 0x24}, 15, 0x00},
        {kZhong16, 0x4E2D, 16, {0x01, 0x00, 0x01, 0x00}, 31, 0x00},
        {"4e2d:01000100010001003ff8210821082108210821083ff82108010001000100ABcd", 0x4E2D, 16,
         {0x01, 0x00}, 31, 0xCD},
        {kA8 + "\r", 0x41, 8, {0x00}, 9, 0x7E},
        {kA8 + " \t\n", 0x41, 8, {0x00}, 9, 0x7E},
        {"01F600:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 0x1F600, 8, {0xFF, 0xFF}, 15, 0xFF},
        {"10FFFF:8000000000000000000000000000000000000000000000000000000000000001", 0x10FFFF,
         16, {0x80, 0x00}, 31, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto glyph = ParseUnifontLine(c.line);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_EQ(glyph->CodePoint, c.codePoint);
        EXPECT_EQ(glyph->Width, c.width);
        for (std::size_t i = 0; i < c.firstBytes.size(); ++i) EXPECT_EQ(glyph->Bytes[i], c.firstBytes[i]) << i;
        EXPECT_EQ(glyph->Bytes[c.checkIndex], c.checkValue);
        if (c.width == 8) {
            // Bytes has room for 32 bytes at either width, and a narrow glyph must leave the
            // second half zero.
            for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(glyph->Bytes[i], 0) << i;
        }
    }
}

TEST(ParseUnifontLine, RejectsMalformedLines) {
    // Both strings are valid bitmaps, so a line built from them fails only for the flaw it adds.
    // Lines with a bad digit or a space keep 32 characters after the colon, so a length check
    // alone would not reject them.
    const std::string hex32(32, '0');
    const std::string hex64(64, '0');
    const std::string lines[] = {
        "",
        ":",
        "0041",
        "0041:",
        "0041" + hex32,                     // no colon
        "041:" + hex32,                     // code point too short
        "0000041:" + hex32,                 // code point too long
        "110000:" + hex32,                  // beyond Unicode
        "00G1:" + hex32,                    // not hex
        "-041:" + hex32,
        "0041:" + hex32.substr(1),          // 31 digits
        "0041:" + hex32 + "0",              // 33 digits
        "0041:" + std::string(48, '0'),     // neither width
        "0041:" + hex64 + "00",             // 66 digits
        "0041:" + std::string(4096, 'F'),   // very long
        "0041:" + hex32.substr(2) + "0G",   // bad digit at the end
        "0041:" + hex32.substr(2) + " 0",   // space inside the bitmap
        "0041: " + hex32.substr(1),
        " 0041:" + hex32,
        "0041:" + hex32 + ":" + hex32,
    };
    for (const std::string& line : lines) {
        EXPECT_FALSE(ParseUnifontLine(line).has_value()) << '"' << line << '"';
    }
}

TEST(ReadUnifont, KeepsGoodLinesAndCountsTheRest) {
    // Seven lines in all: two glyphs are kept, three lines are skipped, and the comment and the
    // blank line count as neither. The last line has no newline and must still be counted.
    std::istringstream in("# comment\n" + kA8 + "\r\n\ngarbage\n" + kZhong16 +
                          "\n0041:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n0042:00");
    const UnifontReadResult result = ReadUnifont(in);
    ASSERT_EQ(result.Glyphs.size(), 2u);
    EXPECT_EQ(result.SkippedLines, 3u);  // "garbage", repeated 0041, short 0042
    // The repeated line would have put 0xFF here.
    EXPECT_EQ(result.Glyphs.at(0x41).Bytes[4], 0x18);  // the first 0041 line wins
    EXPECT_EQ(result.Glyphs.at(0x4E2D).Width, 16);
}

}  // namespace
