// The project check: one case per kind of problem, and a clean project.
#include <gtest/gtest.h>

#include <functional>

#include "check/problemplace.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Fonts in which every character has a glyph but "?" (blank) and the
// characters outside GB2312.
FontSet FullFonts() {
    // One lit dot in the first byte of a glyph is enough to keep it from counting as blank. A
    // one-byte character takes 16 bytes, one per row, so its glyph starts at c * 16.
    FontPatch asc, hzk;
    for (std::size_t c = 0; c < 256; ++c)
        if (c != '?') asc.push_back({c * 16, 0x80});
    // A GB2312 glyph takes 32 bytes and is found by (first - 0xA1) * 94 + (second - 0xA1). For D6
    // D0 that is 53 * 94 + 47 = 5029, so its glyph starts at byte 160928.
    for (std::size_t i = 0; i < 94 * 94; ++i) hzk.push_back({i * 32, 0x80});
    return hmi::test::SyntheticFonts(asc, hzk);
}

// Two screens numbered 1 and 2, linked to each other, with a text, a
// register and a jump key that fit and do not overlap.
std::unique_ptr<Project> CleanProject() {
    // The cases below spoil this project in one place each, so anything added here must itself
    // pass the check, or its problem turns up in them too.
    auto project = NewProject();
    Project& pr = *project;
    pr.ScreenCount = 2;
    for (int p = 1; p <= 2; ++p) {
        pr.screen(p).ScreenNumber = p;
        // 3 - p gives the other screen: 2 for screen 1, and 1 for screen 2.
        pr.screen(p).UpScreen = 3 - p;
        pr.screen(p).DownScreen = 3 - p;
        pr.screen(p).Description = "main";
    }
    Element& text = Place(pr, 1, 1, KindText);
    text.Text = "A\xD6\xD0";
    text.TargetScreen = 9000;  // left from an earlier key in this slot; a text does not use it
    Element& reg = Place(pr, 1, 2, KindRegister);
    // A text is 16 dots high, two cells, so row 2 is the first free one below it. The overlap case
    // moves the readout up to row 1.
    reg.PosY = 2; reg.Digits = 5;
    Element& key = Place(pr, 1, 3, KindFunctionKey);
    key.PosX = 20; key.PosY = 6; key.KeyAction = 1; key.TargetScreen = 2;
    key.DeviceType = 9;  // a jump key's coil is a left-over the panel never reads
    Element& bar = Place(pr, 2, 1, KindBarGraph);
    // The bar ends exactly at both edges of the 24 x 8 cells: 22 + 2 = 24 and 0 + 8 = 8. Touching
    // the edge must not count as running past it.
    bar.PosX = 22; bar.PosY = 0; bar.Width = 2; bar.Height = 8;
    return project;
}

// Position counts the screens of the list from 1, with 0 for the project as a whole. Element is
// the slot, with 0 for a problem of the screen itself.
struct Found {
    ProblemKind kind;
    int position;
    int element;
};

}  // namespace

TEST(ProjectCheck, ACleanProjectHasNoProblem) {
    const FontSet fonts = FullFonts();
    auto project = CleanProject();
    for (const ProjectProblem& p : CheckProject(*project, fonts)) ADD_FAILURE() << ProblemLine(p, *project);
}

// Each case changes a new clean project, runs the whole check and looks for the expected kind at
// the expected place. Further problems on the same screen are tolerated, so a case does not prove
// that its problem is the only one.
TEST(ProjectCheck, EachKindOfProblemIsFoundWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(Project&)> spoil;
        Found expected;
        // Left empty, it matches every message, because find("") returns 0.
        const char* says = "";  // a part of the problem's message
    };
    // For the edge cases, positions count cells of 8 dots: the three-cell text at 22 ends at 25 of
    // 24, the five-digit readout at 20 also ends at 25, and the bar moved to row 1 ends at 9 of 8.
    const Case cases[] = {
        {"up screen names no screen", [](Project& p) { p.screen(2).UpScreen = 7; },
         {ProblemKind::ScreenLink, 2, 0}},
        {"down screen names no screen", [](Project& p) { p.screen(1).DownScreen = 0; },
         {ProblemKind::ScreenLink, 1, 0}},
        {"jump to no screen", [](Project& p) { p.screen(1).element(3).TargetScreen = 9; },
         {ProblemKind::ScreenLink, 1, 3}},
        {"screen number twice", [](Project& p) { p.screen(2).ScreenNumber = 1; p.screen(1).UpScreen = 1;
                                                  // No screen is numbered 2 any more, so the links and
                                                  // the jump that named it must move to 1, or they
                                                  // would be reported as well.
                                                  p.screen(1).DownScreen = 1; p.screen(1).element(3).TargetScreen = 1; },
         {ProblemKind::DuplicateScreenNumber, 2, 0}},
        {"text past the right edge", [](Project& p) { p.screen(1).element(1).PosX = 22; },
         {ProblemKind::PastLcdEdge, 1, 1}},
        {"readout past the right edge", [](Project& p) { p.screen(1).element(2).PosX = 20; },
         {ProblemKind::PastLcdEdge, 1, 2}},
        {"bar graph past the bottom", [](Project& p) { p.screen(2).element(1).PosY = 1; },
         {ProblemKind::PastLcdEdge, 2, 1}},
        {"overlap", [](Project& p) { p.screen(1).element(2).PosY = 1; },
         {ProblemKind::Overlap, 1, 2}},
        {"character without glyph", [](Project& p) { p.screen(1).element(1).Text = "A?"; },
         {ProblemKind::MissingGlyph, 1, 1}},
        {"character outside GB2312 in a value text",
         [](Project& p) { Element& d = Place(p, 2, 2, KindDynamicText); d.ValueTexts[0] = ""; d.ValueTexts[9] = "\x81\x40"; },
         {ProblemKind::MissingGlyph, 2, 2}},
        {"one-byte field of 0xC0", [](Project& p) { p.screen(1).element(3).TargetScreen = 192; },
         {ProblemKind::UnkeepableValue, 1, 3}},
        {"0xC0 left in a free slot", [](Project& p) { p.screen(1).element(40).KeyEncrypted = 192; },
         {ProblemKind::UnkeepableValue, 1, 40}},
        {"device type none chosen", [](Project& p) { p.screen(1).element(2).DeviceType = -1; },
         {ProblemKind::UnkeepableValue, 1, 2}},
        {"device number past two bytes", [](Project& p) { p.screen(1).element(2).DeviceNumber = 70000; },
         {ProblemKind::UnkeepableValue, 1, 2}},
        {"text longer than 24 bytes", [](Project& p) { p.screen(1).element(1).Text = std::string(25, 'a'); },
         {ProblemKind::UnkeepableValue, 1, 1}},
        {"screen number outside 0..40", [](Project& p) { p.screen(2).UpScreen = 55; },
         {ProblemKind::UnkeepableValue, 2, 0}},
        {"description read as its closing line", [](Project& p) { p.screen(2).Description = "\xC0\xC0\xC0\xC0"; },
         {ProblemKind::UnkeepableValue, 2, 0}},
        {"slot naming another element", [](Project& p) { p.screen(1).element(3).Present = 2; },
         {ProblemKind::UnkeepableValue, 1, 3}},
        {"device number read as the record's end", [](Project& p) { p.screen(1).element(2).DeviceNumber = 0xC0C0; },
         {ProblemKind::UnkeepableValue, 1, 2}},
        {"value text read as the section's end",
         [](Project& p) { Place(p, 2, 2, KindDynamicText).ValueTexts[3] = std::string("\0\xC0\xC0\xC0", 4); },
         {ProblemKind::UnkeepableValue, 2, 2}},
        {"32-bit register at the last word", [](Project& p) {
             // A 32-bit value takes two words, so one starting at 9000, the highest number
             // allowed, would need 9001 for its second.
             Element& reg = p.screen(1).element(2);
             reg.RegisterCount = 1; reg.DeviceNumber = 9000; },
         {ProblemKind::MissingHighWord, 1, 2}},
        {"kind outside 1..6", [](Project& p) { p.screen(1).element(2).Kind = 9; },
         {ProblemKind::InvalidKind, 1, 2}, "类型 9 不是元件类型"},
        {"an element of kind 0", [](Project& p) { p.screen(2).element(5) = p.screen(1).element(1);
                                                   // The copy brings along Present = 1. It has to name
                                                   // its own slot, 5, or the check would also report a
                                                   // slot naming another element.
                                                   p.screen(2).element(5).Present = 5; p.screen(2).element(5).Kind = 0; },
         {ProblemKind::InvalidKind, 2, 5}, "类型 0 不是元件类型"},
        {"lamp of device type 9", [](Project& p) { Place(p, 2, 2, KindLamp).DeviceType = 9; },
         {ProblemKind::InvalidDevice, 2, 2}, "软元件类型 9 无效：位软元件"},
        {"coil of device type 6", [](Project& p) { Element& key = Place(p, 2, 2, KindFunctionKey);
                                                    // Only a coil key has its device checked: the clean
                                                    // project's jump key holds device type 9 without a
                                                    // problem. Hence KeyAction 0 here.
                                                    key.KeyAction = 0; key.DeviceType = 6; },
         {ProblemKind::InvalidDevice, 2, 2}, "软元件类型 6 无效：位软元件"},
        {"dynamic text of device type 7",
         [](Project& p) { Element& d = Place(p, 2, 2, KindDynamicText); d.DeviceType = 7; d.ValueTexts[0] = "on"; },
         {ProblemKind::InvalidDevice, 2, 2}, "软元件类型 7 无效：字软元件"},
        {"register of device type 3", [](Project& p) { p.screen(1).element(2).DeviceType = 3; },
         {ProblemKind::InvalidDevice, 1, 2}, "软元件类型 3 无效：字软元件"},
        {"bar graph of device number 9001", [](Project& p) { p.screen(2).element(1).DeviceNumber = 9001; },
         {ProblemKind::InvalidDevice, 2, 1}, "软元件号 9001 超出 0..9000"},
        {"link type none chosen", [](Project& p) { p.LinkType = -1; }, {ProblemKind::UnkeepableValue, 0, 0}},
        {"larger than the image",
         [](Project& p) {
             p.ScreenCount = 40;
             for (int s = 1; s <= 40; ++s) {
                 p.screen(s).ScreenNumber = s;
                 // Each screen links to itself, which keeps all 40 links valid.
                 p.screen(s).UpScreen = p.screen(s).DownScreen = s;
                 // Eight value texts of 20 characters: about 8 KB of glyph lines a screen.
                 Element& d = Place(p, s, 5, KindDynamicText);
                 // Rows 4 and 5 are free on both clean screens, and 20 characters end at cell 20,
                 // short of the bar graph at 22.
                 d.PosY = 4;
                 // Each character costs 48 bytes of glyph lines: 8 * 20 * 48 = 7680 a screen,
                 // 307200 for 40 screens. Twenty bytes still fit the 24-byte text field, so no
                 // text is cut.
                 for (int v = 0; v < 8; ++v) d.ValueTexts[static_cast<std::size_t>(v)] = std::string(20, 'a');
             }
         },
         {ProblemKind::ImageTooLarge, 0, 0}},
    };
    const FontSet fonts = FullFonts();
    for (const Case& c : cases) {
        // A new project for each case keeps one case's damage out of the next.
        auto project = CleanProject();
        c.spoil(*project);
        const std::vector<ProjectProblem> problems = CheckProject(*project, fonts);
        bool found = false;
        for (const ProjectProblem& p : problems)
            found = found || (p.Kind == c.expected.kind && p.Position == c.expected.position &&
                              p.Element == c.expected.element && !p.Message.empty() &&
                              p.Message.find(c.says) != std::string::npos);
        EXPECT_TRUE(found) << c.name;
        // Nothing but what was spoilt: every problem sits at the spoilt place.
        for (const ProjectProblem& p : problems)
            EXPECT_TRUE(p.Position == c.expected.position || c.expected.kind == ProblemKind::DuplicateScreenNumber)
                << c.name << ": " << ProblemLine(p, *project);
    }
}

TEST(ProjectCheck, AMissingFontFileIsOneProblem) {
    auto project = CleanProject();
    // A second text with a GB2312 character, on another screen, makes two elements need the absent
    // font. The result must still be one problem, not one per element or character.
    project->screen(2).element(2) = project->screen(1).element(1);
    project->screen(2).element(2).Present = 2;
    project->screen(2).element(2).PosY = 3;
    FontSet onlyAsc16 = FullFonts();
    onlyAsc16.Hzk16.clear();
    const std::vector<ProjectProblem> problems = CheckProject(*project, onlyAsc16);
    // ASSERT stops the test here, since problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Kind, ProblemKind::FontFileMissing);
    EXPECT_NE(problems[0].Message.find("hzk16"), std::string::npos);
}

// A screen is named by its number, as the screen list and the report name
// it, with its list position where the two differ.
TEST(ProjectCheck, LinesNameScreenAndElement) {
    auto project = NewProject();
    project->ScreenCount = 3;
    const int numbers[] = {7, 2, 3};
    // Only position 1 holds a number other than its own, 7, so only its lines should carry the
    // position.
    for (int p = 1; p <= 3; ++p) project->screen(p).ScreenNumber = numbers[p - 1];
    const struct {
        ProjectProblem Problem;
        const char* Line;
    } cases[] = {
        {{ProblemKind::Overlap, 3, 7, "x"}, "画面 3 元件 7：x"},
        {{ProblemKind::ScreenLink, 2, 0, "y"}, "画面 2：y"},
        {{ProblemKind::Overlap, 1, 5, "x"}, "画面 7（位置 1）元件 5：x"},
        {{ProblemKind::ScreenLink, 1, 0, "y"}, "画面 7（位置 1）：y"},
        {{ProblemKind::ImageTooLarge, 0, 0, "z"}, "项目：z"},
    };
    // The problems are made up by hand. No element is placed, as the line is built from the
    // problem's position, element and message and the screen's number.
    for (const auto& c : cases) EXPECT_EQ(ProblemLine(c.Problem, *project), c.Line);

    // Screens numbered alike: the other one is told by its position.
    project->screen(3).ScreenNumber = 7;
    // The numbers are now 7, 2 and 7. Linking every screen to 7 leaves no broken link, so the
    // repeated number is the only problem.
    for (int p = 1; p <= 3; ++p) project->screen(p).UpScreen = project->screen(p).DownScreen = 7;
    const std::vector<ProjectProblem> twice = CheckProject(*project, FullFonts());
    // A pair of equal numbers gives one problem, placed at the later screen, whose message points
    // back to the earlier one.
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(ProblemLine(twice[0], *project), "画面 7（位置 3）：画面号 7 与画面 7（位置 1）重复");
}
