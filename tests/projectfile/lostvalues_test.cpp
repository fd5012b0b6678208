// Values the file cannot keep: the rule says exactly which values a write
// and a read give back, and the reader notes where a file holds such bytes.
#include <gtest/gtest.h>

#include <functional>

#include "projectfile/lostvalues.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// The file of the project reads back into a project that writes the same
// file again: nothing the file carries came back as something else.
bool FileKeeps(const Project& project) {
    // Comparing two files instead of two models means that a value the format merely narrows is
    // not a loss. Once narrowed, it writes the same bytes again.
    const Bytes file = WriteProjectBytesWithoutGlyphs(project);
    auto back = NewProject();
    Read(file, *back);
    return WriteProjectBytesWithoutGlyphs(*back) == file;
}

// Two screens holding a text, a register with limits, a dynamic text and a
// jump key, every value one the file keeps.
std::unique_ptr<Project> TwoScreens() {
    auto project = NewProject();
    Project& pr = *project;
    pr.ScreenCount = 2;
    // The loop runs over all MaxScreens positions, past the ScreenCount of 2, because the
    // screen-number sections cover them all. With this base nothing is lost, so each case below
    // differs from it by its own change alone.
    for (int p = 1; p <= MaxScreens; ++p) pr.screen(p).ScreenNumber = pr.screen(p).UpScreen = pr.screen(p).DownScreen = p;
    pr.screen(1).Description = "one";
    pr.screen(2).Description = "two";
    Place(pr, 1, 1, KindText).Text = "A";
    Element& reg = Place(pr, 1, 2, KindRegister);
    reg.DeviceNumber = 100; reg.Upper = 500; reg.Lower = -5; reg.Digits = 5;
    Element& dyn = Place(pr, 2, 3, KindDynamicText);
    dyn.ValueTexts[0] = "off";
    dyn.ValueTexts[1] = "on";
    Element& key = Place(pr, 2, 14, KindFunctionKey);
    key.KeyAction = 1; key.TargetScreen = 1;
    return project;
}

// One change to the project of TwoScreens and the single loss it should cause. Cause, Position and
// Element are compared just when Lost is true, so the kept cases leave them empty. Element 0 means
// that the loss belongs to the screen itself, such as its number or description.
struct Spoil {
    const char* Name;
    std::function<void(Project&)> Apply;
    bool Lost;
    LossCause Cause;
    int Position, Element;
};

}  // namespace

// Each case is judged twice: by the rule, which looks at the model alone, and by a real write and
// read. The two must agree, so a change to the writer or reader that the rule does not follow
// shows up here.
TEST(LostValues, TheRuleSaysExactlyWhatAWriteAndAReadGiveBack) {
    // Many cases sit on either side of a limit: target 191 is kept and 192, the fill byte 0xC0, is
    // lost. Byte names give file order, low byte first, so device number 0xC0C1 is "C1 C0" and
    // survives, while 0xC0C0 does not. Key 0x1C0 is written as one byte, 0x1C0 & 0xFF = 0xC0, and
    // so counts as fill. The value text passes its length of 4 because it begins with a zero byte,
    // which would otherwise end the string at once.
    const Spoil spoils[] = {
        {"nothing", [](Project&) {}, false, {}, 0, 0},
        {"jump target 191", [](Project& p) { p.screen(2).element(14).TargetScreen = 191; }, false, {}, 0, 0},
        {"jump target 192", [](Project& p) { p.screen(2).element(14).TargetScreen = 192; }, true,
         LossCause::FillByteInSection, 2, 14},
        {"coil mode 192", [](Project& p) { p.screen(2).element(14).Mode = 192; }, true,
         LossCause::FillByteInSection, 2, 14},
        {"a key whose low byte is 0xC0", [](Project& p) { p.screen(1).element(2).Key = 0x1C0; }, true,
         LossCause::FillByteInSection, 1, 2},
        {"0xC0 left in a free slot", [](Project& p) { p.screen(1).element(43).KeyEncrypted = 192; }, true,
         LossCause::FillByteInSection, 1, 43},
        {"screen number 41", [](Project& p) { p.screen(1).ScreenNumber = 41; }, true,
         LossCause::ScreenValueLeftOut, 1, 0},
        {"down screen -1", [](Project& p) { p.screen(2).DownScreen = -1; }, true, LossCause::ScreenValueLeftOut, 2, 0},
        {"description 览览", [](Project& p) { p.screen(1).Description = "\xC0\xC0\xC0\xC0" "x"; }, true,
         LossCause::DescriptionAsEnd, 1, 0},
        {"description 览 and three fill bytes", [](Project& p) { p.screen(1).Description = "\xC0\xC0\xC0"; }, false,
         {}, 0, 0},
        {"slot naming another element", [](Project& p) { p.screen(1).element(2).Present = 5; }, true,
         LossCause::SlotNamesOther, 1, 2},
        {"slot naming no element", [](Project& p) { p.screen(1).element(1).Present = 60; }, true,
         LossCause::SlotNamesOther, 1, 1},
        {"device number C0 C0", [](Project& p) { p.screen(1).element(2).DeviceNumber = 0xC0C0; }, true,
         LossCause::RecordValueAsEnd, 1, 2},
        {"device number C1 C0", [](Project& p) { p.screen(1).element(2).DeviceNumber = 0xC0C1; }, false, {}, 0, 0},
        {"upper limit C0 C0 C0 C0", [](Project& p) { p.screen(1).element(2).Upper = static_cast<std::int32_t>(0xC0C0C0C0u); },
         true, LossCause::RecordValueAsEnd, 1, 2},
        {"lower limit C0 C0 C0 C0", [](Project& p) { p.screen(1).element(2).Lower = static_cast<std::int32_t>(0xC0C0C0C0u); },
         true, LossCause::RecordValueAsEnd, 1, 2},
        {"lower limit C0 C0 C0 C1", [](Project& p) { p.screen(1).element(2).Lower = static_cast<std::int32_t>(0xC1C0C0C0u); },
         false, {}, 0, 0},
        {"value text 00 C0 C0 C0", [](Project& p) { p.screen(2).element(3).ValueTexts[0] = std::string("\0\xC0\xC0\xC0", 4); },
         true, LossCause::ValueTextAsEnd, 2, 3},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.Name);
        // A fresh project for each case keeps one spoiled value from leaking into the next.
        auto project = TwoScreens();
        s.Apply(*project);
        const std::vector<LostValue> lost = ValuesLostInFile(*project);
        // This checks both directions: a loss the rule misses fails here, and so does a loss it
        // reports although the file comes back the same.
        EXPECT_EQ(FileKeeps(*project), lost.empty());
        // The size must be asserted before lost[0] is read. A wrong size ends the whole test, so
        // later cases do not run.
        ASSERT_EQ(lost.size(), s.Lost ? 1u : 0u);
        if (!s.Lost) continue;
        EXPECT_EQ(lost[0].Cause, s.Cause);
        EXPECT_EQ(lost[0].Position, s.Position);
        EXPECT_EQ(lost[0].Element, s.Element);
        // The loss is predicted from the model and no file was read. The reader's own notes carry
        // true here.
        EXPECT_FALSE(lost[0].FoundInFile);
    }
    // The richer project guards against false reports on ordinary content, again by the rule and
    // by the round trip.
    EXPECT_TRUE(ValuesLostInFile(*RichProject()).empty());
    EXPECT_TRUE(FileKeeps(*RichProject()));
}

// Position 3 holds two values that would be lost if written, a description starting with four fill
// bytes and a Mode of 192, but ScreenCount is 2.
TEST(LostValues, ScreensPastTheCountAreNotWrittenAndLoseNothing) {
    auto project = TwoScreens();
    project->screen(3).Description = "\xC0\xC0\xC0\xC0";
    project->screen(3).element(1).Mode = 192;
    EXPECT_TRUE(ValuesLostInFile(*project).empty());
    // The second argument extends the check to position 3 while ScreenCount stays 2, and now both
    // values are reported. Slot 1 there was never placed, yet its Mode still counts, as with the
    // free slot 43 in the table above.
    EXPECT_EQ(ValuesLostInFile(*project, 3).size(), 2u);
}

// A file of another program with such bytes: the reader says which slot's
// value was the fill byte (once a section) and which description was taken
// for the end; files that read back as written have no note.
TEST(LostValues, TheReaderNotesWhereAFileLostValues) {
    // A spoiled project and the notes its file should produce. One Cause serves all notes of a
    // case and is not looked at when Noted is empty. Slot 0 stands for the screen's description.
    struct Case {
        const char* Name;
        std::function<void(Project&)> Apply;
        std::vector<std::pair<int, int>> Noted;  // (position, slot) of each note
        LossCause Cause;
    };
    // The slots probe the edges of a section's lines: the first slot, slot 14 closing the first
    // line, and 43 and 48 on the last. With slots 3 and 30 both at 192 in the Mode section, just
    // slot 3 is noted, being the first. The literal before "abc" is split because a, b and c are
    // hex digits and would otherwise be taken into the last \xC0 escape.
    const Case cases[] = {
        {"clean", [](Project&) {}, {}, {}},
        {"slot 1", [](Project& p) { p.screen(2).element(1).PosX = 192; }, {{2, 1}}, LossCause::FillByteInSection},
        {"end of the first line", [](Project& p) { p.screen(2).element(14).TargetScreen = 192; }, {{2, 14}},
         LossCause::FillByteInSection},
        {"slot 43, on the last line", [](Project& p) { p.screen(1).element(43).Height = 192; }, {{1, 43}},
         LossCause::FillByteInSection},
        {"slot 48", [](Project& p) { p.screen(1).element(48).Width = 192; }, {{1, 48}}, LossCause::FillByteInSection},
        {"two in one section", [](Project& p) { p.screen(1).element(3).Mode = p.screen(1).element(30).Mode = 192; },
         {{1, 3}}, LossCause::FillByteInSection},
        {"first description", [](Project& p) { p.screen(1).Description = "\xC0\xC0\xC0\xC0" "abc"; }, {{1, 0}},
         LossCause::DescriptionAsEnd},
        {"last description, all fill", [](Project& p) { p.screen(2).Description = std::string(24, '\xC0'); },
         {{2, 0}}, LossCause::DescriptionAsEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto project = TwoScreens();
        c.Apply(*project);
        auto back = NewProject();
        // The fonts are needed because the base project holds a text. The notes must come from the
        // bytes alone, as the reader never sees the spoiled project.
        const ReadOutcome outcome = Read(WriteProjectBytes(*project, SyntheticFonts()), *back);
        // Equal sizes are required before the loop indexes both lists with k. Order matters too,
        // since note k is compared with entry k.
        ASSERT_EQ(outcome.Lost.size(), c.Noted.size());
        for (std::size_t k = 0; k < c.Noted.size(); ++k) {
            EXPECT_EQ(outcome.Lost[k].Cause, c.Cause);
            EXPECT_EQ(outcome.Lost[k].Position, c.Noted[k].first);
            EXPECT_EQ(outcome.Lost[k].Element, c.Noted[k].second);
            EXPECT_TRUE(outcome.Lost[k].FoundInFile);
        }
    }
    // Ordinary content must give no notes, or opening a sound file would report losses.
    auto back = NewProject();
    EXPECT_TRUE(Read(WriteProjectBytes(*RichProject(), SyntheticFonts()), *back).Lost.empty());
}
