// Saving keeps what the user had: on success the file's mode and links, on
// failure the whole earlier file. Each case saves as an ordinary user (see
// asuser.h), under a file-size limit where a disk that fills up is shown.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "projectfile/projectwriter.h"
#include "projectfile/savefile.h"
#include "asuser.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    bool Saved = false;
    bool DirectWrite = false;
    std::string Reason;
};

using SaveAction = std::function<std::optional<FileError>(SaveReport&)>;

// Runs save as an ordinary user and returns what it reported.
Outcome SaveInChild(const SaveAction& save, rlim_t fileSizeLimit) {
    const std::optional<std::string> answer = RunAsOrdinaryUser(
        [&] {
            SaveReport report;
            const std::optional<FileError> err = save(report);
            return std::string(err ? "E" : "S") + (report.DirectWrite ? "D" : "-") + (err ? err->Message() : "");
        },
        fileSizeLimit);
    if (!answer || answer->size() < 2) return {false, false, "the child process failed"};
    return {(*answer)[0] == 'S', (*answer)[1] == 'D', answer->substr(2)};
}

// What a save may change: the file the path leads to and the folders.
struct Snapshot {
    bool IsLink = false;
    std::string LinkTarget;
    ino_t Inode = 0;
    mode_t Mode = 0;
    Bytes Contents;
    std::set<std::string> Names;  // every entry under the case folder

    static Snapshot Take(const std::string& path, const std::string& caseDir) {
        Snapshot s;
        struct stat st {};
        s.IsLink = lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        if (s.IsLink) s.LinkTarget = fs::read_symlink(path).string();
        if (stat(path.c_str(), &st) == 0) {
            s.Inode = st.st_ino;
            s.Mode = st.st_mode & 07777;
            s.Contents = ReadFileBytes(path);
        }
        for (const auto& entry : fs::recursive_directory_iterator(caseDir))
            s.Names.insert(fs::relative(entry.path(), caseDir).string());
        return s;
    }
};

std::unique_ptr<Project> ProjectWithText() {
    auto project = NewProject();
    project->ScreenCount = 1;
    Place(*project, 1, 1, KindText).Text = "A\xD6\xD0";
    return project;
}

}  // namespace

TEST(SaveFile, SaveCasesKeepTheUsersFile) {
    // A case builds its files in dir and returns the path to save to.
    struct Case {
        const char* Name;
        std::function<std::string(const std::string& dir)> Setup;
        bool ThroughWriter = false;  // save a project with texts, fonts missing
        rlim_t FileSizeLimit = 0;
        bool Saved = false;
        bool DirectWrite = false;
        const char* ReasonPart = "";  // refused: the reason says this
        std::size_t CutAt = 0;  // refused after writing in place: this much of the new bytes
    };
    const Bytes earlier(100, 'e');
    Bytes fresh(64 * 1024);
    for (std::size_t k = 0; k < fresh.size(); ++k) fresh[k] = static_cast<std::uint8_t>(k * 7);
    const auto earlierFile = [&](const std::string& path, fs::perms mode) {
        WriteFileBytes(path, earlier);
        fs::permissions(path, mode);
        return path;
    };
    using P = fs::perms;
    const P rw_r = P::owner_read | P::owner_write | P::group_read;  // 0640
    const Case cases[] = {
        {"the earlier file's mode is kept",
         [&](const std::string& d) { return earlierFile(d + "/p.hmi", rw_r); }, false, 0, true},
        {"a symbolic link stays a link, its target gets the bytes",
         [&](const std::string& d) {
             fs::create_directory(d + "/real");
             earlierFile(d + "/real/target.hmi", P::owner_read | P::owner_write);
             fs::create_symlink("real/target.hmi", d + "/link.hmi");
             return d + "/link.hmi";
         },
         false, 0, true},
        {"a writable file in a read-only folder is written in place",
         [&](const std::string& d) {
             fs::create_directory(d + "/ro");
             earlierFile(d + "/ro/p.hmi", rw_r);
             fs::permissions(d + "/ro", P::owner_read | P::owner_exec | P::group_read | P::group_exec);
             return d + "/ro/p.hmi";
         },
         false, 0, true, true},
        {"a read-only file is refused",
         [&](const std::string& d) { return earlierFile(d + "/p.hmi", P::owner_read | P::group_read); },
         false, 0, false, false, "只读"},
        {"a missing font is refused",
         [&](const std::string& d) { return earlierFile(d + "/p.hmi", rw_r); }, true, 0, false, false,
         "hzk16"},
        {"a disk that fills up mid-write is refused",
         [&](const std::string& d) { return earlierFile(d + "/p.hmi", rw_r); }, false, 4096, false, false,
         "large"},
        {"a full disk while writing in place is reported, the file is kept",
         [&](const std::string& d) {
             fs::create_directory(d + "/ro");
             earlierFile(d + "/ro/p.hmi", rw_r);
             fs::permissions(d + "/ro", P::owner_read | P::owner_exec);
             return d + "/ro/p.hmi";
         },
         false, 4096, false, true, "large", 4096},
        {"100 temporary files left by crashes do not stop a save",
         [&](const std::string& d) {
             for (int n = 1; n <= 100; ++n) {
                 WriteFileBytes(d + "/p.hmi.tmp" + std::to_string(n), {1});
                 WriteFileBytes(d + "/p.hmi.X" + std::to_string(10000 + n), {2});
             }
             return earlierFile(d + "/p.hmi", rw_r);
         },
         false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir top;
        const std::string dir = top.File("case");
        fs::create_directory(dir);
        const std::string path = c.Setup(dir);
        HandOverToOrdinaryUser(dir);
        const Snapshot before = Snapshot::Take(path, dir);
        ASSERT_EQ(before.Contents, earlier);

        const std::string fontDir = top.File("no-fonts");
        const SaveAction save = [&](SaveReport& report) {
            if (c.ThroughWriter) return WriteProjectFile(*ProjectWithText(), path, {fontDir}, &report);
            return SaveFileContents(path, fresh, &report);
        };
        const Outcome out = SaveInChild(save, c.FileSizeLimit);
        const Snapshot after = Snapshot::Take(path, dir);

        EXPECT_EQ(out.Saved, c.Saved) << out.Reason;
        EXPECT_EQ(out.DirectWrite, c.DirectWrite);
        const Bytes cut(fresh.begin(), fresh.begin() + static_cast<long>(c.CutAt));
        EXPECT_EQ(after.Contents, c.Saved ? fresh : c.CutAt ? cut : earlier);
        EXPECT_EQ(after.Mode, before.Mode);
        EXPECT_EQ(after.IsLink, before.IsLink);
        EXPECT_EQ(after.LinkTarget, before.LinkTarget);
        // A refused save and a write in place keep the very same file; a
        // save through a new file replaces it.
        EXPECT_EQ(after.Inode == before.Inode, !c.Saved || c.DirectWrite);
        EXPECT_EQ(after.Names, before.Names);  // nothing left behind, nothing lost
        if (!c.Saved) EXPECT_NE(out.Reason.find(c.ReasonPart), std::string::npos) << out.Reason;
    }
}

TEST(SaveFile, NewFileInAFolderThatTakesNoNewFileIsRefused) {
    TempDir top;
    const std::string dir = top.File("ro");
    fs::create_directory(dir);
    HandOverToOrdinaryUser(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome out = SaveInChild([&](SaveReport& r) { return SaveFileContents(dir + "/new.hmi", {1, 2}, &r); }, 0);
    EXPECT_FALSE(out.Saved);
    EXPECT_FALSE(fs::exists(dir + "/new.hmi"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(SaveFile, NotARegularFileIsNeverReplaced) {
    TempDir dir;
    const std::string fifo = dir.File("pipe.hmi");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(dir.File("folder.hmi"));
    for (const std::string& path : {fifo, dir.File("folder.hmi")}) {
        const std::optional<FileError> err = SaveFileContents(path, {1, 2, 3});
        ASSERT_TRUE(err) << path;
        EXPECT_EQ(err->File, path);
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(dir.File("folder.hmi")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

// When the new file beside an existing one cannot be made, the reason names
// that step: "No such file or directory" alone would say that the file
// being replaced is not there.
TEST(SaveFile, AFailureBesideAnExistingFileNamesThatStep) {
    TempDir dir;
    const std::string longName = dir.File(std::string(250, 'n'));  // with ".XXXXXX" past the 255 a name may hold
    WriteFileBytes(longName, {7});
    struct Case {
        std::string Path, Folder;
        int Code;
    };
    std::vector<Case> cases{{longName, dir.Path(), ENAMETOOLONG}};
    // Root may write to /proc/version; /proc takes no new file.
    if (geteuid() == 0) cases.push_back({"/proc/version", "/proc", ENOENT});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        const std::optional<FileError> err = SaveFileContents(c.Path, {1, 2});
        ASSERT_TRUE(err);
        EXPECT_EQ(err->File, c.Path);
        EXPECT_EQ(err->Reason, std::string(std::strerror(c.Code)) + "（在文件夹 " + c.Folder + " 中建立新文件时）");
    }
    EXPECT_EQ(ReadFileBytes(longName), Bytes{7});
}
