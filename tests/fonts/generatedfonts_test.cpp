// Checks the font files the build wrote against unifont.hex, read here with a
// plain line search rather than the builder's parser.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened fails the test but still returns an empty vector. Slice and the
// size checks cope with that, so no test reads past the end.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bitmap bytes of the line "XXXX:..." for the code point, as two-digit
// hex pairs; empty when unifont.hex has no such line.
std::vector<std::uint8_t> UnifontBytes(const std::string& code) {
    // The search is a case-sensitive match at the start of the line, so the code must be spelled
    // as in unifont.hex, such as "4E2D". The first matching line wins.
    std::ifstream in(HMI_UNIFONT_HEX);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(code + ":", 0) != 0) continue;
        std::vector<std::uint8_t> bytes;
        // The bound i + 1 < line.size() takes whole pairs only, so a single trailing carriage
        // return is ignored.
        for (std::size_t i = code.size() + 1; i + 1 < line.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
        return bytes;
    }
    return {};
}

// hzk16 keeps an 8-wide glyph in the left byte of each row.
std::vector<std::uint8_t> AsHzk16(const std::vector<std::uint8_t>& unifont) {
    // Wide glyphs already have the layout of the file. For a narrow one, byte 3 moves to byte 6
    // and byte 7 stays zero. Empty input gives 32 zero bytes, which the blankInUnifont check
    // catches for glyphs that should have ink.
    if (unifont.size() == 32) return unifont;
    std::vector<std::uint8_t> record(32, 0);
    for (std::size_t y = 0; y < unifont.size() && y < 16; ++y) record[2 * y] = unifont[y];
    return record;
}

std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                std::size_t size) {
    // A range past the end gives an empty vector, so a truncated font file shows up as a mismatch.
    if (offset + size > bytes.size()) return {};
    return {bytes.begin() + offset, bytes.begin() + offset + size};
}

bool IsBlank(const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes)
        if (b != 0) return false;
    // Empty input does not count as blank; otherwise a Slice beyond the end of the file would pass
    // as a blank glyph.
    return !bytes.empty();
}

// The font files are read once for the whole suite and shared through static members, which the
// tests only read.
class GeneratedFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        hzk16_ = ReadAll(std::string(HMI_FONT_DIR) + "/hzk16");
        asc16_ = ReadAll(std::string(HMI_FONT_DIR) + "/asc16");
    }
    static std::vector<std::uint8_t> hzk16_;
    static std::vector<std::uint8_t> asc16_;
};
std::vector<std::uint8_t> GeneratedFonts::hzk16_;
std::vector<std::uint8_t> GeneratedFonts::asc16_;

TEST_F(GeneratedFonts, Sizes) {
    EXPECT_EQ(hzk16_.size(), 282752u);
    EXPECT_EQ(asc16_.size(), 4096u);
}

TEST_F(GeneratedFonts, Hzk16MatchesUnifont) {
    struct Case {
        std::size_t offset;
        const char* code;
        bool blankInUnifont;
    };
    // Offsets are written out here instead of being taken from the builder, so an error in its
    // formula cannot hide. B0A1 is row 15, cell 0: 15 * 94 * 32 = 45120.
    const Case cases[] = {
        {0, "3000", true},        // A1A1 ideographic space
        {32, "3001", false},      // A1A2 、
        {160928, "4E2D", false},  // D6D0 中
        {(0xB0 - 0xA1) * 94 * 32, "554A", false},  // B0A1 啊
        {(0xA8 - 0xA1) * 94 * 32, "0101", false},  // A8A1 ā, 8 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<std::uint8_t> expected = AsHzk16(UnifontBytes(c.code));
        ASSERT_EQ(expected.size(), 32u);
        EXPECT_EQ(IsBlank(expected), c.blankInUnifont);
        EXPECT_EQ(Slice(hzk16_, c.offset, 32), expected);
    }
}

TEST_F(GeneratedFonts, Hzk16CodesWithoutCharacterAreBlank) {
    const std::pair<int, int> codes[] = {
        {0xA2, 0xB0}, {0xD7, 0xFA}, {0xD7, 0xFE}, {0xAA, 0xA1}, {0xAF, 0xFE}, {0xF8, 0xA1},
        {0xFE, 0xFE},
    };
    for (const auto& [h, l] : codes) {
        // For D7FA this is (54 * 94 + 89) * 32 = 165280.
        const std::size_t offset = static_cast<std::size_t>((h - 0xA1) * 94 + (l - 0xA1)) * 32;
        EXPECT_TRUE(IsBlank(Slice(hzk16_, offset, 32))) << std::hex << h << ' ' << l;
    }
}

TEST_F(GeneratedFonts, Asc16MatchesUnifont) {
    struct Case {
        int code;
        const char* unifontCode;
    };
    const Case cases[] = {{0x41, "0041"}, {0x7E, "007E"}, {0x80, "20AC"}, {0xE9, "00E9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unifontCode);
        const std::vector<std::uint8_t> expected = UnifontBytes(c.unifontCode);
        // 16 bytes means a narrow glyph, the only width that fits an asc16 record.
        ASSERT_EQ(expected.size(), 16u);
        EXPECT_FALSE(IsBlank(expected));
        EXPECT_EQ(Slice(asc16_, static_cast<std::size_t>(c.code) * 16, 16), expected);
    }
    // Repeats the letter A at a literal offset, which does not depend on the code * 16 formula
    // above.
    EXPECT_EQ(Slice(asc16_, 1040, 16), UnifontBytes("0041"));
    // Control codes have only wide placeholder glyphs, which do not fit.
    for (int code : {0x00, 0x0D, 0x1F, 0x7F, 0x81, 0x9F})
        EXPECT_TRUE(IsBlank(Slice(asc16_, static_cast<std::size_t>(code) * 16, 16))) << code;
}

}  // namespace
