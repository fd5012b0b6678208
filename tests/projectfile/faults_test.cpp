// Failures are reported and harm nothing; hostile input stays inside the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <random>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

std::unique_ptr<Project> ProjectWithText() {
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 1, KindText).Text = "A\xD6\xD0";
    return project;
}

std::size_t FilesIn(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

ReadOutcome Read(const Bytes& file, Project& project) {
    ImageBuffer image;
    return ReadProjectBytes(file.data(), file.size(), project, image);
}

// Every Present within 0..48 and the screen count within 0..40.
void ExpectModelInRange(const Project& project) {
    EXPECT_GE(project.ScreenCount, 0);
    EXPECT_LE(project.ScreenCount, MaxScreens);
    for (const Screen& s : project.Screens)
        for (const Element& e : s.Elements) {
            ASSERT_GE(e.Present, 0);
            ASSERT_LE(e.Present, MaxElements);
        }
}

}  // namespace

TEST(ProjectFileFaults, UnopenableFileLeavesModelAndImageUntouched) {
    TempDir dir;
    auto project = RichProject();
    ImageBuffer image;
    image.Bytes[0] = 0x5A;
    const std::string missing = dir.File("missing.hmi");
    auto err = ReadProjectFile(missing, *project, image);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->File, missing);
    EXPECT_EQ(err->Reason, std::strerror(ENOENT));
    EXPECT_NE(err->Message().find("missing.hmi"), std::string::npos);
    EXPECT_EQ(image.Bytes[0], 0x5A);
    EXPECT_EQ(project->ScreenCount, 3);
    EXPECT_EQ(project->screen(1).element(1).Text, RichProject()->screen(1).element(1).Text);
    // A folder opens but cannot be read as a file.
    EXPECT_TRUE(ReadProjectFile(dir.Path(), *project, image));
    EXPECT_EQ(project->ScreenCount, 3);
}

TEST(ProjectFileFaults, MissingFontKeepsTheEarlierFile) {
    // which font file is missing -> named in the error
    for (const std::string font : {"hzk16", "asc16"}) {
        TempDir dir;
        WriteSyntheticFonts(dir.Path());
        std::filesystem::remove(dir.File(font));
        const std::string path = dir.File("project.hmi");
        const Bytes earlier{1, 2, 3, 4};
        WriteFileBytes(path, earlier);
        const std::size_t filesBefore = FilesIn(dir.Path());

        auto err = WriteProjectFile(*ProjectWithText(), path, {dir.Path()});
        ASSERT_TRUE(err) << font;
        EXPECT_EQ(err->File, dir.File(font));
        EXPECT_EQ(err->Reason, std::strerror(ENOENT));
        EXPECT_EQ(ReadFileBytes(path), earlier);
        EXPECT_EQ(FilesIn(dir.Path()), filesBefore);  // no file left behind
    }
}

TEST(ProjectFileFaults, FontsAreNeededOnlyForTexts) {
    TempDir dir;  // no fonts at all
    auto project = NewProject();
    project->ScreenCount = 2;
    Place(*project, 1, 1, KindText).Text = "";
    Place(*project, 2, 1, KindRegister);
    EXPECT_FALSE(WriteProjectFile(*project, dir.File("a.hmi"), {dir.Path()}));
    // One-byte characters need only asc16.
    FontSet fonts;
    Place(*project, 1, 2, KindText).Text = "AB";
    const FontNeeds needs = ProjectFontNeeds(*project);
    EXPECT_TRUE(needs.Asc16);
    EXPECT_FALSE(needs.Hzk16);
    // Texts of free slots and of screens beyond ScreenCount need nothing.
    project->screen(1).element(2).Present = 0;
    Place(*project, 3, 1, KindDynamicText).ValueTexts[4] = "\xD6\xD0";
    EXPECT_FALSE(ProjectFontNeeds(*project).Asc16);
    EXPECT_FALSE(ProjectFontNeeds(*project).Hzk16);
}

TEST(ProjectFileFaults, FontsAreFoundInTheFirstFolderHoldingThem) {
    TempDir empty, withFonts;
    WriteSyntheticFonts(withFonts.Path());
    Bytes out;
    EXPECT_FALSE(WriteProjectBytes(*ProjectWithText(), {empty.Path(), withFonts.Path()}, out));
    auto err = WriteProjectBytes(*ProjectWithText(), {empty.Path()}, out);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->File, empty.File("hzk16"));
}

TEST(ProjectFileFaults, UnwritablePlaceKeepsEverythingAndSaysWhy) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    const std::string intoMissingFolder = dir.File("no-such-folder/p.hmi");
    auto err = WriteProjectFile(*ProjectWithText(), intoMissingFolder, {dir.Path()});
    ASSERT_TRUE(err);
    EXPECT_EQ(err->File, intoMissingFolder);
    EXPECT_EQ(err->Reason, std::strerror(ENOENT));

    // A folder in the way is not replaced.
    std::filesystem::create_directory(dir.File("taken.hmi"));
    const std::size_t filesBefore = FilesIn(dir.Path());
    err = WriteProjectFile(*ProjectWithText(), dir.File("taken.hmi"), {dir.Path()});
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Reason, std::strerror(EISDIR));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.hmi")));
    EXPECT_EQ(FilesIn(dir.Path()), filesBefore);
}

TEST(ProjectFileFaults, ReplacingKeepsOtherFilesOfSimilarNames) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    const std::string path = dir.File("p.hmi");
    WriteFileBytes(path + ".tmp1", {9});  // someone else's file
    ASSERT_FALSE(WriteProjectFile(*ProjectWithText(), path, {dir.Path()}));
    EXPECT_EQ(ReadFileBytes(path + ".tmp1"), Bytes{9});
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp2"));
    EXPECT_EQ(ReadFileBytes(path).size() % 16, 0u);
}

TEST(ProjectFileFaults, OutOfModelNumbersAreSkipped) {
    auto project = NewProject();
    project->screen(1).element(1).DeviceNumber = 11;
    project->screen(1).element(2).Present = 2;
    project->screen(1).element(2).Kind = 3;
    const Bytes file = Concat({
        // Present: slot 1 = 49 (skipped), slot 2 = 2.
        FilledLine({0x80, 1, 49, 2}),
        // Records naming elements 0, 49 and 255 store nothing.
        FilledLine({0x84, 1, 0, 1, 1}), FilledLine({0x84, 1, 49, 1, 1}),
        FilledLine({0x92, 1, 255, 1, 1, 1, 1}),
        Concat({{0xA1, 1, 49, 'x'}, Repeat(0, 12)}), Repeat(0, 16),
        Concat({{0xA2, 1, 7, 0, 'y'}, Repeat(0, 11)}), Repeat(0, 32),
        // Sixty values in a one-byte section: slots past 48 are dropped.
        Concat({{0x81, 1}, Repeat(4, 14)}), Concat({{0x81, 1}, Repeat(4, 14)}),
        Concat({{0x81, 1}, Repeat(4, 14)}), Concat({{0x81, 1}, Repeat(4, 14)}),
        Concat({{0x81, 1}, Repeat(4, 14)}),
        // Screen section of 56 values.
        Concat({{0x85, 1}, Repeat(9, 14)}), Concat({{0x85, 1}, Repeat(9, 14)}),
        Concat({{0x85, 1}, Repeat(9, 14)}), Concat({{0x85, 1}, Repeat(9, 14)}),
    });
    Read(file, *project);
    EXPECT_EQ(project->screen(1).element(1).Present, 0);
    EXPECT_EQ(project->screen(1).element(1).DeviceNumber, 11);
    EXPECT_EQ(project->screen(1).element(2).Kind, 4);
    EXPECT_EQ(project->screen(1).element(2).ValueTexts[7], "");
    EXPECT_EQ(project->screen(40).ScreenNumber, 9);
    ExpectModelInRange(*project);
}

TEST(ProjectFileFaults, MoreThanFortyDescriptionsAreDropped) {
    Bytes file;
    for (int k = 1; k <= 45; ++k)
        file = Concat({file, Concat({{0xA3, 1, static_cast<std::uint8_t>('A' + k % 26)}, Repeat(0, 13)}),
                       Repeat(0, 16)});
    auto project = NewProject();
    Read(file, *project);
    EXPECT_EQ(project->screen(1).Description, "B");
    EXPECT_EQ(project->screen(40).Description, std::string(1, static_cast<char>('A' + 40 % 26)));
}

TEST(ProjectFileFaults, RandomAndMutatedInputStaysInsideTheModel) {
    std::mt19937 rng(12345);
    auto rich = RichProject();
    const Bytes good = WriteProjectBytes(*rich, FontSet{});
    const std::uint8_t interesting[] = {0x80, 0x81, 0x84, 0x85, 0x92, 0xA1, 0xA2, 0xA3, 0xA4,
                                        0xC0, 0xEE, 0x00, 0x01, 0x28, 0x29, 0x30, 0x31, 0xFF};
    for (int round = 0; round < 60; ++round) {
        Bytes file = good;
        if (round % 3 == 0) file.resize(rng() % 4000);
        for (int k = 0; k < 200; ++k) {
            if (file.empty()) break;
            file[rng() % file.size()] = interesting[rng() % sizeof interesting];
        }
        auto project = NewProject();
        Read(file, *project);
        ExpectModelInRange(*project);
    }
}
