// The document: every edit one named step that undo and redo replay exactly,
// typing and drags merged, and "modified" meaning a save would write other
// bytes.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <memory>
#include <vector>

#include "document/document.h"
#include "model/operations.h"
#include "model/projectcompare.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"

namespace {

using hmi::Element;

// A document opened on a project of two screens with a lamp and a text.
struct Opened {
    Document document;
    Opened() {
        hmi::Project project;
        project.ScreenCount = 2;
        hmi::PlaceElement(project.screen(1), 1, hmi::KindLamp, 1, 1);
        hmi::PlaceElement(project.screen(1), 2, hmi::KindText, 4, 1);
        document.Replace(std::move(project), Document::Origin::Opened);
    }
    QString undoText() { return document.undoStack().undoText(); }
    int steps() { return document.undoStack().count(); }
    std::vector<std::uint8_t> file() { return hmi::WriteProjectBytesWithoutGlyphs(document.project()); }
};

TEST(Document, EachEditIsOneStepNamedAfterWhatItDid) {
    const struct {
        const char* name;
        void (*edit)(Document&);
    } cases[] = {
        {"放置元素", [](Document& d) { d.PlaceElement(1, 3, hmi::KindRegister, 0, 3); }},
        {"删除元素", [](Document& d) { d.RemoveElement(1, 1); }},
        {"移动元素", [](Document& d) { d.MoveElement(1, 1, 5, 5); }},
        {"修改元素属性", [](Document& d) { d.EditElement(1, 1, Document::ElementEdit::Fields, [](Element& e) { e.DeviceNumber = 9; }); }},
        // A panel's commit of the position alone is a move too.
        {"移动元素", [](Document& d) { d.EditElement(1, 1, Document::ElementEdit::Fields, [](Element& e) { e.PosX = 9; }); }},
        {"修改文本", [](Document& d) { d.EditElement(1, 2, Document::ElementEdit::Text, [](Element& e) { e.Text = "x"; }); }},
        {"修改画面属性", [](Document& d) { d.ConfirmScreen(2, {7, 1, 2, "d"}); }},
        {"新建画面", [](Document& d) { d.AddScreen(); }},
        {"删除画面", [](Document& d) { d.DeleteScreen(); }},
        {"修改设置", [](Document& d) {
             hmi::ProjectHeader s = hmi::HeaderOf(d.project());
             s.Buzzer = true;
             d.ChangeSettings(s);
         }},
        {"全部替换", [](Document& d) {
             Element text = d.element(1, 2);
             text.Text = "y";
             d.ChangeMany(QStringLiteral("全部替换"), {{1, 2, text}}, {{1, {1, 2, 3, "z"}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Opened o;
        const std::unique_ptr<hmi::Project> before = std::make_unique<hmi::Project>(o.document.project());
        c.edit(o.document);
        EXPECT_EQ(o.steps(), 1);
        EXPECT_EQ(o.undoText(), QString::fromUtf8(c.name));
        const std::unique_ptr<hmi::Project> after = std::make_unique<hmi::Project>(o.document.project());
        EXPECT_FALSE(hmi::SameProject(*before, *after));
        o.document.Undo();
        EXPECT_TRUE(hmi::SameProject(o.document.project(), *before));
        o.document.Redo();
        EXPECT_TRUE(hmi::SameProject(o.document.project(), *after));
    }
}

TEST(Document, AnEditThatChangesNothingIsNoStep) {
    Opened o;
    o.document.EditElement(1, 1, Document::ElementEdit::Fields, [](Element&) {});
    o.document.MoveElement(1, 1, 1, 1);
    o.document.ConfirmScreen(1, hmi::FieldsOf(o.document.screen(1)));
    o.document.ChangeSettings(hmi::HeaderOf(o.document.project()));
    o.document.ChangeMany(QStringLiteral("x"), {{1, 1, o.document.element(1, 1)}});
    EXPECT_EQ(o.steps(), 0);
}

TEST(Document, TypingAndDragsMergeUntilTheyEnd) {
    Opened o;
    const int typing = 0, other = 0;
    const auto type = [&](const char* text, const void* key, int e = 2) {
        o.document.EditElement(1, e, Document::ElementEdit::Text, [text](Element& el) { el.Text = text; }, key);
    };
    type("a", &typing);
    type("ab", &typing);
    type("abc", &typing);
    EXPECT_EQ(o.steps(), 1);
    type("abcd", &other);  // another field
    EXPECT_EQ(o.steps(), 2);
    o.document.EndMerge();  // the field was left
    type("abcde", &other);
    EXPECT_EQ(o.steps(), 3);
    o.document.MarkSaved();  // a save ends merging too
    type("abcdef", &other);
    EXPECT_EQ(o.steps(), 4);
    // The same key on another element is a step of its own.
    o.document.EditElement(1, 1, Document::ElementEdit::Text, [](Element& el) { el.Text = "lamp"; }, &other);
    EXPECT_EQ(o.steps(), 5);
    // Typing that ends where it began leaves no step behind.
    o.document.EndMerge();
    type("abcdefX", &typing);
    type("abcdef", &typing);
    EXPECT_EQ(o.steps(), 5);

    o.document.Undo();
    EXPECT_EQ(o.document.element(1, 2).Text, "abcdef");
    o.document.Undo();
    o.document.Undo();
    EXPECT_EQ(o.document.element(1, 2).Text, "abcd");
    o.document.Undo();
    o.document.Undo();
    EXPECT_EQ(o.document.element(1, 2).Text, "\xCE\xC4\xD7\xD6\xB4\xAE");  // as placed

    // A drag of three cells is one step.
    Opened d;
    const int drag = 0;
    for (int x = 2; x <= 4; ++x) d.document.MoveElement(1, 1, x, 1, &drag);
    EXPECT_EQ(d.steps(), 1);
    d.document.Undo();
    EXPECT_EQ(d.document.element(1, 1).PosX, 1);
}

// Every merging source: a session that came back to where it began is
// dropped, and the next edit of the same source is a step of its own, not
// part of the step before, which had ended.
TEST(Document, AnEditAfterADroppedSessionIsAStepOfItsOwn) {
    const int key = 0;
    const struct {
        const char* name;
        void (*set)(Document&, int value, Document::MergeKey key);
        int (*get)(const Document&);
    } sources[] = {
        {"text field",
         [](Document& d, int v, Document::MergeKey k) {
             d.EditElement(1, 2, Document::ElementEdit::Text, [v](Element& e) { e.Text = std::string(v, 'a'); }, k);
         },
         [](const Document& d) { return int(d.element(1, 2).Text.size()); }},
        {"value grid",
         [](Document& d, int v, Document::MergeKey k) {
             d.EditElement(1, 2, Document::ElementEdit::Text,
                           [v](Element& e) { e.ValueTexts[7] = std::string(v, 'v'); }, k);
         },
         [](const Document& d) { return int(std::as_const(d.element(1, 2).ValueTexts)[7].size()); }},
        {"drag", [](Document& d, int v, Document::MergeKey k) { d.MoveElement(1, 1, v + 1, 1, k); },
         [](const Document& d) { return d.element(1, 1).PosX - 1; }},
        {"block drag",
         [](Document& d, int v, Document::MergeKey k) { d.MoveElements(1, {1, 2}, 0, v - d.element(1, 1).PosY + 1, k); },
         [](const Document& d) { return d.element(1, 1).PosY - 1; }},
        {"settings list",
         [](Document& d, int v, Document::MergeKey k) {
             hmi::ProjectHeader s = hmi::HeaderOf(d.project());
             s.ScreenSaver = v + 3;
             d.ChangeSettings(s, k);
         },
         [](const Document& d) { return d.project().ScreenSaver - 3; }},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        Opened o;
        const int initial = source.get(o.document);
        source.set(o.document, 1, &key);  // "A"
        source.set(o.document, 2, &key);  // "AB"
        o.document.EndMerge();            // the field is left
        source.set(o.document, 3, &key);  // "C"
        source.set(o.document, 2, &key);  // Backspace: back where it began
        EXPECT_EQ(o.steps(), 1);
        source.set(o.document, 4, &key);  // "X"
        EXPECT_EQ(o.steps(), 2);
        o.document.Undo();
        EXPECT_EQ(source.get(o.document), 2);
        o.document.Undo();
        EXPECT_EQ(source.get(o.document), initial);
        o.document.Redo();
        o.document.Redo();
        EXPECT_EQ(source.get(o.document), 4);
    }
}

TEST(Document, ReportsWhatChangedAndWhatAStepTouched) {
    Opened o;
    std::vector<std::pair<int, int>> elements;
    std::vector<int> screens;
    int counts = 0, settings = 0;
    std::vector<std::pair<int, QList<int>>> replayed;
    QObject::connect(&o.document, &Document::elementChanged, [&](int p, int e) { elements.push_back({p, e}); });
    QObject::connect(&o.document, &Document::screenChanged, [&](int p) { screens.push_back(p); });
    QObject::connect(&o.document, &Document::screenCountChanged, [&] { ++counts; });
    QObject::connect(&o.document, &Document::settingsChanged, [&] { ++settings; });
    QObject::connect(&o.document, &Document::stepReplayed,
                     [&](int p, const QList<int>& e) { replayed.push_back({p, e}); });

    o.document.MoveElement(1, 2, 9, 1);
    o.document.ConfirmScreen(2, {5, 1, 1, "s"});
    o.document.AddScreen();
    hmi::ProjectHeader s = hmi::HeaderOf(o.document.project());
    s.ScreenSaver = 0;
    o.document.ChangeSettings(s);
    EXPECT_EQ(elements, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(screens, (std::vector<int>{2, 3}));  // the new screen 3 gets its number
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(settings, 1);

    o.document.Undo();  // settings: no screen
    o.document.Undo();  // a screen added: the last one is shown
    o.document.Undo();  // the screen's fields
    o.document.Undo();  // the element
    ASSERT_EQ(replayed.size(), 4u);
    EXPECT_EQ(replayed[0].first, 0);
    EXPECT_EQ(replayed[1].first, 2);
    EXPECT_EQ(replayed[2].first, 2);
    EXPECT_EQ(replayed[3], (std::pair<int, QList<int>>{1, {2}}));
    EXPECT_EQ(settings, 2);
    EXPECT_EQ(counts, 2);
}

TEST(Document, ModifiedMeansASaveWouldWriteOtherBytes) {
    Opened o;
    EXPECT_FALSE(o.document.IsModified());
    const std::vector<std::uint8_t> opened = o.file();

    o.document.MoveElement(1, 1, 3, 3);
    EXPECT_TRUE(o.document.IsModified());
    o.document.MoveElement(1, 1, 1, 1);  // back by another step
    EXPECT_FALSE(o.document.IsModified());
    o.document.Undo();
    EXPECT_TRUE(o.document.IsModified());
    o.document.Undo();
    EXPECT_FALSE(o.document.IsModified());
    EXPECT_EQ(o.file(), opened);

    // What the file does not keep changes nothing: a text past its 25th
    // byte, a screen past the count, the fields no section carries.
    o.document.EditElement(1, 2, Document::ElementEdit::Text, [](Element& e) { e.Text = std::string(30, 'a'); });
    o.document.MarkSaved();
    o.document.EditElement(1, 2, Document::ElementEdit::Text, [](Element& e) { e.Text = std::string(31, 'a'); });
    hmi::ScreenFields hidden = hmi::FieldsOf(o.document.screen(5));
    hidden.Description = "hidden";  // descriptions are written for the screens of the list only
    o.document.ConfirmScreen(5, hidden);
    o.document.EditElement(1, 1, Document::ElementEdit::Fields, [](Element& e) { e.Text = "a lamp has no text"; });
    EXPECT_FALSE(o.document.IsModified());
    EXPECT_EQ(o.steps(), 4);
    // A screen number is written for every position, listed or not.
    o.document.ConfirmScreen(5, {9, 9, 9, "hidden"});
    EXPECT_TRUE(o.document.IsModified());

    // A restored copy belongs to no saved state.
    Document restored;
    restored.Replace(o.document.project(), Document::Origin::Restored);
    EXPECT_TRUE(restored.IsModified());
    restored.MarkSaved();
    EXPECT_FALSE(restored.IsModified());
}

TEST(Document, AProjectComingInIsCorrectedOnceAndThenCountsAsChanged) {
    hmi::Project read;
    read.ScreenCount = 1;
    hmi::PlaceElement(read.screen(1), 1, hmi::KindRegister, 40, 2);
    read.screen(1).element(1).Digits = 0;
    Document document;
    int said = -1;
    QObject::connect(&document, &Document::projectReplaced,
                     [&](Document::Origin, int corrected) { said = corrected; });
    EXPECT_EQ(document.Replace(read, Document::Origin::Opened), 2);
    EXPECT_EQ(said, 2);
    EXPECT_EQ(document.element(1, 1).PosX, hmi::MaxPosX);
    EXPECT_EQ(document.element(1, 1).Digits, 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.undoStack().count(), 0);
    // Undo of a later edit reaches the corrected, opened state.
    const hmi::Project opened = document.project();
    document.MoveElement(1, 1, 0, 0);
    document.Undo();
    EXPECT_TRUE(hmi::SameProject(document.project(), opened));
}

TEST(Document, AReadBackKeepsTheHistoryAndOpeningStartsANewOne) {
    Opened o;
    o.document.MoveElement(1, 1, 3, 3);
    o.document.MarkSaved();
    o.document.Replace(o.document.project(), Document::Origin::ReadBack);
    EXPECT_EQ(o.steps(), 1);
    EXPECT_FALSE(o.document.IsModified());
    o.document.Undo();
    EXPECT_EQ(o.document.element(1, 1).PosX, 1);
    EXPECT_TRUE(o.document.IsModified());
    o.document.Replace(hmi::Project(), Document::Origin::Opened);
    EXPECT_EQ(o.steps(), 0);
    EXPECT_FALSE(o.document.CanUndo());
}

// The read-back holds what the file kept: a text cut to 24 bytes, a -1
// device type as 255. That change is a step, so undo and redo of the steps
// before it end in the read-back state again, which is what was saved.
TEST(Document, UndoAndRedoAfterAReadBackComeBackToIt) {
    Opened o;
    o.document.EditElement(1, 2, Document::ElementEdit::Text, [](Element& e) { e.Text = std::string(36, 'x'); });
    o.document.EditElement(1, 1, Document::ElementEdit::Fields, [](Element& e) { e.DeviceType = -1; });
    const std::vector<std::uint8_t> bytes = o.file();
    o.document.MarkSaved();
    auto image = std::make_unique<hmi::ImageBuffer>();
    auto back = std::make_unique<hmi::Project>();
    hmi::ReadProjectBytes(bytes.data(), bytes.size(), *back, *image);
    ASSERT_EQ(back->screen(1).element(2).Text.size(), 24u);
    ASSERT_EQ(back->screen(1).element(1).DeviceType, 255);
    o.document.Replace(*back, Document::Origin::ReadBack);
    const auto readBack = std::make_unique<hmi::Project>(o.document.project());
    EXPECT_FALSE(o.document.IsModified());
    EXPECT_EQ(o.steps(), 3);
    EXPECT_EQ(o.undoText(), QStringLiteral("下载读回"));

    for (int depth = 1; depth <= 3; ++depth) {
        SCOPED_TRACE(depth);
        for (int i = 0; i < depth; ++i) o.document.Undo();
        for (int i = 0; i < depth; ++i) o.document.Redo();
        EXPECT_TRUE(hmi::SameProject(o.document.project(), *readBack));
        EXPECT_FALSE(o.document.IsModified());
    }
    o.document.Undo();  // the project as it was before the download
    EXPECT_EQ(o.document.element(1, 2).Text.size(), 36u);
    EXPECT_EQ(o.document.element(1, 1).DeviceType, -1);

    // A read-back that finds the project as it was makes no step.
    Opened same;
    same.document.MoveElement(1, 1, 3, 3);
    same.document.Replace(same.document.project(), Document::Origin::ReadBack);
    EXPECT_EQ(same.steps(), 1);
}

TEST(Document, ScreensAreAddedAndDeletedAtTheEndOnly) {
    Document document;
    EXPECT_FALSE(document.DeleteScreen());
    EXPECT_EQ(document.project().ScreenCount, 0);
    for (int i = 0; i < hmi::MaxScreens; ++i) EXPECT_TRUE(document.AddScreen());
    EXPECT_FALSE(document.AddScreen());
    EXPECT_EQ(document.project().ScreenCount, hmi::MaxScreens);

    // A deleted screen keeps its record and comes back when added again.
    document.ConfirmScreen(40, {12, 3, 4, "last"});
    document.PlaceElement(40, 1, hmi::KindText, 0, 0);
    EXPECT_TRUE(document.DeleteScreen());
    EXPECT_TRUE(document.AddScreen());
    EXPECT_EQ(document.screen(40).ScreenNumber, 12);
    EXPECT_EQ(document.screen(40).UpScreen, 3);
    EXPECT_EQ(document.screen(40).DownScreen, 4);
    EXPECT_EQ(document.screen(40).Description, "last");
    EXPECT_EQ(document.element(40, 1).Present, 1);
}

// A new screen has a number of its own and links to itself, whatever the
// unused record held before (0 at start; after 新建 the number 1 and the ↑/↓
// of the project before); a deleted screen comes back as it was.
TEST(Document, ANewScreenIsNumberedWhenItIsMade) {
    hmi::Project earlier;
    earlier.ScreenCount = 3;
    for (int p = 1; p <= 3; ++p) earlier.screen(p).ScreenNumber = p + 4;
    earlier.screen(1).UpScreen = 5;
    earlier.screen(1).DownScreen = 2;
    hmi::ClearProject(earlier);  // 新建: ↑/↓ stay in the records
    for (hmi::Project start : {hmi::Project(), earlier}) {
        Document document;
        document.Replace(start, Document::Origin::New);
        for (int p = 1; p <= 3; ++p) {
            ASSERT_TRUE(document.AddScreen());
            EXPECT_EQ(document.screen(p).ScreenNumber, p);
            EXPECT_EQ(document.screen(p).UpScreen, p);
            EXPECT_EQ(document.screen(p).DownScreen, p);
        }
        EXPECT_EQ(document.undoStack().count(), 3);
        document.Undo();
        EXPECT_EQ(document.project().ScreenCount, 2);
        document.Redo();
        EXPECT_EQ(document.screen(3).ScreenNumber, 3);
    }
    // Numbers in use are skipped: the next is one above the highest.
    Document document;
    document.AddScreen();
    document.ConfirmScreen(1, {9, 1, 1, ""});
    document.AddScreen();
    EXPECT_EQ(document.screen(2).ScreenNumber, 10);
    // A deleted empty screen is an unused record again.
    document.DeleteScreen();
    document.ConfirmScreen(1, {4, 1, 1, ""});
    document.AddScreen();
    EXPECT_EQ(document.screen(2).ScreenNumber, 5);
}

// Moving or removing a free slot changes no byte of the file: no step.
TEST(Document, BlockCommandsLeaveFreeSlotsAlone) {
    Opened o;
    o.document.RemoveElement(1, 2);
    const int steps = o.steps();
    o.document.MoveElements(1, {2}, 1, 0);
    o.document.RemoveElements(1, {2});
    EXPECT_EQ(o.steps(), steps);
    o.document.MoveElements(1, {1, 2}, 1, 0);
    EXPECT_EQ(o.steps(), steps + 1);
    EXPECT_EQ(o.document.element(1, 1).PosX, 2);
    EXPECT_EQ(o.document.element(1, 2).PosX, 4);
}

TEST(Document, KeepsTheLastTwoHundredSteps) {
    Opened o;
    for (int i = 1; i <= Document::StepsKept + 10; ++i)
        o.document.EditElement(1, 1, Document::ElementEdit::Fields, [i](Element& e) { e.DeviceNumber = i; });
    EXPECT_EQ(o.steps(), Document::StepsKept);
    while (o.document.CanUndo()) o.document.Undo();
    EXPECT_EQ(o.document.element(1, 1).DeviceNumber, 10);
}

}  // namespace
