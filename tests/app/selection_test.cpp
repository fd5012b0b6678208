// Several elements at once: Ctrl+click and a band select them, Ctrl+A all of
// a screen; the frame and marks show every selected element; the selection
// drags and nudges as one block that stops at the LCD's edges, and Delete
// removes it; each is one undo step. And the clipboard: cut, copy and paste
// within a screen, across screens and through the system clipboard as text.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRubberBand>

#include "clipboard/elementclip.h"
#include "formdriver.h"
#include "model/operations.h"
#include "projectfile/projectwriter.h"

namespace {

// A project whose screen 1 holds a lamp at (2, 1), a register at (6, 1), a
// text at (2, 4) and a function key at (20, 5), screen 2 empty.
struct Driver : FormDriver {
    Driver() {
        w.show();
        hmi::Project project;
        project.ScreenCount = 2;
        for (int p = 1; p <= 2; ++p)
            project.screen(p).ScreenNumber = project.screen(p).UpScreen = project.screen(p).DownScreen = p;
        hmi::PlaceElement(project.screen(1), 1, hmi::KindLamp, 2, 1);
        hmi::PlaceElement(project.screen(1), 2, hmi::KindRegister, 6, 1);
        hmi::PlaceElement(project.screen(1), 3, hmi::KindText, 2, 4);
        hmi::PlaceElement(project.screen(1), 4, hmi::KindFunctionKey, 20, 5);
        load(std::move(project));
    }
    void click(int e, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        pressVisual(e, QPoint(2, 2), Qt::LeftButton, modifiers);
        releaseVisual(e, QPoint(2, 2));
    }
    // A band drawn on the LCD picture between two points of it.
    void band(QPoint from, QPoint to) {
        send(image(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        send(image(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
        send(image(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    }
    std::vector<int> selected() { return state().Selected; }
    // The elements with a mark or the frame around them.
    std::vector<int> shownSelected() {
        std::vector<int> marked = w.canvas().markedElements();
        if (!frameHidden()) marked.push_back(w.canvas().framedElement());
        std::sort(marked.begin(), marked.end());
        return marked;
    }
    QPoint cell(int e) { return QPoint(element(e).PosX, element(e).PosY); }
    int steps() { return w.document().undoStack().count(); }
};

}  // namespace

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlClickAddsAndTakesAway() {
        Driver d;
        d.click(1);
        QCOMPARE(d.selected(), std::vector<int>{1});
        d.click(3, Qt::ControlModifier);
        d.click(2, Qt::ControlModifier);
        QCOMPARE(d.selected(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(d.shownSelected(), (std::vector<int>{1, 2, 3}));
        // The panel shows the element clicked last.
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxD"));
        QCOMPARE(d.frame().topLeft(), d.visual(2)->pos());

        d.click(2, Qt::ControlModifier);  // taken away: another selected one is shown
        QCOMPARE(d.selected(), (std::vector<int>{1, 3}));
        QCOMPARE(d.shownSelected(), (std::vector<int>{1, 3}));
        QVERIFY(d.state().CurrentElement == 1 || d.state().CurrentElement == 3);
        d.click(1, Qt::ControlModifier);
        d.click(3, Qt::ControlModifier);
        QVERIFY(d.selected().empty());
        QVERIFY(d.frameHidden());
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));

        // A plain click on one of a selection keeps it (to drag it); on
        // another element it selects that one alone.
        d.click(1);
        d.click(2, Qt::ControlModifier);
        d.click(1);
        QCOMPARE(d.selected(), (std::vector<int>{1, 2}));
        d.click(4);
        QCOMPARE(d.selected(), std::vector<int>{4});
        QCOMPARE(d.shownSelected(), std::vector<int>{4});
        QCOMPARE(d.steps(), 0);  // selecting changes nothing
    }

    void aBandSelectsWhatItTouches() {
        Driver d;
        // From above the lamp to the register's first cell: both touched.
        d.band(QPoint(2 * 18 + 4, 4), QPoint(6 * 18 + 4, 1 * 18 + 4));
        QCOMPARE(d.selected(), (std::vector<int>{1, 2}));
        QCOMPARE(d.shownSelected(), (std::vector<int>{1, 2}));
        QVERIFY(!d.find<QRubberBand>("SelectionBand")->isVisible());
        // A band over nothing leaves nothing selected and the screen panel.
        d.band(QPoint(12 * 18, 6 * 18), QPoint(16 * 18, 7 * 18));
        QVERIFY(d.selected().empty());
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        // A click without moving is no band: it deselects, as ever.
        d.click(1);
        d.band(QPoint(300, 100), QPoint(300, 100));
        QVERIFY(d.selected().empty());
        QCOMPARE(d.state().CurrentElement, 0);
        // With a tool armed the picture places, and no band is drawn.
        d.arm("SpeedButton2");
        d.band(QPoint(12 * 18 + 2, 2), QPoint(14 * 18 + 2, 2));
        QCOMPARE(d.screen(1).element(5).Kind, int(hmi::KindLamp));
        QCOMPARE(d.selected(), std::vector<int>{5});
    }

    void ctrlASelectsTheWholeScreen() {
        Driver d;
        d.click(3);
        QTest::keyClick(d.find("Edit2"), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(d.selected(), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(d.state().CurrentElement, 3);  // the panel keeps its element
        QCOMPARE(d.shownSelected(), (std::vector<int>{1, 2, 3, 4}));
    }

    // The block moves cell by cell and stops when any member reaches an edge.
    void theSelectionDragsAsOneBlock() {
        Driver d;
        d.click(1);
        d.click(4, Qt::ControlModifier);  // the key at (20, 5): 2 cells from the right, 1 from the bottom
        d.pressVisual(1, QPoint(5, 5));
        for (int x = 1; x <= 5; ++x) d.dragVisualTo(1, QPoint(7 + 18 * (2 + x) + 5, 15 + 18 * (1 + x) + 5));
        d.releaseVisual(1, QPoint(5, 5));
        QCOMPARE(d.cell(4), QPoint(22, 6));  // at the edges
        QCOMPARE(d.cell(1), QPoint(4, 2));   // moved as far as the key could
        QCOMPARE(d.steps(), 1);
        QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 移动元素(&U)"));
        QCOMPARE(d.shownSelected(), (std::vector<int>{1, 4}));
        QCOMPARE(d.frame().topLeft(), d.visual(1)->pos());
        d.w.EditUndo->trigger();
        QCOMPARE(d.cell(1), QPoint(2, 1));
        QCOMPARE(d.cell(4), QPoint(20, 5));
        QCOMPARE(d.selected(), (std::vector<int>{1, 4}));  // undo selects what the step moved
    }

    void arrowKeysNudgeTheSelection() {
        Driver d;
        d.click(1);
        d.click(3, Qt::ControlModifier);
        QWidget* sink = d.find("Edit2");
        QTest::keyClick(sink, Qt::Key_Right);
        QTest::keyClick(sink, Qt::Key_Down);
        QCOMPARE(d.cell(1), QPoint(3, 2));
        QCOMPARE(d.cell(3), QPoint(3, 5));
        QCOMPARE(d.steps(), 2);
        QTest::keyClick(sink, Qt::Key_Down);
        QTest::keyClick(sink, Qt::Key_Down);  // the text reached row 6: the block stops
        QCOMPARE(d.cell(3), QPoint(3, 6));
        QCOMPARE(d.cell(1), QPoint(3, 3));
        QCOMPARE(d.steps(), 3);
        for (int i = 0; i < 5; ++i) QTest::keyClick(sink, Qt::Key_Left);
        QCOMPARE(d.cell(1), QPoint(0, 3));
        QCOMPARE(d.cell(3), QPoint(0, 6));
        QCOMPARE(d.steps(), 6);
    }

    void deleteRemovesTheSelection() {
        Driver d;
        d.click(2);
        d.click(3, Qt::ControlModifier);
        d.click(4, Qt::ControlModifier);
        d.pressDelete();
        for (int e : {2, 3, 4}) {
            QCOMPARE(d.element(e).Present, 0);
            QVERIFY(!d.shown(d.visual(e)));
        }
        QCOMPARE(d.element(1).Present, 1);
        QVERIFY(d.shownSelected().empty());
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        QCOMPARE(d.steps(), 1);
        d.w.EditUndo->trigger();
        for (int e : {2, 3, 4}) QVERIFY(d.shown(d.visual(e)));
        QCOMPARE(d.selected(), (std::vector<int>{2, 3, 4}));
    }

    void cutCopyAndPasteWithinAScreenAndAcross() {
        Driver d;
        d.click(1);
        d.click(2, Qt::ControlModifier);
        d.w.EditCopy->trigger();
        // Pasted on the same screen: their own cells are taken, so the group
        // goes to the first place it fits, rows from the top.
        d.w.EditPaste->trigger();
        QCOMPARE(d.steps(), 1);
        QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 粘贴(&U)"));
        QCOMPARE(d.selected(), (std::vector<int>{5, 6}));
        QCOMPARE(d.element(5).Kind, int(hmi::KindLamp));
        QCOMPARE(d.element(6).Kind, int(hmi::KindRegister));
        QCOMPARE(d.cell(6) - d.cell(5), QPoint(4, 0));  // the group keeps its shape
        QCOMPARE(d.cell(5), QPoint(11, 0));             // first free place from the top left
        // Across screens: at their own cells, in the free numbers.
        d.clickRow(2);
        d.w.EditPaste->trigger();
        QCOMPARE(d.screen(2).element(1).Kind, int(hmi::KindLamp));
        QCOMPARE(QPoint(d.screen(2).element(2).PosX, d.screen(2).element(2).PosY), QPoint(6, 1));
        QCOMPARE(d.selected(), (std::vector<int>{1, 2}));
        // Cut: copied and removed as one step, then pasted back elsewhere.
        d.clickRow(1);
        d.click(3);
        d.w.EditCut->trigger();
        QCOMPARE(d.element(3).Present, 0);
        QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 剪切(&U)"));
        d.clickRow(2);
        d.w.EditPaste->trigger();
        QCOMPARE(d.screen(2).element(3).Kind, int(hmi::KindText));
        QCOMPARE(d.screen(2).element(3).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE"));
        // Each was one step: undo goes back through all of them.
        for (int i = 0; i < 4; ++i) d.w.EditUndo->trigger();
        QVERIFY(!d.w.EditUndo->isEnabled());
        QCOMPARE(d.screen(2).element(1).Present, 0);
        QCOMPARE(d.screen(1).element(5).Present, 0);
        QCOMPARE(d.screen(1).element(3).Present, 3);
    }

    // Everything of an element travels, value texts too, and the clipboard's
    // text is what hmitool build reads; such a text pastes back.
    void theClipboardCarriesTextInTheBuildForm() {
        Driver d;
        d.editElement(1, 2, [](hmi::Element& el) {
            el.Upper = -77;
            el.Digits = 7;
        });
        d.place("SpeedButton6", QPoint(18 * 10, 18 * 3));
        d.editElement(1, 5, [](hmi::Element& el) { el.ValueTexts[200] = "\xD6\xD0"; });
        d.click(2);
        d.click(5, Qt::ControlModifier);
        d.w.EditCopy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QString::fromLatin1(hmi::ElementsMimeType)));
        const QString text = data->text();
        QVERIFY(text.contains(QStringLiteral("\"ScreenCount\": 1")));
        QVERIFY(text.contains(QStringLiteral("\"200\": \"中\"")));

        // Text alone, as from a text file or another program.
        QGuiApplication::clipboard()->setText(text);
        d.clickRow(2);
        d.w.EditPaste->trigger();
        QCOMPARE(d.screen(2).element(1).Upper, -77);
        QCOMPARE(d.screen(2).element(1).Digits, 7);
        QCOMPARE(std::as_const(d.screen(2).element(2).ValueTexts)[200], std::string("\xD6\xD0"));
        QVERIFY(d.messages.isEmpty());

        // Text that is not elements pastes nothing and says why.
        QGuiApplication::clipboard()->setText(QStringLiteral("milk, bread"));
        const int steps = d.steps();
        d.w.EditPaste->trigger();
        QCOMPARE(d.steps(), steps);
        QCOMPARE(d.messages.size(), 1);
    }

    void pasteWithTooFewFreeNumbersPastesNothing() {
        Driver d;
        hmi::Project full = d.w.project();
        for (int e = 1; e <= 47; ++e) hmi::PlaceElement(full.screen(2), e, hmi::KindLamp, e % 23, e % 7);
        d.load(std::move(full));
        d.click(1);
        d.click(2, Qt::ControlModifier);
        d.w.EditCopy->trigger();
        d.clickRow(2);
        const int steps = d.steps();
        d.w.EditPaste->trigger();
        QCOMPARE(d.steps(), steps);
        QCOMPARE(d.screen(2).element(48).Present, 0);
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages.front().contains(QStringLiteral("只剩 1 个")));
    }

    // Before, a pasted text kept PosX 200, PosY 100 and Digits 0, said
    // nothing of elements it left out and pasted Kind 7 as an element nobody
    // sees; a block nudge then put another element at PosX -175.
    void pasteCorrectsAsOpeningDoesAndSaysWhatItLeftOut() {
        Driver d;
        QGuiApplication::clipboard()->setText(QStringLiteral(R"({"Screens": [{"Elements": [
            {"Number": 1, "Present": 1, "Kind": 3, "PosX": 200, "PosY": 100},
            {"Number": 2, "Present": 2, "Kind": 4, "PosX": 3, "Digits": 0},
            {"Number": 3, "Present": 3, "Kind": 7},
            {"Number": 4, "Kind": 1, "Text": "x"}]}]})"));
        d.clickRow(2);
        d.w.EditPaste->trigger();
        QCOMPARE(d.steps(), 1);
        QCOMPARE(d.cell(1), QPoint(22, 6));
        QCOMPARE(d.element(2).Digits, 1);
        QCOMPARE(d.element(3).Present, 0);
        QCOMPARE(d.selected(), (std::vector<int>{1, 2}));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messages[0].contains(QStringLiteral("3 个数值")), qPrintable(d.messages[0]));
        QVERIFY(d.messages[0].contains(QStringLiteral("2 个元件未粘贴")));

        QTest::keyClick(d.find("Edit2"), Qt::Key_Left);
        QCOMPARE(d.cell(1), QPoint(21, 6));
        QCOMPARE(d.cell(2), QPoint(2, 0));

        // A text larger than any project needs is refused at once.
        QGuiApplication::clipboard()->setText(QString(hmi::MaxClipboardBytes + 1, QLatin1Char('{')));
        d.w.EditPaste->trigger();
        QCOMPARE(d.steps(), 2);
        QCOMPARE(d.messages.size(), 2);
        QVERIFY(d.messages[1].contains(QStringLiteral("MB")));
    }

    // A block with a member past the last cell (which no editor path makes
    // any more) does not move on that axis, rather than push another member
    // off the LCD.
    void aBlockMoveNeverPutsAnElementOffTheLcd() {
        Driver d;
        d.editElement(1, 4, [](hmi::Element& el) { el.PosX = 30; });
        d.click(1);
        d.click(4, Qt::ControlModifier);
        const int steps = d.steps();
        QWidget* sink = d.find("Edit2");
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(sink, key);
        QCOMPARE(d.cell(1), QPoint(2, 1));
        QCOMPARE(d.cell(4), QPoint(30, 5));
        QCOMPARE(d.steps(), steps);
        QTest::keyClick(sink, Qt::Key_Up);  // the other axis still moves
        QCOMPARE(d.cell(1), QPoint(2, 0));
        QCOMPARE(d.cell(4), QPoint(30, 4));
        // Alone, it never moves away from the right way; left brings it back on the LCD.
        d.clickImage(QPoint(200, 130));  // nothing selected
        d.click(4);
        QTest::keyClick(sink, Qt::Key_Right);
        QCOMPARE(d.cell(4), QPoint(30, 4));
        QTest::keyClick(sink, Qt::Key_Left);
        QCOMPARE(d.cell(4), QPoint(22, 4));
    }

    // Before, Delete left the removed number current: Ctrl+click then
    // selected it with the lamp, and an arrow key made a step that changed
    // no byte.
    void nothingRemovedStaysCurrentOrSelected() {
        Driver d;
        d.click(2);
        d.pressDelete();
        QCOMPARE(d.state().CurrentElement, 0);
        QVERIFY(d.selected().empty());
        const int steps = d.steps();
        d.click(1, Qt::ControlModifier);
        QCOMPARE(d.selected(), std::vector<int>{1});
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));
        d.click(1, Qt::ControlModifier);
        QVERIFY(d.selected().empty());
        QCOMPARE(d.state().CurrentElement, 0);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Delete}) QTest::keyClick(d.find("Edit2"), key);
        QCOMPARE(d.steps(), steps);
        // A removed element made current by a right press acts on nothing either.
        d.pressVisual(3, QPoint(2, 2), Qt::RightButton);
        d.pressDelete();
        d.state().CurrentElement = 3;
        QTest::keyClick(d.find("Edit2"), Qt::Key_Right);
        d.w.EditCopy->trigger();
        QCOMPARE(d.steps(), steps + 1);
    }

    // From the preview's keyboard sink the clipboard keys act on the
    // elements; in a text field they act on its text.
    void clipboardKeysActOnElementsOnlyFromThePreview() {
        Driver d;
        d.click(1);
        QTest::keyClick(d.find("Edit2"), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(d.find("Edit2"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.screen(1).element(5).Kind, int(hmi::KindLamp));
        d.click(3);
        auto* text = d.find<QLineEdit>("STREDIT");
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("文字串"));
        QCOMPARE(d.screen(1).element(6).Present, 0);
    }
};

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
