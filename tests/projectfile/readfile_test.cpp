// Reading refuses what is not a project file before it can exhaust memory or
// hang, and leaves the model as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "projectfile/projectreader.h"
#include "projectfile/readfile.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;
namespace fs = std::filesystem;

TEST(ReadFile, ThingsThatAreNoProjectFileAreRefusedAndChangeNothing) {
    TempDir dir;
    const std::string fifo = dir.File("pipe.hmi");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string huge = dir.File("huge.hmi");  // 100 MiB, sparse
    WriteFileBytes(huge, {});
    fs::resize_file(huge, std::uintmax_t{100} * 1024 * 1024);
    // path -> what the reason says
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/zero", "设备"},
        {fifo, "管道"},
        {dir.Path(), "文件夹"},
        {huge, "104857600"},
    };
    for (const auto& [path, reasonPart] : cases) {
        SCOPED_TRACE(path);
        auto project = RichProject();
        ImageBuffer image;
        image.Bytes[0] = 0x5A;
        const std::optional<FileError> err = ReadProjectFile(path, *project, image);
        ASSERT_TRUE(err);
        EXPECT_EQ(err->File, path);
        EXPECT_NE(err->Reason.find(reasonPart), std::string::npos) << err->Reason;
        EXPECT_EQ(image.Bytes[0], 0x5A);
        EXPECT_EQ(project->ScreenCount, 3);
        EXPECT_EQ(project->screen(1).element(1).Text, RichProject()->screen(1).element(1).Text);
    }
}

TEST(ReadFile, TheLimitHoldsAlsoWhenTheSizeIsNotKnownBeforehand) {
    TempDir dir;
    const std::string path = dir.File("ten");
    WriteFileBytes(path, Bytes(10, 'x'));
    Bytes bytes{1};
    EXPECT_FALSE(ReadRegularFile(path, bytes, 10));
    EXPECT_EQ(bytes, Bytes(10, 'x'));
    bytes = {1};
    EXPECT_TRUE(ReadRegularFile(path, bytes, 9));
    EXPECT_EQ(bytes, Bytes{1});
    // A file whose size says 0 but which holds more: the read stops at the limit.
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
    EXPECT_TRUE(ReadRegularFile("/proc/self/maps", bytes, 16));
    EXPECT_EQ(bytes, Bytes{1});
    EXPECT_EQ(MaxReadFileBytes, 64 * 1024 * 1024);
}
