// hmitool report, read back with poppler-utils: the texts of the project are
// real text in the PDF, its fonts are embedded, every page carries its
// number, and each screen's dots on the page are those of hmitool render.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <QString>

#include "model/operations.h"
#include "pdfpages.h"
#include "projectfile/projectwriter.h"
#include "reportfixture.h"
#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

RunResult RunTool(const TempDir& dir, const std::vector<std::string>& args) {
    return RunProgram(HMITOOL_PATH, dir, args);
}

QString Q(const std::string& path) { return QString::fromStdString(path); }

// Writes the project as p.hmi and its report as p.pdf in dir.
QString Report(const TempDir& dir, const Project& project) {
    EXPECT_FALSE(WriteProjectFile(project, dir.File("p.hmi"), {HMI_FONT_DIR}));
    const RunResult r = RunTool(dir, {"report", "p.hmi", "-o", "p.pdf", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(r.status, 0) << r.err;
    return Q(dir.File("p.pdf"));
}

// The text between two headings of the report.
QString Between(const QString& text, const QString& from, const QString& to) {
    const int start = text.indexOf(from);
    const int end = text.indexOf(to, start + 1);
    return start < 0 ? QString() : text.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

TEST(ReportCommand, TheProjectsTextsDevicesAndLinksAreTextInThePdf) {
    TempDir dir;
    const QString pdf = Report(dir, *ReportFixture());
    const QString text = Squeezed(PdfText(pdf));
    // Title page: the file, the settings, the image and the check's problems.
    for (const char* part : {"画面项目文档", "p.hmi", "画面数4", "RS232<->PLC", "COM1", "3分钟后", "蜂鸣器开",
                             "面板映像可容纳300000字节", "画面3：下翻画面9"})
        EXPECT_TRUE(text.contains(Squeezed(QString::fromUtf8(part)))) << part;
    // Descriptions, texts, value texts, device names and what they do.
    for (const char* part : {"画面1主画面", "画面2报警画面", "画面3参数设定", "画面7（位置4）孤立画面", "温度", "ALARM报警",
                             "停止", "运行", "故障", "D100", "M10", "TV5", "X0", "D200,D201", "M11",
                             "5位，1位小数，十进制，有符号数；设定，下限-50，上限150，加密", "负逻辑",
                             "跳转至画面3（参数设定）", "瞬时ONX0", "宽3格，高8格；零额度值0，满额度值1000"})
        EXPECT_TRUE(text.contains(Squeezed(QString::fromUtf8(part)))) << part;

    // Links: SET leads from screen 1 to 3, ∨ of screen 3 to no screen, and
    // nothing leads to screen 7 but itself.
    const QString links = Between(text, QStringLiteral("画面链接"), QStringLiteral("地址表"));
    EXPECT_TRUE(links.contains(QStringLiteral("'SET'键：画面3（参数设定）"))) << links.toStdString();
    EXPECT_TRUE(links.contains(QStringLiteral("画面9（不存在）")));
    EXPECT_TRUE(links.contains(QStringLiteral("设定为OFFM5（功能键元件2）"))) << links.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("同一键已由元件2定义，此元件不起作用")));
    const QString unreached = Between(links, QStringLiteral("没有画面通向的画面"), QStringLiteral("第"));
    EXPECT_TRUE(unreached.contains(QStringLiteral("画面7（位置4）孤立画面"))) << unreached.toStdString();
    EXPECT_FALSE(unreached.contains(QStringLiteral("主画面")));
    EXPECT_FALSE(unreached.contains(QStringLiteral("参数设定")));

    // The device table as 地址表 shows it: D200 before D201, the 32-bit note.
    const QString devices = text.mid(text.lastIndexOf(QStringLiteral("地址表")));
    EXPECT_TRUE(devices.contains(QStringLiteral("D200117棒状图显示32位（高位D201）"))) << devices.toStdString();
    EXPECT_LT(devices.indexOf(QStringLiteral("M10")), devices.indexOf(QStringLiteral("D100")));
}

TEST(ReportCommand, EveryPageCarriesItsNumberAndTheFileName) {
    // A screen of 48 elements and a dynamic text of 256 values: the tables
    // go on over several pages.
    auto project = ReportFixture();
    Screen& full = project->screen(4);
    for (int e = 1; e < MaxElements; ++e) {
        PlaceElement(full, e, KindRegister, (e % 4) * 6, (e / 4) % 7);
        full.element(e).DeviceNumber = 1000 + e;
    }
    PlaceElement(full, MaxElements, KindDynamicText, 0, 6);
    Element& many = full.element(MaxElements);
    for (int v = 0; v < ValueTextCount; ++v) many.ValueTexts[static_cast<std::size_t>(v)] = "V" + std::to_string(v);

    TempDir dir;
    const QString pdf = Report(dir, *project);
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 8);
    for (int n = 1; n <= pages; ++n) {
        const QString text = Squeezed(PdfText(pdf, n));
        EXPECT_TRUE(text.contains(QStringLiteral("第%1页/共%2页").arg(n).arg(pages))) << "page " << n;
        EXPECT_TRUE(text.contains(QStringLiteral("p.hmi"))) << "page " << n;
    }
    // A table that goes on names its section and repeats its heading row.
    const int last = PdfPageWith(pdf, QStringLiteral("V255"));
    ASSERT_GT(last, PdfPageWith(pdf, QStringLiteral("V0")));
    const QString goesOn = Squeezed(PdfText(pdf, last));
    EXPECT_TRUE(goesOn.startsWith(QStringLiteral("画面7（位置4）孤立画面（续）元件数值文本"))) << goesOn.toStdString();
    EXPECT_EQ(PdfPageWith(pdf, QStringLiteral("画面链接")), last + 1);
}

TEST(ReportCommand, FontsAreEmbeddedAndCleanProjectsHaveNoProblems) {
    auto project = ReportFixture();
    project->screen(3).DownScreen = 1;
    TempDir dir;
    const QString pdf = Report(dir, *project);
    const std::vector<PdfFont> fonts = PdfFonts(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const PdfFont& font : fonts) EXPECT_TRUE(font.Embedded) << font.Name.toStdString();
    EXPECT_TRUE(fonts.front().Name.contains(QStringLiteral("WenQuanYi"))) << fonts.front().Name.toStdString();
    EXPECT_TRUE(Squeezed(PdfText(pdf, 1)).contains(QStringLiteral("检查项目无")));
    EXPECT_EQ(PdfPageSize(pdf), QStringLiteral("595 x 842 pts (A4)"));
}

// The title page lists every problem hmitool check names, those the file
// showed on reading first: a description the reader took for the end of
// the descriptions, and files cut short, which still show what they hold.
TEST(ReportCommand, ListsEveryProblemTheCheckNamesAlsoThoseFoundOnReading) {
    TempDir dir;
    auto described = ReportFixture();
    described->screen(2).Description = "\xC0\xC0\xC0\xC0 two";  // 览览: read as the end of the descriptions
    auto large = ReportFixture();
    large->ScreenCount = MaxScreens;
    for (int p = 5; p <= MaxScreens; ++p) {
        Screen& s = large->screen(p);
        s.ScreenNumber = s.UpScreen = s.DownScreen = p + 3;
        PlaceElement(s, 1, KindDynamicText, 0, 0);
        for (int v = 0; v < 10; ++v) s.element(1).ValueTexts[static_cast<std::size_t>(v)] = std::string(20, 'a' + v);
    }
    ASSERT_FALSE(WriteProjectFile(*described, dir.File("described.hmi"), {HMI_FONT_DIR}));
    ASSERT_FALSE(WriteProjectFile(*ReportFixture(), dir.File("whole.hmi"), {HMI_FONT_DIR}));
    ASSERT_FALSE(WriteProjectFile(*large, dir.File("large.hmi"), {HMI_FONT_DIR}));
    const Bytes whole = ReadFileBytes(dir.File("whole.hmi"));
    const Bytes big = ReadFileBytes(dir.File("large.hmi"));
    ASSERT_GT(big.size(), 200000u);
    WriteFileBytes(dir.File("first1000.hmi"), Bytes(whole.begin(), whole.begin() + 1000));
    WriteFileBytes(dir.File("first100k.hmi"), Bytes(big.begin(), big.begin() + 100 * 1024));

    const struct {
        const char* File;
        const char* FirstProblem;
        int Screens;  // as the report counts them, and dump
    } cases[] = {
        {"described.hmi", "画面2：文件中本画面的描述以C0C0C0C0（览览）开头", 4},
        {"first1000.hmi", "画面1：项目文件不完整：文件只有1000字节，在设置行之前就结束了", 1},
        {"first100k.hmi", "：项目文件不完整：文件只有102400字节，在本画面的数据中或其后结束", MaxScreens},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const RunResult check = RunTool(dir, {"check", c.File, "--fonts", HMI_FONT_DIR});
        EXPECT_EQ(check.status, 1);
        const QString lines = QString::fromStdString(check.out);
        EXPECT_TRUE(Squeezed(lines.section(QLatin1Char('\n'), 0, 0)).contains(QString::fromUtf8(c.FirstProblem)))
            << check.out;

        const RunResult report = RunTool(dir, {"report", c.File, "-o", "r.pdf", "--fonts", HMI_FONT_DIR});
        ASSERT_EQ(report.status, 0) << report.err;
        const QString text = Squeezed(PdfText(Q(dir.File("r.pdf"))));
        EXPECT_FALSE(text.contains(QStringLiteral("检查项目无")));
        EXPECT_TRUE(text.contains(QStringLiteral("画面数%1").arg(c.Screens)));
        for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(text.contains(Squeezed(line))) << line.toStdString();

        const RunResult dump = RunTool(dir, {"dump", c.File});
        EXPECT_EQ(dump.status, 0);
        EXPECT_NE(dump.out.find("\"ScreenCount\": " + std::to_string(c.Screens) + ","), std::string::npos);
    }
}

// Screens numbered 7, 8 and 9: the check's lines, the sections and the
// links name each by its number with its list position, never by the
// position alone.
TEST(ReportCommand, NamesScreensAlikeEverywhere) {
    auto project = std::make_unique<Project>();
    project->ScreenCount = 3;
    for (int p = 1; p <= 3; ++p) {
        Screen& s = project->screen(p);
        s.ScreenNumber = p + 6;
        s.UpScreen = s.DownScreen = p == 3 ? 9 : p + 7;  // nothing leads to 7
    }
    PlaceElement(project->screen(2), 1, KindText, 22, 0);
    project->screen(2).element(1).Text = "abc";  // past the right edge
    PlaceElement(project->screen(1), 1, KindFunctionKey, 0, 6);
    project->screen(1).element(1).Key = 5;  // SET
    project->screen(1).element(1).KeyAction = 1;
    project->screen(1).element(1).TargetScreen = 9;
    TempDir dir;
    const QString text = Squeezed(PdfText(Report(dir, *project)));
    const RunResult check = RunTool(dir, {"check", "p.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(check.out.rfind("画面 8（位置 2）元件 1：文本超出屏幕右边", 0), 0u) << check.out;
    for (const char* part : {"画面8（位置2）元件1：文本超出屏幕右边", "'SET'键：画面9（位置3）", "∧键：画面8（位置2）",
                             "跳转至画面9（位置3）", "画面7（位置1）（开机时显示）"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    for (const char* heading : {"画面7（位置1）位置1/3", "画面8（位置2）位置2/3", "画面9（位置3）位置3/3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_FALSE(text.contains(QStringLiteral("画面2元件1")));
}

// Elements the panel cannot show as they are: the check names each with
// its value, and the report's element table shows the value of the kind.
TEST(ReportCommand, ElementsOfNoKindOrOfNoDeviceAreNamedByTheCheck) {
    auto project = ReportFixture();
    Screen& settings = project->screen(3);
    PlaceElement(settings, 2, KindLamp, 0, 0);
    settings.element(2).DeviceType = 9;
    PlaceElement(settings, 3, KindDynamicText, 0, 1);
    settings.element(3).DeviceType = 7;
    settings.element(3).ValueTexts[0] = "on";
    PlaceElement(settings, 4, KindText, 0, 2);
    settings.element(4).Kind = 9;
    settings.DownScreen = 1;  // no other problem
    TempDir dir;
    const QString pdf = Report(dir, *project);
    const RunResult check = RunTool(dir, {"check", "p.hmi", "--fonts", HMI_FONT_DIR});
    EXPECT_EQ(check.status, 1);
    const QString text = Squeezed(PdfText(pdf));
    for (const char* line : {"画面 3 元件 2：软元件类型 9 无效：位软元件", "画面 3 元件 3：软元件类型 7 无效：字软元件",
                             "画面 3 元件 4：类型 9 不是元件类型"}) {
        EXPECT_NE(check.out.find(line), std::string::npos) << line << "\n" << check.out;
        EXPECT_TRUE(text.contains(Squeezed(QString::fromUtf8(line)))) << line;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("4无效值（9）0,2"))) << text.toStdString();
}

// GBK's user-defined characters (AA A1 is U+E000) are in no font the report
// chose: they print as the empty box the LCD dots show, from the report's
// own font, as does a character of the file's name that font lacks; no
// other font of the system is drawn on or embedded.
TEST(ReportCommand, ACharacterTheFontLacksPrintsAsAnEmptyBox) {
    auto project = ReportFixture();
    project->screen(1).element(1).Text = "A\xAA\xA1" "B";
    project->screen(2).Description = "\xAA\xA2" "x";
    TempDir dir;
    ASSERT_FALSE(WriteProjectFile(*project, dir.File("p.hmi"), {HMI_FONT_DIR}));
    const std::string name = "p\xF0\x9F\x98\x80.hmi";  // p😀.hmi
    ASSERT_EQ(std::rename(dir.File("p.hmi").c_str(), dir.File(name).c_str()), 0);
    const RunResult r = RunTool(dir, {"report", name, "-o", "p.pdf", "--fonts", HMI_FONT_DIR});
    ASSERT_EQ(r.status, 0) << r.err;
    const QString pdf = Q(dir.File("p.pdf"));

    const std::vector<PdfFont> fonts = PdfFonts(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const PdfFont& font : fonts) EXPECT_TRUE(font.Name.contains(QStringLiteral("WenQuanYi"))) << font.Name.toStdString();
    const QString text = Squeezed(PdfText(pdf));
    EXPECT_TRUE(text.contains(QStringLiteral("A□B"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("画面2□x")));
    EXPECT_TRUE(text.contains(QStringLiteral("p□.hmi")));
    EXPECT_FALSE(text.contains(QChar(0xE000)));
    // The LCD of screen 1 shows an empty box there too: the check says so.
    EXPECT_TRUE(text.contains(QStringLiteral("（AAA1）在字库中没有字形")));
}

TEST(ReportCommand, EachScreensDotsAreThoseOfRender) {
    const auto project = ReportFixture();
    TempDir dir;
    const QString pdf = Report(dir, *project);
    for (int p = 1; p <= 3; ++p) {
        const std::string png = "s" + std::to_string(p) + ".png";
        const RunResult r = RunTool(dir, {"render", "p.hmi", "--screen", std::to_string(p), "--scale", "1", "-o",
                                          png, "--fonts", HMI_FONT_DIR});
        ASSERT_EQ(r.status, 0) << r.err;
        const DotPicture expected = DotsOfRenderedPng(Q(dir.File(png)));
        ASSERT_GT(expected.LitCount(), 20) << "screen " << p;

        const QString heading = QStringLiteral("画面%1").arg(project->screen(p).ScreenNumber);
        const int page = PdfPageWith(pdf, heading + (p == 1 ? "主画面" : p == 2 ? "报警画面" : "参数设定"));
        ASSERT_GT(page, 0) << "screen " << p;
        double dotPixels = 0;
        const std::optional<DotPicture> shown = LcdDotsOnPage(PdfPageImage(pdf, page, 150), &dotPixels);
        ASSERT_TRUE(shown) << "screen " << p;
        // At least 2.5 mm per 8 dots: 150 / 25.4 * 2.5 / 8 pixels per dot.
        EXPECT_GE(dotPixels, 150 / 25.4 * 2.5 / 8);
        for (int y = 0; y < LcdDotRows; ++y)
            for (int x = 0; x < LcdDotColumns; ++x)
                ASSERT_EQ(shown->At(x, y), expected.At(x, y)) << "screen " << p << " dot " << x << ", " << y;
    }
}

TEST(ReportCommand, RefusesBadCommandLinesAndFiles) {
    TempDir dir;
    ASSERT_FALSE(WriteProjectFile(*ReportFixture(), dir.File("p.hmi"), {HMI_FONT_DIR}));
    EXPECT_EQ(RunTool(dir, {"report", "p.hmi"}).status, 2);
    EXPECT_EQ(RunTool(dir, {"report", "-o", "x.pdf"}).status, 2);
    EXPECT_EQ(RunTool(dir, {"report", "p.hmi", "-o", "x.pdf", "--bogus"}).status, 2);
    EXPECT_EQ(RunTool(dir, {"report", "missing.hmi", "-o", "x.pdf"}).status, 1);
    WriteFileBytes(dir.File("notes.txt"), Bytes{'n', 'o', 't', 'e', 's', '\n'});
    EXPECT_EQ(RunTool(dir, {"report", "notes.txt", "-o", "x.pdf"}).status, 1);  // not a project file
    EXPECT_FALSE(QFile::exists(Q(dir.File("x.pdf"))));
    const RunResult unwritable = RunTool(dir, {"report", "p.hmi", "-o", "no/such/folder/x.pdf"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/x.pdf"), std::string::npos) << unwritable.err;
    // Without font files the report is still written; the check lists them.
    TempDir noFonts;
    const RunResult r = RunTool(dir, {"report", "p.hmi", "-o", "bare.pdf", "--fonts", noFonts.Path()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Squeezed(PdfText(Q(dir.File("bare.pdf")), 1)).contains(QStringLiteral("项目：找不到字库文件")));
}
