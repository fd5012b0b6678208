// The live LCD: dynamic texts, lamps, bar graphs, function keys and texts
// with the simulated memory's values, against the dot view's pictures.
#include <gtest/gtest.h>

#include "lcd/elementdots.h"
#include "lcd/livedots.h"
#include "simfixture.h"
#include "simulator/livescreen.h"

using namespace hmi;
using namespace hmi::sim;
using namespace hmi::test;

namespace {

Device D(int n) { return {DeviceKind::D, n}; }

}  // namespace

TEST(LiveScreen, DynamicTextShowsTheTextOfItsValueAndNothingPast255) {
    auto project = ScreensProject(1);
    Element& text = Put(*project, 1, 1, KindDynamicText, 3, 1);
    text.DeviceType = 1;  // TV
    text.DeviceNumber = 8;
    text.ValueTexts[0] = "zero";
    text.ValueTexts[1] = "one";
    text.ValueTexts[255] = "last";
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    struct Case {
        std::uint16_t Value;
        const char* Shown;  // four cells from (3, 1)
    };
    const Case cases[] = {{0, "zero"}, {1, "one?"}, {2, "????"}, {255, "last"}, {256, "????"}, {0x0100 | 1, "????"},
                          {65535, "????"}};
    for (const Case& c : cases) {
        panel.Memory().Set(Device{DeviceKind::TV, 8}, c.Value);
        EXPECT_EQ(ReadCells(LiveScreenDots(panel, fonts), 3, 1, 4).Text, c.Shown) << c.Value;
    }
}

TEST(LiveScreen, BarFillsFromTheBottomClampedAtItsEnds) {
    // A bar 2 x 4 cells (16 x 32 dots) over -100..300; the fill shows in its
    // interior column 8 as the rows lit from the bottom.
    auto project = ScreensProject(1);
    Element& bar = Put(*project, 1, 1, KindBarGraph, 10, 2);
    bar.Width = 2;
    bar.Height = 4;
    bar.DeviceNumber = 50;
    bar.Signed = 1;
    bar.Lower = -100;
    bar.Upper = 300;
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    auto filledRows = [&] {
        const DotPicture lcd = LiveScreenDots(panel, fonts);
        int rows = 0;
        for (int y = 30; y >= 1 && lcd.At(80 + 8, 16 + y); --y) ++rows;  // inside the outline
        return rows;
    };
    struct Case {
        std::int16_t Value;
        int Rows;  // of the 30 inside the outline
    };
    const Case cases[] = {{-100, 0}, {-32768, 0}, {100, 15}, {300, 30}, {301, 30}, {32767, 30}, {0, 7}};
    for (const Case& c : cases) {
        panel.Memory().Set(D(50), static_cast<std::uint16_t>(c.Value));
        EXPECT_EQ(filledRows(), c.Rows) << c.Value;
    }
    // The same picture as the dot view's bar at that level.
    panel.Memory().Set(D(50), 100);
    EXPECT_TRUE(ShowsAt(LiveScreenDots(panel, fonts), BarGraphLevelDots(2, 4, 0.5), 80, 16));
    // Unsigned, the same bits read 65535: full. Upper = Lower: empty.
    bar.Signed = 0;
    panel.Memory().Set(D(50), 0xFFFF);
    EXPECT_EQ(filledRows(), 30);
    bar.Upper = bar.Lower;
    EXPECT_EQ(filledRows(), 0);
    // A 32-bit bar reads the high word too.
    bar.Lower = 0;
    bar.Upper = 0x20000;
    bar.RegisterCount = 1;
    panel.Memory().SetPair(D(50), 0x10000);
    EXPECT_EQ(filledRows(), 15);
}

TEST(LiveScreen, LampsShowTheirBitFunctionKeysNothingTextsTheirText) {
    auto project = ScreensProject(1);
    Element& positive = Put(*project, 1, 1, KindLamp, 0, 0);
    positive.DeviceType = 5;  // C
    positive.DeviceNumber = 3;
    Element& negative = Put(*project, 1, 2, KindLamp, 4, 0);
    negative.DeviceType = 5;
    negative.DeviceNumber = 3;
    negative.Mode = 1;
    Put(*project, 1, 3, KindText, 0, 4).Text = "Hi";
    // A function key over the text: the text still shows.
    Put(*project, 1, 4, KindFunctionKey, 0, 4).Key = 6;
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    for (int bit : {0, 1}) {
        panel.Memory().Set(Device{DeviceKind::C, 3}, static_cast<std::uint32_t>(bit));
        const DotPicture lcd = LiveScreenDots(panel, fonts);
        EXPECT_TRUE(ShowsAt(lcd, LampStateDots(bit == 1), 0, 0)) << bit;
        EXPECT_TRUE(ShowsAt(lcd, LampStateDots(bit == 0), 32, 0)) << bit;
        EXPECT_EQ(ReadCells(lcd, 0, 4, 2).Text, "Hi");
    }
    EXPECT_NE(LampStateDots(true).LitCount(), LampStateDots(false).LitCount());
}

TEST(LiveScreen, TheStaticPartsEqualTheDotView) {
    // Texts and, with the memory at 0, lamps in Mode 0 and empty bars look as
    // the dot view draws them from the same elements, and where it places them.
    auto project = ScreensProject(1);
    Put(*project, 1, 1, KindText, 1, 0).Text = "Text";
    Put(*project, 1, 2, KindText, 30, 9).Text = "cut";  // past the last cell: at the last cell
    Put(*project, 1, 3, KindLamp, 10, 4);
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    EXPECT_TRUE(ShowsAt(LiveScreenDots(panel, fonts), ScreenDots(project->screen(1), fonts), 0, 0));
}

TEST(LiveScreen, RegistersShowTheirValueWhereTheDotViewPutsTheSample) {
    auto project = ScreensProject(1);
    Element& reg = Put(*project, 1, 7, KindRegister, 20, 6);  // runs past the right edge
    reg.DeviceType = 2;  // CV
    reg.DeviceNumber = 9;
    reg.Digits = 6;
    reg.LeadingZeros = 1;
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    panel.Memory().Set(Device{DeviceKind::CV, 9}, 4321);
    EXPECT_EQ(ReadCells(LiveScreenDots(panel, fonts), 20, 6, 4).Text, "0043");  // the rest is cut
    EXPECT_EQ(ElementDotSize(reg).Width, 6 * CellDots);
}
