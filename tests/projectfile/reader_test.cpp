// Reading files back: the reader's rules and what a write-read pair changes.
#include <gtest/gtest.h>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Writes the project (no fonts needed) and reads it into a fresh model.
std::unique_ptr<Project> WriteAndReadBack(const Project& project) {
    auto back = NewProject();
    Read(WriteProjectBytes(project, FontSet{}), *back);
    return back;
}

}  // namespace

TEST(ProjectReader, ValuesComeBackWithTheirFileWidths) {
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& reg = Place(*project, 1, 1, KindRegister);
    reg.DeviceType = -1;
    reg.DeviceNumber = 300;
    reg.Upper = -5;
    reg.Lower = -2147483647 - 1;
    Element& key = Place(*project, 1, 2, KindFunctionKey);
    key.TargetScreen = 9000;
    key.DeviceNumber = 70000;  // two bytes: 70000 - 65536
    auto back = WriteAndReadBack(*project);
    const Element& r = back->screen(1).element(1);
    EXPECT_EQ(r.Present, 1);
    EXPECT_EQ(r.Kind, KindRegister);
    EXPECT_EQ(r.DeviceType, 255);
    EXPECT_EQ(r.DeviceNumber, 300);
    EXPECT_EQ(r.Upper, -5);
    EXPECT_EQ(r.Lower, -2147483647 - 1);
    EXPECT_EQ(back->screen(1).element(2).TargetScreen, 9000 & 0xFF);
    EXPECT_EQ(back->screen(1).element(2).DeviceNumber, 70000 - 65536);
}

TEST(ProjectReader, TextsKeepTwentyFourBytes) {
    auto project = NewProject();
    project->ScreenCount = 1;
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    Place(*project, 1, 1, KindText).Text = thirty;
    Place(*project, 1, 2, KindDynamicText).ValueTexts[200] = thirty;
    project->screen(1).Description = thirty;
    const Bytes file = WriteProjectBytes(*project, SyntheticFonts());
    auto back = NewProject();
    Read(file, *back);
    EXPECT_EQ(back->screen(1).element(1).Text, thirty.substr(0, 24));
    EXPECT_EQ(back->screen(1).element(2).ValueTexts[200], thirty.substr(0, 24));
    EXPECT_EQ(back->screen(1).Description, thirty.substr(0, 24));
}

TEST(ProjectReader, ScreenNumberOutOfRangeShiftsTheLaterPositions) {
    auto project = NewProject();
    project->ScreenCount = 1;
    for (int p = 1; p <= MaxScreens; ++p) project->screen(p).ScreenNumber = p;
    project->screen(3).ScreenNumber = 55;
    const Bytes file = WriteProjectBytes(*project, FontSet{});
    auto back = NewProject();
    back->screen(40).ScreenNumber = 77;
    Read(file, *back);
    EXPECT_EQ(back->screen(2).ScreenNumber, 2);
    for (int p = 3; p <= 39; ++p) EXPECT_EQ(back->screen(p).ScreenNumber, p + 1) << p;
    EXPECT_EQ(back->screen(40).ScreenNumber, 77);
}

TEST(ProjectReader, DescriptionStartingWithFourC0BytesIsNotReadAsWritten) {
    auto project = NewProject();
    project->ScreenCount = 3;
    project->screen(1).Description = "one";
    project->screen(2).Description = "\xC0\xC0\xC0\xC0" "0123456789" "tail";  // 览览...
    project->screen(3).Description = "three";
    auto back = NewProject();
    Read(WriteProjectBytes(*project, FontSet{}), *back);
    EXPECT_EQ(back->screen(1).Description, "one");
    // The first line of description 2 looks like the closing line and is
    // skipped; its second line is read as description 2, and the second line
    // of description 3 as description 3.
    EXPECT_EQ(back->screen(2).Description, "tail");
    EXPECT_EQ(back->screen(3).Description, "");
    EXPECT_EQ(back->ScreenCount, 3);
}

TEST(ProjectReader, DescriptionEndsAtItsFirstZeroByte) {
    auto back = NewProject();
    const Bytes file = Concat({{0xA3, 1, 'a', 'b', 0, 'c'}, Repeat(0x41, 10), {0xA3, 1}, Repeat(0x42, 14)});
    Read(file, *back);
    EXPECT_EQ(back->screen(1).Description, "ab");
}

TEST(ProjectReader, SettingsLineRules) {
    struct Case { Bytes line; int count, link, port, saver; bool buzzer, portOutsideList = false; };
    // The model starts with ScreenCount 7, LinkType 1, ComPort 4, ScreenSaver 6.
    const Case cases[] = {
        {{0xA4, 2, 1, 7, 10, 1}, 1, 1, 7, 10, true},
        {{0xA4, 41, 2, 8, 11, 2}, 40, 0, 0, 6, false},   // out of range: 0, 0, kept, off
        {{0xA4, 1, 0, 0, 0, 0}, 0, 0, 0, 0, false},
        {{0xA4, 0, 1, 1, 1, 1}, 7, 1, 1, 1, true},        // screen-count byte 0: count kept
        {{0xA4, 42, 1, 1, 1, 1}, 7, 1, 1, 1, true},       // above 41: count kept
        {{0xA4, 255, 1, 1, 1, 1}, 7, 1, 1, 1, true},
        // ComPort -1 as written: read as 0, and noted as a port outside the list.
        {{0xA4, 2, 1, 0xFF, 1, 1}, 1, 1, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        auto project = NewProject();
        project->ScreenCount = 7;
        project->LinkType = 1;
        project->ComPort = 4;
        project->ScreenSaver = 6;
        project->Buzzer = true;
        const ReadOutcome outcome = Read(FilledLine(c.line), *project);
        EXPECT_EQ(project->ScreenCount, c.count) << int(c.line[1]);
        EXPECT_EQ(project->LinkType, c.link) << int(c.line[1]);
        EXPECT_EQ(project->ComPort, c.port) << int(c.line[1]);
        EXPECT_EQ(project->ScreenSaver, c.saver) << int(c.line[1]);
        EXPECT_EQ(project->Buzzer, c.buzzer) << int(c.line[1]);
        EXPECT_EQ(outcome.SelectFirstScreen, c.count >= 1) << int(c.line[1]);
        EXPECT_EQ(outcome.PortOutsideList, c.portOutsideList) << int(c.line[3]);
    }
}

TEST(ProjectReader, ReadsThroughPresentAndKeepsWhatTheFileDoesNotCarry) {
    auto project = NewProject();
    project->ScreenCount = 2;
    Place(*project, 2, 3, KindLamp).PosX = 9;
    project->screen(2).element(4).PosX = 11;  // free slot: its value is dropped on reading
    auto back = NewProject();
    back->screen(2).element(4).PosX = 5;
    back->screen(2).element(3).Text = "kept";
    back->screen(7).ScreenNumber = 3;  // beyond ScreenCount, but screen sections cover 40
    back->screen(2).element(3).ValueTexts[9] = "kept too";
    Read(WriteProjectBytes(*project, FontSet{}), *back);
    EXPECT_EQ(back->screen(2).element(3).PosX, 9);
    EXPECT_EQ(back->screen(2).element(3).Kind, KindLamp);
    EXPECT_EQ(back->screen(2).element(4).PosX, 5);
    EXPECT_EQ(back->screen(2).element(3).Text, "kept");
    EXPECT_EQ(back->screen(2).element(3).ValueTexts[9], "kept too");
    EXPECT_EQ(back->screen(7).ScreenNumber, 0);
}

TEST(ProjectReader, CountersRestartAtEachBlock) {
    // Two blocks: each one's sections start again at slot 1.
    auto project = NewProject();
    project->ScreenCount = 2;
    Place(*project, 1, 1, KindLamp).PosY = 2;
    Place(*project, 2, 1, KindLamp).PosY = 4;
    Place(*project, 2, 48, KindLamp).PosY = 5;
    auto back = WriteAndReadBack(*project);
    EXPECT_EQ(back->screen(1).element(1).PosY, 2);
    EXPECT_EQ(back->screen(2).element(1).PosY, 4);
    EXPECT_EQ(back->screen(2).element(48).PosY, 5);
    EXPECT_EQ(back->screen(2).element(48).Present, 48);
}

TEST(ProjectReader, ImageBufferAndLength) {
    struct Case { Bytes file; std::uint8_t tail; int length; };
    const Case cases[] = {
        {{}, 0xEE, 0},                                         // empty file
        {Concat({Repeat(0x10, 32), Repeat(0xEE, 48)}), 0xEE, 32},
        {Concat({Repeat(0x10, 20), Repeat(0xEE, 12), Repeat(0x10, 4)}), 0x10, 64000},
        {Repeat(0x10, 17), 0x10, 64000},                       // never ends: 64,000
    };
    for (const Case& c : cases) {
        auto project = NewProject();
        ImageBuffer image;
        const ReadOutcome outcome = ReadProjectBytes(c.file.data(), c.file.size(), *project, image);
        ASSERT_EQ(image.Bytes.size(), ImageBufferSize);
        EXPECT_TRUE(std::equal(c.file.begin(), c.file.end(), image.Bytes.begin()));
        EXPECT_EQ(image.Bytes.back(), c.tail);
        EXPECT_EQ(outcome.ImageLength, c.length) << c.file.size();
        EXPECT_EQ(ComputeImageLength(image), c.length);
    }
}

TEST(ProjectReader, ImageLengthOfAOneScreenFileIs1600) {
    auto project = NewProject();
    project->ScreenCount = 1;
    auto back = NewProject();
    ImageBuffer image;
    const Bytes file = WriteProjectBytes(*project, FontSet{});
    EXPECT_EQ(ReadProjectBytes(file.data(), file.size(), *back, image).ImageLength, 1600);
}

TEST(ProjectReader, LongFileReadsItsFirst300001Bytes) {
    Bytes file(ImageBufferSize + 100, 0x11);
    file[ImageBufferSize - 1] = 0xEE;
    file[ImageBufferSize] = 0x22;
    auto project = NewProject();
    ImageBuffer image;
    const ReadOutcome outcome = ReadProjectBytes(file.data(), file.size(), *project, image);
    EXPECT_EQ(image.Bytes.size(), ImageBufferSize);
    EXPECT_EQ(image.Bytes.back(), 0xEE);
    // The last line (offset 300,000) reaches past the buffer; it reads as its last byte.
    EXPECT_EQ(outcome.ImageLength, 300000);
}

TEST(ProjectReader, LinesPastTheEndOfAShortFileRepeatItsLastByte) {
    // A file ending in 0xA3 fills the buffer with description lines: every
    // remaining description is read from them, two lines each.
    Bytes file;
    for (int k = 1; k <= 20; ++k)
        file = Concat({file, Concat({{0xA3, 1, 'd'}, Repeat(0, 13)}), Repeat(0, 16)});
    file.push_back(0xA3);
    auto project = NewProject();
    Read(file, *project);
    EXPECT_EQ(project->screen(20).Description, "d");
    // From line 40 on every byte is 0xA3: descriptions 21..40 come from there.
    EXPECT_EQ(project->screen(21).Description, std::string(24, '\xA3'));
    EXPECT_EQ(project->screen(40).Description, std::string(24, '\xA3'));

    // A file ending in 0xA4: settings lines all the way.
    auto settings = NewProject();
    settings->ScreenCount = 5;
    settings->ScreenSaver = 4;
    settings->LinkType = 1;
    settings->Buzzer = true;
    Read(Bytes{0xA4}, *settings);
    EXPECT_EQ(settings->ScreenCount, 5);  // 0xA4 rows: beyond the table, kept
    EXPECT_EQ(settings->LinkType, 0);
    EXPECT_EQ(settings->ScreenSaver, 4);
    EXPECT_FALSE(settings->Buzzer);
}

TEST(ProjectReader, ProjectLargerThanTheImageIsReadWhole) {
    // One screen of dynamic texts fills more than the image holds; the
    // screen after it must not be lost on reading.
    auto project = NewProject();
    project->ScreenCount = 2;
    for (int e = 1; e <= 40; ++e) {
        Element& dyn = Place(*project, 1, e, KindDynamicText);
        for (int v = 0; v < 16; ++v) dyn.ValueTexts[static_cast<std::size_t>(v)] = std::string(24, 'a' + v);
    }
    Element& lamp = Place(*project, 2, 7, KindLamp);
    lamp.DeviceNumber = 1234;
    lamp.PosX = 3;
    const Bytes file = WriteProjectBytes(*project, FontSet{});
    ASSERT_GT(file.size(), ImageBufferSize);

    auto back = NewProject();
    ImageBuffer image;
    const ReadOutcome outcome = ReadProjectBytes(file.data(), file.size(), *back, image);
    EXPECT_EQ(outcome.FileSize, file.size());
    EXPECT_EQ(outcome.ImageLength, 64000);  // the image cannot hold the end lines
    EXPECT_TRUE(std::equal(image.Bytes.begin(), image.Bytes.end(), file.begin()));
    EXPECT_EQ(back->screen(2).element(7).Present, 7);
    EXPECT_EQ(back->screen(2).element(7).DeviceNumber, 1234);
    EXPECT_EQ(back->screen(2).element(7).PosX, 3);
    EXPECT_EQ(back->screen(1).element(40).ValueTexts[15], std::string(24, 'p'));
    EXPECT_EQ(WriteProjectBytes(*back, FontSet{}), file);
}

TEST(ProjectReader, LaterTagsAreTestedOnTheLineWhereARecordEnded) {
    const Bytes file = Concat({
        Concat({{0xA1, 1, 1}, Repeat('x', 12), {0x30}}),  // text record; passes over the next line
        Concat({{0xA2, 1, 5, 1, 'y'}, Repeat(0, 11)}),     // tested as 0xA2 right away; passes over two
        Repeat(0, 16),
        Concat({{0xA3, 7, 'd'}, Repeat(0, 13)}),           // tested as 0xA3 right away; passes over one
        FilledLine({0xA4, 3, 1, 2, 5, 1}),                 // tested as 0xA4 right away
    });
    auto project = NewProject();
    Read(file, *project);
    // The text runs on into the passed-over line's bytes 3..14.
    EXPECT_EQ(project->screen(1).element(1).Text, std::string(12, 'x') + "\x01y");
    EXPECT_EQ(project->screen(1).element(1).ValueTexts[5], "y");
    EXPECT_EQ(project->screen(1).Description, "d");  // numbered by order, byte 1 unused
    EXPECT_EQ(project->ScreenCount, 2);
    EXPECT_EQ(project->LinkType, 1);
    EXPECT_EQ(project->ComPort, 2);
    EXPECT_EQ(project->ScreenSaver, 5);
    EXPECT_TRUE(project->Buzzer);
}

TEST(ProjectReader, TextRecordConditions) {
    // first line of a would-be record -> whether it is read
    struct Case { Bytes line; bool read; };
    const Case cases[] = {
        {Concat({{0xA1, 1, 2, 'a'}, Repeat(0, 12)}), true},
        {FilledLine({0xA1, 1}), false},                        // section end
        {Concat({{0xA1, 41, 2, 'a'}, Repeat(0, 12)}), false},  // no such position
        {Concat({{0xA2, 1, 0, 2, 'a'}, Repeat(0, 11)}), true},
        {FilledLine({0xA2, 1, 0, 2, 0}), false},               // a record's third line
        {FilledLine({0xA2, 1}), false},
        {Concat({{0xA2, 0, 0, 2, 'a'}, Repeat(0, 11)}), false},
    };
    for (const Case& c : cases) {
        auto project = NewProject();
        Element& el = project->screen(1).element(2);
        el.Text = "old";
        el.ValueTexts[0] = "old";
        Read(Concat({c.line, Repeat(0, 48)}), *project);
        const std::string& got = c.line[0] == 0xA1 ? el.Text : el.ValueTexts[0];
        EXPECT_EQ(got != "old", c.read) << int(c.line[0]) << " " << int(c.line[1]) << " " << int(c.line[4]);
    }
}

// Every file this writer makes begins as a project file; other bytes do not,
// and the editor refuses to open them.
TEST(ProjectReader, TellsWhatBeginsAsAProjectFile) {
    auto empty = NewProject();
    auto rich = RichProject();
    const struct {
        const char* name;
        Bytes bytes;
        bool project;
    } cases[] = {
        {"written project", WriteProjectBytes(*rich, FontSet{}), true},
        {"written empty project", WriteProjectBytes(*empty, FontSet{}), true},
        {"text file", Bytes{'n', 'o', 't', 'e', 's', ' ', 'm', 'i', 'l', 'k', ',', ' ', 'b', 'r', 'e', 'a', 'd'}, false},
        {"empty file", Bytes{}, false},
        {"shorter than a line", Bytes{0x80, 0x01, 0x01}, false},
        {"a later position first", FilledLine({0x80, 0x02, 0x01}), false},
        {"another tag first", FilledLine({0xA4, 0x02}), false},
        {"end bytes, but not a whole line", Concat({Repeat(0xEE, 15), Bytes{0x00}}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartsAsProjectFile(c.bytes.data(), c.bytes.size()), c.project) << c.name;
        auto project = NewProject();
        EXPECT_EQ(Read(c.bytes, *project).HoldsProject, c.project) << c.name;
    }
}
