// The value-text table shared between copies, and the comparison the undo
// history names its steps by.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/operations.h"
#include "model/projectcompare.h"

namespace hmi {
namespace {

TEST(ValueTexts, CopiesShareUntilOneIsWrittenAndEveryEntryStaysAddressable) {
    Element a;
    EXPECT_EQ(a.ValueTexts.size(), 256u);
    EXPECT_EQ(std::as_const(a.ValueTexts)[255], "");
    a.ValueTexts[0] = "zero";
    a.ValueTexts[255] = "last";

    Element b = a;
    EXPECT_TRUE(b.ValueTexts.sharesTableWith(a.ValueTexts));
    EXPECT_EQ(std::as_const(b.ValueTexts)[255], "last");  // reading keeps the table shared
    EXPECT_TRUE(b.ValueTexts.sharesTableWith(a.ValueTexts));

    b.ValueTexts[7] = "seven";  // writing makes b's table its own
    EXPECT_FALSE(b.ValueTexts.sharesTableWith(a.ValueTexts));
    EXPECT_EQ(a.ValueTexts[7], "");
    EXPECT_EQ(b.ValueTexts[0], "zero");
    EXPECT_NE(a.ValueTexts, b.ValueTexts);
    b.ValueTexts[7].clear();
    EXPECT_EQ(a.ValueTexts, b.ValueTexts);  // equal by content too

    int count = 0;
    for (const std::string& text : std::as_const(b.ValueTexts)) count += text.empty() ? 0 : 1;
    EXPECT_EQ(count, 2);
    EXPECT_THROW(std::as_const(a.ValueTexts).at(256), std::out_of_range);

    // Removing an element empties all texts without touching a copy's.
    Screen screen;
    screen.element(3) = a;
    Screen kept = screen;
    RemoveElement(screen, 3);
    EXPECT_EQ(std::as_const(screen.element(3).ValueTexts)[0], "");
    EXPECT_EQ(std::as_const(kept.element(3).ValueTexts)[255], "last");  // the copy keeps its texts
}

TEST(ValueTexts, AnEmptyTableEqualsOneOfEmptyTexts) {
    Element a, b;
    b.ValueTexts[100] = "x";
    b.ValueTexts[100].clear();
    EXPECT_EQ(a.ValueTexts, b.ValueTexts);
}

TEST(CompareProjects, TellsWhatChanged) {
    using C = ProjectChange::ElementChange;
    auto base = std::make_unique<Project>();
    base->ScreenCount = 2;
    PlaceElement(base->screen(2), 5, KindLamp, 1, 1);

    struct Case {
        const char* name;
        void (*change)(Project&);
        bool screenCount, settings, screenFields;
        std::vector<int> screens, elements;
        C kind;
    };
    const Case cases[] = {
        {"nothing", [](Project&) {}, false, false, false, {}, {}, C::None},
        {"place", [](Project& p) { PlaceElement(p.screen(2), 6, KindText, 0, 0); }, false, false, false, {2}, {6},
         C::Placed},
        {"remove", [](Project& p) { RemoveElement(p.screen(2), 5); }, false, false, false, {2}, {5}, C::Removed},
        {"move", [](Project& p) { p.screen(2).element(5).PosX = 9; }, false, false, false, {2}, {5}, C::Moved},
        {"text", [](Project& p) { p.screen(2).element(5).ValueTexts[9] = "t"; }, false, false, false, {2}, {5},
         C::Text},
        {"field", [](Project& p) { p.screen(2).element(5).DeviceNumber = 12; }, false, false, false, {2}, {5},
         C::Fields},
        {"free slot", [](Project& p) { p.screen(1).element(48).TargetScreen = 3; }, false, false, false, {1},
         {48}, C::Fields},
        {"screen", [](Project& p) { p.screen(1).Description = "d"; }, false, false, true, {1}, {}, C::None},
        {"count", [](Project& p) { p.ScreenCount = 3; }, true, false, false, {}, {}, C::None},
        {"buzzer", [](Project& p) { p.Buzzer = true; }, false, true, false, {}, {}, C::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto after = std::make_unique<Project>(*base);
        c.change(*after);
        const ProjectChange change = CompareProjects(*base, *after);
        EXPECT_EQ(change.ScreenCountChanged, c.screenCount);
        EXPECT_EQ(change.SettingsChanged, c.settings);
        EXPECT_EQ(change.ScreenFieldsChanged, c.screenFields);
        EXPECT_EQ(change.Screens, c.screens);
        EXPECT_EQ(change.Elements, c.elements);
        EXPECT_EQ(change.Kind, c.kind);
        EXPECT_EQ(change.Any(), SameProject(*base, *after) == false);
    }
}

}  // namespace
}  // namespace hmi
