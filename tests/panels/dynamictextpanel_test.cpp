// The dynamic text panel: the value grid, taking it over on key releases,
// loading with one numbered row after the last text, and the register fields.
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "panelfixture.h"
#include "panels/dynamictextpanel.h"
#include "panels/updown.h"

namespace {

// As with the other panels, the window owns it and the pointer is valid only while the rig exists.
DynamicTextPanel* Panel(PanelFixture& rig) { return rig.window.GroupBoxDTSTR(); }

// Expected texts are written in UTF-8 and converted here, because the model holds its texts as
// code page bytes. Each Chinese character becomes two bytes.
std::string Gbk(const char* utf8) {
    const QByteArray bytes = QStringEncoder("GBK").encode(QString::fromUtf8(utf8));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The value column from row 1 down, up to the last numbered row.
QStringList NumberedValues(QTableWidget* grid) {
    // Blank cells are skipped and do not end the scan. A stale number left further down, or a gap
    // in the middle, therefore makes the comparison with Count fail.
    QStringList values;
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString value = grid->item(row, 0)->text();
        if (!value.isEmpty()) values << value;
    }
    return values;
}

// The last number is included: Count(5) gives the six strings 0 to 5, and Count(0) still gives
// "0".
QStringList Count(int last) {
    QStringList values;
    for (int v = 0; v <= last; ++v) values << QString::number(v);
    return values;
}

// Opens the text cell of a value for editing, as a double click does.
QLineEdit* EditText(DynamicTextPanel* panel, int value) {
    QTableWidget* grid = panel->StringGrid2;
    // Row 0 holds the headings, so value v stands in row v + 1. Column 0 is the number and column
    // 1 the text.
    QTableWidgetItem* item = grid->item(value + 1, 1);
    grid->setCurrentItem(item);
    grid->editItem(item);
    // The line edit exists only while the cell is open, so callers must not use it once the cell
    // has been closed. Without an editor the keys that follow would have no target, so the run is
    // aborted.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item)));
    if (!editor) qFatal("no cell editor");
    return editor;
}

// Empties the cell with real keys because the panel takes texts over on key releases. Calling
// clear() would change the text without one.
void ClearEditor(QLineEdit* editor) {
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
}

}  // namespace

// Each test opens its own window. Most select an element first, as the panel stores into whichever
// element is current.
class DynamicTextPanelTest : public QObject {
    Q_OBJECT
private slots:
    void gridStartsWithHeadingsAndValueZero();
    void typingATextNumbersTheValuesUpToIt();
    void emptyingTheLastTextShortensTheNumbering();
    void emptyingValueZeroShrinksTheVisual();
    void keyReleaseOnTheGridTakesItOver();
    void loadingNumbersOneRowAfterTheLastText_data();
    void loadingNumbersOneRowAfterTheLastText();
    void loadingDropsATextStillBeingTyped();
    void textOutsideTheCodePageIsReportedAndNotStored();
    void textCutInsideACharacterSurvivesAKeyRelease();
    void registerFieldsStoreTheirValues();
    void blankLedNumberReportsAndStoresNothing();
};

void DynamicTextPanelTest::gridStartsWithHeadingsAndValueZero() {
    // A bare window with no element loaded, to see the grid as the panel builds it.
    TForm1 window;
    QTableWidget* grid = window.GroupBoxDTSTR()->StringGrid2;
    // One heading row plus the values 0 to 255.
    QCOMPARE(grid->rowCount(), 257);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->columnWidth(0), 50);
    QCOMPARE(grid->columnWidth(1), 145);
    QCOMPARE(grid->rowHeight(1), 24);
    QCOMPARE(grid->rowHeight(256), 24);
    // The headings stay in view in the header while the values scroll.
    QCOMPARE(grid->horizontalHeader()->height(), 24);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("数值"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("内容"));
    // Scrolls to the end first, as a heading that scrolled away with the rows would pass the check
    // at the top position.
    grid->scrollToBottom();
    QVERIFY(grid->horizontalHeader()->isVisibleTo(grid));
    QCOMPARE(grid->item(0, 0)->text(), QString("数值"));
    QCOMPARE(grid->item(0, 1)->text(), QString("内容"));
    QCOMPARE(grid->item(1, 0)->text(), QString("0"));
    QCOMPARE(grid->item(1, 1)->text(), QString("文字串"));
    // Only the texts may be edited. The heading row and the number column are filled by the panel.
    QVERIFY(!(grid->item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(grid->item(5, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(grid->item(5, 1)->flags() & Qt::ItemIsEditable);
}

void DynamicTextPanelTest::typingATextNumbersTheValuesUpToIt() {
    PanelFixture rig(hmi::KindDynamicText);
    DynamicTextPanel* p = Panel(rig);

    QLineEdit* editor = EditText(p, 5);
    // The cell stays open while typing, so the results below come from the key releases alone, not
    // from closing the editor.
    QTest::keyClicks(editor, "Hi");

    QCOMPARE(NumberedValues(p->StringGrid2), Count(5));
    // Row 7 is value 6, one past the last text. After typing, the numbering stops at the last text
    // itself, while loading goes one row further.
    QCOMPARE(p->StringGrid2->item(7, 0)->text(), QString());
    const hmi::Element& el = rig.Element();
    QCOMPARE(el.ValueTexts[5], std::string("Hi"));
    QCOMPARE(el.ValueTexts[0], Gbk("文字串"));
    // The values in between are numbered in the grid but stay empty in the model.
    for (int v = 1; v <= 4; ++v) QCOMPARE(el.ValueTexts[static_cast<std::size_t>(v)], std::string());
}

void DynamicTextPanelTest::emptyingTheLastTextShortensTheNumbering() {
    PanelFixture rig(hmi::KindDynamicText);
    rig.Edit(1, [&](hmi::Element& el) {
        // Value 2 remains the last text once value 5 is emptied, so the numbering has to fall back
        // over the empty values 3 and 4.
        el.ValueTexts[2] = "b";
        el.ValueTexts[5] = "e";
    });
    rig.Select(1);
    DynamicTextPanel* p = Panel(rig);

    ClearEditor(EditText(p, 5));

    QCOMPARE(rig.Element().ValueTexts[5], std::string());
    QCOMPARE(rig.Element().ValueTexts[2], std::string("b"));
    QCOMPARE(NumberedValues(p->StringGrid2), Count(2));
}

void DynamicTextPanelTest::emptyingValueZeroShrinksTheVisual() {
    PanelFixture rig(hmi::KindDynamicText, 4, 2);
    rig.Edit(1, [&](hmi::Element& el) { el.ValueTexts[3] = "ab"; });
    rig.Select(1);
    DynamicTextPanel* p = Panel(rig);
    const QLabel* visual = rig.window.canvas().visual(1);
    // The visual takes its width from value 0, at 18 pixels per byte: three characters are 6 bytes
    // and 108 pixels.
    QCOMPARE(visual->width(), 108);

    QLineEdit* editor = EditText(p, 0);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);  // "文字"
    QCOMPARE(rig.Element().ValueTexts[0], Gbk("文字"));
    // One character less leaves 4 bytes, so visual and frame shrink by 36 pixels to 72.
    QCOMPARE(visual->width(), 72);
    QCOMPARE(rig.window.canvas().frameLine(1)->width(), 72);

    ClearEditor(editor);
    QCOMPARE(rig.Element().ValueTexts[0], std::string());
    QCOMPARE(visual->width(), 0);
    QCOMPARE(rig.window.canvas().frameLine(1)->width(), 0);
    // With no width left, the right frame line falls onto the left edge of the visual.
    QCOMPARE(rig.window.canvas().frameLine(4)->x(), visual->x());
    // An empty value 0 does not affect the later texts. Value 3 is kept and the numbering still
    // runs up to it.
    QCOMPARE(rig.Element().ValueTexts[3], std::string("ab"));
    QCOMPARE(NumberedValues(p->StringGrid2), Count(3));
}

// A release on the grid itself (no cell open) takes over texts placed in
// the grid by other means, such as a paste with the mouse.
void DynamicTextPanelTest::keyReleaseOnTheGridTakesItOver() {
    PanelFixture rig(hmi::KindDynamicText);
    DynamicTextPanel* p = Panel(rig);
    // Setting the item directly involves no key, so the model stays unchanged until the next
    // release. Row 9 is value 8.
    p->StringGrid2->item(9, 1)->setText("x");
    QCOMPARE(rig.Element().ValueTexts[8], std::string());

    // The key only moves the current cell; its release is what makes the panel read the grid.
    QTest::keyClick(p->StringGrid2, Qt::Key_Down);

    QCOMPARE(rig.Element().ValueTexts[8], std::string("x"));
    QCOMPARE(NumberedValues(p->StringGrid2), Count(8));
}

void DynamicTextPanelTest::loadingNumbersOneRowAfterTheLastText_data() {
    QTest::addColumn<QList<int>>("texts");
    // Loading numbers one row past the last text among the values 0 to 254: a last text at 3 gives
    // 4. A text at 255 has no row after it and does not count, so 255 alone gives 0, while 254 and
    // 255 together give 255.
    QTest::addColumn<int>("lastNumbered");
    QTest::newRow("last text at 3") << QList<int>{0, 1, 3} << 4;
    QTest::newRow("only value 0") << QList<int>{0} << 1;
    QTest::newRow("no text") << QList<int>{} << 0;
    QTest::newRow("only value 255") << QList<int>{255} << 0;
    QTest::newRow("254 and 255") << QList<int>{254, 255} << 255;
}

void DynamicTextPanelTest::loadingNumbersOneRowAfterTheLastText() {
    QFETCH(QList<int>, texts);
    QFETCH(int, lastNumbered);
    PanelFixture rig(hmi::KindDynamicText);
    DynamicTextPanel* p = Panel(rig);
    // Leave numbers everywhere first, so that loading has to clear them.
    p->StringGrid2->item(257 - 1, 1)->setText("z");
    QTest::keyClick(p->StringGrid2, Qt::Key_Down);
    QCOMPARE(NumberedValues(p->StringGrid2), Count(255));

    rig.Place(2, hmi::KindDynamicText, 0, 3);
    rig.Edit(2, [&](hmi::Element& el) {
        // Placing the element put the default text into value 0, which would spoil the rows that
        // expect it to be empty.
        el.ValueTexts[0].clear();
        // The text carries its value number, so a text loaded into the wrong row is noticed.
        for (int v : texts) el.ValueTexts[static_cast<std::size_t>(v)] = "t" + std::to_string(v);
    });
    rig.Select(2);

    QCOMPARE(NumberedValues(p->StringGrid2), Count(lastNumbered));
    for (int v = 0; v < 256; ++v)
        QCOMPARE(p->StringGrid2->item(v + 1, 1)->text(),
                 texts.contains(v) ? QString("t%1").arg(v) : QString());

    // The first key release numbers up to the last text, 255 included.
    QTest::keyClick(p->StringGrid2, Qt::Key_Down);
    // A key release follows the simpler rule and stops at the last text, with 0 if there is none.
    // This relies on the rows listing their values in ascending order.
    QCOMPARE(NumberedValues(p->StringGrid2), Count(texts.isEmpty() ? 0 : texts.last()));
}

void DynamicTextPanelTest::loadingDropsATextStillBeingTyped() {
    PanelFixture rig(hmi::KindDynamicText);
    rig.Place(2, hmi::KindDynamicText, 0, 3);
    // The second element has its own text in the very row that is being edited for the first, so a
    // leftover from the editor would overwrite it.
    rig.Edit(2, [&](hmi::Element& el) { el.ValueTexts[4] = "keep"; });
    DynamicTextPanel* p = Panel(rig);
    QLineEdit* editor = EditText(p, 4);
    QTest::keyClicks(editor, "old");
    // The first element already got its text from the key releases, before the selection changes.
    QCOMPARE(rig.Element(1).ValueTexts[4], std::string("old"));

    rig.Select(2);
    // A closed cell editor is deleted later through the event loop. Handling that here makes sure
    // it is gone before the next key release reads the grid for the second element.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(p->StringGrid2, Qt::Key_Down);

    QCOMPARE(p->StringGrid2->item(5, 1)->text(), QString("keep"));
    QCOMPARE(rig.Element(2).ValueTexts[4], std::string("keep"));
    QCOMPARE(rig.Element(1).ValueTexts[4], std::string("old"));
}

void DynamicTextPanelTest::textOutsideTheCodePageIsReportedAndNotStored() {
    PanelFixture rig(hmi::KindDynamicText);
    rig.Edit(1, [&](hmi::Element& el) { el.ValueTexts[2] = "ok"; });
    rig.Select(1);
    DynamicTextPanel* p = Panel(rig);

    QLineEdit* editor = EditText(p, 2);
    // Set in one step because no single key produces this character. The End key afterwards
    // changes nothing and only supplies the release.
    editor->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));  // an emoji: no code in code page 936
    QTest::keyClick(editor, Qt::Key_End);

    QVERIFY(!rig.messages.isEmpty());
    // The earlier text stays in the model; no replacement character or empty text takes its place.
    QCOMPARE(rig.Element().ValueTexts[2], std::string("ok"));
    QCOMPARE(rig.Element().ValueTexts[0], Gbk("文字串"));
}

// The file keeps 24 bytes of a text, which can end in the first byte of a
// two-byte character; such a text is shown and kept, not refused.
void DynamicTextPanelTest::textCutInsideACharacterSurvivesAKeyRelease() {
    PanelFixture rig(hmi::KindDynamicText);
    // Four whole bytes plus the first byte of a third character, which cannot be decoded by
    // itself.
    const std::string cut = Gbk("文字") + "\xD6";
    rig.Edit(1, [&](hmi::Element& el) { el.ValueTexts[1] = cut; });
    rig.Select(1);
    DynamicTextPanel* p = Panel(rig);

    QLineEdit* editor = EditText(p, 3);
    // Typing into value 3 makes the panel go over the other rows as well, value 1 included. Its
    // bytes must come back exactly, though the grid cannot show the last one as a character.
    QTest::keyClicks(editor, "c");

    QVERIFY(rig.messages.isEmpty());
    QCOMPARE(rig.Element().ValueTexts[1], cut);
    QCOMPARE(rig.Element().ValueTexts[3], std::string("c"));
}

void DynamicTextPanelTest::registerFieldsStoreTheirValues() {
    PanelFixture rig(hmi::KindDynamicText);
    DynamicTextPanel* p = Panel(rig);

    Choose(p->ComboBox8, 2);
    QCOMPARE(rig.Element().DeviceType, 2);
    // One above the upper limit, so it is stored as 9000. The step down then starts from that
    // limit and gives 8999.
    TypeInto(p->MaskEdit28, "9001");
    HoverOver(p->GroupBox22);
    QCOMPARE(rig.Element().DeviceNumber, 9000);
    QTest::mouseClick(p->UpDown28->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().DeviceNumber, 8999);
    QCOMPARE(p->MaskEdit28->text(), QString("8999"));
    QTest::mouseClick(p->RadioButton14, Qt::LeftButton);
    QCOMPARE(rig.Element().HexBcd, 1);
    QTest::mouseClick(p->RadioButton13, Qt::LeftButton);
    QCOMPARE(rig.Element().HexBcd, 0);

    rig.Place(2, hmi::KindDynamicText, 0, 3);
    rig.Edit(2, [&](hmi::Element& el) {
        el.DeviceType = 1;
        el.DeviceNumber = 12;
        el.HexBcd = 1;
    });
    // Selecting loads the second element into controls still set for the first. The list, number
    // and format must all change, and the load must not write the old format back.
    rig.Select(2);
    QCOMPARE(p->ComboBox8->currentText(), QString("T"));
    QCOMPARE(p->MaskEdit28->text(), QString("12  "));
    QVERIFY(p->RadioButton14->isChecked());
    QCOMPARE(rig.Element(2).HexBcd, 1);
}

void DynamicTextPanelTest::blankLedNumberReportsAndStoresNothing() {
    PanelFixture rig(hmi::KindDynamicText);
    DynamicTextPanel* p = Panel(rig);
    TypeInto(p->MaskEdit28, "15");
    // Stores 15 first, so there is a known value that the failed entry has to leave in place.
    HoverOver(p->GroupBox22);
    QTest::keyClick(p->MaskEdit28, Qt::Key_Home);
    // Blanks the first digit, which leaves a blank and 5. The panel reports this and does not take
    // it as 5.
    QTest::keyClick(p->MaskEdit28, Qt::Key_Delete);

    HoverOver(p->GroupBox22);

    // One message only: the first pass over the group was valid and silent.
    QCOMPARE(rig.messages.size(), 1);
    QCOMPARE(rig.Element().DeviceNumber, 15);
}

// Supplies the main function and the application object that the widgets need.
QTEST_MAIN(DynamicTextPanelTest)
#include "dynamictextpanel_test.moc"
