// Where the programs look for the font files when no folder is named: an
// install under a temporary prefix, seen from its bin/ folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "projectfile/fontfolders.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Fonts whose first asc16 byte tells which folder they came from.
void WriteMarkedFonts(const std::string& dir, std::uint8_t mark) {
    std::filesystem::create_directories(dir);
    WriteSyntheticFonts(dir, {{0, mark}});
}

}  // namespace

TEST(FontFolders, TheInstalledDataFolderIsFoundFromTheProgramsFolder) {
    TempDir root;
    const std::string prefix = root.File("prefix");
    const std::string programs = prefix + "/bin";
    const std::string work = root.File("work");
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(work);

    const std::vector<std::string> folders = FontFolders(work, programs);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], work);
    EXPECT_EQ(folders[1], programs);
    EXPECT_EQ(folders[2], prefix + "/share/hmi-editor");

    // No fonts anywhere: the error names the file in the working folder.
    FontSet fonts;
    auto err = LoadFonts(folders, FontNeeds{true, true}, fonts);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->File, work + "/hzk16");
    EXPECT_EQ(err->Reason, std::strerror(ENOENT));

    // Each folder earlier in the order wins over the ones after it.
    struct Step {
        std::string folder;
        std::uint8_t mark;
    };
    for (const Step& step : {Step{prefix + "/share/hmi-editor", 1}, Step{programs, 2}, Step{work, 3}}) {
        SCOPED_TRACE(step.folder);
        WriteMarkedFonts(step.folder, step.mark);
        fonts = FontSet{};
        ASSERT_FALSE(LoadFonts(folders, FontNeeds{true, true}, fonts));
        EXPECT_EQ(fonts.Asc16.at(0), step.mark);
        EXPECT_EQ(fonts.Hzk16.size(), 94u * 94u * 32u);
    }
}

TEST(FontFolders, APrefixWithSpacesAndChineseCharactersWorks) {
    TempDir root;
    const std::string prefix = root.File("程序 目录");
    const std::string installed = prefix + "/share/hmi-editor";
    WriteMarkedFonts(installed, 7);
    const std::vector<std::string> folders = FontFolders(root.File("elsewhere"), prefix + "/bin/");
    EXPECT_EQ(folders.back(), installed);
    FontSet fonts;
    ASSERT_FALSE(LoadFonts(folders, FontNeeds{true, true}, fonts));
    EXPECT_EQ(fonts.Asc16.at(0), 7);
}
