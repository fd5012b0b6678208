// The project file on disk: writing and reading files, fonts from their files,
// and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// The text mixes the one-byte "A" with a two-byte character, so writing it needs both asc16 and
// hzk16.
std::unique_ptr<Project> ProjectWithText() {
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 1, KindText).Text = "A\xD6\xD0";
    return project;
}

// Counts files and folders directly inside dir, without descending. Tests compare counts from
// before and after a write to detect leftovers.
std::size_t FilesIn(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// Fonts with a few dots so that glyph lines are not all zero.
void WriteDottedFonts(const std::string& dir) {
    // Each patch entry is a byte offset and the value to put there. For "A", c is 65, so byte 65 *
    // 16 + 1 = 1041 becomes 65. The step of 97 through hzk16 is three glyphs of 32 bytes plus one,
    // so the dot moves to another row each time.
    FontPatch asc, hzk;
    for (std::size_t c = 0; c < 256; ++c) asc.push_back({c * 16 + c % 16, static_cast<std::uint8_t>(c)});
    for (std::size_t k = 0; k < 94 * 94 * 32; k += 97) hzk.push_back({k, static_cast<std::uint8_t>(k)});
    WriteSyntheticFonts(dir, asc, hzk);
}

}  // namespace

// A failed open must leave the caller's project and image as they were, so the user can go on with
// the project already loaded.
TEST(ProjectFileFaults, UnopenableFileLeavesModelAndImageUntouched) {
    TempDir dir;
    auto project = RichProject();
    ImageBuffer image;
    // A marker byte that any clearing or filling of the image would overwrite.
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

// Both fonts are needed by the text, so removing either one must stop the write before the
// existing file is touched.
TEST(ProjectFileFaults, MissingFontKeepsTheEarlierFile) {
    // which font file is missing -> named in the error
    for (const std::string font : {"hzk16", "asc16"}) {
        TempDir dir;
        WriteSyntheticFonts(dir.Path());
        std::filesystem::remove(dir.File(font));
        const std::string path = dir.File("project.hmi");
        // Four bytes that no written project could equal, so any replacement would show.
        const Bytes earlier{1, 2, 3, 4};
        WriteFileBytes(path, earlier);
        // Counted after the font is removed and the earlier file is in place, so the later count
        // must match exactly.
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
    // An empty text and a register need no glyphs, so the write succeeds with no font in the
    // folder. The functions return an error on failure and nothing on success, hence EXPECT_FALSE.
    EXPECT_FALSE(WriteProjectFile(*project, dir.File("a.hmi"), {dir.Path()}));
    // One-byte characters need only asc16.
    FontSet fonts;
    Place(*project, 1, 2, KindText).Text = "AB";
    const FontNeeds needs = ProjectFontNeeds(*project);
    EXPECT_TRUE(needs.Asc16);
    EXPECT_FALSE(needs.Hzk16);
    // Texts of free slots and of screens beyond ScreenCount need nothing.
    project->screen(1).element(2).Present = 0;
    // Screen 3 lies past the ScreenCount of 2, so its two-byte text must not ask for hzk16. The
    // "AB" slot was freed just before, which leaves no need for asc16 either.
    Place(*project, 3, 1, KindDynamicText).ValueTexts[4] = "\xD6\xD0";
    EXPECT_FALSE(ProjectFontNeeds(*project).Asc16);
    EXPECT_FALSE(ProjectFontNeeds(*project).Hzk16);
}

TEST(ProjectFileFaults, FontsAreFoundInTheFirstFolderHoldingThem) {
    TempDir empty, withFonts;
    WriteSyntheticFonts(withFonts.Path());
    Bytes out;
    // The first folder has no fonts, so the search must go on to the second instead of failing
    // there.
    EXPECT_FALSE(WriteProjectBytes(*ProjectWithText(), {empty.Path(), withFonts.Path()}, out));
    auto err = WriteProjectBytes(*ProjectWithText(), {empty.Path()}, out);
    ASSERT_TRUE(err);
    // Both fonts are missing here, and hzk16 is the one reported.
    EXPECT_EQ(err->File, empty.File("hzk16"));
}

// Covers two failures that have nothing to do with fonts, a missing target folder and a folder
// bearing the target's name.
TEST(ProjectFileFaults, UnwritablePlaceKeepsEverythingAndSaysWhy) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    const std::string intoMissingFolder = dir.File("no-such-folder/p.hmi");
    auto err = WriteProjectFile(*ProjectWithText(), intoMissingFolder, {dir.Path()});
    ASSERT_TRUE(err);
    // The error names the path the caller asked for, so the message makes sense to the user.
    EXPECT_EQ(err->File, intoMissingFolder);
    EXPECT_EQ(err->Reason, std::strerror(ENOENT));

    // A folder in the way is not replaced.
    std::filesystem::create_directory(dir.File("taken.hmi"));
    // The count includes the folder just created, so it stays equal only if the failed write
    // cleans up after itself.
    const std::size_t filesBefore = FilesIn(dir.Path());
    err = WriteProjectFile(*ProjectWithText(), dir.File("taken.hmi"), {dir.Path()});
    ASSERT_TRUE(err);
    // The reason must contain the Chinese word for "folder", so rewording that message can break
    // this check.
    EXPECT_NE(err->Reason.find("文件夹"), std::string::npos) << err->Reason;
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("taken.hmi")));
    EXPECT_EQ(FilesIn(dir.Path()), filesBefore);
}

TEST(ProjectFileFaults, ReplacingKeepsOtherFilesOfSimilarNames) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    const std::string path = dir.File("p.hmi");
    // This name looks like one a save might use for its own temporary file. The save must neither
    // overwrite nor delete it.
    WriteFileBytes(path + ".tmp1", {9});  // someone else's file
    ASSERT_FALSE(WriteProjectFile(*ProjectWithText(), path, {dir.Path()}));
    EXPECT_EQ(ReadFileBytes(path + ".tmp1"), Bytes{9});
    // The save must not leave a temporary file of its own under the next name.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp2"));
    // A project file consists of whole 16-byte lines, which shows that path now holds a complete
    // file.
    EXPECT_EQ(ReadFileBytes(path).size() % 16, 0u);
}

// The two ways of writing must agree byte for byte, and the file must then read back with the
// expected length and image.
TEST(ProjectRoundTrip, WriteProjectFileWritesWhatTheBytesFunctionMakes) {
    TempDir dir;
    WriteDottedFonts(dir.Path());
    const std::vector<std::string> fonts{dir.Path()};
    auto project = RichProject();
    Bytes bytes;
    ASSERT_FALSE(WriteProjectBytes(*project, fonts, bytes));
    const std::string path = dir.File("rich.hmi");
    ASSERT_FALSE(WriteProjectFile(*project, path, fonts));
    EXPECT_EQ(ReadFileBytes(path), bytes);

    auto back = NewProject();
    ImageBuffer image;
    ReadOutcome outcome;
    ASSERT_FALSE(ReadProjectFile(path, *back, image, &outcome));
    // The image length leaves out the three closing lines, 3 x 16 = 48 bytes.
    EXPECT_EQ(outcome.ImageLength, static_cast<int>(bytes.size()) - 48);
    // The image itself still holds the whole file, closing lines included.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image.Bytes.begin()));
    EXPECT_EQ(back->screen(2).element(4).Width, 22);
}

TEST(ProjectRoundTrip, PathsWithChineseCharactersSaveAndOpen) {
    TempDir dir;
    const std::string fonts = dir.File("字库");
    const std::string folder = dir.File("项目 文件");
    // The strings are UTF-8, and u8path says so explicitly. A path made from a plain string would
    // use the platform's narrow encoding, which on Windows need not be UTF-8.
    std::filesystem::create_directory(std::filesystem::u8path(fonts));
    std::filesystem::create_directory(std::filesystem::u8path(folder));
    WriteDottedFonts(fonts);
    const std::string path = folder + "/画面一.hmi";
    auto project = RichProject();
    Bytes bytes;
    ASSERT_FALSE(WriteProjectBytes(*project, {fonts}, bytes));
    ASSERT_FALSE(WriteProjectFile(*project, path, {fonts}));
    // The first save creates the file and this one replaces it, so both routes are tried with a
    // non-ASCII path.
    ASSERT_FALSE(WriteProjectFile(*project, path, {fonts}));  // and replaced
    EXPECT_EQ(ReadFileBytes(path), bytes);
    // One entry after two saves means that no temporary file stayed behind.
    EXPECT_EQ(FilesIn(folder), 1u);

    auto back = NewProject();
    ImageBuffer image;
    ASSERT_FALSE(ReadProjectFile(path, *back, image));
    EXPECT_EQ(back->screen(1).element(1).Text, project->screen(1).element(1).Text);
}
