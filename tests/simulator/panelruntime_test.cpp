// The simulated panel's keys, screens, coils, screen saver and buzzer.
#include <gtest/gtest.h>

#include <cstdint>

#include "simfixture.h"
#include "simulator/livescreen.h"
#include "simulator/panelruntime.h"

using namespace hmi;
using namespace hmi::sim;
using namespace hmi::test;

namespace {

void Tap(PanelRuntime& panel, PanelKey key) {
    panel.Press(key);
    panel.Release(key);
}

Device M(int n) { return {DeviceKind::M, n}; }

}  // namespace

TEST(Navigation, UpAndDownFollowTheScreenNumbersInListOrder) {
    // Positions 1..5 numbered 10, 20, 20, 30, 40 (two screens share 20);
    // no screen is numbered 99.
    auto project = ScreensProject(5);
    const int numbers[] = {10, 20, 20, 30, 40};
    for (int p = 1; p <= 5; ++p) project->screen(p).ScreenNumber = numbers[p - 1];
    auto link = [&](int p, int up, int down) {
        project->screen(p).UpScreen = up;
        project->screen(p).DownScreen = down;
    };
    link(1, 40, 20);  // down to the first of the two 20s
    link(2, 10, 99);  // down to nowhere: stays
    link(3, 10, 30);  // only reachable by list position, never by number
    link(4, 20, 40);
    link(5, 30, 10);

    struct Step {
        PanelKey Key;
        int Position;
    };
    const Step walk[] = {
        {PanelKey::Down, 2}, {PanelKey::Down, 2}, {PanelKey::Up, 1},   {PanelKey::Up, 5},
        {PanelKey::Up, 4},   {PanelKey::Up, 2},   {PanelKey::Esc, 2},  {PanelKey::Left, 2},
        {PanelKey::Up, 1},   {PanelKey::Down, 2},
    };
    PanelRuntime panel(*project);
    EXPECT_EQ(panel.Position(), 1);  // the panel starts on list position 1
    for (const Step& step : walk) {
        Tap(panel, step.Key);
        EXPECT_EQ(panel.Position(), step.Position) << PanelKeyName(step.Key);
    }
    // A screen past ScreenCount is not a target even when its number matches.
    project->ScreenCount = 4;
    panel.ProjectChanged();
    Tap(panel, PanelKey::Down);  // position 2 links down to 99
    Tap(panel, PanelKey::Up);
    EXPECT_EQ(panel.Position(), 1);
    Tap(panel, PanelKey::Up);    // 40 is position 5, no longer written
    EXPECT_EQ(panel.Position(), 1);
}

TEST(FunctionKeys, EachCoilModeOnPressAndRelease) {
    struct Case {
        int Mode;
        std::uint16_t Before;
        std::uint16_t AfterPress;
        std::uint16_t AfterRelease;
    };
    const Case cases[] = {
        {0, 0, 1, 1}, {0, 1, 1, 1},  // set ON
        {1, 1, 0, 0}, {1, 0, 0, 0},  // set OFF
        {2, 0, 1, 1}, {2, 1, 0, 0},  // invert at the press
        {3, 0, 1, 0}, {3, 1, 1, 0},  // ON from press to release
        {7, 1, 1, 1},                // no such mode: nothing
    };
    for (const Case& c : cases) {
        auto project = ScreensProject(1);
        Element& key = Put(*project, 1, 1, KindFunctionKey, 0, 0);
        key.Key = static_cast<int>(PanelKey::Ent);
        key.DeviceType = 0;
        key.DeviceNumber = 10;
        key.Mode = c.Mode;
        PanelRuntime panel(*project);
        panel.Memory().Set(M(10), c.Before);
        panel.Press(PanelKey::Ent);
        EXPECT_EQ(panel.Memory().Get(M(10)), c.AfterPress) << "mode " << c.Mode << " from " << c.Before;
        panel.Release(PanelKey::Ent);
        EXPECT_EQ(panel.Memory().Get(M(10)), c.AfterRelease) << "mode " << c.Mode << " from " << c.Before;
    }
}

TEST(FunctionKeys, TakeTheirKeyOverAndTheFirstOfTwoActs) {
    auto project = ScreensProject(3);
    project->screen(1).DownScreen = 2;
    project->screen(2).ScreenNumber = 7;
    project->screen(3).ScreenNumber = 8;
    // ↓ jumps to the screen numbered 8 instead of following DownScreen.
    Element& jump = Put(*project, 1, 3, KindFunctionKey, 0, 0);
    jump.Key = static_cast<int>(PanelKey::Down);
    jump.KeyAction = 1;
    jump.TargetScreen = 8;
    // Two keys for SET: slot 1 sets X1, slot 2 would set X2.
    Element& first = Put(*project, 1, 2, KindFunctionKey, 4, 0);
    first.Key = static_cast<int>(PanelKey::Set);
    first.DeviceType = 1;
    first.DeviceNumber = 2;
    Element& second = Put(*project, 1, 1, KindFunctionKey, 8, 0);
    second.Key = static_cast<int>(PanelKey::Set);
    second.DeviceType = 1;
    second.DeviceNumber = 1;
    // And a settable register SET would otherwise start typing into.
    Put(*project, 1, 4, KindRegister, 0, 4).Settable = 1;

    PanelRuntime panel(*project);
    Tap(panel, PanelKey::Set);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::X, 1}), 1);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::X, 2}), 0);
    EXPECT_EQ(panel.EntrySlot(), 0);
    Tap(panel, PanelKey::Down);
    EXPECT_EQ(panel.Position(), 3);

    // A jump to a number no screen has stays; a coil outside the ranges is left alone.
    panel.Reset();
    jump.TargetScreen = 30;
    first.DeviceNumber = second.DeviceNumber = 9001;
    Tap(panel, PanelKey::Down);
    Tap(panel, PanelKey::Set);
    EXPECT_EQ(panel.Position(), 1);
    EXPECT_EQ(panel.EntrySlot(), 0);
}

TEST(FunctionKeys, AMomentaryCoilFallsOnReleaseEvenAfterTheKeyIsGone) {
    auto project = ScreensProject(1);
    Element& key = Put(*project, 1, 1, KindFunctionKey, 0, 0);
    key.Key = static_cast<int>(PanelKey::Clr);
    key.DeviceType = 3;  // S
    key.DeviceNumber = 4;
    key.Mode = 3;
    PanelRuntime panel(*project);
    panel.Press(PanelKey::Clr);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::S, 4}), 1);
    // The editor deletes the key while it is held.
    project->screen(1).element(1).Present = 0;
    panel.ProjectChanged();
    panel.Release(PanelKey::Clr);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::S, 4}), 0);
}

TEST(ScreenSaver, DarkensAfterTheDelayAndTheNextKeyOnlyWakes) {
    auto project = ScreensProject(2);
    project->screen(1).DownScreen = 2;
    project->ScreenSaver = 1;  // one minute
    Element& key = Put(*project, 1, 1, KindFunctionKey, 0, 0);
    key.Key = static_cast<int>(PanelKey::Ent);
    key.Mode = 3;
    key.DeviceNumber = 5;
    Put(*project, 1, 2, KindText, 0, 0).Text = "AB";
    const FontSet fonts = CodeFonts();

    PanelRuntime panel(*project);
    panel.Advance(59'999);
    EXPECT_FALSE(panel.IsDark());
    EXPECT_GT(LiveScreenDots(panel, fonts).LitCount(), 0);
    panel.Advance(1);
    EXPECT_TRUE(panel.IsDark());
    EXPECT_EQ(LiveScreenDots(panel, fonts).LitCount(), 0);

    Tap(panel, PanelKey::Down);  // wakes only
    EXPECT_FALSE(panel.IsDark());
    EXPECT_EQ(panel.Position(), 1);
    EXPECT_EQ(ReadCells(LiveScreenDots(panel, fonts), 0, 0, 2).Text, "AB");

    // A key resets the delay; the wake press of a momentary key sets nothing.
    panel.Advance(30'000);
    Tap(panel, PanelKey::Esc);
    panel.Advance(59'000);
    EXPECT_FALSE(panel.IsDark());
    panel.Advance(1'000);
    panel.Press(PanelKey::Ent);
    EXPECT_EQ(panel.Memory().Get(M(5)), 0);
    panel.Release(PanelKey::Ent);
    panel.Press(PanelKey::Ent);
    EXPECT_EQ(panel.Memory().Get(M(5)), 1);
    panel.Release(PanelKey::Ent);

    // Never, and a setting outside the list: never dark.
    for (int setting : {0, -1, 11, 200}) {
        project->ScreenSaver = setting;
        PanelRuntime idle(*project);
        idle.Advance(10LL * 3600 * 1000);
        EXPECT_FALSE(idle.IsDark()) << setting;
    }
    // The longest delay, an hour; an absurd idle time saturates.
    project->ScreenSaver = 10;
    PanelRuntime hour(*project);
    hour.Advance(3'599'999);
    EXPECT_FALSE(hour.IsDark());
    hour.Advance(INT64_MAX);
    EXPECT_TRUE(hour.IsDark());
}

TEST(Buzzer, EachPressSoundsWhenOnAndOnlyARefusedEntryWhenOff) {
    for (bool buzzer : {true, false}) {
        auto project = ScreensProject(1);
        project->Buzzer = buzzer;
        project->ScreenSaver = 1;
        Element& reg = Put(*project, 1, 1, KindRegister, 0, 0);
        reg.Settable = 1;
        reg.LimitsOn = 1;
        reg.Lower = 10;
        reg.Upper = 20;
        PanelRuntime panel(*project);
        EXPECT_EQ(panel.Press(PanelKey::Up), buzzer);  // a key with nothing to do
        panel.Release(PanelKey::Up);
        EXPECT_EQ(panel.Press(PanelKey::Set), buzzer);
        EXPECT_TRUE(panel.Press(PanelKey::Ent));       // 0 is below 10: refused, sounds
        EXPECT_NE(panel.EntrySlot(), 0);
        panel.Advance(60'000);
        EXPECT_EQ(panel.Press(PanelKey::Esc), buzzer);  // the waking press
        EXPECT_NE(panel.EntrySlot(), 0);                 // the entry waits through the dark
        EXPECT_EQ(panel.BeepCount(), buzzer ? 4u : 1u);
    }
}

TEST(Runtime, ResetStartsOverOnScreenOneWithClearedMemory) {
    auto project = ScreensProject(2);
    project->screen(1).DownScreen = 2;
    project->ScreenSaver = 1;
    PanelRuntime panel(*project);
    Tap(panel, PanelKey::Down);
    panel.Memory().Set(Device{DeviceKind::D, 3}, 77);
    panel.Advance(70'000);
    panel.Reset();
    EXPECT_EQ(panel.Position(), 1);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::D, 3}), 0);
    EXPECT_FALSE(panel.IsDark());
    EXPECT_EQ(panel.Clock(), 0);
}

TEST(Runtime, FollowsTheProjectAsTheEditorChangesIt) {
    auto project = ScreensProject(3);
    project->screen(1).DownScreen = 3;
    Element& reg = Put(*project, 3, 5, KindRegister, 0, 0);
    reg.Settable = 1;
    reg.DeviceNumber = 1;
    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    Tap(panel, PanelKey::Down);
    Tap(panel, PanelKey::Set);
    ASSERT_EQ(panel.EntrySlot(), 5);

    // Digits change: the entry starts again with the new cells.
    panel.Memory().Set(Device{DeviceKind::D, 1}, 42);
    project->screen(3).element(5).Digits = 3;
    panel.ProjectChanged();
    EXPECT_EQ(ReadCells(LiveScreenDots(panel, fonts), 0, 0, 3).Text, "042");
    // No longer settable: the entry ends.
    project->screen(3).element(5).Settable = 0;
    panel.ProjectChanged();
    EXPECT_EQ(panel.EntrySlot(), 0);
    EXPECT_EQ(ReadCells(LiveScreenDots(panel, fonts), 0, 0, 3).Inverted, "...");
    // The shown screen is deleted: back to position 1.
    project->ScreenCount = 2;
    panel.ProjectChanged();
    EXPECT_EQ(panel.Position(), 1);
    // No screen at all, then one again.
    project->ScreenCount = 0;
    panel.ProjectChanged();
    EXPECT_EQ(panel.Position(), 0);
    EXPECT_EQ(panel.ShownScreen(), nullptr);
    Tap(panel, PanelKey::Up);
    Tap(panel, PanelKey::Set);
    EXPECT_EQ(LiveScreenDots(panel, fonts).LitCount(), 0);
    project->ScreenCount = 1;
    panel.ProjectChanged();
    EXPECT_EQ(panel.Position(), 1);
}

TEST(Runtime, SurvivesValuesOtherToolsWrite) {
    auto project = ScreensProject(1);
    Screen& screen = project->screen(1);
    project->ScreenCount = 200;  // more than the table holds
    // Kinds outside 1..6, Present naming another slot or none, positions
    // past the LCD, fields far out of range.
    screen.element(1).Present = 1;
    screen.element(1).Kind = 9;
    screen.element(2).Present = 3;  // shows slot 3's register
    screen.element(3).Present = 0;
    screen.element(3).Kind = KindRegister;
    screen.element(3).Settable = 1;
    screen.element(3).Digits = 0;
    screen.element(3).Decimals = 200;
    screen.element(3).DeviceNumber = 65535;
    screen.element(4).Present = 99;
    screen.element(4).Kind = KindLamp;
    Element& bar = Put(*project, 1, 5, KindBarGraph, 255, 255);
    bar.Width = 255;
    bar.Height = -4;
    Element& text = Put(*project, 1, 6, KindDynamicText, -5, 3);
    text.DeviceType = 77;
    Element& reg = Put(*project, 1, 7, KindRegister, -1000, -1000);
    reg.Digits = 12;
    reg.Decimals = 30;
    reg.Signed = 1;
    reg.HexBcd = 1;
    reg.RegisterCount = 1;
    reg.DeviceNumber = 9000;  // its high word lies past D9000
    reg.Settable = 1;
    Element& key = Put(*project, 1, 8, KindFunctionKey, 0, 0);
    key.Key = 200;
    screen.ScreenNumber = 1;
    screen.UpScreen = -7;
    screen.DownScreen = 1;

    const FontSet fonts = CodeFonts();
    PanelRuntime panel(*project);
    panel.Memory().Set(Device{DeviceKind::D, 9000}, 0xFFFF);
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < PanelKeyCount; ++k) {
            Tap(panel, static_cast<PanelKey>(k));
            LiveScreenDots(panel, fonts);
        }
    Tap(panel, static_cast<PanelKey>(-1));
    Tap(panel, static_cast<PanelKey>(8));
    panel.Advance(-5);
    EXPECT_EQ(panel.Position(), 1);
    EXPECT_EQ(panel.Memory().Get(Device{DeviceKind::D, 9000}), 0xFFFF);
}
