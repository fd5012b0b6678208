// Byte layout of the files the writer makes.
#include <gtest/gtest.h>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// No texts: no font is needed, so an empty font set serves.
Bytes WriteNoFonts(const Project& project) { return WriteProjectBytes(project, FontSet{}); }

// The four lines of a one-byte element section whose 48 values are all v.
Bytes OneByteSection(std::uint8_t tag, std::uint8_t p, std::uint8_t v) {
    // 48 values split as 14 + 14 + 14 + 6 behind the tag and screen number. The last line is
    // filled up with 8 bytes of 0xC0, so a section takes 64 bytes.
    Bytes full = Concat({{tag, p}, Repeat(v, 14)});
    return Concat({full, full, full, Concat({{tag, p}, Repeat(v, 6), Repeat(0xC0, 8)})});
}

// The four lines of a screen section whose 40 values are all v.
Bytes ScreenSection(std::uint8_t tag, std::uint8_t v) {
    // 40 values split as 14 + 14 + 12, which leaves two fill bytes on the third line. A fourth
    // line with only the tag, 1 and fill then follows. Where 38 values leave four fill bytes,
    // there is no such extra line.
    Bytes full = Concat({{tag, 1}, Repeat(v, 14)});
    return Concat({full, full, Concat({{tag, 1}, Repeat(v, 12), Repeat(0xC0, 2)}),
                   FilledLine({tag, 1})});
}

}  // namespace

// The size adds up from 24 sections of 64 bytes (1536), three description lines (48), the settings
// line (16) and the end lines (48). Comparing the whole file also fixes the order of the sections.
TEST(ProjectWriter, OneEmptyScreenIsTheExact1648ByteFile) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Bytes expected;
    for (std::uint8_t tag : {0x80, 0x81, 0x82, 0x83, 0x88}) expected = Concat({expected, OneByteSection(tag, 1, 0)});
    for (std::uint8_t tag : {0x85, 0x86, 0x87}) expected = Concat({expected, ScreenSection(tag, 0)});
    for (std::uint8_t tag : {0x89, 0x90, 0x91}) expected = Concat({expected, OneByteSection(tag, 1, 0)});
    // These are 13 sections. Tags 0x84, 0x92, 0x93 and 0xA1 are absent from the expected bytes
    // because no element is placed.
    for (int tag = 0x94; tag <= 0xA0; ++tag)
        expected = Concat({expected, OneByteSection(static_cast<std::uint8_t>(tag), 1, 0)});
    // An empty description still takes 25 zero bytes, 14 on the first line and 11 on the second.
    // In the settings line, 0x02 is the screen count plus one and 0x03 is the screen saver value
    // of a fresh project.
    expected = Concat({expected, Concat({{0xA3, 1}, Repeat(0, 14)}),
                       Concat({{0xA3, 1}, Repeat(0, 11), Repeat(0xC0, 3)}), FilledLine({0xA3, 1}),
                       FilledLine({0xA4, 0x02, 0x00, 0x00, 0x03, 0x00}), Repeat(0xEE, 48)});
    ASSERT_EQ(expected.size(), 1648u);
    EXPECT_EQ(WriteNoFonts(*project), expected);
}

// A fresh project has no screens, so there is no block and no settings line either.
TEST(ProjectWriter, NoScreensGivesOnlyTheEndLines) {
    auto project = NewProject();
    EXPECT_EQ(WriteNoFonts(*project), Repeat(0xEE, 48));
}

// The bytes after the tag are the screen count plus one, link type, port, screen saver and buzzer.
// 40 screens therefore give 0x29, and a setting of -1 is cut to its low byte 0xFF.
TEST(ProjectWriter, SettingsLineCarriesCountAndSettings) {
    struct Case { int screens, link, port, saver; bool buzzer; Bytes line; };
    const Case cases[] = {
        {1, 0, 0, 3, false, FilledLine({0xA4, 0x02, 0, 0, 3, 0})},
        {40, 1, 7, 10, true, FilledLine({0xA4, 0x29, 1, 7, 10, 1})},
        {2, -1, -1, -1, false, FilledLine({0xA4, 0x03, 0xFF, 0xFF, 0xFF, 0})},
    };
    for (const Case& c : cases) {
        auto project = NewProject();
        project->ScreenCount = c.screens;
        project->LinkType = c.link;
        project->ComPort = c.port;
        project->ScreenSaver = c.saver;
        project->Buzzer = c.buzzer;
        const Bytes file = WriteNoFonts(*project);
        const long line = FindLine(file, {0xA4});
        // Must come before the casts below: -1 for a missing line would turn into a huge index.
        ASSERT_GE(line, 0);
        EXPECT_EQ(LineAt(file, static_cast<std::size_t>(line)), c.line) << c.screens;
        // Block 2 follows the settings line of block 1, or the end lines do.
        const Bytes next = c.screens > 1 ? Concat({{0x80, 2}, Repeat(0, 14)}) : Repeat(0xEE, 16);
        EXPECT_EQ(LineAt(file, static_cast<std::size_t>(line) + 1), next);
    }
}

// Behind the tag, screen and slot, a device number takes two bytes and a limit four. 300 is 0x012C
// and becomes 2C 01; -5 becomes FB FF FF FF in two's complement.
TEST(ProjectWriter, NumberedRecordsCarryLowBytesFirst) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& reg = Place(*project, 1, 1, KindRegister);
    reg.DeviceNumber = 300;
    reg.Upper = -5;
    reg.Lower = 0x01020304;
    const Bytes file = WriteNoFonts(*project);
    EXPECT_EQ(LineAt(file, FindLine(file, {0x84})), FilledLine({0x84, 1, 1, 0x2C, 0x01}));
    EXPECT_EQ(LineAt(file, FindLine(file, {0x92})), FilledLine({0x92, 1, 1, 0xFB, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(LineAt(file, FindLine(file, {0x93})), FilledLine({0x93, 1, 1, 0x04, 0x03, 0x02, 0x01}));
}

// Device numbers go out for each kind except static text, limits just for registers and bar
// graphs. The static text here is empty and still gets its 0xA1 line, while a dynamic text without
// value texts gets none.
TEST(ProjectWriter, RecordSectionsOnlyForQualifyingKinds) {
    // kind placed in slot 1 -> whether 0x84, 0x92 and 0xA1 lines appear
    struct Case { ElementKind kind; bool device, limits, text; };
    const Case cases[] = {
        {KindText, false, false, true},          {KindDynamicText, true, false, false},
        {KindLamp, true, false, false},          {KindRegister, true, true, false},
        {KindFunctionKey, true, false, false},   {KindBarGraph, true, true, false},
    };
    for (const Case& c : cases) {
        auto project = NewProject();
        project->ScreenCount = 1;
        Place(*project, 1, 1, c.kind).Text = "";
        const Bytes file = WriteNoFonts(*project);
        EXPECT_EQ(FindLine(file, {0x84}) >= 0, c.device) << c.kind;
        EXPECT_EQ(FindLine(file, {0x92}) >= 0, c.limits) << c.kind;
        EXPECT_EQ(FindLine(file, {0x93}) >= 0, c.limits) << c.kind;
        EXPECT_EQ(FindLine(file, {0xA1}) >= 0, c.text) << c.kind;
    }
}

// Records follow in slot order, one to a line. The second has room for the section end in its own
// fill, so the next line already belongs to section 0x85.
TEST(ProjectWriter, TwoRecordsThenSectionEndOnTheLastLine) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 2, KindLamp).DeviceNumber = 1;
    Place(*project, 1, 7, KindBarGraph).DeviceNumber = 2;
    project->screen(1).element(9).Kind = KindLamp;  // a free slot: no record
    const Bytes file = WriteNoFonts(*project);
    const long first = FindLine(file, {0x84});
    EXPECT_EQ(LineAt(file, first), FilledLine({0x84, 1, 2, 1, 0}));
    EXPECT_EQ(LineAt(file, first + 1), FilledLine({0x84, 1, 7, 2, 0}));
    EXPECT_EQ(LineAt(file, first + 2)[0], 0x85);
}

// Index 2 is the value of slot 1, the first byte after the tag and screen number. Values are cut,
// not clamped: -1 gives 0xFF and 0x2328 gives 0x28.
TEST(ProjectWriter, OneByteValuesKeepTheLowEightBits) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& key = Place(*project, 1, 1, KindFunctionKey);
    key.DeviceType = -1;
    key.TargetScreen = 9000;  // 0x2328
    const Bytes file = WriteNoFonts(*project);
    EXPECT_EQ(LineAt(file, FindLine(file, {0x83, 1}))[2], 0xFF);
    EXPECT_EQ(LineAt(file, FindLine(file, {0x9B, 1}))[2], 0x28);
}

// Left-out values close the gap instead of leaving a zero: without 55 and -1, the first line runs
// 1, 2, 4, 6 and on to 16.
TEST(ProjectWriter, ScreenSectionLeavesOutValuesOutside0To40) {
    auto project = NewProject();
    project->ScreenCount = 1;
    for (int p = 1; p <= MaxScreens; ++p) project->screen(p).ScreenNumber = p;
    project->screen(3).ScreenNumber = 55;
    project->screen(5).ScreenNumber = -1;
    const Bytes file = WriteNoFonts(*project);
    const long line = FindLine(file, {0x85, 1});
    EXPECT_EQ(LineAt(file, line), Concat({{0x85, 1, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}));
    // 38 values: 14 + 14 + 10, then the section end and fill.
    EXPECT_EQ(LineAt(file, line + 2),
              Concat({{0x85, 1, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, Repeat(0xC0, 4)}));
    // Four fill bytes are enough to end the section, so section 0x86 starts on the very next line.
    EXPECT_EQ(LineAt(file, line + 3)[0], 0x86);
}

// Block 1 carries the descriptions of both screens, with the second byte naming the screen
// described. Each takes 25 bytes on two lines: up to 24 of text, then zeros. The closing line goes
// back to number 1.
TEST(ProjectWriter, DescriptionsOfEveryScreenInBlockOne) {
    auto project = NewProject();
    project->ScreenCount = 2;
    project->screen(1).Description = "abcdefghijklmnopqrstuvwxyz";  // 26 bytes: 24 kept
    project->screen(2).Description = "Z";
    const Bytes file = WriteNoFonts(*project);
    const long line = FindLine(file, {0xA3});
    EXPECT_EQ(LineAt(file, line), Concat({{0xA3, 1}, Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n'}}));
    EXPECT_EQ(LineAt(file, line + 1), Concat({{0xA3, 1, 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 0}, Repeat(0xC0, 3)}));
    EXPECT_EQ(LineAt(file, line + 2), Concat({{0xA3, 2, 'Z'}, Repeat(0, 13)}));
    EXPECT_EQ(LineAt(file, line + 3), Concat({{0xA3, 2}, Repeat(0, 11), Repeat(0xC0, 3)}));
    EXPECT_EQ(LineAt(file, line + 4), FilledLine({0xA3, 1}));
    EXPECT_EQ(LineAt(file, line + 5)[0], 0xA4);
    // Block 2 follows the settings line and has no descriptions of its own.
    EXPECT_EQ(LineAt(file, line + 6), Concat({{0x80, 2}, Repeat(0, 14)}));
}

// The stored count is one above the number of screens, but the blocks themselves stop at 40.
TEST(ProjectWriter, FortyScreensEndWithCount41) {
    auto project = NewProject();
    project->ScreenCount = 40;
    const Bytes file = WriteNoFonts(*project);
    EXPECT_EQ(LineAt(file, FindLine(file, {0xA4}))[1], 0x29);
    EXPECT_GE(FindLine(file, {0x80, 40}), 0);
    EXPECT_EQ(FindLine(file, {0x80, 41}), -1);
}

// The count is not bounded by the model, so the writer has to stop at the table's last screen by
// itself.
TEST(ProjectWriter, ScreenCountBeyondTheTableWritesFortyBlocks) {
    auto project = NewProject();
    project->ScreenCount = 1000;
    const Bytes file = WriteNoFonts(*project);
    EXPECT_GE(FindLine(file, {0x80, 40}), 0);
    EXPECT_EQ(FindLine(file, {0x80, 41}), -1);
}

// The size counted without the bytes is the size of the file written, with
// fonts or without, for texts of one-byte and two-byte characters, a text
// ending in the first byte of a character and value texts left out.
TEST(ProjectWriter, WrittenProjectBytesIsTheSizeOfTheFile) {
    auto project = NewProject();
    // Without screens only the three end lines count.
    EXPECT_EQ(WrittenProjectBytes(*project), 48u);
    project->ScreenCount = 3;
    Element& text = project->screen(1).element(1);
    text.Present = 1;
    text.Kind = KindText;
    text.Text = "AB\xCE\xC2 x";
    Element& dynamic = project->screen(3).element(5);
    dynamic.Present = 5;
    dynamic.Kind = KindDynamicText;
    dynamic.ValueTexts[0] = "\xB6\xC8";
    dynamic.ValueTexts[7] = "on";
    // A lone first byte of a two-byte character, which the counting has to treat just as the
    // writing does.
    dynamic.ValueTexts[255] = "\xD1";
    project->screen(2).Description = "\xBB\xAD\xC3\xE6 2";
    // Blank fonts will do, since only the length is compared and not the dots.
    const std::size_t size = WriteProjectBytes(*project, SyntheticFonts()).size();
    EXPECT_EQ(WrittenProjectBytes(*project), size);
    // Missing fonts must not shorten the file, even though this project has texts.
    EXPECT_EQ(WriteNoFonts(*project).size(), size);
    std::size_t blocks = 0;
    // The blocks add up to the whole file less the 48 bytes of end lines, so no other bytes lie
    // between or around them.
    for (int p = 1; p <= 3; ++p) blocks += WrittenBlockBytes(*project, p, SyntheticFonts());
    EXPECT_EQ(blocks + 48, size);
}
