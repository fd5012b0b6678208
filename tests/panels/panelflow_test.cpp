// The function key, bar graph and dynamic text panels on the window's own
// paths: placing with the tools, editing, Save as and Open through their
// deferred steps, the screen shown again and each element selected on the
// preview.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "../app/formdriver.h"
#include "panels/bargraphpanel.h"
#include "panels/dynamictextpanel.h"
#include "panels/functionkeypanel.h"

namespace {

// Leaves the file holding `size` zero bytes. A failure ends the run through qFatal, because a
// QVERIFY in a helper would return from the helper alone and let the test go on.
void WriteFile(const QString& path, int size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(QByteArray(size, '\0'));
}

// Starts one row above the wanted one and gets there with the Down key, so the final change is a
// user's choice, which Qt reports through activated as well. For index 5 the list is set to 4
// first.
void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index - 1);
    QTest::keyClick(list, Qt::Key_Down);
}

// Ctrl+A selects the old contents, so the keys replace them. The mask pads what is left with
// blanks: "321" reads back as "321 ".
void TypeInto(MaskEdit* edit, const QString& keys) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
}

// Value n has its text in row n + 1, column 1, so value 3 is typed into row 4. No Enter follows:
// the cell editor stays open, and moving to another cell makes the table commit it.
void TypeValueText(DynamicTextPanel* panel, int value, const QString& text) {
    QTableWidget* grid = panel->StringGrid2;
    QTableWidgetItem* item = grid->item(value + 1, 1);
    grid->setCurrentItem(item);
    grid->editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item)));
    if (!editor) qFatal("no cell editor");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

// Collects the filled cells of column 0 from row 1 down. Every one of those rows needs an item in
// that column, even if its text is empty.
QStringList NumberedValues(QTableWidget* grid) {
    QStringList values;
    for (int row = 1; row < grid->rowCount(); ++row)
        if (!grid->item(row, 0)->text().isEmpty()) values << grid->item(row, 0)->text();
    return values;
}

}  // namespace

class PanelFlowTest : public QObject {
    Q_OBJECT
private slots:
    void editedElementsComeBackFromTheFile();
};

void PanelFlowTest::editedElementsComeBackFromTheFile() {
    // Declared before the driver, so the window is destroyed before the folder and its files are
    // removed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Blank fonts are enough: the glyphs are written, never read back.
    WriteFile(dir.filePath("asc16"), 4096);
    WriteFile(dir.filePath("hzk16"), 32);

    FormDriver d;
    d.w.show();
    d.w.FontSearchPath = {dir.path().toStdString()};
    d.newProject();
    d.addScreen();
    // The three panels are the same objects before and after the file is opened. Each element is
    // therefore selected again before its fields are compared.
    FunctionKeyPanel* key = d.w.GroupBoxFun();
    BarGraphPanel* bar = d.w.GroupBoxBANG();
    DynamicTextPanel* text = d.w.GroupBoxDTSTR();

    // Elements are numbered in the order they are placed: the key is 1, the bar graph 2 and the
    // dynamic text 3. The checks at the end use these numbers.
    d.place("SpeedButton4", QPoint(0, 0));
    QCOMPARE(d.visiblePanel(), QString("GroupBoxFun"));
    Choose(key->ComboBox4, 5);
    Choose(key->ComboBox5, 4);
    TypeInto(key->MaskEdit18, "321");
    // The number was typed without Enter; the pointer move over the group takes it. This comes
    // before RadioButton8, which leaves GroupBox4 on show and GroupBox14 hidden.
    FormDriver::hover(key->GroupBox14);
    QTest::mouseClick(key->RadioButton10, Qt::LeftButton);
    QTest::mouseClick(key->RadioButton8, Qt::LeftButton);
    TypeInto(key->MaskEdit15, "41");
    // The move brings the button to the typed 41, so the one click up gives 42.
    FormDriver::hover(key->GroupBox4);
    QTest::mouseClick(key->UpDown15->upButton(), Qt::LeftButton);

    d.place("SpeedButton5", QPoint(72, 0));
    QCOMPARE(d.visiblePanel(), QString("GroupBoxBANG"));
    TypeInto(bar->MaskEdit21, "40");
    QTest::keyClick(bar->MaskEdit21, Qt::Key_Return);
    QTest::mouseClick(bar->RadioButton12, Qt::LeftButton);
    QTest::mouseClick(bar->CheckBox11, Qt::LeftButton);
    // Only the lower limit is typed. The upper one has to come back as the untouched 65535.
    TypeInto(bar->MaskEdit25, "-100");
    FormDriver::hover(bar->GroupBox18);

    d.place("SpeedButton6", QPoint(0, 72));
    QCOMPARE(d.visiblePanel(), QString("GroupBoxDTSTR"));
    TypeValueText(text, 3, "abc");
    // Value 0 is filled after value 3 and its editor is still open when Save as starts, so the
    // text "On" in the file also shows that an unfinished cell is not lost.
    TypeValueText(text, 0, "On");

    const QString path = dir.filePath("flow.hmi");
    // Answers the file question without a dialog.
    d.w.askSaveFileName = [path] { return path; };
    d.w.N9Click();
    // Runs the deferred part of saving directly, so the test needs no wait. Timer5Timer does the
    // same for opening.
    d.w.Timer1Timer();
    QVERIFY(d.messages.isEmpty());
    d.w.N7Click();

    d.w.askOpenFileName = [path] { return path; };
    d.w.N6Click();
    d.w.Timer5Timer();
    QVERIFY(d.messages.isEmpty());

    // Showing the screen leaves its last element current, in its panel.
    QCOMPARE(d.state().CurrentElement, 3);
    QCOMPARE(d.visiblePanel(), QString("GroupBoxDTSTR"));
    // The last text typed belongs to value 3, and the numbering runs one row past it.
    QCOMPARE(NumberedValues(text->StringGrid2), (QStringList{"0", "1", "2", "3", "4"}));
    QCOMPARE(text->StringGrid2->item(1, 1)->text(), QString("On"));
    QCOMPARE(text->StringGrid2->item(4, 1)->text(), QString("abc"));
    // Two characters of 18 each, the length of "On"; "abc" would take 54.
    QCOMPARE(d.visual(3)->width(), 36);

    d.pressVisual(1, QPoint(5, 5));
    QCOMPARE(d.visiblePanel(), QString("GroupBoxFun"));
    QCOMPARE(key->ComboBox4->currentText(), QString("'SET' 键"));
    QVERIFY(key->RadioButton8->isChecked());
    QVERIFY(key->GroupBox4->isVisible());
    QVERIFY(!key->GroupBox14->isVisible());
    QCOMPARE(key->MaskEdit15->text(), QString("42"));
    QCOMPARE(key->ComboBox5->currentText(), QString("T"));
    QCOMPARE(key->MaskEdit18->text(), QString("321 "));
    QVERIFY(key->RadioButton10->isChecked());
    const hmi::Element& k = d.element(1);
    QCOMPARE(k.Key, 5);
    QCOMPARE(k.KeyAction, 1);
    QCOMPARE(k.TargetScreen, 42);
    QCOMPARE(k.DeviceType, 4);
    QCOMPARE(k.DeviceNumber, 321);
    QCOMPARE(k.Mode, 3);
    QCOMPARE(d.frame(), QRect(d.visual(1)->pos(), QSize(36, 36)));

    d.pressVisual(2, QPoint(5, 5));
    QCOMPARE(d.visiblePanel(), QString("GroupBoxBANG"));
    QCOMPARE(bar->MaskEdit21->text(), QString("40 "));
    QCOMPARE(bar->MaskEdit22->text(), QString("48 "));
    QVERIFY(bar->RadioButton12->isChecked());
    QVERIFY(bar->CheckBox11->isChecked());
    QCOMPARE(bar->MaskEdit25->text(), QString("-100       "));
    // 40 and 48 dots are 5 and 6 cells of 8, and a cell is 18 wide on the preview: 5 * 18 = 90 and
    // 6 * 18 = 108.
    QCOMPARE(d.visual(2)->size(), QSize(90, 108));
    QCOMPARE(d.frame(), QRect(d.visual(2)->pos(), QSize(90, 108)));
    QCOMPARE(d.element(2).Lower, -100);
    QCOMPARE(d.element(2).Upper, 65535);
}

QTEST_MAIN(PanelFlowTest)
#include "panelflow_test.moc"
