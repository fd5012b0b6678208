/*
 * The tests build a project on the heap, run the free functions that place, remove, number and
 * clear elements on it, and read the resulting fields directly. Slots are often filled beforehand
 * with seed-derived values, so a field an operation leaves alone can be told from one it resets.
 * Screens and elements are counted from 1, and 0 stands for a free slot or for no number. What a
 * placed element holds depends on the slot's history: placing resets only the fields of its kind,
 * so a removal before it decides some of the rest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/operations.h"

using namespace hmi;

namespace {

// Two bytes per character, the same bytes that encoding the text as GBK gives. The escapes keep
// them independent of the encoding this source is saved in.
const std::string kDefaultText = "\xCE\xC4\xD7\xD6\xB4\xAE";  // 文字串

// Projects are large fixed tables; keep them on the heap.
std::unique_ptr<Project> MakeProject() { return std::make_unique<Project>(); }

// Fills every field of an element with a recognisable non-zero value.
void Scribble(Element& el, int seed) {
    // Both stay 0, so a filled slot still reads as free. Tests that need it occupied set the two
    // fields afterwards or call PlaceElement.
    el.Present = 0;
    el.Kind = 0;
    // Every number has its own offset from the seed, so an expected value identifies its field:
    // with seed 100, Mode is 103 and Upper is 110. Changing an offset breaks the literal sums in
    // the tests below.
    el.PosX = seed + 1; el.PosY = seed + 2; el.Mode = seed + 3; el.DeviceType = seed + 4;
    el.DeviceNumber = seed + 5; el.RegisterCount = seed + 6; el.Settable = seed + 7;
    el.Encrypted = seed + 8; el.LimitsOn = seed + 9; el.Upper = seed + 10; el.Lower = seed + 11;
    el.Digits = seed + 12; el.Decimals = seed + 13; el.LeadingZeros = seed + 14;
    el.Signed = seed + 15; el.HexBcd = seed + 16; el.Key = seed + 17; el.KeyAction = seed + 18;
    el.TargetScreen = seed + 19; el.KeyEncrypted = seed + 20; el.Width = seed + 21;
    el.Height = seed + 22;
    el.Text = "old";
    for (int v = 0; v < ValueTextCount; ++v) el.ValueTexts[v] = "v" + std::to_string(v);
}

}  // namespace

TEST(ProjectModel, StartsEmptyWithDefaultSettings) {
    auto p = MakeProject();
    EXPECT_EQ(p->ScreenCount, 0);
    EXPECT_EQ(p->LinkType, 0);
    EXPECT_EQ(p->ComPort, 0);
    // The one setting here whose default is not zero.
    EXPECT_EQ(p->ScreenSaver, 3);
    EXPECT_FALSE(p->Buzzer);
    EXPECT_EQ(p->screen(1).ScreenNumber, 0);
    // The last valid positions, screen 40 and element 48, must be reachable, and one past each
    // must throw instead of reading outside the table.
    EXPECT_EQ(p->screen(40).element(48).Present, 0);
    EXPECT_THROW(p->screen(41), std::out_of_range);
    EXPECT_THROW(p->screen(1).element(49), std::out_of_range);
}

TEST(ProjectModel, ClearKeepsTargetsSettingsAndOtherElementFields) {
    auto p = MakeProject();
    p->ScreenCount = 7;
    p->LinkType = 1; p->ComPort = 5; p->ScreenSaver = 9; p->Buzzer = true;
    // Goes through the whole table although ScreenCount is 7, because clearing must also reach
    // positions beyond the count.
    for (int pos = 1; pos <= MaxScreens; ++pos) {
        Screen& s = p->screen(pos);
        s.ScreenNumber = 30 + pos; s.UpScreen = pos; s.DownScreen = pos + 1;
        s.Description = "desc";
        for (int e = 1; e <= MaxElements; ++e) {
            Scribble(s.element(e), e);
            s.element(e).Present = e;
            s.element(e).Kind = KindRegister;
        }
    }

    ClearProject(*p);

    EXPECT_EQ(p->ScreenCount, 0);
    EXPECT_EQ(p->LinkType, 1);
    EXPECT_EQ(p->ComPort, 5);
    EXPECT_EQ(p->ScreenSaver, 9);
    EXPECT_TRUE(p->Buzzer);
    for (int pos = 1; pos <= MaxScreens; ++pos) {
        const Screen& s = p->screen(pos);
        // A cleared screen gets number 1, unlike a new project, where the number is 0. The links
        // to other screens below keep their values.
        EXPECT_EQ(s.ScreenNumber, 1);
        EXPECT_EQ(s.UpScreen, pos);
        EXPECT_EQ(s.DownScreen, pos + 1);
        EXPECT_TRUE(s.Description.empty());
        for (int e = 1; e <= MaxElements; ++e) {
            const Element& el = s.element(e);
            EXPECT_EQ(el.Present, 0);
            EXPECT_EQ(el.Kind, KindRegister);  // left as it was
            // Scribble was called with seed e, which makes DeviceNumber e + 5. Seeing it again
            // shows that clearing frees the slot without resetting its contents.
            EXPECT_EQ(el.DeviceNumber, e + 5);
            EXPECT_EQ(el.ValueTexts[7], "v7");
        }
    }
}

TEST(ProjectModel, AllocationTakesTheLowestFreeNumber) {
    auto p = MakeProject();
    Screen& s = p->screen(1);
    EXPECT_EQ(AllocateElementNumber(s), 1);
    for (int e = 1; e <= 5; ++e) PlaceElement(s, e, KindText, 0, 0);
    EXPECT_EQ(AllocateElementNumber(s), 6);
    RemoveElement(s, 3);
    RemoveElement(s, 5);
    // Slots 3 and 5 are free now. The answer is the lower one, not the one freed last and not 6,
    // the first number never used.
    EXPECT_EQ(AllocateElementNumber(s), 3);
}

TEST(ProjectModel, AFullScreenHasNoFreeNumber) {
    auto p = MakeProject();
    Screen& s = p->screen(2);
    for (int e = 1; e <= MaxElements; ++e) PlaceElement(s, e, KindLamp, 1, 1);
    // A full screen is answered with 0, which is no valid element number, so a caller has to test
    // for it before placing.
    EXPECT_EQ(AllocateElementNumber(s), 0);
    // Freeing the very last slot shows that the search includes position 48.
    RemoveElement(s, 48);
    EXPECT_EQ(AllocateElementNumber(s), 48);
}

TEST(ProjectModel, PlacingSetsPresenceKindAndPosition) {
    auto p = MakeProject();
    Screen& s = p->screen(1);
    PlaceElement(s, 7, KindRegister, 4, 5);
    const Element& el = s.element(7);
    // Present holds the slot's own number and is not a plain flag. The corrections made after
    // reading a project rely on this.
    EXPECT_EQ(el.Present, 7);
    EXPECT_EQ(el.Kind, KindRegister);
    EXPECT_EQ(el.PosX, 4);
    EXPECT_EQ(el.PosY, 5);
}

// One kind together with what slot 9 must hold after that kind is placed over scribbled values. A
// plain number is a default that was set; 100 + n is a value that placing left alone.
struct DefaultsCase {
    ElementKind kind;
    // The fields checked, read from the placed element, and their expected values.
    std::vector<std::pair<int Element::*, int>> fields;
    // Both texts are checked for every kind, since the default text goes to Text for KindText but
    // to entry 0 of the value texts for KindDynamicText.
    std::string text;
    std::string valueText0;
};

TEST(ProjectModel, EachKindGetsItsDefaultsAndKeepsTheRest) {
    const std::vector<DefaultsCase> cases = {
        {KindText, {}, kDefaultText, "v0"},
        {KindDynamicText,
         {{&Element::DeviceType, 0}, {&Element::DeviceNumber, 0}, {&Element::HexBcd, 0},
          {&Element::Mode, 100 + 3}},
         "old", kDefaultText},
        {KindLamp,
         {{&Element::Mode, 0}, {&Element::DeviceType, 0}, {&Element::DeviceNumber, 0},
          {&Element::Width, 2}, {&Element::Height, 2}, {&Element::Upper, 100 + 10}},
         "old", "v0"},
        {KindRegister,
         {{&Element::DeviceType, 0}, {&Element::DeviceNumber, 0}, {&Element::RegisterCount, 0},
          {&Element::Settable, 0}, {&Element::Encrypted, 0}, {&Element::LimitsOn, 0},
          {&Element::Upper, 0}, {&Element::Lower, 0}, {&Element::Digits, 5},
          {&Element::Decimals, 0}, {&Element::LeadingZeros, 0}, {&Element::Signed, 0},
          {&Element::HexBcd, 0}, {&Element::Key, 100 + 17}},
         "old", "v0"},
        {KindFunctionKey,
         {{&Element::KeyAction, 0}, {&Element::Key, 0}, {&Element::Mode, 0},
          // kept from the slot's earlier use
          {&Element::DeviceType, 100 + 4}, {&Element::DeviceNumber, 100 + 5},
          {&Element::TargetScreen, 100 + 19}, {&Element::KeyEncrypted, 100 + 20}},
         "old", "v0"},
        {KindBarGraph,
         {{&Element::Width, 2}, {&Element::Height, 6}, {&Element::DeviceType, 0},
          {&Element::DeviceNumber, 0}, {&Element::RegisterCount, 0}, {&Element::Signed, 0},
          {&Element::HexBcd, 0}, {&Element::Upper, 65535}, {&Element::Lower, 0},
          {&Element::Digits, 100 + 12}},
         "old", "v0"},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new project for each case, so that no defaults of the previous kind remain in the
        // slot.
        auto p = MakeProject();
        Screen& s = p->screen(3);
        // Seed 100 is where the 100 + n expectations in the table come from.
        Scribble(s.element(9), 100);
        PlaceElement(s, 9, c.kind, 2, 3);
        const Element& el = s.element(9);
        for (const auto& [field, expected] : c.fields) EXPECT_EQ(el.*field, expected);
        EXPECT_EQ(el.Text, c.text);
        EXPECT_EQ(el.ValueTexts[0], c.valueText0);
        EXPECT_EQ(el.ValueTexts[255], "v255");  // entries 1..255 are never reset
    }
}

TEST(ProjectModel, ReusedSlotForAFunctionKeyStartsWithTheRemovedCoil) {
    // Removal clears DeviceType and DeviceNumber, so a function key placed in
    // a freed slot starts at coil 0.
    auto p = MakeProject();
    Screen& s = p->screen(1);
    for (int e = 1; e <= 5; ++e) PlaceElement(s, e, KindLamp, 0, 0);
    // Gives the slot a coil other than 0. Placing a function key keeps these two fields, so the
    // zeros checked at the end can only come from the removal.
    s.element(3).DeviceType = 2;
    s.element(3).DeviceNumber = 77;
    RemoveElement(s, 3);
    const int e = AllocateElementNumber(s);
    ASSERT_EQ(e, 3);
    PlaceElement(s, e, KindFunctionKey, 0, 0);
    EXPECT_EQ(s.element(3).DeviceType, 0);
    EXPECT_EQ(s.element(3).DeviceNumber, 0);
}

TEST(ProjectModel, RemovalClearsOnlyItsFields) {
    auto p = MakeProject();
    Screen& s = p->screen(1);
    // With seed 200 the fields that survive are recognisable below: PosX 201, Upper 210, Digits
    // 212, TargetScreen 219 and Height 222.
    Scribble(s.element(4), 200);
    s.element(4).Present = 4;
    s.element(4).Kind = KindBarGraph;
    RemoveElement(s, 4);
    const Element& el = s.element(4);
    EXPECT_EQ(el.Present, 0);
    EXPECT_EQ(el.Kind, 0);
    EXPECT_EQ(el.Mode, 0);
    EXPECT_EQ(el.DeviceType, 0);
    EXPECT_EQ(el.DeviceNumber, 0);
    EXPECT_TRUE(el.Text.empty());
    // All 256 entries are emptied here, whereas placing an element resets entry 0 at most.
    for (const std::string& t : el.ValueTexts) EXPECT_TRUE(t.empty());
    EXPECT_EQ(el.PosX, 201);
    EXPECT_EQ(el.Upper, 210);
    EXPECT_EQ(el.Digits, 212);
    EXPECT_EQ(el.TargetScreen, 219);
    EXPECT_EQ(el.Height, 222);
}

