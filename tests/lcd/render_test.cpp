// hmitool render and check on project files written with the generated
// font files; the rendered dots are compared with the font files' own bytes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "check/problemplace.h"
#include "lcd/dotimage.h"
#include "projectfile/projectwriter.h"
#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

RunResult RunTool(const TempDir& dir, const std::vector<std::string>& args) {
    return RunProgram(HMITOOL_PATH, dir, args);
}

// Screen 1: "A中" at cell (2, 1) and a five-digit register at cell (4, 4).
std::unique_ptr<Project> TextAndRegister() {
    auto project = NewProject();
    project->ScreenCount = 1;
    project->screen(1).ScreenNumber = project->screen(1).UpScreen = project->screen(1).DownScreen = 1;
    Element& text = Place(*project, 1, 1, KindText);
    text.PosX = 2; text.PosY = 1; text.Text = "A\xD6\xD0";
    Element& reg = Place(*project, 1, 2, KindRegister);
    reg.PosX = 4; reg.PosY = 4; reg.Digits = 5;
    return project;
}

void WriteProject(const Project& project, const std::string& path) {
    ASSERT_FALSE(WriteProjectFile(project, path, {HMI_FONT_DIR}));
}

using Lcd = std::vector<std::vector<bool>>;  // [y][x]

// Sets the dots of a one-byte character from "asc16", read here byte by byte.
void PutAsc16(Lcd& lcd, const Bytes& asc16, int c, int x0, int y0) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            lcd[y0 + y][x0 + x] = (asc16.at(static_cast<std::size_t>(c * 16 + y)) >> (7 - x)) & 1;
}

void PutHzk16(Lcd& lcd, const Bytes& hzk16, std::size_t offset, int x0, int y0) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            lcd[y0 + y][x0 + x] = (hzk16.at(offset + static_cast<std::size_t>(2 * y + x / 8)) >> (7 - x % 8)) & 1;
}

}  // namespace

TEST(Render, DotsAreTheFontFilesBitsAndNothingElse) {
    TempDir dir;
    WriteProject(*TextAndRegister(), dir.File("p.hmi"));
    const RunResult r = RunTool(dir, {"render", "p.hmi", "--screen", "1", "--scale", "3", "-o", "s.png",
                                      "--fonts", HMI_FONT_DIR});
    ASSERT_EQ(r.status, 0) << r.err;

    const Bytes asc16 = ReadFileBytes(std::string(HMI_FONT_DIR) + "/asc16");
    const Bytes hzk16 = ReadFileBytes(std::string(HMI_FONT_DIR) + "/hzk16");
    Lcd expected(64, std::vector<bool>(192, false));
    PutAsc16(expected, asc16, 'A', 16, 8);
    PutHzk16(expected, hzk16, ((0xD6 - 0xA1) * 94 + (0xD0 - 0xA1)) * 32, 24, 8);
    for (int c = 0; c < 5; ++c) PutAsc16(expected, asc16, '1' + c, 32 + 8 * c, 32);

    const QImage image(QString::fromStdString(dir.File("s.png")));
    ASSERT_EQ(image.size(), QSize(576, 192));
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 192; ++x) {
            // Every pixel of the dot's 3 x 3 square has the dot's colour.
            const QRgb colour = expected[y][x] ? LcdLitColour : LcdBackgroundColour;
            for (int k = 0; k < 9; ++k)
                ASSERT_EQ(image.pixel(3 * x + k % 3, 3 * y + k / 3), colour) << "dot " << x << ", " << y;
            lit += expected[y][x];
        }
    EXPECT_GT(lit, 40);  // the fonts really drew something
}

TEST(Render, EveryScreenGetsItsOwnFile) {
    TempDir dir;
    auto project = TextAndRegister();
    project->ScreenCount = 3;
    WriteProject(*project, dir.File("p.hmi"));
    const RunResult r = RunTool(dir, {"render", "p.hmi", "-o", "out.png", "--fonts", HMI_FONT_DIR});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"out-1.png", "out-2.png", "out-3.png"})
        EXPECT_EQ(QImage(QString::fromStdString(dir.File(name))).size(), QSize(768, 256)) << name;
    EXPECT_TRUE(QImage(QString::fromStdString(dir.File("out-4.png"))).isNull());

    // Wrong command lines and a screen the project does not have.
    const std::vector<std::vector<std::string>> refused = {
        {"render", "p.hmi", "-o", "x.png", "--screen", "4"},
        {"render", "p.hmi", "-o", "x.png", "--scale", "0"},
        {"render", "p.hmi"},
        {"render", "missing.hmi", "-o", "x.png"},
    };
    for (const auto& args : refused) {
        const RunResult bad = RunTool(dir, args);
        EXPECT_NE(bad.status, 0) << args.back();
        EXPECT_FALSE(bad.err.empty());
    }
}

TEST(CheckCommand, PrintsTheProblemsOneALineAndExitsOneWhenThereAreAny) {
    TempDir dir;
    auto project = TextAndRegister();
    WriteProject(*project, dir.File("clean.hmi"));
    RunResult r = RunTool(dir, {"check", "clean.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");

    // A link to no screen, a second screen numbered 1, an overlap, a text past
    // the right edge, a character without a glyph (row 0xAA of GB2312 is
    // empty) and a jump to no screen. (Values the file cannot keep never come
    // back from a file; the window finds those before saving.)
    project->ScreenCount = 2;
    project->screen(2).ScreenNumber = 1;
    project->screen(2).UpScreen = 5;
    project->screen(2).DownScreen = 1;
    project->screen(1).element(2).PosY = 1;
    Element& edge = Place(*project, 2, 1, KindText);
    edge.PosX = 20; edge.Text = "abcde\xAA\xA1";
    Element& key = Place(*project, 2, 2, KindFunctionKey);
    key.PosY = 4; key.KeyAction = 1; key.TargetScreen = 9;
    WriteProject(*project, dir.File("bad.hmi"));
    r = RunTool(dir, {"check", "bad.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(r.status, 1);

    // The same lines as the check gives for the project.
    FontSet fonts;
    ASSERT_FALSE(LoadFonts({HMI_FONT_DIR}, FontNeeds{true, true}, fonts));
    std::string expected;
    for (const ProjectProblem& p : CheckProject(*project, fonts)) expected += ProblemLine(p, *project) + "\n";
    EXPECT_EQ(r.out, expected);
    // Screen position 2 is numbered 1 as well: it is named by both.
    for (const char* part : {"画面 1（位置 2）：上翻画面 5", "画面 1（位置 2）：画面号 1 与画面 1（位置 1）重复",
                             "画面 1 元件 2：与元件 1 重叠", "画面 1（位置 2）元件 1：文本超出屏幕右边",
                             "（AA A1）在字库中没有字形", "画面 1（位置 2）元件 2：跳转至画面 9 不是"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;

    // Without font files, and a project too large for the panel's image.
    TempDir noFonts;
    r = RunTool(dir, {"check", "clean.hmi", "--fonts", noFonts.Path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("项目：找不到字库文件 hzk16"), std::string::npos) << r.out;
    project = TextAndRegister();
    project->ScreenCount = 40;
    for (int p = 1; p <= 40; ++p) {
        project->screen(p).ScreenNumber = project->screen(p).UpScreen = project->screen(p).DownScreen = p;
        Element& d = Place(*project, p, 1, KindDynamicText);
        d.PosY = 6;
        for (int v = 0; v < 8; ++v) d.ValueTexts[static_cast<std::size_t>(v)] = std::string(20, 'a');
    }
    WriteProject(*project, dir.File("large.hmi"));
    r = RunTool(dir, {"check", "large.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("项目：项目文件将有 ", 0), 0u) << r.out;

    EXPECT_EQ(RunTool(dir, {"check"}).status, 2);
    EXPECT_EQ(RunTool(dir, {"check", "missing.hmi"}).status, 1);
}

// Files of other programs may hold bytes that do not read back as written:
// the check names them first, where the file held them.
TEST(CheckCommand, NamesValuesAFileLostOnReading) {
    TempDir dir;
    auto project = TextAndRegister();
    project->ScreenCount = 2;
    project->screen(2).ScreenNumber = 2;
    project->screen(1).UpScreen = project->screen(1).DownScreen = 2;
    project->screen(2).UpScreen = project->screen(2).DownScreen = 1;
    project->screen(1).Description = "one";
    project->screen(2).Description = "\xC0\xC0\xC0\xC0 two";  // 览览
    Element& key = Place(*project, 2, 3, KindFunctionKey);
    key.PosX = 20; key.KeyAction = 1; key.TargetScreen = 192;
    // The file holds the bytes as this writer writes them (hmitool build
    // and the editor refuse to).
    WriteProject(*project, dir.File("other.hmi"));
    const RunResult r = RunTool(dir, {"check", "other.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("画面 2：文件中本画面的描述以 C0 C0 C0 C0（览览）开头", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n画面 2 元件 3：文件中的跳转至画面为 0xC0，读取时被当作该段的结束"), std::string::npos) << r.out;
}
