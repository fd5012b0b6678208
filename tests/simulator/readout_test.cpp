// Register readouts with live values and the devices a project uses.
#include <gtest/gtest.h>

#include "lcd/elementdots.h"
#include "simfixture.h"
#include "simulator/deviceuse.h"
#include "simulator/readout.h"
#include "simulator/wordtext.h"

using namespace hmi;
using namespace hmi::sim;
using namespace hmi::test;

namespace {

// One register setup, its raw bits and the exact text expected, blanks included. Pattern has 32
// bits even for one-word registers, so a row can set bits above bit 15 and show that they are
// dropped.
struct ReadoutCase {
    int Digits, Decimals;
    bool Signed, LeadingZeros, Hex, Wide;
    std::uint32_t Pattern;
    const char* Shown;
};

// Runs a case through LayoutOf first and ReadoutCells second, so out-of-range Digits and Decimals
// are corrected on the way. The string is built from the cell range because the vector has no
// terminating zero. RegisterCount 1 stands for two words, 0 for one.
std::string Shown(const ReadoutCase& c) {
    Element e;
    e.Kind = KindRegister;
    e.Digits = c.Digits;
    e.Decimals = c.Decimals;
    e.Signed = c.Signed;
    e.HexBcd = c.Hex;
    e.RegisterCount = c.Wide ? 1 : 0;
    const std::vector<char> cells = ReadoutCells(LayoutOf(e), c.Pattern, c.LeadingZeros);
    return std::string(cells.begin(), cells.end());
}

}  // namespace

// The sign has a cell of its own at the far left, with blanks between it and the number. 0xFF83 is
// 65411 - 65536 = -125 in 16 bits; five digits with one decimal give a sign cell, four integer
// cells, the point and one decimal cell, hence "-  12.5". A signed HEX register keeps that sign
// cell but leaves it blank. Overflow is judged by the digit cells laid out, not by Digits: three
// digits with three decimals get an extra integer cell, so 1234 still fits as "1.234".
TEST(Readout, ShowsTheValueInTheCellsOfTheDotView) {
    const ReadoutCase cases[] = {
        // decimals, leading zeros or blanks, a digit always before the point
        {5, 0, false, false, false, false, 1234, " 1234"},
        {5, 0, false, true, false, false, 1234, "01234"},
        {5, 1, false, false, false, false, 125, "  12.5"},
        {5, 1, false, true, false, false, 125, "0012.5"},
        {5, 2, false, false, false, false, 5, "  0.05"},
        {3, 0, false, false, false, false, 0, "  0"},
        {3, 3, false, false, false, false, 1234, "1.234"},   // every digit a decimal: one integer cell
        // signed 16 and 32 bits: the sign cell
        {5, 1, true, false, false, false, 0xFF83, "-  12.5"},   // -125
        {5, 1, true, true, false, false, 0xFF83, "-0012.5"},
        {5, 0, true, false, false, false, 42, "    42"},
        {5, 0, true, false, false, false, 0x8000, "-32768"},
        {5, 0, false, false, false, false, 0x8000, "32768"},    // the same bits unsigned
        {10, 0, true, false, false, true, 0xFFFFFFFFu, "-         1"},
        {10, 0, false, false, false, true, 0xFFFFFFFFu, "4294967295"},
        {10, 2, true, false, false, true, 0x80000000u, "-21474836.48"},
        {5, 0, false, false, false, true, 0x00010000u, "65536"},  // the high word counts
        {5, 0, false, false, false, false, 0x00010005u, "    5"}, // but not for 16 bits
        // HEX: digits of the unsigned pattern, no sign
        {4, 0, false, false, true, false, 0xBEEF, "BEEF"},
        {6, 0, false, true, true, false, 0x1A, "00001A"},
        {5, 0, true, false, true, false, 0xFFFF, "  FFFF"},
        {8, 0, false, false, true, true, 0xDEADBEEFu, "DEADBEEF"},
        // overflow: every digit cell '*', the sign stays
        {3, 0, false, false, false, false, 1234, "***"},
        {3, 1, false, false, false, false, 1234, "**.*"},
        {3, 0, true, false, false, false, 0xFC18, "-***"},  // -1000
        {3, 0, false, false, true, false, 0x1234, "***"},
        // values from other tools: Digits brought into 1..10, Decimals above Digits
        {0, 0, false, false, false, false, 7, "7"},
        {12, 0, false, false, false, false, 7, "         7"},
        {2, 4, false, false, false, false, 7, "0.0007"},
    };
    for (const ReadoutCase& c : cases) EXPECT_EQ(Shown(c), c.Shown) << c.Digits << "/" << c.Decimals << " " << c.Pattern;
}

// Compares two separate calculations of the width: the cells of LayoutOf and the dots of
// ElementDotSize. If they drifted apart, live values would no longer cover the cells the dot view
// draws. The lists include negative, zero and oversized settings, so both sides must correct them
// alike.
TEST(Readout, LaysOutAsManyCellsAsTheDotViewDraws) {
    for (int digits : {-3, 0, 1, 5, 10, 11, 200, 255})
        for (int decimals : {-2, 0, 1, 4, 10, 12, 255})
            for (int isSigned : {0, 1}) {
                Element e;
                e.Kind = KindRegister;
                e.Digits = digits;
                e.Decimals = decimals;
                e.Signed = isSigned;
                const ReadoutLayout layout = LayoutOf(e);
                EXPECT_EQ(CellDots * layout.CellCount(), ElementDotSize(e).Width) << digits << "/" << decimals;
                // 0xFFFF overflows the narrow layouts and leaves room in the wide ones; the number
                // of cells must not depend on either.
                EXPECT_EQ(ReadoutCells(layout, 0xFFFFu, false).size(), static_cast<std::size_t>(layout.CellCount()));
            }
}

// Places elements so that the order of the result differs from the order of the screens: Y7 comes
// before M10 on screen 1, and CV5 before D300 on screen 2. Devices are expected grouped by kind
// and each listed once, although D100 is named twice.
TEST(Devices, UsedDevicesListWhatTheScreensNameWithFormatAndProtection) {
    auto project = ScreensProject(2);
    Element& lamp = Put(*project, 1, 1, KindLamp, 0, 0);
    lamp.DeviceType = 2; lamp.DeviceNumber = 7;                              // Y7
    Element& key = Put(*project, 1, 2, KindFunctionKey, 4, 0);
    key.DeviceType = 0; key.DeviceNumber = 10; key.KeyEncrypted = 1;         // M10, 加密
    Element& jump = Put(*project, 1, 3, KindFunctionKey, 8, 0);
    jump.KeyAction = 1; jump.DeviceNumber = 11;                              // a jump names no coil
    Element& reg = Put(*project, 2, 1, KindRegister, 0, 2);
    reg.DeviceNumber = 100; reg.RegisterCount = 1; reg.Signed = 1; reg.Decimals = 2;
    reg.Settable = 1; reg.Encrypted = 1;                                     // D100 + D101, 加密
    Element& text = Put(*project, 2, 2, KindDynamicText, 0, 4);
    text.DeviceType = 2; text.DeviceNumber = 5;                              // CV5
    Element& bar = Put(*project, 2, 3, KindBarGraph, 12, 4);
    bar.DeviceNumber = 100;                                                  // D100 again: the register's format wins
    Element& off = Put(*project, 2, 4, KindLamp, 16, 4);
    off.DeviceNumber = 9001;                                                 // no device at all
    Put(*project, 2, 5, KindRegister, 0, 6).DeviceNumber = 300;              // D300
    project->ScreenCount = 2;
    Put(*project, 3, 1, KindLamp, 0, 0).DeviceNumber = 99;                   // screen 3 is not written

    std::vector<std::string> names;
    for (const DeviceUse& use : UsedDevices(*project)) names.push_back(DeviceName(use.Dev));
    EXPECT_EQ(names, (std::vector<std::string>{"M10", "Y7", "D100", "D101", "D300", "CV5"}));

    // The indexes below follow the name list just checked: 0 is M10, 1 is Y7, 2 is D100, 3 is D101
    // and 5 is CV5.
    const std::vector<DeviceUse> uses = UsedDevices(*project);
    EXPECT_TRUE(uses[0].Protected);
    EXPECT_FALSE(uses[1].Protected);
    EXPECT_TRUE(uses[2].Direct && uses[2].Protected && uses[2].HasFormat);
    EXPECT_TRUE(uses[2].Format.Wide && uses[2].Format.Signed);
    EXPECT_EQ(uses[2].Format.DecimalCells, 2);
    EXPECT_FALSE(uses[3].Direct);  // only the high word of D100's pair
    // Protection covers both words of the pair, though no element names D101 itself.
    EXPECT_TRUE(uses[3].Protected);
    EXPECT_FALSE(uses[5].Format.Wide || uses[5].Format.Signed);
}

// Checks the text form of a word in both directions. Unlike a readout, this text has no padding
// and no overflow marks.
TEST(WordText, ValuesInTheElementsFormatAndBack) {
    struct Case {
        bool Wide, Signed, Hex;
        int Decimals;
        std::uint32_t Pattern;
        const char* Text;
    };
    const Case cases[] = {
        {false, false, false, 0, 65535, "65535"},
        {false, true, false, 0, 0xFFFF, "-1"},
        {false, true, false, 1, 0xFF83, "-12.5"},
        {false, false, false, 2, 5, "0.05"},
        {false, false, false, 3, 1234, "1.234"},
        {true, true, false, 0, 0x80000000u, "-2147483648"},
        {true, false, false, 0, 0xFFFFFFFFu, "4294967295"},
        {false, false, true, 0, 0xBEEF, "BEEF"},
        {true, true, true, 0, 0xFFFFFFFFu, "FFFFFFFF"},
        {false, false, false, 20, 7, "0.00000000000000000007"},
    };
    for (const Case& c : cases) {
        // No number of integer cells is set here, yet ten digits come out in full.
        ReadoutLayout format;
        format.Wide = c.Wide;
        format.Signed = c.Signed;
        format.Hex = c.Hex;
        format.DecimalCells = c.Decimals;
        EXPECT_EQ(WordText(format, c.Pattern), c.Text);
        // Reading back must give the same bits, with negative 16-bit values kept in the low word:
        // "-12.5" returns 0xFF83, not 0xFFFFFF83. The row with 20 decimals needs care in any
        // rewrite, as 10 to the 20th does not fit in 64 bits.
        EXPECT_EQ(WordFromText(format, c.Text), c.Pattern) << c.Text;
    }

    // With one decimal the typed number is stored times ten: "12" becomes 120, and "-0.1" becomes
    // -1, which is 0xFFFF. The limits are therefore 3276.7 and -3276.8.
    ReadoutLayout signedOne;
    signedOne.Signed = true;
    signedOne.DecimalCells = 1;
    struct Typed {
        const char* Text;
        // Empty means the text is refused, which keeps a refusal distinct from a valid 0. Surplus
        // decimals are refused rather than rounded, as "1.25" shows.
        std::optional<std::uint32_t> Pattern;
    };
    const Typed typed[] = {
        {"12", 120},    {" +1.5 ", 15}, {"-0.1", 0xFFFF}, {"3276.7", 32767}, {"-3276.8", 0x8000},
        {"3276.8", {}}, {"1.25", {}},   {"1.2.3", {}},    {"", {}},          {"-", {}},
        {".", {}},      {"12a", {}},    {"1e3", {}},      {"99999999999999999999", {}},
    };
    for (const Typed& t : typed) EXPECT_EQ(WordFromText(signedOne, t.Text), t.Pattern) << t.Text;
    EXPECT_EQ(WordRange(signedOne), "-3276.8..3276.7");

    ReadoutLayout plain;  // unsigned 16 bits, no decimals
    EXPECT_FALSE(WordFromText(plain, "-1"));
    EXPECT_FALSE(WordFromText(plain, "65536"));
    // Refused although its value is whole: a format without decimals takes no point.
    EXPECT_FALSE(WordFromText(plain, "1.0"));
    EXPECT_EQ(WordRange(plain), "0..65535");
    ReadoutLayout hex;
    hex.Hex = true;
    // Hexadecimal 10000 is 65536, one more than a single word holds.
    EXPECT_FALSE(WordFromText(hex, "10000"));
    EXPECT_FALSE(WordFromText(hex, "-1"));
    // Lower case is read, though WordText writes upper case.
    EXPECT_EQ(WordFromText(hex, "ff"), 0xFFu);
    EXPECT_EQ(WordRange(hex), "0..FFFF");
}
