// The operating system calls, on what every system has: files, code page 936
// texts and the user running the tests. Ports and terminals are covered over a
// pseudo-terminal by the download tests (Linux).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/oscalls.h"

namespace hmi::platform {
namespace {

namespace fs = std::filesystem;

TEST(OsCallsTest, AFileIsNoTerminal) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(file);
    EXPECT_FALSE(IsTerminal(file.get()));
}

TEST(OsCallsTest, DeviceAccessTellsAMissingFileFromAPresentOne) {
    const fs::path dir = fs::temp_directory_path() / "hmi-oscalls-test";
    fs::remove_all(dir);
    fs::create_directory(dir);
    const fs::path present = dir / "port";
    std::ofstream(present) << "x";

    const std::optional<DeviceAccess> missing = QueryDeviceAccess((dir / "no-such-port").string());
    const std::optional<DeviceAccess> there = QueryDeviceAccess(present.string());
    fs::remove_all(dir);
#ifdef _WIN32
    // Ports are no files on Windows: nothing to say about either.
    EXPECT_FALSE(missing);
    EXPECT_FALSE(there);
#else
    ASSERT_TRUE(missing && there);
    EXPECT_FALSE(missing->Exists);
    EXPECT_TRUE(there->Exists);
    EXPECT_TRUE(there->UserMayReadWrite);  // made by this user
    EXPECT_FALSE(there->Group.empty());
    EXPECT_FALSE(CurrentUserName().empty());
#endif
}

TEST(OsCallsTest, CodePage936DecodesOneCharacterOrNothing) {
    CharsetDecoder gbk(CharsetDecoder::Charset::Gbk);
    ASSERT_EQ(gbk.Error(), "");
    const struct {
        const char* bytes;
        char32_t expected;
    } cases[] = {
        {"\xD6\xD0", 0x4E2D},  // 中
        {"\xA1\xA1", 0x3000},  // ideographic space
        {"\xA3\xC1", 0xFF21},  // full-width A
        {"\xA2\xA1", 0x2170},  // small roman one, not in GB2312
        {"A", 0x41},
        {"AB", 0},             // two characters
        {"\xD6", 0},           // half a character
        {"\xFF\xFF", 0},       // no character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbk.DecodeOne(c.bytes, std::char_traits<char>::length(c.bytes)), c.expected)
            << c.bytes;
    }
}

// The lock a recovery copy is told by: held until released, refused to a
// second taker (in this process too), and free again once released.
TEST(OsCallsTest, AFileLockIsHeldUntilReleased) {
    const fs::path dir = fs::temp_directory_path() / "hmi-oscalls-lock";
    fs::remove_all(dir);
    fs::create_directory(dir);
    const std::string path = (dir / "run.lock").string();
    const std::optional<FileLockHandle> first = TryLockFile(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(TryLockFile(path));
    ReleaseFileLock(*first);
    const std::optional<FileLockHandle> again = TryLockFile(path);
    ASSERT_TRUE(again);
    ReleaseFileLock(*again);
    EXPECT_FALSE(TryLockFile((dir / "no-such-folder" / "run.lock").string()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hmi::platform
