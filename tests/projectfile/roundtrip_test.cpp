// A write, a read into a fresh model and a second write agree byte for byte.
#include <gtest/gtest.h>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Fonts with a few dots so that glyph lines are not all zero.
FontSet DottedFonts() {
    FontPatch asc, hzk;
    for (std::size_t c = 0; c < 256; ++c) asc.push_back({c * 16 + c % 16, static_cast<std::uint8_t>(c)});
    for (std::size_t k = 0; k < 94 * 94 * 32; k += 97) hzk.push_back({k, static_cast<std::uint8_t>(k)});
    return SyntheticFonts(asc, hzk);
}

}  // namespace

TEST(ProjectRoundTrip, RichProjectWritesTheSameBytesAfterReading) {
    const FontSet fonts = DottedFonts();
    auto project = RichProject();
    const Bytes first = WriteProjectBytes(*project, fonts);
    auto back = NewProject();
    ImageBuffer image;
    const ReadOutcome outcome = ReadProjectBytes(first.data(), first.size(), *back, image);
    EXPECT_TRUE(outcome.SelectFirstScreen);
    EXPECT_EQ(outcome.ImageLength, static_cast<int>(first.size()) - 48);
    EXPECT_EQ(WriteProjectBytes(*back, fonts), first);

    // Spot checks of the model read back.
    EXPECT_EQ(back->ScreenCount, 3);
    EXPECT_EQ(back->LinkType, 1);
    EXPECT_EQ(back->ComPort, 5);
    EXPECT_EQ(back->ScreenSaver, 10);
    EXPECT_TRUE(back->Buzzer);
    EXPECT_EQ(back->screen(1).Description, project->screen(1).Description);
    EXPECT_EQ(back->screen(40).UpScreen, 39);
    EXPECT_EQ(back->screen(1).element(1).Text, project->screen(1).element(1).Text);
    EXPECT_EQ(back->screen(1).element(2).ValueTexts[255], "123456789012345678901234");
    EXPECT_EQ(back->screen(1).element(48).Upper, 2147483647);
    EXPECT_EQ(back->screen(2).element(4).Lower, -100);
    EXPECT_EQ(back->screen(2).element(3).TargetScreen, 39);
    EXPECT_EQ(back->screen(3).element(1).Text, project->screen(3).element(1).Text);
}
