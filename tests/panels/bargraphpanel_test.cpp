// The bar graph panel: sizes taken on Enter and by the up-down buttons, the
// register fields, the display mode and the unbounded scale values.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "panelfixture.h"
#include "panels/bargraphpanel.h"
#include "panels/updown.h"

namespace {

// The panel belongs to the rig's window, so the pointer must not outlive the rig.
BarGraphPanel* Panel(PanelFixture& rig) { return rig.window.GroupBoxBANG(); }

// The frame drawn around the current visual: left, top, width, height.
QRect FrameRect(PanelFixture& rig) {
    const LcdPreview& canvas = rig.window.canvas();
    return QRect(canvas.frameLine(1)->x(), canvas.frameLine(1)->y(), canvas.frameLine(1)->width(),
                 canvas.frameLine(3)->height());
}

}  // namespace

// Each test slot builds its own window, so no slot depends on another having run. A slot whose
// name ends in _data supplies the rows for the slot of the same name without it.
class BarGraphPanelTest : public QObject {
    Q_OBJECT
private slots:
    void loadingShowsEveryField();
    void enterTakesTheSizeInDots_data();
    void enterTakesTheSizeInDots();
    void otherKeysAndHoverStoreNoSize();
    void sizeStepsStopAtTheirEnds();
    void registerFieldsStoreTheirValues();
    void hexBcdAndSignedAreIndependent();
    void scaleValuesCommitOnHoverWithoutBounds();
    void scaleStepButtonsAreUnbounded();
    void badNumbersReportAndStoreNothing_data();
    void badNumbersReportAndStoreNothing();
};

void BarGraphPanelTest::loadingShowsEveryField() {
    PanelFixture rig(hmi::KindBarGraph, 3, 1);
    BarGraphPanel* p = Panel(rig);
    // The fields show 8 dots per cell while the preview draws 18 pixels per cell, so the default 2
    // by 6 cells read 16 and 48 here and measure 36 by 108 on the canvas. Unused positions of a
    // field read back as blanks, hence the padded strings.
    QCOMPARE(p->MaskEdit21->text(), QString("16 "));
    QCOMPARE(p->MaskEdit22->text(), QString("48 "));
    QCOMPARE(p->MaskEdit24->text(), QString("65535      "));
    QCOMPARE(rig.window.canvas().visual(1)->size(), QSize(36, 108));

    // The second element differs from the defaults in every field set here, so a control that was
    // not reloaded would still show the first element's value.
    rig.Place(2, hmi::KindBarGraph, 6, 2);
    rig.Edit(2, [&](hmi::Element& el) {
        el.Width = 5;
        el.Height = 3;
        el.DeviceType = 2;
        el.DeviceNumber = 300;
        el.RegisterCount = 1;
        el.Signed = 1;
        el.HexBcd = 1;
        el.Upper = -5;
        el.Lower = 1234567890;
    });
    const hmi::Element& el = rig.Element(2);
    rig.Select(2);

    QCOMPARE(p->MaskEdit21->text(), QString("40 "));
    QCOMPARE(p->MaskEdit22->text(), QString("24 "));
    QCOMPARE(p->ComboBox6->currentText(), QString("C16"));
    QCOMPARE(p->MaskEdit19->text(), QString("300 "));
    // The model holds the list index, not the number shown: index 1 reads "2".
    QCOMPARE(p->ComboBox7->currentText(), QString("2"));
    QVERIFY(p->CheckBox11->isChecked());
    QVERIFY(p->RadioButton12->isChecked());
    QCOMPARE(p->MaskEdit24->text(), QString("-5         "));
    QCOMPARE(p->MaskEdit25->text(), QString("1234567890 "));
    const QLabel* visual = rig.window.canvas().visual(2);
    QCOMPARE(visual->size(), QSize(90, 54));
    QCOMPARE(FrameRect(rig), QRect(visual->pos(), QSize(90, 54)));
    // Loading sets the check box and the radio button by code. The model values must come through
    // that unchanged.
    QCOMPARE(el.Signed, 1);
    QCOMPARE(el.HexBcd, 1);
}

void BarGraphPanelTest::enterTakesTheSizeInDots_data() {
    QTest::addColumn<bool>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The size the model must hold. Typed dots are divided by 8 and rounded down, so 20 gives 2
    // cells and is shown as 16, and 7 gives 0. The upper limits are 22 cells (176 dots) for the
    // width and 8 cells (64 dots) for the height.
    QTest::addColumn<int>("cells");
    QTest::newRow("宽 20") << true << "20" << "16 " << 2;
    QTest::newRow("宽 999") << true << "999" << "176" << 22;
    QTest::newRow("宽 7") << true << "7" << "0  " << 0;
    QTest::newRow("高 100") << false << "100" << "64 " << 8;
    QTest::newRow("高 0") << false << "0" << "0  " << 0;
    QTest::newRow("高 33") << false << "33" << "32 " << 4;
}

void BarGraphPanelTest::enterTakesTheSizeInDots() {
    QFETCH(bool, width);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, cells);
    PanelFixture rig(hmi::KindBarGraph, 2, 1);
    // Starts from 3 cells instead of the default 2; otherwise the row that expects 2 cells would
    // pass even if nothing were stored.
    rig.Edit(1, [&](hmi::Element& el) { el.Width = 3; });
    rig.Select(1);
    BarGraphPanel* p = Panel(rig);
    MaskEdit* edit = width ? p->MaskEdit21 : p->MaskEdit22;

    TypeInto(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(edit->text(), shown);
    // The side that was not typed has to stay as it was: 6 cells (108 pixels) high or 3 cells (54
    // pixels) wide.
    const QSize expected = width ? QSize(18 * cells, 108) : QSize(54, 18 * cells);
    QCOMPARE(QSize(rig.Element().Width * 18, rig.Element().Height * 18), expected);
    const QLabel* visual = rig.window.canvas().visual(1);
    QCOMPARE(visual->size(), expected);
    QCOMPARE(FrameRect(rig), QRect(visual->pos(), expected));
    // The bottom and right frame lines must follow the new size too, not only the two lines
    // FrameRect reads.
    QCOMPARE(rig.window.canvas().frameLine(2)->y(), visual->y() + expected.height());
    QCOMPARE(rig.window.canvas().frameLine(4)->x(), visual->x() + expected.width());
}

void BarGraphPanelTest::otherKeysAndHoverStoreNoSize() {
    PanelFixture rig(hmi::KindBarGraph);
    BarGraphPanel* p = Panel(rig);

    // Only Return stores a size. Leaving the field with Tab or moving over the group changes
    // neither the element nor the preview.
    TypeInto(p->MaskEdit21, "40");
    QTest::keyClick(p->MaskEdit21, Qt::Key_Tab);
    HoverOver(p->GroupBox15);
    QCOMPARE(rig.Element().Width, 2);
    QCOMPARE(rig.window.canvas().visual(1)->width(), 36);
    // The button does follow the text: 40 dots are position 5, although the element still has 2
    // cells.
    QCOMPARE(p->UpDown21->position(), 5);

    // The next click steps from the size typed.
    QTest::mouseClick(p->UpDown21->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Width, 6);
    QCOMPARE(p->MaskEdit21->text(), QString("48 "));
    QCOMPARE(rig.window.canvas().visual(1)->width(), 108);
}

void BarGraphPanelTest::sizeStepsStopAtTheirEnds() {
    PanelFixture rig(hmi::KindBarGraph);
    // Both sizes start at their upper limits, so the first click on each up button must change
    // nothing.
    rig.Edit(1, [&](hmi::Element& el) {
        el.Height = 8;
        el.Width = 22;
    });
    rig.Select(1);
    BarGraphPanel* p = Panel(rig);

    // Loading puts the buttons at the loaded sizes.
    QTest::mouseClick(p->UpDown22->upButton(), Qt::LeftButton);
    QTest::mouseClick(p->UpDown21->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Height, 8);
    QCOMPARE(rig.Element().Width, 22);
    QCOMPARE(p->MaskEdit22->text(), QString("64 "));
    QCOMPARE(p->MaskEdit21->text(), QString("176"));

    QTest::mouseClick(p->UpDown22->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Height, 7);
    QCOMPARE(p->MaskEdit22->text(), QString("56 "));
    // 22 cells wide is 396 pixels and 7 cells high is 126. Element, field, visual and frame all
    // move with one click.
    QCOMPARE(rig.window.canvas().visual(1)->size(), QSize(396, 126));
    QCOMPARE(FrameRect(rig).size(), QSize(396, 126));

    // The typed 0 is not stored, but it puts the button at its lower end. The click then has no
    // step to report and the height stays at 7.
    TypeInto(p->MaskEdit22, "0");
    HoverOver(p->GroupBox15);
    QTest::mouseClick(p->UpDown22->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Height, 7);  // at 0 the button does not move
}

void BarGraphPanelTest::registerFieldsStoreTheirValues() {
    PanelFixture rig(hmi::KindBarGraph);
    BarGraphPanel* p = Panel(rig);

    Choose(p->ComboBox6, 1);
    QCOMPARE(rig.Element().DeviceType, 1);
    Choose(p->ComboBox7, 1);
    QCOMPARE(rig.Element().RegisterCount, 1);

    // A number above the range is cut to 9000 when the pointer moves over the group.
    TypeInto(p->MaskEdit19, "9500");
    HoverOver(p->GroupBox17);
    QCOMPARE(rig.Element().DeviceNumber, 9000);
    TypeInto(p->MaskEdit19, "41");
    HoverOver(p->GroupBox17);
    // The step starts from the 41 just taken over, not from the earlier 9000.
    QTest::mouseClick(p->UpDown19->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().DeviceNumber, 40);
    QCOMPARE(p->MaskEdit19->text(), QString("40  "));
}

void BarGraphPanelTest::hexBcdAndSignedAreIndependent() {
    PanelFixture rig(hmi::KindBarGraph);
    BarGraphPanel* p = Panel(rig);

    QTest::mouseClick(p->CheckBox11, Qt::LeftButton);
    QTest::mouseClick(p->RadioButton12, Qt::LeftButton);
    QCOMPARE(rig.Element().HexBcd, 1);
    QCOMPARE(rig.Element().Signed, 1);
    // Choosing the second number format leaves the sign box usable. Each of the two settings can
    // be changed without touching the other.
    QVERIFY(p->CheckBox11->isEnabled());

    QTest::mouseClick(p->RadioButton11, Qt::LeftButton);
    QCOMPARE(rig.Element().HexBcd, 0);
    QCOMPARE(rig.Element().Signed, 1);
    QTest::mouseClick(p->CheckBox11, Qt::LeftButton);
    QCOMPARE(rig.Element().Signed, 0);
}

void BarGraphPanelTest::scaleValuesCommitOnHoverWithoutBounds() {
    PanelFixture rig(hmi::KindBarGraph);
    BarGraphPanel* p = Panel(rig);

    TypeInto(p->MaskEdit24, "-123456789");
    TypeInto(p->MaskEdit25, "2147483647");
    // Typing alone stores nothing; the values are taken when the pointer moves over the group.
    QCOMPARE(rig.Element().Upper, 65535);
    HoverOver(p->GroupBox18);
    QCOMPARE(rig.Element().Upper, -123456789);
    // The largest 32-bit signed value is accepted, and the upper value may lie below the lower
    // one.
    QCOMPARE(rig.Element().Lower, 2147483647);  // larger than full scale: not checked
    QVERIFY(rig.messages.isEmpty());
}

void BarGraphPanelTest::scaleStepButtonsAreUnbounded() {
    PanelFixture rig(hmi::KindBarGraph);
    BarGraphPanel* p = Panel(rig);
    // The position is not the scale value, which is 65535 here. The button rests at 4000, and a
    // click moves the stored value by one in the direction pressed.
    QCOMPARE(p->UpDown24->position(), 4000);

    QTest::mouseClick(p->UpDown24->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Upper, 65536);
    QCOMPARE(p->MaskEdit24->text(), QString("65536      "));
    QTest::mouseClick(p->UpDown25->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().Lower, -1);
    QCOMPARE(p->MaskEdit25->text(), QString("-1         "));

    // Near the ends of its range the button goes back to 4000 and keeps
    // reporting clicks.
    p->UpDown24->setPosition(8990);
    QTest::mouseClick(p->UpDown24->upButton(), Qt::LeftButton);
    QCOMPARE(p->UpDown24->position(), 4000);
    QCOMPARE(rig.Element().Upper, 65537);
    p->UpDown25->setPosition(10);
    QTest::mouseClick(p->UpDown25->downButton(), Qt::LeftButton);
    QCOMPARE(p->UpDown25->position(), 4000);
    QCOMPARE(rig.Element().Lower, -2);
}

// Each row names its field by object name and gives keys that the field accepts but that do not
// form a usable number.
void BarGraphPanelTest::badNumbersReportAndStoreNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("register number, blank first") << "MaskEdit19" << "15";
    QTest::newRow("width, blank first") << "MaskEdit21" << "16";
    QTest::newRow("full scale, sign inside") << "MaskEdit24" << "12-3";
    // Ten nines fit into the field but exceed 2147483647, the largest value an int can hold.
    QTest::newRow("zero scale, beyond 32 bits") << "MaskEdit25" << "9999999999";
}

void BarGraphPanelTest::badNumbersReportAndStoreNothing() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    PanelFixture rig(hmi::KindBarGraph);
    // Values other than 0, so that a failed conversion stored as 0 would be noticed.
    rig.Edit(1, [&](hmi::Element& el) {
        el.DeviceNumber = 40;
        el.Lower = 7;
    });
    rig.Select(1);
    BarGraphPanel* p = Panel(rig);
    auto* edit = p->findChild<MaskEdit*>(field);
    // Stops the test on a misspelt field name before the null pointer is used.
    QVERIFY(edit);

    TypeInto(edit, typed);
    if (field == "MaskEdit19" || field == "MaskEdit21") {
        // The mask lets a blank stand before the digits.
        QTest::keyClick(edit, Qt::Key_Home);
        // Under an input mask, deleting blanks the position and does not close the gap, so "15"
        // becomes a blank followed by 5.
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    // The width is taken on Return and the other fields when the pointer moves over their group,
    // so each row needs its own trigger.
    if (field == "MaskEdit21") QTest::keyClick(edit, Qt::Key_Return);
    else HoverOver(edit->parentWidget());

    // Exactly one message per attempt. All four fields are then compared, as a bad entry in one
    // must not disturb the others either.
    QCOMPARE(rig.messages.size(), 1);
    const hmi::Element& el = rig.Element();
    QCOMPARE(el.DeviceNumber, 40);
    QCOMPARE(el.Width, 2);
    QCOMPARE(el.Upper, 65535);
    QCOMPARE(el.Lower, 7);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(BarGraphPanelTest)
#include "bargraphpanel_test.moc"
