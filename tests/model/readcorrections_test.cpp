// Values a file brings that the editor cannot show are put right once, when
// the project is read; everything else stays as the file gave it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/operations.h"
#include "model/readcorrections.h"

namespace hmi {
namespace {

// One input and its expected outcome. The shown function runs on a copy of what read produced, so
// it states only the differences, and an empty one means that nothing may change.
struct Case {
    const char* name;
    std::function<void(Screen&)> read;     // what the file gave screen position 2
    std::function<void(Screen&)> shown;    // what the editor keeps of it
    // Counts changed fields, not elements: a lamp whose column and row are both out of range
    // counts 2.
    int corrected;
};

TEST(CorrectForEditing, PutsRightWhatCannotBeShown) {
    const Case cases[] = {
        {"nothing to correct",
         [](Screen& s) { PlaceElement(s, 1, KindRegister, 22, 6); },
         [](Screen&) {}, 0},
        {"position past the LCD",
         [](Screen& s) {
             PlaceElement(s, 4, KindLamp, 30, 9);
             s.element(4).PosX = 255;
         },
         [](Screen& s) {
             // Each coordinate is limited by itself: 255 becomes 22 and 9 becomes 6.
             s.element(4).PosX = 22;
             s.element(4).PosY = 6;
         },
         2},
        {"digits 0 and 12",
         [](Screen& s) {
             PlaceElement(s, 1, KindRegister, 0, 0);
             s.element(1).Digits = 0;
             PlaceElement(s, 2, KindRegister, 0, 2);
             s.element(2).Digits = 12;
             s.element(2).Decimals = 3;
         },
         [](Screen& s) {
             // Digits are brought into 1 to 10. The 3 decimals of the second register fit into 10
             // digits and do not affect the result.
             s.element(1).Digits = 1;
             s.element(2).Digits = 10;
         },
         2},
        {"decimals above digits",
         [](Screen& s) {
             PlaceElement(s, 1, KindRegister, 0, 0);
             // Digits are raised to the decimals, from 2 to 4; the decimals are not cut.
             s.element(1).Digits = 2;
             s.element(1).Decimals = 4;
         },
         [](Screen& s) { s.element(1).Digits = 4; }, 1},
        {"decimals above 10 keep 12 digits",
         [](Screen& s) {
             PlaceElement(s, 1, KindRegister, 0, 0);
             // The limit of 10 followed by the rise to 12 decimals ends at 12 again, so nothing
             // counts as changed.
             s.element(1).Digits = 12;
             s.element(1).Decimals = 12;
         },
         [](Screen&) {}, 0},
        {"digits of other kinds and free slots stay",
         [](Screen& s) {
             // A bar graph keeps 0 digits because only registers are corrected for them. Slot 9
             // has Present 0, so neither its digits nor its column 99 is looked at.
             PlaceElement(s, 1, KindBarGraph, 0, 0);
             s.element(1).Digits = 0;
             s.element(9).Digits = 0;
             s.element(9).PosX = 99;
         },
         [](Screen&) {}, 0},
        {"a slot naming another slot hands it the element",
         [](Screen& s) {
             s.element(3).Present = 5;  // the reader stored slot 3's fields through element 5
             s.element(5).Kind = KindLamp;
         },
         [](Screen& s) {
             // Slot 5 has a kind but no Present of its own. Clearing slot 3 and letting slot 5
             // name itself are two changes.
             s.element(3).Present = 0;
             s.element(5).Present = 5;
         },
         2},
        {"a Present past 48 frees its slot",
         [](Screen& s) {
             PlaceElement(s, 7, KindText, 0, 0);
             // There is no slot 200 to hand the element to, so slot 7 is freed.
             s.element(7).Present = 200;
         },
         [](Screen& s) { s.element(7).Present = 0; }, 1},
        {"two slots naming one element",
         [](Screen& s) {
             PlaceElement(s, 5, KindLamp, 0, 0);
             // Slot 5 already names itself, so only the second claim is dropped, which is one
             // change.
             s.element(6).Present = 5;
         },
         [](Screen& s) { s.element(6).Present = 0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = std::make_unique<Project>();
        read->ScreenCount = 2;
        c.read(read->screen(2));
        // Copied before the correction runs, so a change the case does not list shows up as a
        // difference.
        auto expected = std::make_unique<Project>(*read);
        c.shown(expected->screen(2));
        EXPECT_EQ(CorrectForEditing(*read), c.corrected);
        // Compares all 48 slots, including those the case never touched.
        for (int e = 1; e <= MaxElements; ++e) {
            const Element& got = read->screen(2).element(e);
            const Element& want = expected->screen(2).element(e);
            EXPECT_EQ(got.Present, want.Present) << "slot " << e;
            EXPECT_EQ(got.PosX, want.PosX) << "slot " << e;
            EXPECT_EQ(got.PosY, want.PosY) << "slot " << e;
            EXPECT_EQ(got.Digits, want.Digits) << "slot " << e;
            EXPECT_EQ(got.Decimals, want.Decimals) << "slot " << e;
        }
        // Correcting again finds nothing more.
        EXPECT_EQ(CorrectForEditing(*read), 0);
    }
}

}  // namespace
}  // namespace hmi
