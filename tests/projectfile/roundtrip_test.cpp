// A write, a read into a fresh model and a second write agree byte for byte.
#include <gtest/gtest.h>

#include "projectfile/keptdescription.h"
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

// DescriptionIsKept says exactly which descriptions a write and a read keep,
// together with the descriptions of the screens after them.
TEST(ProjectRoundTrip, DescriptionIsKeptWhenReadingBackKeepsEveryDescription) {
    const struct {
        const char* Name;
        std::string Description;
    } cases[] = {
        {"empty", ""},
        {"one 览", "\xC0\xC0"},
        {"览览", "\xC0\xC0\xC0\xC0"},
        {"览览 and more", "\xC0\xC0\xC0\xC0" "ABC"},
        {"three fill bytes", "\xC0\xC0\xC0"},
        {"fill bytes then 链", "\xC0\xC0\xC0\xB4"},
        {"览览 not at the start", "A\xC0\xC0\xC0\xC0"},
        {"full 24 bytes", "\xD6\xF7\xBB\xAD\xC3\xE6 0123456789ABCDEFG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto project = NewProject();
        project->ScreenCount = 3;
        project->screen(1).Description = "one";
        project->screen(2).Description = c.Description;
        project->screen(3).Description = "three";
        const Bytes file = WriteProjectBytesWithoutGlyphs(*project);
        auto back = NewProject();
        ImageBuffer image;
        ReadProjectBytes(file.data(), file.size(), *back, image);
        bool kept = true;
        for (int p = 1; p <= 3; ++p) kept = kept && back->screen(p).Description == project->screen(p).Description;
        EXPECT_EQ(DescriptionIsKept(c.Description), kept);
        EXPECT_EQ(back->screen(1).Description, "one");  // the ones before are never lost
    }
}
