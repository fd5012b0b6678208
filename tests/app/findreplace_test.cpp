// 编辑 → 查找 / 替换 through the window: next and previous over
// descriptions, static texts and value texts of every screen with wrap-
// around, 替换 of the match shown, 全部替换 as one undo step (the saved file's
// bytes before, after, undone and redone), refused replacements reported
// while the other texts are replaced, and the keys Ctrl+F and Ctrl+H.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "findreplace/findreplacewindow.h"
#include "formdriver.h"
#include "model/operations.h"
#include "panels/dynamictextpanel.h"
#include "panels/statictextpanel.h"
#include "text/gbkencode.h"

namespace {

std::string Gbk(const QString& text) { return EncodeGbk(text).value(); }

// Three screens with "泵" in descriptions, static texts and value texts,
// and in a lamp's text, which find passes over.
std::unique_ptr<hmi::Project> PumpProject() {
    auto project = std::make_unique<hmi::Project>();
    project->ScreenCount = 3;
    for (int p = 1; p <= 3; ++p) project->screen(p).ScreenNumber = p;
    const auto place = [&](int p, int e, hmi::ElementKind kind, int y) -> hmi::Element& {
        hmi::PlaceElement(project->screen(p), e, kind, 0, y);
        return project->screen(p).element(e);
    };
    project->screen(1).Description = Gbk("泵站总览");
    place(1, 1, hmi::KindText, 0).Text = Gbk("1号泵");
    hmi::Element& values = place(1, 2, hmi::KindDynamicText, 2);
    values.ValueTexts[0] = Gbk("泵停 泵");
    values.ValueTexts[200] = Gbk("泵开");
    place(1, 3, hmi::KindLamp, 4).Text = Gbk("泵");
    project->screen(2).Description = Gbk("无");
    place(2, 4, hmi::KindText, 1).Text = Gbk("水泵");
    project->screen(3).Description = Gbk("备用泵");
    place(3, 1, hmi::KindText, 0).Text = "PUMP";
    return project;
}

// Where a match shows: screen, element (0: the screen panel), value (-1:
// none), the match's start in its text.
struct Shown {
    int Position, Element, Value, Start;
};

// The matches of "泵" in PumpProject, in order.
const Shown kPumpMatches[] = {
    {1, 0, -1, 0}, {1, 1, -1, 2}, {1, 2, 0, 0}, {1, 2, 0, 3}, {1, 2, 200, 0}, {2, 4, -1, 1}, {3, 0, -1, 2},
};

struct FindDriver : FormDriver {
    QTemporaryDir dir;

    explicit FindDriver(std::unique_ptr<hmi::Project> project = PumpProject()) {
        w.FontSearchPath = {HMI_FONT_DIR};
        w.askSaveFileName = [this] { return dir.filePath("find.hmi"); };
        load(std::move(*project));
    }

    FindReplaceWindow* window() {
        FindReplaceWindow* find = w.findReplace();
        if (!find) qFatal("no find window");
        return find;
    }
    template <typename T = QWidget>
    T* control(const char* name) {
        T* c = window()->findChild<T*>(QString::fromLatin1(name));
        if (!c) qFatal("find control %s not found", name);
        return c;
    }
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void search(const QString& text, const QString& replacement = QString()) {
        control<QLineEdit>("FindText")->setText(text);
        control<QLineEdit>("ReplaceText")->setText(replacement);
    }
    QString status() { return control<QLabel>("FindStatus")->text(); }
    int steps() { return w.document().undoStack().count(); }
    const hmi::Element& at(int p, int e) { return w.project().screen(p).element(e); }

    // The file as 另存为 writes it.
    QByteArray saved() {
        w.N9Click();
        w.Timer1Timer();
        QFile file(dir.filePath("find.hmi"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("not saved");
        return file.readAll();
    }

    // The editor shows the match: its screen, the element selected in its
    // panel, the matched text (or value row) selected.
    void expectShown(const Shown& s, int length = 1) {
        QCOMPARE(state().CurrentScreen, s.Position);
        QCOMPARE(state().CurrentElement, s.Element);
        if (s.Element == 0) {
            QCOMPARE(visiblePanel(), QStringLiteral("GroupBoxPAGE"));
            QLineEdit* edit = screenPanel()->Edit3;
            QCOMPARE(edit->selectionStart(), s.Start);
            QCOMPARE(edit->selectedText().size(), length);
        } else if (s.Value >= 0) {
            QCOMPARE(visiblePanel(), QStringLiteral("GroupBoxDTSTR"));
            QCOMPARE(find<DynamicTextPanel>("GroupBoxDTSTR")->StringGrid2->currentRow(), s.Value + 1);
        } else {
            QCOMPARE(visiblePanel(), QStringLiteral("GroupBoxSTR"));
            QLineEdit* edit = find<StaticTextPanel>("GroupBoxSTR")->STREDIT;
            QCOMPARE(edit->selectionStart(), s.Start);
            QCOMPARE(edit->selectedText().size(), length);
        }
        const std::optional<hmi::TextMatch> match = window()->ShownMatch();
        QVERIFY(match);
        QCOMPARE(match->Place, (hmi::TextPlace{s.Position, s.Element, s.Value}));
        QCOMPARE(match->Range.Start, s.Start);
    }
};

}  // namespace

class FindReplaceTest : public QObject {
    Q_OBJECT
private slots:
    void nextAndPreviousGoThroughEveryTextAndWrap();
    void replaceOneReplacesTheShownMatchOnly();
    void replaceAllIsOneUndoStep();
    void refusedTextsAreReportedWhileOthersAreReplaced();
    void keysOpenFindOrReplace();
    void confirmKeepsAReplacedDescription();
};

void FindReplaceTest::nextAndPreviousGoThroughEveryTextAndWrap() {
    FindDriver d;
    d.w.EditFind->trigger();
    QVERIFY(d.window()->isVisible());
    QVERIFY(!d.window()->isModal());
    QVERIFY(!d.window()->IsReplaceShown());
    d.search(QStringLiteral("泵"));

    for (const Shown& s : kPumpMatches) {
        d.click("FindNext");
        d.expectShown(s);
        QVERIFY2(!d.status().contains(QStringLiteral("继续")), qPrintable(d.status()));
    }
    d.click("FindNext");  // past the end: the first again, and it says so
    d.expectShown(kPumpMatches[0]);
    QVERIFY2(d.status().contains(QStringLiteral("从第一个画面继续")), qPrintable(d.status()));
    d.click("FindPrevious");  // before the start: the last
    d.expectShown(kPumpMatches[6]);
    QVERIFY2(d.status().contains(QStringLiteral("从最后一个画面继续")), qPrintable(d.status()));
    for (int k = 5; k >= 0; --k) {
        d.click("FindPrevious");
        d.expectShown(kPumpMatches[k]);
    }

    // A search starts on the screen the user went to.
    d.clickRow(2);
    d.click("FindNext");
    d.expectShown(kPumpMatches[5]);

    // The case option: Latin letters only where they are written so.
    d.search(QStringLiteral("pump"));
    d.click("FindNext");
    d.expectShown({3, 1, -1, 0}, 4);
    d.control<QCheckBox>("MatchCase")->setChecked(true);
    d.click("FindNext");
    QVERIFY2(d.status().contains(QStringLiteral("未找到")), qPrintable(d.status()));
    QVERIFY(!d.window()->ShownMatch());
}

void FindReplaceTest::replaceOneReplacesTheShownMatchOnly() {
    FindDriver d;
    d.w.EditReplace->trigger();
    QVERIFY(d.window()->IsReplaceShown());
    d.search(QStringLiteral("泵"), QStringLiteral("水泵"));
    const int before = d.steps();

    d.click("ReplaceOne");  // nothing shown yet: finds only
    d.expectShown(kPumpMatches[0]);
    QCOMPARE(d.steps(), before);

    d.click("ReplaceOne");
    QCOMPARE(d.screen(1).Description, Gbk("水泵站总览"));
    QCOMPARE(d.steps(), before + 1);
    QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 替换(&U)"));
    d.expectShown(kPumpMatches[1]);  // not the 泵 just put in
    QVERIFY(d.status().startsWith(QStringLiteral("已替换 1 处。")));

    // The text shown changes behind the window's back: the match shown is
    // gone, and 替换 replaces nothing there but goes on.
    d.editElement(1, 1, [](hmi::Element& e) { e.Text = Gbk("泵"); });
    QVERIFY(!d.window()->ShownMatch());
    d.click("ReplaceOne");
    QCOMPARE(d.at(1, 1).Text, Gbk("泵"));
    d.expectShown(kPumpMatches[2]);

    d.click("ReplaceOne");  // the first of the two in value 0
    QCOMPARE(d.at(1, 2).ValueTexts[0], Gbk("水泵停 泵"));
    d.expectShown({1, 2, 0, 4});

    // Undo: the text shown has its old length again; the match found on
    // the project after the replacement is no longer offered.
    d.w.EditUndo->trigger();
    QCOMPARE(d.at(1, 2).ValueTexts[0], Gbk("泵停 泵"));
    QVERIFY(!d.window()->ShownMatch());
    d.click("FindNext");
    d.expectShown(kPumpMatches[4]);
}

void FindReplaceTest::replaceAllIsOneUndoStep() {
    FindDriver d;
    d.w.EditReplace->trigger();
    d.search(QStringLiteral("泵"), QStringLiteral("水泵"));
    const QByteArray original = d.saved();
    const int before = d.steps();

    d.click("ReplaceAll");
    QCOMPARE(d.steps(), before + 1);
    QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 全部替换(&U)"));
    QVERIFY2(d.status().contains(QStringLiteral("6 个文本已替换（共 7 处）")), qPrintable(d.status()));
    QVERIFY(!d.control<QListWidget>("RefusedList")->isVisibleTo(d.window()));
    QCOMPARE(d.screen(1).Description, Gbk("水泵站总览"));
    QCOMPARE(d.at(1, 1).Text, Gbk("1号水泵"));
    QCOMPARE(d.at(1, 2).ValueTexts[0], Gbk("水泵停 水泵"));
    QCOMPARE(d.at(1, 2).ValueTexts[200], Gbk("水泵开"));
    QCOMPARE(d.at(1, 3).Text, Gbk("泵"));  // a lamp's text is no text find covers
    QCOMPARE(d.at(2, 4).Text, Gbk("水水泵"));
    QCOMPARE(d.screen(3).Description, Gbk("备用水泵"));
    const QByteArray replaced = d.saved();
    QVERIFY(replaced != original);

    d.w.EditUndo->trigger();
    QCOMPARE(d.saved(), original);
    // Found again on the project as it is now.
    d.search(QStringLiteral("水泵"), QStringLiteral("水泵"));
    d.clickRow(1);
    d.click("FindNext");
    d.expectShown({2, 4, -1, 0}, 2);

    d.w.EditRedo->trigger();
    QCOMPARE(d.saved(), replaced);
}

void FindReplaceTest::refusedTextsAreReportedWhileOthersAreReplaced() {
    const struct {
        const char* Name;
        std::function<void(hmi::Project&)> Setup;
        QString Pattern, Replacement;
        int Refused;          // texts refused
        hmi::TextPlace First; // the first of them
        QString Why;          // a word of the reason
        int Changed;          // texts replaced
    } cases[] = {
        {"not in the code page", [](hmi::Project&) {}, QStringLiteral("泵"), QStringLiteral("\U0001F600"), 6,
         {1, 0, -1}, QStringLiteral("GBK"), 0},
        {"past 24 bytes",
         [](hmi::Project& p) { p.screen(2).element(4).Text = Gbk("水泵") + std::string(19, 'x'); },
         QStringLiteral("泵"), QStringLiteral("离心泵"), 1, {2, 4, -1}, QStringLiteral("24 字节"), 5},
        {"description starting with 览览",
         [](hmi::Project& p) { p.screen(3).element(1).Text = Gbk("泵站总"); }, QStringLiteral("泵站总"),
         QStringLiteral("览"), 1, {1, 0, -1}, QStringLiteral("览览"), 1},
    };
    for (const auto& c : cases) {
        qInfo("%s", c.Name);
        auto project = PumpProject();
        c.Setup(*project);
        FindDriver d(std::make_unique<hmi::Project>(*project));
        d.w.EditReplace->trigger();
        d.search(c.Pattern, c.Replacement);
        const int before = d.steps();
        d.click("ReplaceAll");

        auto* list = d.control<QListWidget>("RefusedList");
        QVERIFY(list->isVisibleTo(d.window()));
        QCOMPARE(list->count(), c.Refused);
        QVERIFY2(list->item(0)->text().contains(hmi::PlaceName(c.First)), qPrintable(list->item(0)->text()));
        QVERIFY2(list->item(0)->text().contains(c.Why), qPrintable(list->item(0)->text()));
        QVERIFY2(d.status().contains(QStringLiteral("%1 个文本已替换").arg(c.Changed)), qPrintable(d.status()));
        QVERIFY2(d.status().contains(QStringLiteral("%1 个文本未替换").arg(c.Refused)), qPrintable(d.status()));
        QCOMPARE(d.steps(), before + (c.Changed > 0 ? 1 : 0));
        // The refused text stays as it was.
        QCOMPARE(*hmi::TextAt(d.w.project(), c.First), *hmi::TextAt(*project, c.First));

        // A row shows its text in the editor.
        d.clickRow(2);
        emit list->itemActivated(list->item(0));
        QCOMPARE(d.state().CurrentScreen, c.First.Position);
        QCOMPARE(d.state().CurrentElement, c.First.Element);
    }

    // 替换 of the match shown refuses the same way and stays on it.
    FindDriver d;
    d.w.EditReplace->trigger();
    d.search(QStringLiteral("站总"), QStringLiteral("\U0001F600"));
    d.click("FindNext");
    d.click("ReplaceOne");
    QCOMPARE(d.screen(1).Description, Gbk("泵站总览"));
    QVERIFY2(d.status().contains(QStringLiteral("GBK")), qPrintable(d.status()));
    d.expectShown({1, 0, -1, 1}, 2);
}

void FindReplaceTest::keysOpenFindOrReplace() {
    FindDriver d;
    // The items come below undo and redo, after a separator.
    const QList<QAction*> items = d.w.EditMenu->actions();
    const qsizetype redo = items.indexOf(d.w.EditRedo);
    const qsizetype find = items.indexOf(d.w.EditFind);
    QVERIFY(redo >= 0 && find > redo + 1);
    QVERIFY(items[find - 1]->isSeparator());
    QCOMPARE(items.value(find + 1), d.w.EditReplace);

    d.w.show();
    d.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.w));
    QTest::keyClick(d.find("Edit2"), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(d.w.findReplace() && d.window()->isVisible());
    QVERIFY(!d.window()->IsReplaceShown());

    QVERIFY(QTest::qWaitForWindowActive(d.window()));
    QTest::keyClick(d.control("FindText"), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(d.window()->IsReplaceShown());
    QTest::keyClick(d.control("ReplaceText"), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!d.window()->IsReplaceShown());
    QCOMPARE(d.window()->focusWidget(), d.control("FindText"));

    // From a text field of the editor.
    d.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.w));
    d.w.ShowPlace(1, 1);
    QLineEdit* text = d.find<StaticTextPanel>("GroupBoxSTR")->STREDIT;
    text->setFocus();
    QTest::keyClick(text, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(d.window()->IsReplaceShown());
    QCOMPARE(d.at(1, 1).Text, Gbk("1号泵"));  // the key did not reach the field
}

QTEST_MAIN(FindReplaceTest)
#include "findreplace_test.moc"

// Before, the screen panel kept showing the description from before 替换 /
// 全部替换, and the next 确定 wrote it back (clearing the "*" too).
void FindReplaceTest::confirmKeepsAReplacedDescription() {
    FindDriver d;
    d.w.EditReplace->trigger();
    d.search(QStringLiteral("泵"), QStringLiteral("水泵"));
    d.click("ReplaceOne");  // shows the description of screen 1
    d.click("ReplaceOne");  // replaces it, shows the next match
    QCOMPARE(d.screen(1).Description, Gbk("水泵站总览"));
    d.clickImage(QPoint(300, 130));  // the empty preview: the screen panel
    QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
    QCOMPARE(d.screenPanel()->Edit3->text(), QStringLiteral("水泵站总览"));
    FormDriver::hover(d.screenPanel());
    d.confirm();
    QCOMPARE(d.screen(1).Description, Gbk("水泵站总览"));

    d.click("ReplaceAll");
    QCOMPARE(d.screenPanel()->Edit3->text(), QStringLiteral("水水泵站总览"));
    QVERIFY(d.w.IsModified());
    const int steps = d.steps();
    d.confirm();
    QCOMPARE(d.screen(1).Description, Gbk("水水泵站总览"));
    QCOMPARE(d.steps(), steps);
    d.w.EditUndo->trigger();  // and undo shows the description it brings back
    QCOMPARE(d.screenPanel()->Edit3->text(), QStringLiteral("水泵站总览"));
}
