// The function key panel: key choice and picture, the two actions and their
// groups, the coil fields, the jump target and its way through the file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "panelfixture.h"
#include "panels/functionkeypanel.h"
#include "panels/updown.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"

namespace {

// Drives the function key panel with mouse, keyboard and pointer events and checks what arrives in
// the element, in the controls and in the canvas picture. Each test builds its own fixture with
// element 1 as a selected function key, so none relies on what another left behind. Lists and
// buttons store at once, whereas a typed number has to be followed by a pointer move over its
// group before the element can be checked. Loading is tested in the other direction, from the
// element to the controls, and one test carries the values on through the written project bytes
// and back.
QImage PictureOf(const QLabel* visual) { return visual->pixmap().toImage(); }

FunctionKeyPanel* Panel(PanelFixture& rig) { return rig.window.GroupBoxFun(); }

// Looks a control up by object name below the panel. A control of another type counts as missing
// too, and qFatal then ends the whole test program with the name instead of letting a test use a
// null pointer.
template <typename T>
T* Control(PanelFixture& rig, const char* name) {
    T* control = Panel(rig)->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class FunctionKeyPanelTest : public QObject {
    Q_OBJECT
private slots:
    void keyListHoldsTheEightKeys();
    void choosingAKeyStoresItAndShowsItsPicture_data();
    void choosingAKeyStoresItAndShowsItsPicture();
    void typedKeyTextThatNamesNoKeyStoresMinusOneAndKeepsThePicture();
    void coilOperationsStoreTheirCodes_data();
    void coilOperationsStoreTheirCodes();
    void switchingTheActionSwapsGroupsAndKeepsTheCoilFields();
    void loadingShowsEveryFieldWithoutChangingTheElement();
    void coilNumberCommitsOnHoverClampedAndSteps();
    void targetScreenStaysWithinTwoDigits();
    void everyReachableTargetScreenSurvivesSaveAndOpen();
    void blankLedNumberReportsAndStoresNothing_data();
    void blankLedNumberReportsAndStoresNothing();
    void blankFieldBecomesZeroAtTheNextKey();
};

// The order matters as much as the texts, because the index of an entry is the code stored in the
// element: 'SET' is entry 5 and is stored as Key 5.
void FunctionKeyPanelTest::keyListHoldsTheEightKeys() {
    PanelFixture rig(hmi::KindFunctionKey);
    const QStringList expected = {"'ESC' 键", "' ↑' 键", "' ↓' 键", "' ←' 键",
                                  "' →' 键", "'SET' 键", "'ENT' 键", "'CLR' 键"};
    QStringList entries;
    for (int i = 0; i < Panel(rig)->ComboBox4->count(); ++i) entries << Panel(rig)->ComboBox4->itemText(i);
    QCOMPARE(entries, expected);
    QStringList coils;
    for (int i = 0; i < Panel(rig)->ComboBox5->count(); ++i) coils << Panel(rig)->ComboBox5->itemText(i);
    // The index is the stored device type here too, so Y is 2 and S is 3.
    QCOMPARE(coils, (QStringList{"M", "X", "Y", "S", "T"}));
    QVERIFY(!Panel(rig)->CheckBox5->isVisible());
}

void FunctionKeyPanelTest::choosingAKeyStoresItAndShowsItsPicture_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("ESC") << 0;
    QTest::newRow("right") << 4;
    QTest::newRow("SET") << 5;
    QTest::newRow("CLR") << 7;
}

// Compares three pictures: key 1 set through the panel, key 2 given the same code directly in the
// model, and key 3 given a different code. Key 1 must match the second and differ from the third;
// without the third, a canvas drawing one picture for every key would pass.
void FunctionKeyPanelTest::choosingAKeyStoresItAndShowsItsPicture() {
    QFETCH(int, key);
    PanelFixture rig(hmi::KindFunctionKey);
    // Reference pictures drawn by the canvas for two other keys of the screen.
    rig.Place(2, hmi::KindFunctionKey, 5, 0);
    rig.Edit(2, [&](hmi::Element& el) { el.Key = key; });
    // The picture is redrawn explicitly after the edit, since the comparison needs it to show the
    // new code.
    rig.window.canvas().ShowElementVisual(2);
    rig.Place(3, hmi::KindFunctionKey, 8, 0);
    // Picks a code that differs from the row's: 1 for the rows 0, 4, 5 and 7, and 2 should a row
    // for key 1 be added.
    rig.Edit(3, [&](hmi::Element& el) { el.Key = key == 1 ? 2 : 1; });
    rig.window.canvas().ShowElementVisual(3);
    if (key == 0) {  // start from another key so that the choice changes the picture
        rig.Edit(1, [&](hmi::Element& el) { el.Key = 1; });
        rig.Select(1);
    }

    Choose(Panel(rig)->ComboBox4, key);

    QCOMPARE(rig.Element(1).Key, key);
    QCOMPARE(PictureOf(rig.window.canvas().visual(1)), PictureOf(rig.window.canvas().visual(2)));
    QVERIFY(PictureOf(rig.window.canvas().visual(1)) != PictureOf(rig.window.canvas().visual(3)));
    QCOMPARE(rig.window.canvas().visual(1)->size(), QSize(36, 36));
    // The selection frame has to be as wide as the 36 pixel picture it surrounds.
    QCOMPARE(rig.window.canvas().frameLine(1)->width(), 36);
}

void FunctionKeyPanelTest::typedKeyTextThatNamesNoKeyStoresMinusOneAndKeepsThePicture() {
    PanelFixture rig(hmi::KindFunctionKey);
    // A key is chosen first so that there is a known picture to keep when the text stops matching.
    Choose(Panel(rig)->ComboBox4, 5);
    const QImage setPicture = PictureOf(rig.window.canvas().visual(1));

    // Selecting everything makes the typed text replace the entry instead of being added to it.
    QTest::keyClick(Panel(rig)->ComboBox4->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Panel(rig)->ComboBox4->lineEdit(), "F1");

    QCOMPARE(rig.Element(1).Key, -1);
    QCOMPARE(PictureOf(rig.window.canvas().visual(1)), setPicture);
}

void FunctionKeyPanelTest::coilOperationsStoreTheirCodes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::newRow("设定为OFF") << "RadioButton6" << 1;
    QTest::newRow("取反") << "RadioButton9" << 2;
    QTest::newRow("瞬时ON") << "RadioButton10" << 3;
}

// Ends each row with RadioButton5, so that code 0 is checked as a change from 1, 2 or 3 and not
// just as the starting value.
void FunctionKeyPanelTest::coilOperationsStoreTheirCodes() {
    QFETCH(QString, button);
    QFETCH(int, mode);
    PanelFixture rig(hmi::KindFunctionKey);

    // The temporary byte array lives until the end of the full expression, so the name stays valid
    // during the lookup. Keeping the pointer in a variable first would leave it dangling.
    QTest::mouseClick(Control<QRadioButton>(rig, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(rig.Element().Mode, mode);

    QTest::mouseClick(Panel(rig)->RadioButton5, Qt::LeftButton);
    QCOMPARE(rig.Element().Mode, 0);
}

void FunctionKeyPanelTest::switchingTheActionSwapsGroupsAndKeepsTheCoilFields() {
    PanelFixture rig(hmi::KindFunctionKey);
    FunctionKeyPanel* p = Panel(rig);
    // Both groups occupy the same place on the panel, so exactly one of them may be visible at a
    // time.
    QCOMPARE(p->GroupBox4->geometry(), p->GroupBox14->geometry());
    QVERIFY(p->GroupBox14->isVisible());
    QVERIFY(!p->GroupBox4->isVisible());

    Choose(p->ComboBox5, 2);  // Y
    TypeInto(p->MaskEdit18, "123");
    // Commits the typed 123. Without this move the element would still hold its old number when
    // the action is switched.
    HoverOver(p->GroupBox14);
    QTest::mouseClick(p->RadioButton9, Qt::LeftButton);

    QTest::mouseClick(p->RadioButton8, Qt::LeftButton);
    QCOMPARE(rig.Element().KeyAction, 1);
    QVERIFY(p->GroupBox4->isVisible());
    QVERIFY(!p->GroupBox14->isVisible());

    QTest::mouseClick(p->RadioButton7, Qt::LeftButton);
    QCOMPARE(rig.Element().KeyAction, 0);
    QVERIFY(p->GroupBox14->isVisible());
    QVERIFY(!p->GroupBox4->isVisible());
    // The fields must survive both in the element and in the controls, which are checked next.
    QCOMPARE(rig.Element().DeviceType, 2);
    QCOMPARE(rig.Element().DeviceNumber, 123);
    QCOMPARE(rig.Element().Mode, 2);
    QCOMPARE(p->ComboBox5->currentText(), QString("Y"));
    // The field is four characters wide and padded with blanks, so 123 reads as "123 ".
    QCOMPARE(p->MaskEdit18->text(), QString("123 "));
    QVERIFY(p->RadioButton9->isChecked());
}

void FunctionKeyPanelTest::loadingShowsEveryFieldWithoutChangingTheElement() {
    PanelFixture rig(hmi::KindFunctionKey);
    rig.Place(2, hmi::KindFunctionKey, 4, 2);
    // Sets fields to values that differ from those of element 1, so that a control left over from
    // the earlier selection is noticed.
    rig.Edit(2, [&](hmi::Element& el) {
        el.Key = 6;
        el.KeyAction = 1;
        el.DeviceType = 3;
        el.DeviceNumber = 77;
        el.Mode = 3;
        el.TargetScreen = 12;
        el.KeyEncrypted = 1;
    });
    const hmi::Element& el = rig.Element(2);
    // el refers to the live element while before is a copy, so comparing the two after the
    // selection reveals any field that loading wrote back.
    const hmi::Element before = el;

    rig.Select(2);

    FunctionKeyPanel* p = Panel(rig);
    QCOMPARE(p->ComboBox4->currentIndex(), 6);
    QVERIFY(p->RadioButton8->isChecked());
    QCOMPARE(p->ComboBox5->currentIndex(), 3);
    QCOMPARE(p->MaskEdit18->text(), QString("77  "));
    QVERIFY(p->RadioButton10->isChecked());
    QCOMPARE(p->MaskEdit15->text(), QString("12"));
    QVERIFY(p->CheckBox5->isChecked());
    // The check box takes the value on loading although it stays hidden.
    QVERIFY(!p->CheckBox5->isVisible());
    QVERIFY(p->GroupBox4->isVisible());
    QVERIFY(!p->GroupBox14->isVisible());
    QCOMPARE(el.Key, before.Key);
    QCOMPARE(el.KeyAction, before.KeyAction);
    QCOMPARE(el.Mode, before.Mode);
    QCOMPARE(el.KeyEncrypted, before.KeyEncrypted);
    QCOMPARE(rig.window.canvas().frameLine(1)->geometry(),
             QRect(rig.window.canvas().visual(2)->pos(), QSize(36, 1)));

    // Back to a key acting on a coil: its group returns.
    rig.Select(1);
    QVERIFY(p->RadioButton7->isChecked());
    QVERIFY(p->RadioButton5->isChecked());
    QVERIFY(!p->CheckBox5->isChecked());
    QVERIFY(p->GroupBox14->isVisible());
    // Loading element 1 has just cleared the check box; that must not write 0 into the element
    // shown before.
    QCOMPARE(rig.Element(2).KeyEncrypted, 1);
}

void FunctionKeyPanelTest::coilNumberCommitsOnHoverClampedAndSteps() {
    PanelFixture rig(hmi::KindFunctionKey);
    FunctionKeyPanel* p = Panel(rig);

    TypeInto(p->MaskEdit18, "9999");
    QCOMPARE(rig.Element().DeviceNumber, 0);  // typing alone stores nothing
    HoverOver(p->GroupBox14);
    QCOMPARE(rig.Element().DeviceNumber, 9000);

    TypeInto(p->MaskEdit18, "25");
    // Stores 25 first, so the click on the arrow leads to 26 and not to a step from the 9000
    // stored earlier.
    HoverOver(p->GroupBox14);
    QTest::mouseClick(p->UpDown18->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().DeviceNumber, 26);
    QCOMPARE(p->MaskEdit18->text(), QString("26  "));
}

void FunctionKeyPanelTest::targetScreenStaysWithinTwoDigits() {
    PanelFixture rig(hmi::KindFunctionKey);
    FunctionKeyPanel* p = Panel(rig);
    // Brings up GroupBox4, hidden while the key acts on a coil, before its field and arrows are
    // used.
    QTest::mouseClick(p->RadioButton8, Qt::LeftButton);

    TypeInto(p->MaskEdit15, "98");
    HoverOver(p->GroupBox4);
    QCOMPARE(rig.Element().TargetScreen, 98);
    QTest::mouseClick(p->UpDown15->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().TargetScreen, 99);
    QTest::mouseClick(p->UpDown15->upButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().TargetScreen, 99);
    QCOMPARE(p->MaskEdit15->text(), QString("99"));
    // One step down from 99 gives 98, which shows that the refused click above was not counted.
    QTest::mouseClick(p->UpDown15->downButton(), Qt::LeftButton);
    QCOMPARE(rig.Element().TargetScreen, 98);

    // Not checked against the project's screens: 0 is kept as it stands.
    TypeInto(p->MaskEdit15, "0");
    HoverOver(p->GroupBox4);
    QCOMPARE(rig.Element().TargetScreen, 0);
}

// Every value the panel can give the jump target comes back from the file
// unchanged, and so do the fields of the keys after it in the same section.
void FunctionKeyPanelTest::everyReachableTargetScreenSurvivesSaveAndOpen() {
    PanelFixture rig(hmi::KindFunctionKey);
    FunctionKeyPanel* p = Panel(rig);
    for (int e = 2; e <= 4; ++e) {
        rig.Place(e, hmi::KindFunctionKey, 2 * e, 0);
        rig.Edit(e, [e](hmi::Element& el) {
            // Each neighbour gets its own number, so a field read from the wrong place or the
            // wrong key shows up as a mismatch.
            el.TargetScreen = e;
            el.KeyEncrypted = 1;
        });
    }
    QTest::mouseClick(p->RadioButton8, Qt::LeftButton);

    // From the top of the up-down's range downwards, through every value.
    TypeInto(p->MaskEdit15, "99");
    HoverOver(p->GroupBox4);
    // Each pass checks the current value, writes and rereads the project, then clicks down to
    // reach the value the next pass expects. That makes 100 round trips, from 99 to 0.
    for (int expected = 99; expected >= 0; --expected) {
        QCOMPARE(rig.Element().TargetScreen, expected);
        const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytes(rig.window.project(), hmi::FontSet{});
        // A new project for each pass, so nothing read in the previous one can hide a field that
        // was not read.
        auto reopened = std::make_unique<hmi::Project>();
        hmi::ImageBuffer image;
        hmi::ReadProjectBytes(bytes.data(), bytes.size(), *reopened, image);
        const hmi::Screen& screen = reopened->screen(1);
        QCOMPARE(screen.element(1).TargetScreen, expected);
        QCOMPARE(screen.element(1).KeyAction, 1);
        for (int e = 2; e <= 4; ++e) {
            QCOMPARE(screen.element(e).TargetScreen, e);
            QCOMPARE(screen.element(e).KeyEncrypted, 1);
        }
        QTest::mouseClick(p->UpDown15->downButton(), Qt::LeftButton);
    }
}

void FunctionKeyPanelTest::blankLedNumberReportsAndStoresNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("group");
    QTest::newRow("coil number") << "MaskEdit18" << "GroupBox14";
    QTest::newRow("target screen") << "MaskEdit15" << "GroupBox4";
}

// Starts from 40 and 4, which differ from 15, from 5 and from 0, so storing any reading of the
// damaged text would be seen.
void FunctionKeyPanelTest::blankLedNumberReportsAndStoresNothing() {
    QFETCH(QString, field);
    QFETCH(QString, group);
    PanelFixture rig(hmi::KindFunctionKey);
    rig.Edit(1, [&](hmi::Element& el) {
        el.DeviceNumber = 40;
        el.TargetScreen = 4;
        // Selects the action whose group contains the field under test, so that the field is
        // visible when keys are sent to it.
        el.KeyAction = field == "MaskEdit15" ? 1 : 0;
    });
    // Reloads the element so that the panel shows the edited values and the matching group.
    rig.Select(1);
    auto* edit = Control<MaskEdit>(rig, field.toLatin1().constData());

    TypeInto(edit, "15");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);  // " 5": a blank before the digits
    HoverOver(Control<QWidget>(rig, group.toLatin1().constData()));

    QCOMPARE(rig.messages.size(), 1);
    QCOMPARE(rig.Element().DeviceNumber, 40);
    QCOMPARE(rig.Element().TargetScreen, 4);
}

// A completely blank field is not an error, unlike a blank before digits: the next key, even one
// that only moves the cursor, turns it into "0 ", and the pointer move then stores 0 without a
// message.
void FunctionKeyPanelTest::blankFieldBecomesZeroAtTheNextKey() {
    PanelFixture rig(hmi::KindFunctionKey);
    rig.Edit(1, [&](hmi::Element& el) {
        el.KeyAction = 1;
        el.TargetScreen = 7;
    });
    rig.Select(1);
    FunctionKeyPanel* p = Panel(rig);
    QCOMPARE(p->MaskEdit15->text(), QString("7 "));
    QTest::keyClick(p->MaskEdit15, Qt::Key_End);
    // Two Backspaces are needed because the field is two characters wide and the cursor starts
    // behind the padding blank.
    QTest::keyClick(p->MaskEdit15, Qt::Key_Backspace);
    QTest::keyClick(p->MaskEdit15, Qt::Key_Backspace);
    QCOMPARE(p->MaskEdit15->text(), QString("  "));
    QTest::keyClick(p->MaskEdit15, Qt::Key_Right);
    QCOMPARE(p->MaskEdit15->text(), QString("0 "));
    HoverOver(p->GroupBox4);
    QCOMPARE(rig.Element().TargetScreen, 0);
    QVERIFY(rig.messages.isEmpty());
}

QTEST_MAIN(FunctionKeyPanelTest)
#include "functionkeypanel_test.moc"
