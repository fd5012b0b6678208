// The register panel: register group with commit on hover and the limit
// step buttons, display group with digits, decimals, sign and mode, the
// enabling rules, the readout redraw and loading; digits a file brings that
// cannot be shown are corrected when it is read.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <limits>

#include "panelfixture.h"

namespace {

// A panel fixture whose element 1 is a register at cell (2, 1). On the preview that is x = 18 * 2
// + 7 = 43 and y = 18 * 1 + 15 = 33, the corner the frame checks below expect.
struct RegisterFixture : PanelFixture {
    RegisterFixture() : PanelFixture(hmi::KindRegister, 2, 1) {}

    // Element 1 with its display fields set, loaded again.
    void Reload(int digits, int decimals, bool isSigned = false) {
        // The edit goes to the element and not through the panel's controls, so the element is
        // selected again for the panel to load the new values.
        Edit(1, [=](hmi::Element& el) {
            el.Digits = digits;
            el.Decimals = decimals;
            el.Signed = isSigned ? 1 : 0;
        });
        Select(1);
    }
    QCheckBox* Box(const char* name) { return Find<QCheckBox>(name); }
    MaskEdit* Field(const char* name) { return Find<MaskEdit>(name); }
    UpDown* Button(const char* name) { return Find<UpDown>(name); }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // The two limit fields and their two step buttons must be enabled or greyed together. The
    // first field gives the answer and a control that differs ends the run, so one bool speaks for
    // all four.
    bool LimitControlsEnabled() {
        const bool on = Field("MaskEdit9")->isEnabled();
        for (const char* n : {"MaskEdit10", "UpDown10", "UpDown11"})
            if (Find(n)->isEnabled() != on) qFatal("limit controls disagree");
        return on;
    }
};

}  // namespace

// Each test builds its own fixture, so none depends on the order they run in. A slot ending in
// _data fills the table for the slot of the same name, which Qt Test then runs once per row.
class RegisterPanelTest : public QObject {
    Q_OBJECT
private slots:
    void newRegisterLoadsDefaults();
    void registerGroupCommitsOnHover_data();
    void registerGroupCommitsOnHover();
    void failedLimitEndsCommitAndKeepsValue();
    void limitStepButtonsAreUnbounded();
    void settableAndLimitsEnabling();
    void digitsStopAtTheirEnds_data();
    void digitsStopAtTheirEnds();
    void decimalsAndDigitsKeepEachOther();
    void readoutWidth_data();
    void readoutWidth();
    void hexBcdGreysSignKeepingIt();
    void displayHoverRealignsButtons();
    void readingCorrectsDigits_data();
    void readingCorrectsDigits();
    void listsAndFlagsAreStored();
};

void RegisterPanelTest::newRegisterLoadsDefaults() {
    RegisterFixture f;
    QCOMPARE(f.Find<QComboBox>("ComboBox2")->currentText(), QString("D"));
    QCOMPARE(f.Find<QComboBox>("ComboBox3")->currentText(), QString("1"));
    QCOMPARE(f.Field("MaskEdit8")->text(), QString("0   "));
    QCOMPARE(f.Field("MaskEdit11")->text(), QString("5 "));
    QCOMPARE(f.Field("MaskEdit14")->text(), QString("0 "));
    // Digits and decimals are changed with their buttons only; the fields just show them.
    QVERIFY(!f.Field("MaskEdit11")->isEnabled());
    QVERIFY(!f.Field("MaskEdit14")->isEnabled());
    QVERIFY(!f.Box("CheckBox1")->isChecked());
    QVERIFY(!f.Box("CheckBox2")->isEnabled());
    QVERIFY(!f.Box("CheckBox3")->isEnabled());
    QVERIFY(!f.LimitControlsEnabled());
    QVERIFY(f.Find<QRadioButton>("RadioButton3")->isChecked());
    QVERIFY(f.Box("CheckBox6")->isEnabled());
    // Five digits of 18 make 90: no decimal point and no sign yet.
    QCOMPARE(f.Visual()->size(), QSize(90, 36));
    QCOMPARE(f.Frame(), QRect(43, 33, 90, 36));
    // The limit buttons rest at 4000, which is no limit value; the element's upper limit is 0
    // here. A click counts as a step up or down from wherever the button stands.
    QCOMPARE(f.Button("UpDown10")->position(), 4000);
}

void RegisterPanelTest::registerGroupCommitsOnHover_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("storedNumber");
    QTest::addColumn<int>("storedUpper");
    QTest::addColumn<int>("storedLower");

    // The device number is cut to 9000, while the limits are stored as typed.
    QTest::newRow("clamped number, plain limits") << "9999" << "500" << "-20" << 9000 << 500 << -20;
    // An upper limit below the lower one is accepted, and so is a leading plus.
    QTest::newRow("limits in any order") << "12" << "-5" << "+7" << 12 << -5 << 7;
    QTest::newRow("32-bit ends") << "0" << "2147483647" << "-2147483648" << 0
                                 << std::numeric_limits<int>::max() << std::numeric_limits<int>::min();
    // Reading stops at the first blank inside the text, so "3 1" gives 3 and not 31.
    QTest::newRow("cut at blank") << "3 1" << "12 9" << "-1 2" << 3 << 12 << -1;
}

void RegisterPanelTest::registerGroupCommitsOnHover() {
    QFETCH(QString, number);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(int, storedNumber);
    QFETCH(int, storedUpper);
    QFETCH(int, storedLower);

    RegisterFixture f;
    // The limit fields are greyed until both boxes are checked, so the clicks come before the
    // typing.
    f.Click("CheckBox1");
    f.Click("CheckBox2");
    TypeInto(f.Field("MaskEdit8"), number);
    TypeInto(f.Field("MaskEdit9"), upper);
    TypeInto(f.Field("MaskEdit10"), lower);
    // Typing alone stores nothing; the pointer move below does.
    QCOMPARE(f.Element().Upper, 0);

    HoverOver(f.Find("GroupBox10"));
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.Element().DeviceNumber, storedNumber);
    QCOMPARE(f.Element().Upper, storedUpper);
    QCOMPARE(f.Element().Lower, storedLower);

    // Loading shows the stored values, which a further move keeps.
    f.Select(1);
    // This move commits again what loading has put into the fields. A value that was shown wrongly
    // or cut short by the mask would now come back changed.
    HoverOver(f.Find("GroupBox10"));
    QCOMPARE(f.Element().Upper, storedUpper);
    QCOMPARE(f.Element().Lower, storedLower);
    QCOMPARE(f.Field("MaskEdit10")->text().trimmed(), QString::number(storedLower));
}

void RegisterPanelTest::failedLimitEndsCommitAndKeepsValue() {
    RegisterFixture f;
    f.Click("CheckBox1");
    f.Click("CheckBox2");
    // Values that differ from the defaults and from what is typed next, so that even a partial
    // store would show.
    f.Edit(1, [&](hmi::Element& el) {
        el.Upper = 11;
        el.Lower = 22;
    });
    TypeInto(f.Field("MaskEdit8"), "40");
    TypeInto(f.Field("MaskEdit9"), "5-");  // a sign after a digit
    TypeInto(f.Field("MaskEdit10"), "3");

    HoverOver(f.Find("GroupBox10"));
    // One message for the whole commit, although three fields were typed.
    QCOMPARE(f.messages.size(), 1);
    // Every field is read before any is stored: nothing is.
    QCOMPARE(f.Element().DeviceNumber, 0);
    QCOMPARE(f.Element().Upper, 11);
    QCOMPARE(f.Element().Lower, 22);

    // One more than the largest 32-bit value, 2147483647. The mask lets it in, so it is the
    // conversion that has to refuse it.
    TypeInto(f.Field("MaskEdit9"), "2147483648");  // does not fit 32 bits
    HoverOver(f.Find("GroupBox10"));
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(f.Element().Upper, 11);
}

// A limit button gives only the direction of a step. The limit itself is counted in the element,
// so it can leave the button's range, and putting the button back to its middle must not disturb
// it.
void RegisterPanelTest::limitStepButtonsAreUnbounded() {
    RegisterFixture f;
    f.Edit(1, [&](hmi::Element& el) {
        el.Settable = 1;
        el.LimitsOn = 1;
        el.Upper = 9000;
        el.Lower = 0;
    });
    f.Select(1);
    UpDown* upper = f.Button("UpDown10");
    UpDown* lower = f.Button("UpDown11");

    // The step starts from the stored 9000, although the button was not moved there.
    ClickUp(upper);
    QCOMPARE(f.Element().Upper, 9001);  // past the button's own range
    QCOMPARE(f.Field("MaskEdit9")->text().trimmed(), QString("9001"));
    ClickDown(lower);
    ClickDown(lower);
    QCOMPARE(f.Element().Lower, -2);
    QCOMPARE(f.Field("MaskEdit10")->text().trimmed(), QString("-2"));

    // The buttons go back to 4000 before they could reach their ends.
    upper->setPosition(8990);
    // A step from 8990 passes the turning point and sends the button back to 4000. The limit still
    // goes up by one, to 9002.
    ClickUp(upper);
    QCOMPARE(upper->position(), 4000);
    lower->setPosition(10);
    // The same at the lower end: a step down from 10 puts the button back to 4000.
    ClickDown(lower);
    QCOMPARE(lower->position(), 4000);
    upper->setPosition(8989);
    // From 8989 the step ends on 8990 exactly, which is still inside, so the button stays there.
    ClickUp(upper);
    QCOMPARE(upper->position(), 8990);
    // Three clicks up from 9000: 9001, 9002 and 9003. Neither setPosition nor the return to 4000
    // has counted as a step.
    QCOMPARE(f.Element().Upper, 9003);

    // At the ends of the 32-bit range a further step stays there.
    f.Edit(1, [&](hmi::Element& el) {
        el.Upper = std::numeric_limits<int>::max();
        el.Lower = std::numeric_limits<int>::min();
    });
    f.Select(1);
    // One more step would overflow an int, so the value has to be held before it is added to.
    ClickUp(upper);
    ClickDown(lower);
    QCOMPARE(f.Element().Upper, std::numeric_limits<int>::max());
    QCOMPARE(f.Element().Lower, std::numeric_limits<int>::min());
    // The longest value there is, eleven characters with its sign, fits the field whole.
    QCOMPARE(f.Field("MaskEdit10")->text(), QString("-2147483648"));
}

// CheckBox1 enables the two boxes that depend on it, and the limit controls need both CheckBox1
// and CheckBox2. Greying is a matter of the controls alone: the element keeps its flags and
// limits.
void RegisterPanelTest::settableAndLimitsEnabling() {
    RegisterFixture f;
    f.Click("CheckBox1");
    QCOMPARE(f.Element().Settable, 1);
    QVERIFY(f.Box("CheckBox2")->isEnabled());
    QVERIFY(f.Box("CheckBox3")->isEnabled());
    // Settable alone is not enough, since the limits box is still unchecked.
    QVERIFY(!f.LimitControlsEnabled());

    f.Click("CheckBox2");
    f.Click("CheckBox3");
    QCOMPARE(f.Element().LimitsOn, 1);
    QCOMPARE(f.Element().Encrypted, 1);
    QVERIFY(f.LimitControlsEnabled());
    TypeInto(f.Field("MaskEdit9"), "77");
    // Stores 77 while the fields are enabled, so there is a limit to find again once they are
    // greyed.
    HoverOver(f.Find("GroupBox10"));

    // 设定 off greys everything out but keeps the values.
    f.Click("CheckBox1");
    QCOMPARE(f.Element().Settable, 0);
    QVERIFY(!f.Box("CheckBox2")->isEnabled());
    QVERIFY(!f.Box("CheckBox3")->isEnabled());
    QVERIFY(!f.LimitControlsEnabled());
    QVERIFY(f.Box("CheckBox2")->isChecked());
    QCOMPARE(f.Element().LimitsOn, 1);
    QCOMPARE(f.Element().Encrypted, 1);
    QCOMPARE(f.Element().Upper, 77);

    // On again: the limit fields follow 上下限.
    f.Click("CheckBox1");
    QVERIFY(f.LimitControlsEnabled());
    f.Click("CheckBox2");
    QVERIFY(!f.LimitControlsEnabled());
    // Off and on again with the limits box unchecked: the limit controls must stay grey instead of
    // coming back with CheckBox1.
    f.Click("CheckBox1");
    f.Click("CheckBox1");
    QVERIFY(!f.LimitControlsEnabled());
    QVERIFY(f.Box("CheckBox2")->isEnabled());

    // Loading applies the same rules: limits on but not settable.
    f.Edit(1, [&](hmi::Element& el) {
        el.Settable = 0;
        el.LimitsOn = 1;
    });
    f.Select(1);
    QVERIFY(f.Box("CheckBox2")->isChecked());
    QVERIFY(!f.Box("CheckBox2")->isEnabled());
    QVERIFY(!f.LimitControlsEnabled());
    // Loading greys the box but does not clear the flag in the element.
    QCOMPARE(f.Element().LimitsOn, 1);
}

// Each row gets three clicks in its direction, so the rows starting at 9 and 2 reach the end with
// the first click and push against it with the other two.
void RegisterPanelTest::digitsStopAtTheirEnds_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("result");

    QTest::newRow("up at 10") << 10 << true << 10;
    QTest::newRow("down at 1") << 1 << false << 1;
    QTest::newRow("up at 9") << 9 << true << 10;
    QTest::newRow("down at 2") << 2 << false << 1;
}

void RegisterPanelTest::digitsStopAtTheirEnds() {
    QFETCH(int, digits);
    QFETCH(bool, up);
    QFETCH(int, result);

    RegisterFixture f;
    f.Reload(digits, 0);
    UpDown* button = f.Button("UpDown12");
    // Brings the button to the element's digits before the first click.
    HoverOver(f.Find("GroupBox11"));
    for (int i = 0; i < 3; ++i) up ? ClickUp(button) : ClickDown(button);
    QCOMPARE(f.Element().Digits, result);
    QCOMPARE(f.Field("MaskEdit11")->text().trimmed(), QString::number(result));
    // Without decimals or a sign the readout is just its digits: 180 wide for 10, 18 for 1.
    QCOMPARE(f.Visual()->width(), 18 * result);

    // One click the other way moves at once.
    up ? ClickDown(button) : ClickUp(button);
    // Clicks made at the end must not add up in the button. After three clicks up at 10, one click
    // down gives 9 at once.
    QCOMPARE(f.Element().Digits, up ? result - 1 : result + 1);
}

// Decimals never exceed digits, whichever of the two is stepped: decimals stop at the digits going
// up, and digits stop at the decimals going down.
void RegisterPanelTest::decimalsAndDigitsKeepEachOther() {
    RegisterFixture f;
    f.Reload(4, 2);
    UpDown* decimals = f.Button("UpDown13");
    UpDown* digits = f.Button("UpDown12");

    // From 2 the decimals go to 3 and 4; the third click is refused because there are only 4
    // digits.
    for (int i = 0; i < 3; ++i) ClickUp(decimals);
    QCOMPARE(f.Element().Decimals, 4);
    QCOMPARE(f.Field("MaskEdit14")->text(), QString("4 "));
    // When every digit is a decimal the readout gets a zero before the point: 4 digits, the point
    // and the zero make 6 places, 108 wide.
    QCOMPARE(f.Visual()->width(), 18 * 6);  // 0 . 1 2 3 4

    // Refused, as 3 digits could not hold 4 decimals.
    ClickDown(digits);
    QCOMPARE(f.Element().Digits, 4);
    QCOMPARE(f.Field("MaskEdit11")->text(), QString("4 "));

    // Decimals go down first and make room for the digits to follow from 4 to 3.
    ClickDown(decimals);
    ClickDown(digits);
    QCOMPARE(f.Element().Decimals, 3);
    QCOMPARE(f.Element().Digits, 3);
    QCOMPARE(f.Visual()->width(), 18 * 5);  // 0 . 1 2 3
    QCOMPARE(f.Frame().width(), 18 * 5);
}

// All rows start from the default 5 digits. The point and the sign add a place each, so 5.2 signed
// has 7 places: 7 * 18 = 126. With 5 decimals there is no sign, but the zero before the point
// takes its place.
void RegisterPanelTest::readoutWidth_data() {
    QTest::addColumn<int>("decimalClicks");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<int>("width");

    QTest::newRow("5.2 signed") << 2 << true << 126;
    QTest::newRow("5.2 unsigned") << 2 << false << 108;
    QTest::newRow("5 digits signed") << 0 << true << 108;
    QTest::newRow("all decimals") << 5 << false << 126;
}

void RegisterPanelTest::readoutWidth() {
    QFETCH(int, decimalClicks);
    QFETCH(bool, isSigned);
    QFETCH(int, width);

    RegisterFixture f;
    for (int i = 0; i < decimalClicks; ++i) ClickUp(f.Button("UpDown13"));
    if (isSigned) f.Click("CheckBox6");
    QCOMPARE(f.Element().Signed, isSigned ? 1 : 0);
    QCOMPARE(f.Visual()->size(), QSize(width, 36));
    // The readout grows to the right: its corner stays at (43, 33) whatever the width.
    QCOMPARE(f.Frame(), QRect(43, 33, width, 36));
}

// A greyed sign box stays checked and the element stays signed, so switching the mode back needs
// no second click on it.
void RegisterPanelTest::hexBcdGreysSignKeepingIt() {
    RegisterFixture f;
    f.Reload(5, 2);
    f.Click("CheckBox6");
    f.Click("RadioButton4");

    QCOMPARE(f.Element().HexBcd, 1);
    QVERIFY(!f.Box("CheckBox6")->isEnabled());
    QVERIFY(f.Box("CheckBox6")->isChecked());
    QCOMPARE(f.Element().Signed, 1);
    // The sign still takes its place while its box is grey: 5 digits, point and sign are 7 places.
    QCOMPARE(f.Visual()->width(), 126);

    f.Select(1);  // loading keeps the same picture
    QVERIFY(f.Find<QRadioButton>("RadioButton4")->isChecked());
    QVERIFY(!f.Box("CheckBox6")->isEnabled());

    f.Click("RadioButton3");
    QCOMPARE(f.Element().HexBcd, 0);
    QVERIFY(f.Box("CheckBox6")->isEnabled());
    QCOMPARE(f.Element().Signed, 1);
}

void RegisterPanelTest::displayHoverRealignsButtons() {
    RegisterFixture f;
    f.Reload(7, 3);
    // Puts both buttons out of step with the element, without a click.
    f.Button("UpDown12")->setPosition(0);
    f.Button("UpDown13")->setPosition(0);
    HoverOver(f.Find("GroupBox11"));
    QCOMPARE(f.Button("UpDown12")->position(), 7);
    QCOMPARE(f.Button("UpDown13")->position(), 3);
    // Realigning the buttons must not write their old position 0 into the element.
    QCOMPARE(f.Element().Digits, 7);
    QCOMPARE(f.Element().Decimals, 3);
    // The click counts from the realigned 7; from 0 it would have given 1.
    ClickUp(f.Button("UpDown12"));
    QCOMPARE(f.Element().Digits, 8);
}

// Digits are brought into 1 to 10 and may then not be below the decimals. With 2 digits and 4
// decimals the result is 4.
void RegisterPanelTest::readingCorrectsDigits_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("corrected");

    QTest::newRow("12 with 3 decimals") << 12 << 3 << 10;
    QTest::newRow("0 digits") << 0 << 0 << 1;
    QTest::newRow("below decimals") << 2 << 4 << 4;
    // The decimals have the last word: 12 digits stay 12 because 12 decimals need them, so nothing
    // is corrected in this row.
    QTest::newRow("decimals above 10 win") << 12 << 12 << 12;
}

// A file brings digits the panel cannot show; reading corrects them once,
// and showing the register then changes nothing.
void RegisterPanelTest::readingCorrectsDigits() {
    QFETCH(int, digits);
    QFETCH(int, decimals);
    QFETCH(int, corrected);

    RegisterFixture f;
    // A copy, so the window's own project is untouched until Replace puts this one in.
    hmi::Project read = f.window.project();
    read.screen(1).element(1).Digits = digits;
    read.screen(1).element(1).Decimals = decimals;
    // The result is 1 where the digits had to be corrected and 0 where they were fit to show.
    QCOMPARE(f.window.document().Replace(read, Document::Origin::Opened), corrected == digits ? 0 : 1);
    f.window.SelectScreenRow(1, true);
    f.Select(1);
    QCOMPARE(f.Element().Digits, corrected);
    // Asked after the register has been shown: the project counts as modified because of the
    // correction, not because of the showing.
    QCOMPARE(f.window.IsModified(), corrected != digits);
    QCOMPARE(f.Field("MaskEdit11")->text().trimmed(), QString::number(corrected));
    // The point adds a place if there are decimals, and the leading zero another if all digits are
    // decimals. 12 with 3 gives 10 + 1 = 11 places, 198 wide; 2 with 4 gives 4 + 1 + 1 = 6 places,
    // 108 wide.
    QCOMPARE(f.Visual()->width(),
             18 * (corrected + (decimals > 0 ? 1 : 0) + (decimals == corrected ? 1 : 0)));
}

void RegisterPanelTest::listsAndFlagsAreStored() {
    RegisterFixture f;
    auto* device = f.Find<QComboBox>("ComboBox2");
    auto* count = f.Find<QComboBox>("ComboBox3");
    device->setCurrentIndex(2);
    count->setCurrentIndex(1);
    QCOMPARE(f.Element().DeviceType, 2);
    QCOMPARE(f.Element().RegisterCount, 1);
    // Text that matches no entry of the list is stored as -1.
    device->setEditText("X");
    QCOMPARE(f.Element().DeviceType, -1);

    f.Click("CheckBox4");
    QCOMPARE(f.Element().LeadingZeros, 1);
    QCOMPARE(f.Visual()->width(), 90);  // leading zeros do not change the readout

    // This button steps the number in the field and in the element together, with no pointer move
    // needed to commit it.
    ClickUp(f.Button("UpDown8"));
    QCOMPARE(f.Element().DeviceNumber, 1);
    QCOMPARE(f.Field("MaskEdit8")->text(), QString("1   "));
}

QTEST_MAIN(RegisterPanelTest)
#include "registerpanel_test.moc"
