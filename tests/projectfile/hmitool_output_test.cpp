// What hmitool writes: standard output that did not arrive fails the command,
// an output file that is the input is refused, names that are no UTF-8 keep
// their bytes, and stderr carries only the command's own errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QJsonDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;
namespace fs = std::filesystem;

namespace {

// A folder with font files, p.json and the p.hmi built from it: one screen
// with a text and a register showing D100, whose ↑ leads to a screen that
// does not exist (a problem for check).
struct ToolDir {
    TempDir dir;

    ToolDir() {
        WriteSyntheticFonts(dir.Path());
        std::ofstream(dir.File("p.json"), std::ios::binary)
            << "{\"ScreenCount\": 1, \"Screens\": [{\"ScreenNumber\": 1, \"UpScreen\": 9, \"DownScreen\": 1, "
               "\"Elements\": [{\"Number\": 1, \"Present\": 1, \"Kind\": 1, \"Text\": \"T1\"}, "
               "{\"Number\": 2, \"Present\": 2, \"Kind\": 4, \"PosY\": 2, \"DeviceNumber\": 100, \"Digits\": 5}]}]}";
        const RunResult built = Run({"build", "p.json", "-o", "p.hmi", "--fonts", dir.Path()});
        EXPECT_EQ(built.status, 0) << built.err;
    }
    RunResult Run(const std::vector<std::string>& args, const RunOptions& options = {}) const {
        return RunProgram(HMITOOL_PATH, dir, args, options);
    }
    Bytes Read(const std::string& name) const { return ReadFileBytes(dir.File(name)); }
};

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

}  // namespace

TEST(HmitoolOutput, ACommandWhoseStandardOutputIsLostFails) {
    ToolDir t;
    const std::string fonts = t.dir.Path();
    std::vector<std::vector<std::string>> cases = {
        {"dump", "p.hmi"},
        {"devices", "p.hmi"},
        {"devices", "p.hmi", "--csv"},
        {"check", "p.hmi", "--fonts", fonts},
        {"simulate", "p.hmi", "--fonts", fonts},
        {"simulate", "p.hmi", "--json", "--keys", "SET", "--fonts", fonts},
        {"--help"},
        {"--version"},
    };
    // The serial ports, on a machine that has any.
    if (!t.Run({"ports"}).out.empty()) cases.push_back({"ports"});
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[0] + (args.size() > 2 ? " " + args[2] : ""));
        ASSERT_FALSE(t.Run(args).out.empty());  // the command prints
        const RunResult full = t.Run(args, {"/dev/full", {}});
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "hmitool: 写入标准输出失败：" + std::string(std::strerror(ENOSPC)) + "\n");
    }
}

TEST(HmitoolOutput, AnOutputThatIsTheInputIsRefusedAndBothStayAsTheyWere) {
    ToolDir t;
    const std::string fonts = t.dir.Path();
    fs::create_symlink("p.hmi", t.dir.File("link.hmi"));
    fs::create_hard_link(t.dir.File("p.hmi"), t.dir.File("hard.hmi"));
    fs::create_symlink("p.json", t.dir.File("link.json"));
    fs::copy_file(t.dir.File("p.hmi"), t.dir.File("shot-1.png"));  // a project under the name render makes
    const Bytes project = t.Read("p.hmi");
    const Bytes json = t.Read("p.json");
    // the command's arguments -> the input it names
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"build", "p.json", "-o", "p.json"}, "p.json"},
        {{"build", "p.json", "-o", "./p.json"}, "p.json"},
        {{"build", "./p.json", "-o", t.dir.File("link.json")}, "./p.json"},
        {{"report", "p.hmi", "-o", "p.hmi"}, "p.hmi"},
        {{"report", "p.hmi", "-o", "link.hmi"}, "p.hmi"},
        {{"report", "link.hmi", "-o", "hard.hmi"}, "link.hmi"},
        {{"render", "p.hmi", "--screen", "1", "-o", "p.hmi"}, "p.hmi"},
        {{"render", "p.hmi", "--screen", "1", "-o", "link.hmi"}, "p.hmi"},
        {{"render", "shot-1.png", "-o", "shot.png"}, "shot-1.png"},
        {{"simulate", "p.hmi", "--render", "hard.hmi"}, "p.hmi"},
    };
    for (const auto& [args, input] : cases) {
        std::vector<std::string> withFonts = args;
        if (args[0] != "build") withFonts.insert(withFonts.end(), {"--fonts", fonts});
        SCOPED_TRACE(args[0] + " -> " + args.back());
        const RunResult r = t.Run(withFonts);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find("与输入文件 " + input + " 是同一个文件"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(t.Read("p.hmi"), project);
        EXPECT_EQ(t.Read("p.json"), json);
        EXPECT_EQ(t.Read("shot-1.png"), project);
        EXPECT_TRUE(fs::is_symlink(t.dir.File("link.hmi")));
        EXPECT_TRUE(fs::is_symlink(t.dir.File("link.json")));
    }
    // An output that does not exist yet is no input.
    EXPECT_EQ(t.Run({"report", "p.hmi", "-o", "p.pdf", "--fonts", fonts}).status, 0);
}

// GBK 温 (CE C2) in the names, as an archive from a Chinese Windows gives
// them, under a UTF-8 locale: every file is read and written under its own
// bytes.
TEST(HmitoolOutput, NamesThatAreNoUtf8KeepTheirBytes) {
    ToolDir t;
    const RunOptions utf8{"", {"LC_ALL=C.UTF-8"}};
    fs::copy_file(t.dir.File("p.json"), t.dir.File("in\xCE\xC2.json"));
    RunResult r = t.Run({"build", "in\xCE\xC2.json", "-o", "out\xCE\xC2.hmi", "--fonts", t.dir.Path()}, utf8);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(t.Read("out\xCE\xC2.hmi"), t.Read("p.hmi"));
    r = t.Run({"dump", "out\xCE\xC2.hmi"}, utf8);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).isNull());
    const std::string fonts = t.dir.Path();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"render", "out\xCE\xC2.hmi", "--screen", "1", "-o", "s\xCE\xC2.png", "--fonts", fonts},
             {"report", "out\xCE\xC2.hmi", "-o", "r\xCE\xC2.pdf", "--fonts", fonts},
             {"simulate", "out\xCE\xC2.hmi", "--render", "m\xCE\xC2.png", "--fonts", fonts},
             {"check", "out\xCE\xC2.hmi", "--fonts", fonts},
             {"devices", "out\xCE\xC2.hmi"}}) {
        r = t.Run(args, utf8);
        EXPECT_EQ(r.status, args[0] == "check" ? 1 : 0) << args[0] << ": " << r.err;  // check: ↑ to screen 9
        EXPECT_EQ(r.err.find("No such file"), std::string::npos) << r.err;
    }
    // The font files in a working folder of such a name are found there.
    const std::string folder = t.dir.File("w\xCE\xC2");
    fs::create_directory(folder);
    WriteSyntheticFonts(folder, {{'x' * 16, 0xFF}});
    std::ofstream(folder + "/x.json", std::ios::binary)
        << "{\"ScreenCount\": 1, \"Screens\": [{\"Elements\": [{\"Number\": 1, \"Present\": 1, \"Kind\": 1, \"Text\": \"x\"}]}]}";
    r = t.Run({"build", "x.json", "-o", "x.hmi"}, {"", {"LC_ALL=C.UTF-8"}, folder});
    ASSERT_EQ(r.status, 0) << r.err;
    r = t.Run({"build", "x.json", "-o", "fonts-named.hmi", "--fonts", folder}, {"", {}, folder});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFileBytes(folder + "/x.hmi"), ReadFileBytes(folder + "/fonts-named.hmi"));

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(t.dir.Path())) names.insert(entry.path().filename().string());
    const std::set<std::string> expected = {"asc16", "hzk16", "p.json", "p.hmi", "stdout.txt", "stderr.txt",
                                            "in\xCE\xC2.json", "out\xCE\xC2.hmi", "s\xCE\xC2.png",
                                            "r\xCE\xC2.pdf", "m\xCE\xC2.png", "w\xCE\xC2"};
    EXPECT_EQ(names, expected);
}

// Qt's own warnings (XDG_RUNTIME_DIR not set) are not the command's.
TEST(HmitoolOutput, ASuccessfulReportPrintsNothingOnStderr) {
    ToolDir t;
    const RunResult r = t.Run({"report", "p.hmi", "-o", "p.pdf", "--fonts", t.dir.Path()},
                              {"", {"-XDG_RUNTIME_DIR", "-QT_QPA_PLATFORM"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_GT(t.Read("p.pdf").size(), 1000u);
}

// A file that cannot be written is named with the reason of the step that
// failed: for root, /proc/version passes as writable, but /proc takes no new
// file beside it.
TEST(HmitoolOutput, AnUnwritableOutputGivesTheReasonOfTheStepThatFailed) {
    ToolDir t;
    const RunResult r = t.Run({"build", "p.json", "-o", "/proc/version", "--fonts", t.dir.Path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("hmitool: /proc/version: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(geteuid() == 0 ? "（在文件夹 /proc 中建立新文件时）" : "只读"), std::string::npos) << r.err;
}
