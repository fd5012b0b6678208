// Runs hmi-fontbuilder on small files in a scratch folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string stderrText;
};

// Gives each test its own scratch folder, named after the test, and runs the real program there
// through the shell. Tests judge a run by its exit code, its error text and the files it leaves.
class FontBuilderCli : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / (std::string("fontbuilder_") + info->name());
        // Files left by an interrupted earlier run would otherwise count as output of this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the program is started on it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Standard output is dropped and standard error goes to a file that the shell truncates on
    // each run, so stderrText holds the messages of this run alone. The single quotes keep paths
    // with spaces in one piece.
    RunResult Run(const fs::path& unifont, const fs::path& out) {
        const fs::path err = dir_ / "stderr.txt";
        const std::string command = std::string("'") + HMI_FONTBUILDER_EXE + "' --unifont '" +
                                    unifont.string() + "' --out '" + out.string() + "' >/dev/null 2>'" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not the exit code itself. A run that did not exit
        // normally becomes -1, which cannot be taken for success.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        result.stderrText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    static std::vector<char> ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(FontBuilderCli, SkipsMalformedLinesAndWritesBothFiles) {
    // The three bad lines are a bitmap that is too short, a code point that is not hex and a
    // bitmap that is far too long. The last one names 4E2D, so the good 4E2D line after it also
    // shows that a rejected line does not claim its code point.
    const fs::path hex = Write("small.hex",
                               "0041:0000000018242442427E424242420000\n"
                               "0042:12\n"
                               "zzzz:0000000018242442427E424242420000\n"
                               "4E2D:" + std::string(200000, 'F') + "\n"
                               "4E2D:01000100010001003FF8210821082108210821083FF821080100010001000100\n");
    const RunResult run = Run(hex, dir_ / "out");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("skipped 3"), std::string::npos) << run.stderrText;

    const std::vector<char> hzk16 = ReadAll(dir_ / "out" / "hzk16");
    const std::vector<char> asc16 = ReadAll(dir_ / "out" / "asc16");
    ASSERT_EQ(hzk16.size(), 282752u);
    ASSERT_EQ(asc16.size(), 4096u);
    // Row 9 of the letter A, whose record starts at 0x41 * 16 = 1040.
    EXPECT_EQ(asc16[1040 + 9], 0x7E);
    EXPECT_EQ(hzk16[160928 + 8], 0x3F);
    // Row 4 of the wide glyph is 3F F8, at bytes 8 and 9 of its record. Where char is signed, F8
    // reads as a negative number, hence the cast; 3F and 7E stay below 0x80 and need none.
    EXPECT_EQ(static_cast<unsigned char>(hzk16[160928 + 9]), 0xF8);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "hzk16.tmp"));
}

TEST_F(FontBuilderCli, FailsWithTheFileNamedWhenInputOrOutputIsUnusable) {
    const fs::path good = Write("good.hex", "0041:0000000018242442427E424242420000\n");
    const fs::path empty = Write("empty.hex", "not a glyph\n");
    const fs::path blocker = Write("blocker", "a file where a folder is wanted");
    struct Case {
        fs::path unifont;
        fs::path out;
        std::string named;  // the path the message must name
    };
    // The first three cases spoil the input and the last two the output folder. In the last one
    // the message may name either the blocker or the folder below it, since the search is for a
    // substring.
    const Case cases[] = {
        {dir_ / "missing.hex", dir_ / "out1", (dir_ / "missing.hex").string()},
        {dir_, dir_ / "out2", dir_.string()},  // a folder, not a file
        {empty, dir_ / "out3", empty.string()},
        {good, blocker, blocker.string()},
        {good, blocker / "sub", blocker.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unifont.string() + " -> " + c.out.string());
        const RunResult run = Run(c.unifont, c.out);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.stderrText.find(c.named), std::string::npos) << run.stderrText;
        // When out is itself a plain file, nothing can exist below it and exists returns false
        // without throwing.
        EXPECT_FALSE(fs::exists(c.out / "hzk16"));
    }
}

TEST_F(FontBuilderCli, KeepsTheOldFontWhenTheNewOneCannotBeWritten) {
    const fs::path good = Write("good.hex", "0041:0000000018242442427E424242420000\n");
    const fs::path out = dir_ / "out";
    // This run has to succeed, or there would be no old font for the second run to keep.
    ASSERT_EQ(Run(good, out).exitCode, 0);
    // A folder in the way of the temporary file makes the write fail.
    fs::create_directories(out / "asc16.tmp");
    const RunResult run = Run(good, out);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("asc16.tmp"), std::string::npos) << run.stderrText;
    EXPECT_EQ(ReadAll(out / "asc16").size(), 4096u);
}

}  // namespace
