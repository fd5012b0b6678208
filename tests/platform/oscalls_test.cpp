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


// A folder of its own for a test, removed with everything in it.
struct ScratchFolder {
    fs::path Path;
    explicit ScratchFolder(const char* name) : Path(fs::temp_directory_path() / name) {
        fs::remove_all(Path);
        fs::create_directory(Path);
    }
    ~ScratchFolder() { fs::remove_all(Path); }
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One file by every name that leads to it is the same file; a copy with the
// same bytes, a missing file and a folder are not.
TEST(OsCallsTest, TheSameFileIsToldByWhatItIsNotByItsName) {
    const ScratchFolder dir("hmi-oscalls-same");
    const std::string file = dir.File("p.hmi");
    WriteText(file, "project");
    WriteText(dir.File("copy.hmi"), "project");
    fs::create_hard_link(file, dir.File("hard.hmi"));
    fs::create_directory(dir.File("sub"));
    const struct {
        std::string Other;
        bool Same;
    } cases[] = {
        {file, true},
        {(dir.Path / "." / "p.hmi").string(), true},
        {(dir.Path / "sub" / ".." / "p.hmi").string(), true},
        {dir.File("hard.hmi"), true},
        {dir.File("copy.hmi"), false},
        {dir.File("missing.hmi"), false},
        {dir.File("sub"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameFile(c.Other, file), c.Same) << c.Other;
        EXPECT_EQ(IsSameFile(file, c.Other), c.Same) << c.Other;
    }
    EXPECT_FALSE(IsSameFile(dir.File("missing.hmi"), dir.File("missing.hmi")));  // nothing is no file
#ifndef _WIN32
    fs::create_symlink("p.hmi", dir.File("link.hmi"));
    EXPECT_TRUE(IsSameFile(dir.File("link.hmi"), file));
#endif
}

TEST(OsCallsTest, FileFactsTellTheKindSizeAndWhetherItMayBeWritten) {
    const ScratchFolder dir("hmi-oscalls-facts");
    WriteText(dir.File("five"), "12345");
    const FileFacts five = LookAtFile(dir.File("five"));
    EXPECT_EQ(five.Kind, FileKind::Regular);
    EXPECT_EQ(five.Size, 5);
    EXPECT_TRUE(five.Writable);
    EXPECT_EQ(LookAtFile(dir.Path.string()).Kind, FileKind::Folder);
    EXPECT_EQ(LookAtFile(dir.File("missing")).Kind, FileKind::Missing);
#ifndef _WIN32
    EXPECT_EQ(LookAtFile("/dev/null").Kind, FileKind::Other);
    EXPECT_EQ(LinkChainEnd(dir.File("five")), dir.File("five"));
    fs::create_symlink("five", dir.File("one"));
    fs::create_symlink(dir.File("one"), dir.File("two"));
    EXPECT_EQ(LinkChainEnd(dir.File("two")), dir.File("five"));
#endif
    EXPECT_TRUE(MayAddFilesTo(dir.Path.string()));
    EXPECT_FALSE(WorkingFolder().empty());
}

// A new file beside another, written, put on the disk and renamed over it;
// then read back. On POSIX the name holds bytes that are no UTF-8 (GBK 温).
TEST(OsCallsTest, AFileIsWrittenBesideRenamedOverAndReadByItsOwnName) {
    const ScratchFolder dir("hmi-oscalls-write");
#ifdef _WIN32
    const std::string target = dir.File("out\xE6\xB8\xA9.hmi");
#else
    const std::string target = dir.File("out\xCE\xC2.hmi");
#endif
    FileHandle file{};
    std::string made;
    ASSERT_EQ(CreateFileBeside(target, std::nullopt, file, made), std::nullopt);
    EXPECT_EQ(made.rfind(target + ".", 0), 0u) << made;
    std::size_t written = 0;
    EXPECT_EQ(WriteToFile(file, "new bytes", 9, written), std::nullopt);
    EXPECT_EQ(written, 9u);
    EXPECT_EQ(SyncFileToDisk(file), std::nullopt);
    EXPECT_EQ(CloseFile(file), std::nullopt);
    // A second new file beside the same name gets another name.
    FileHandle second{};
    std::string other;
    ASSERT_EQ(CreateFileBeside(target, std::nullopt, second, other), std::nullopt);
    EXPECT_NE(other, made);
    EXPECT_EQ(CloseFile(second), std::nullopt);
    EXPECT_EQ(RemoveFile(other), std::nullopt);

    EXPECT_EQ(RenameFileOver(made, target), std::nullopt);
    EXPECT_EQ(LookAtFile(made).Kind, FileKind::Missing);
    ASSERT_EQ(OpenToRead(target, file), std::nullopt);
    char buffer[32] = {};
    std::size_t got = 0;
    EXPECT_EQ(ReadFromFile(file, buffer, sizeof buffer, got), std::nullopt);
    EXPECT_EQ(std::string(buffer, got), "new bytes");
    EXPECT_EQ(ReadFromFile(file, buffer, sizeof buffer, got), std::nullopt);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(CloseFile(file), std::nullopt);

    // Rewritten in place: emptied first.
    ASSERT_EQ(OpenToRewrite(target, file), std::nullopt);
    EXPECT_EQ(WriteToFile(file, "ab", 2, written), std::nullopt);
    EXPECT_EQ(CloseFile(file), std::nullopt);
    EXPECT_EQ(LookAtFile(target).Size, 2);

    // A failed call says why.
    const SystemError missing = OpenToRead(dir.File("missing"), file);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->empty());
    EXPECT_TRUE(CreateFileBeside(dir.File("no-folder/x"), std::nullopt, file, made));
}

}  // namespace
}  // namespace hmi::platform
