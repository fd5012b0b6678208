// hmitool simulate through the built executable, on a small project written
// with fonts whose glyphs carry their own character code, so the LCD of
// each JSON line reads back as text.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <sstream>

#include "lcd/dotimage.h"
#include "model/operations.h"
#include "projectfile/projectwriter.h"
#include "simfixture.h"
#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// The linked screens with the buzzer on, D100 limited to -50..100, ENT
// inverting M10, and a dynamic text on TV3 on screen 6.
std::unique_ptr<Project> Fixture() {
    auto project = LinkedScreensProject(2);
    project->Buzzer = true;
    Element& reg = project->screen(1).element(2);
    reg.LimitsOn = 1;
    reg.Lower = -50;
    reg.Upper = 100;
    Element& text = Put(*project, 2, 1, KindDynamicText, 0, 0);
    text.DeviceType = 1;
    text.DeviceNumber = 3;
    text.ValueTexts[0] = "off";
    text.ValueTexts[1] = "on";
    return project;
}

struct SimulateRun {
    TempDir dir;
    RunResult result;
    std::vector<QJsonObject> lines;

    explicit SimulateRun(const std::vector<std::string>& args, std::unique_ptr<Project> project = Fixture()) {
        const FontSet fonts = CodeFonts();
        WriteFileBytes(dir.File("asc16"), fonts.Asc16);
        WriteFileBytes(dir.File("hzk16"), fonts.Hzk16);
        EXPECT_FALSE(WriteProjectFile(*project, dir.File("p.hmi"), {dir.Path()}));
        std::vector<std::string> all = {"simulate", "p.hmi", "--fonts", dir.Path()};
        all.insert(all.end(), args.begin(), args.end());
        result = RunProgram(HMITOOL_PATH, dir, all);
        std::istringstream out(result.out);
        for (std::string line; std::getline(out, line);) {
            QJsonParseError error;
            const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
            if (json.isObject()) lines.push_back(json.object());
        }
    }
};

// The "lcd" rows of a line as dots.
DotPicture LcdOf(const QJsonObject& line) {
    DotPicture lcd(LcdDotColumns, LcdDotRows);
    const QJsonArray rows = line.value("lcd").toArray();
    EXPECT_EQ(rows.size(), LcdDotRows);
    for (int y = 0; y < rows.size(); ++y) {
        const QString row = rows[y].toString();
        EXPECT_EQ(row.size(), LcdDotColumns);
        for (int x = 0; x < row.size(); ++x) {
            EXPECT_TRUE(row[x] == '#' || row[x] == '.');
            lcd.Set(x, y, row[x] == '#');
        }
    }
    return lcd;
}

QJsonObject Memory(std::initializer_list<std::pair<const char*, int>> values) {
    QJsonObject memory;
    for (const auto& [name, value] : values) memory.insert(name, value);
    return memory;
}

}  // namespace

TEST(SimulateCommand, JsonLineAfterTheStartAndEachKey) {
    SimulateRun run({"--set", "D100=-125", "--set", "D250=70000", "--json", "--keys",
             "SET,UP,ENT,ESC,ENT:down,ENT:up,DOWN,LEFT,SET"});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.lines.size(), 10u) << run.result.out;

    struct Expected {
        const char* Event;
        int Screen, Position;
        const char* Entry;  // nullptr: none
        bool Beep;
        int M10, D100;
        const char* Cells;  // the register's cells at (1, 0), or screen 2's text
        const char* Inverted;
    };
    const Expected expected[] = {
        {"start", 5, 1, nullptr, false, 0, 0xFF83, "- 12.5", "......"},
        {"SET", 5, 1, "-012.5", true, 0, 0xFF83, "-012.5", "^^^^^."},
        {"UP", 5, 1, "-012.6", true, 0, 0xFF83, "-012.6", "^^^^^."},
        {"ENT", 5, 1, "-012.6", true, 0, 0xFF83, "-012.6", "^^^^^."},  // -126 < -50: refused
        {"ESC", 5, 1, nullptr, true, 0, 0xFF83, "- 12.5", "......"},
        {"ENT:down", 5, 1, nullptr, true, 1, 0xFF83, "- 12.5", "......"},
        {"ENT:up", 5, 1, nullptr, false, 1, 0xFF83, "- 12.5", "......"},
        {"DOWN", 6, 2, nullptr, true, 1, 0xFF83, "off", "..."},
        {"LEFT", 6, 2, nullptr, true, 1, 0xFF83, "off", "..."},
        {"SET", 6, 2, nullptr, true, 1, 0xFF83, "off", "..."},  // no settable register there
    };
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const QJsonObject& line = run.lines[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.Event);
        EXPECT_EQ(line.value("event").toString(), e.Event);
        EXPECT_EQ(line.value("screen").toInt(), e.Screen);
        EXPECT_EQ(line.value("position").toInt(), e.Position);
        if (e.Entry) {
            EXPECT_EQ(line.value("entry").toObject().value("element").toInt(), 2);
            EXPECT_EQ(line.value("entry").toObject().value("text").toString(), e.Entry);
        } else {
            EXPECT_TRUE(line.value("entry").isNull());
        }
        EXPECT_EQ(line.value("beep").toBool(), e.Beep);
        // Every device the project uses, and those set (70000 fills D250 and D251).
        EXPECT_EQ(line.value("memory").toObject(),
                  Memory({{"M10", e.M10}, {"D100", e.D100}, {"D250", 70000 & 0xFFFF}, {"D251", 1}, {"TV3", 0}}));
        const std::string cells = e.Cells;
        const CellText shown = e.Screen == 5 ? ReadCells(LcdOf(line), 1, 0, 6) : ReadCells(LcdOf(line), 0, 0, 3);
        EXPECT_EQ(shown.Text, cells);
        EXPECT_EQ(shown.Inverted, e.Inverted);
    }
    // The memory keeps the project's order of device kinds: bits, then D, then TV.
    const QString raw = QString::fromStdString(run.result.out.substr(0, run.result.out.find('\n')));
    EXPECT_LT(raw.indexOf("\"M10\""), raw.indexOf("\"D100\""));
    EXPECT_LT(raw.indexOf("\"D251\""), raw.indexOf("\"TV3\""));
}

TEST(SimulateCommand, SummaryIdleAndPicture) {
    // Without --json: the final screen and what the keys changed (a value
    // set and left alone is not listed).
    SimulateRun typed({"--set", "X3=1", "--keys", "SET,UP,ENT,ENT"});
    ASSERT_EQ(typed.result.status, 0) << typed.result.err;
    EXPECT_EQ(typed.result.out, "screen 5 (position 1): 主画面\nM10 = 1\nD100 = 1\n");

    // A minute idle darkens the LCD; the first key only wakes it.
    SimulateRun idle({"--idle", "60", "--json", "--keys", "ENT,ENT"});
    ASSERT_EQ(idle.lines.size(), 3u);
    EXPECT_EQ(LcdOf(idle.lines[0]).LitCount(), 0);
    EXPECT_GT(LcdOf(idle.lines[1]).LitCount(), 0);
    EXPECT_EQ(idle.lines[1].value("memory").toObject().value("M10").toInt(), 0);
    EXPECT_EQ(idle.lines[2].value("memory").toObject().value("M10").toInt(), 1);
    SimulateRun almost({"--idle", "59.999"});
    EXPECT_EQ(almost.result.out, "screen 5 (position 1): 主画面\n");
    SimulateRun dark({"--idle", "61"});
    EXPECT_EQ(dark.result.out, "screen 5 (position 1): 主画面\nscreen saver: LCD dark\n");

    // --render: the final LCD with its live value, at K pixels per dot.
    SimulateRun picture({"--set", "D100=7", "--keys", "SET", "--render", "out.png", "--scale", "2"});
    ASSERT_EQ(picture.result.status, 0) << picture.result.err;
    EXPECT_EQ(picture.result.out, "screen 5 (position 1): 主画面\nentry: element 2 \" 000.7\"\n");
    const QImage image(QString::fromStdString(picture.dir.File("out.png")));
    ASSERT_EQ(image.size(), QSize(384, 128));
    // The entry's cells are inverted: the bottom dot row of cell 2 is lit.
    EXPECT_EQ(image.pixel(2 * 16, 2 * 15), LcdLitColour);
    EXPECT_EQ(image.pixel(2 * 16, 2 * 40), LcdBackgroundColour);
}

// Files of other programs run as the editor's 模拟运行 runs them after
// opening: with the corrections of opening, here a slot that names another
// slot's element (both slots 2 and 9 name the register of slot 9, which the
// file reads into element 9).
TEST(SimulateCommand, RunsAFileAsTheEditorOpensIt) {
    auto project = Fixture();
    Screen& screen = project->screen(1);
    screen.element(9) = screen.element(2);
    screen.element(9).Present = 9;
    screen.element(2).Present = 9;
    SimulateRun run({"--json", "--keys", "SET"}, std::move(project));
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1].value("entry").toObject().value("element").toInt(), 9);
    const CellText shown = ReadCells(LcdOf(run.lines[1]), 1, 0, 6);
    EXPECT_EQ(shown.Text, " 000.0");
    EXPECT_EQ(shown.Inverted, "^^^^^.");
}

TEST(SimulateCommand, KeyEdgesInAnyCaseAndBothMissingFontsNamed) {
    SimulateRun edges({"--json", "--keys", "ENT:DOWN,ent:Up,Ent"});
    ASSERT_EQ(edges.result.status, 0) << edges.result.err;
    ASSERT_EQ(edges.lines.size(), 4u);
    const char* events[] = {"start", "ENT:down", "ENT:up", "ENT"};
    const int m10[] = {0, 1, 1, 0};  // ENT inverts M10 on each press
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edges.lines[i].value("event").toString(), events[i]);
        EXPECT_EQ(edges.lines[i].value("memory").toObject().value("M10").toInt(), m10[i]);
    }

    // The later --fonts names a folder without font files: both are named,
    // and the run goes on with empty boxes for the characters.
    TempDir empty;
    SimulateRun noFonts({"--fonts", empty.Path()});
    EXPECT_EQ(noFonts.result.status, 0) << noFonts.result.err;
    EXPECT_NE(noFonts.result.err.find(empty.File("hzk16")), std::string::npos) << noFonts.result.err;
    EXPECT_NE(noFonts.result.err.find(empty.File("asc16")), std::string::npos) << noFonts.result.err;
    EXPECT_EQ(std::count(noFonts.result.err.begin(), noFonts.result.err.end(), '\n'), 1) << noFonts.result.err;
}

TEST(SimulateCommand, BadArgumentsExitTwoAndNameWhatWasWrong) {
    struct Case {
        std::vector<std::string> Args;
        const char* Named;
    };
    const Case cases[] = {
        {{"--keys", "SET,JUMP"}, "\"JUMP\""},
        {{"--keys", "SET,"}, "unknown key \"\""},
        {{"--keys", "SET:left"}, "SET:left"},
        {{"--set", "Q7=1"}, "\"Q7\""},
        {{"--set", "D9001=1"}, "\"D9001\""},
        {{"--set", "M1=2"}, "M1"},
        {{"--set", "D1=ten"}, "\"ten\""},
        {{"--set", "D9000=70000"}, "D9000"},
        {{"--set", "D1=5000000000"}, "32 bits"},
        {{"--set", "D1"}, "DEVICE=VALUE"},
        {{"--idle", "-1"}, "--idle"},
        {{"--idle", "soon"}, "--idle"},
        {{"--scale", "2"}, "--render"},
        {{"--render", "x.png", "--scale", "0"}, "--scale"},
        {{"--bogus"}, "usage"},
        {{"other.hmi"}, "usage"},
    };
    for (const Case& c : cases) {
        SimulateRun run(c.Args);
        EXPECT_EQ(run.result.status, 2) << c.Named;
        EXPECT_NE(run.result.err.find(c.Named), std::string::npos) << run.result.err;
        EXPECT_EQ(run.result.out, "");
    }
    // A file that cannot be read: 1.
    TempDir dir;
    const RunResult missing = RunProgram(HMITOOL_PATH, dir, {"simulate", "missing.hmi"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.hmi"), std::string::npos);
    WriteFileBytes(dir.File("junk.hmi"), Bytes(100, 0x55));
    const RunResult junk = RunProgram(HMITOOL_PATH, dir, {"simulate", "junk.hmi"});
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.err.find("junk.hmi: 这不是项目文件"), std::string::npos) << junk.err;
}
