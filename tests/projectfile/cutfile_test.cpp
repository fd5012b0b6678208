// Project files cut short: the reader names where such a file ends and
// reads the lines it holds whole; whole files read as they always did.
#include <gtest/gtest.h>

#include "model/projectcompare.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

Bytes Start(const Bytes& file, std::size_t size) { return Bytes(file.begin(), file.begin() + static_cast<long>(size)); }

std::size_t LineOffset(const Bytes& file, const Bytes& prefix) {
    const long line = FindLine(file, prefix);
    EXPECT_GE(line, 0);
    return static_cast<std::size_t>(line) * 16;
}

struct CutRead {
    std::unique_ptr<Project> Model = NewProject();
    ReadOutcome Outcome;
};

CutRead ReadStart(const Bytes& file, std::size_t size) {
    CutRead read;
    read.Outcome = Read(Start(file, size), *read.Model);
    return read;
}

}  // namespace

// RichProject has three screens; the settings line closes the block of
// position 1. A cut before it leaves the settings unread, a later one the
// end lines.
TEST(CutFile, IsNotedWhereItEnds) {
    const Bytes file = WriteProjectBytes(*RichProject(), SyntheticFonts());
    const std::size_t settings = LineOffset(file, {0xA4});
    const std::size_t block2 = LineOffset(file, {0x80, 2});
    const std::size_t block3 = LineOffset(file, {0x80, 3});
    struct Case {
        const char* Name;
        std::size_t Size;
        std::uint8_t Tag;  // 0xA4: no settings line; 0xEE: no end lines
        int Position;
        int ScreenCount;
    };
    const Case cases[] = {
        {"the first line only", 16, 0xA4, 1, 1},
        {"1000 bytes, inside a line", 1000, 0xA4, 1, 1},
        {"inside the settings line", settings + 8, 0xA4, 1, 1},
        {"right after the settings line", block2, 0xEE, 1, 3},
        {"inside screen 2", block2 + 200, 0xEE, 2, 3},
        {"inside screen 3, inside a line", block3 + 333, 0xEE, 3, 3},
        {"before the end lines", file.size() - 48, 0xEE, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CutRead read = ReadStart(file, c.Size);
        ASSERT_FALSE(read.Outcome.Lost.empty());
        const LostValue& note = read.Outcome.Lost.front();
        EXPECT_EQ(note.Cause, LossCause::FileEndsEarly);
        EXPECT_EQ(note.Tag, c.Tag);
        EXPECT_EQ(note.Position, c.Position);
        EXPECT_EQ(note.Element, 0);
        EXPECT_EQ(note.Value, static_cast<std::int32_t>(c.Size));
        EXPECT_TRUE(note.FoundInFile);
        EXPECT_EQ(read.Model->ScreenCount, c.ScreenCount);
        EXPECT_TRUE(read.Outcome.SelectFirstScreen);
        EXPECT_TRUE(read.Outcome.HoldsProject);
    }
}

TEST(CutFile, WhatItHoldsWholeIsRead) {
    const Bytes file = WriteProjectBytes(*RichProject(), SyntheticFonts());
    auto whole = NewProject();
    Read(file, *whole);

    // Cut inside screen 2: screen 1 and the settings are complete, screen
    // 2 has its first sections, screen 3 nothing of its elements.
    const std::size_t block2 = LineOffset(file, {0x80, 2});
    const CutRead inside2 = ReadStart(file, block2 + 5 * 64 + 8);
    EXPECT_TRUE(SameScreen(inside2.Model->screen(1), whole->screen(1)));
    EXPECT_TRUE(SameHeader(*inside2.Model, *whole));
    EXPECT_EQ(inside2.Model->screen(2).element(3).Present, 3);
    EXPECT_EQ(inside2.Model->screen(2).element(3).Kind, KindFunctionKey);
    EXPECT_EQ(inside2.Model->screen(2).element(4).Kind, KindBarGraph);
    EXPECT_EQ(inside2.Model->screen(3).element(1).Present, 0);
    EXPECT_EQ(inside2.Model->screen(3).Description, whole->screen(3).Description);  // block 1 holds them

    // Everything but the end lines: all of the project is there.
    const CutRead allButEnd = ReadStart(file, file.size() - 48);
    EXPECT_TRUE(SameProject(*allButEnd.Model, *whole));
    EXPECT_EQ(allButEnd.Outcome.Lost.size(), 1u);

    // A text record whose second line is cut off is not read: no bytes from
    // past the end of the file become text.
    const std::size_t text = LineOffset(file, {0xA1, 1, 1});
    const CutRead insideText = ReadStart(file, text + 16);
    EXPECT_EQ(insideText.Model->screen(1).element(1).Present, 1);
    EXPECT_EQ(insideText.Model->screen(1).element(1).Text, "");
    EXPECT_EQ(ReadStart(file, text + 32).Model->screen(1).element(1).Text, whole->screen(1).element(1).Text);
}

TEST(CutFile, WholeFilesAndFilesWithoutScreensAreNotNoted) {
    const Bytes rich = WriteProjectBytes(*RichProject(), SyntheticFonts());
    auto empty = NewProject();
    const struct {
        const char* Name;
        Bytes File;
    } cases[] = {
        {"whole", rich},
        {"two end lines of three", Start(rich, rich.size() - 16)},
        {"bytes after the end lines", Concat({rich, Repeat(0x11, 40)})},
        {"a project without screens", WriteProjectBytes(*empty, FontSet{})},
        {"no project file", Bytes{'n', 'o', 't', 'e', 's'}},
        {"lines of another program", FilledLine({0xA4, 3, 1})},
    };
    auto whole = NewProject();
    Read(rich, *whole);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto project = NewProject();
        const ReadOutcome outcome = Read(c.File, *project);
        for (const LostValue& lost : outcome.Lost) EXPECT_NE(lost.Cause, LossCause::FileEndsEarly);
        if (c.File.size() >= rich.size() - 16) EXPECT_TRUE(SameProject(*project, *whole));
    }
}
