// The indicator lamp panel: device list, coil number with commit on hover
// and step button, logic with its picture, loading.
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include "panelfixture.h"

namespace {

// Drives the indicator lamp panel and checks the lamp element, the controls and the picture on the
// canvas against each other. All tests but the first use a fixture with lamp 1 already loaded; the
// first needs a bare window to see the panel before any element fills it. A typed coil number is
// stored when the pointer moves over the group or a step button, while the device list and the
// logic buttons store at once. Pictures are judged by comparing them with the two sample labels on
// the panel.
QImage PictureOf(QLabel* label) { return label->pixmap().toImage(); }

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name.
class LampPanelTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithFirstTexts();
    void coilNumberCommitsOnHover_data();
    void coilNumberCommitsOnHover();
    void stepFromTypedNumber();
    void blankLedNumberIsReportedAndKeepsValue();
    void deviceListStoresChosenOrTypedEntry_data();
    void deviceListStoresChosenOrTypedEntry();
    void logicSetsModeAndPicture();
    void loadingShowsElement();
    void otherKindIsNotWritten();
};

// Checks the texts the controls are created with, so no project or element may be loaded here.
void LampPanelTest::startsWithFirstTexts() {
    TForm1 w;
    QVERIFY(!w.findChild<MaskEdit*>("MaskEdit1"));  // the panel is made when first needed
    // Called for its side effect: the first call creates the panel, so the lookups below have to
    // come after it.
    w.GroupBoxLed();
    QCOMPARE(w.findChild<MaskEdit*>("MaskEdit1")->text(), QString("00 "));
    QCOMPARE(w.findChild<MaskEdit*>("MaskEdit2")->text(), QString("00 "));
    QCOMPARE(w.findChild<MaskEdit*>("MaskEdit3")->text(), QString("0   "));
    QVERIFY(w.findChild<QRadioButton*>("RadioButton1")->isChecked());
    auto* list = w.findChild<QComboBox*>("ComboBox1");
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->itemText(5), QString("C"));
    // No entry is chosen until a lamp is loaded; a new lamp then shows M.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(w.findChild<UpDown*>("UpDown3")->maximum(), 9000);
}

void LampPanelTest::coilNumberCommitsOnHover_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("hovered");
    QTest::addColumn<int>("stored");

    QTest::newRow("9999 clamped over the group") << "9999" << QByteArray("GroupBox6") << 9000;
    QTest::newRow("9999 clamped over the button") << "9999" << QByteArray("UpDown3") << 9000;
    QTest::newRow("25") << "25" << QByteArray("GroupBox6") << 25;
    // Reading stops at the first blank, so "12 4" gives 12 and not 124.
    QTest::newRow("cut at first blank") << "12 4" << QByteArray("GroupBox6") << 12;
}

// Checks the number at three moments: typed but not stored, stored by the pointer move, and
// reloaded. With 9999 the element gets 9000 while the field still reads 9999, and only selecting
// the lamp again brings 9000 into the field.
void LampPanelTest::coilNumberCommitsOnHover() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, hovered);
    QFETCH(int, stored);

    PanelFixture f(hmi::KindLamp);
    MaskEdit* edit = f.Find<MaskEdit>("MaskEdit3");
    TypeInto(edit, typed);
    QCOMPARE(f.Element().DeviceNumber, 0);  // nothing before the pointer moves

    QWidget* target = f.Find(hovered.constData());
    // The pointer over an up-down is really over one of its buttons, so the move is sent to the
    // button.
    if (auto* upDown = qobject_cast<UpDown*>(target)) target = upDown->downButton();
    HoverOver(target);
    QCOMPARE(f.Element().DeviceNumber, stored);
    QCOMPARE(edit->text(), typed.leftJustified(4));  // the typed text stands

    f.Select(1);
    QCOMPARE(edit->text().trimmed(), QString::number(stored));
}

void LampPanelTest::stepFromTypedNumber() {
    PanelFixture f(hmi::KindLamp);
    MaskEdit* edit = f.Find<MaskEdit>("MaskEdit3");
    UpDown* upDown = f.Find<UpDown>("UpDown3");
    TypeInto(edit, "25");
    HoverOver(upDown->upButton());  // on the way to the arrow
    ClickUp(upDown);
    QCOMPARE(f.Element().DeviceNumber, 26);
    QCOMPARE(edit->text(), QString("26  "));

    TypeInto(edit, "9000");
    // Stores 9000 so that the clicks start at the top of the range.
    HoverOver(f.Find("GroupBox6"));
    ClickUp(upDown);  // at the end of the range: nothing
    ClickDown(upDown);
    // Had the click at the top been counted as 9001, the step down would give 9000 and not 8999.
    QCOMPARE(f.Element().DeviceNumber, 8999);
    QCOMPARE(edit->text(), QString("8999"));
}

void LampPanelTest::blankLedNumberIsReportedAndKeepsValue() {
    PanelFixture f(hmi::KindLamp);
    f.Edit(1, [&](hmi::Element& el) { el.DeviceNumber = 77; });
    f.Select(1);
    MaskEdit* edit = f.Find<MaskEdit>("MaskEdit3");

    TypeInto(edit, "");
    QTest::keyClick(edit, Qt::Key_Right);  // any key turns a blank field into "0"
    // No pointer move follows, so this zero is not stored and 77 still stands for the second half.
    QCOMPARE(edit->text(), QString("0   "));

    TypeInto(edit, "15");
    edit->setCursorPosition(0);
    // Deleting at position 0 leaves a blank there instead of shifting the 5, which is how a number
    // with a leading blank arises.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString(" 5  "));
    HoverOver(f.Find("GroupBox6"));
    // A second move repeats the message, as the damaged text is still in the field.
    HoverOver(f.Find("GroupBox6"));
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(f.Element().DeviceNumber, 77);
}

void LampPanelTest::deviceListStoresChosenOrTypedEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("Y") << "Y" << 2;
    QTest::newRow("lower case c") << "c" << 5;
    QTest::newRow("no entry") << "Q" << -1;
}

void LampPanelTest::deviceListStoresChosenOrTypedEntry() {
    QFETCH(QString, typed);
    QFETCH(int, stored);

    PanelFixture f(hmi::KindLamp);
    auto* list = f.Find<QComboBox>("ComboBox1");
    QCOMPARE(list->currentText(), QString("M"));

    list->lineEdit()->setFocus();
    // Selected so that the typed letter replaces the M.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), typed);
    QCOMPARE(f.Element().DeviceType, stored);

    // Choosing an entry from the drop-down.
    list->setCurrentIndex(4);
    // Setting the index in code does not emit activated, which Qt reserves for a choice by the
    // user, so the test emits it itself.
    emit list->activated(4);
    QCOMPARE(f.Element().DeviceType, 4);
}

void LampPanelTest::logicSetsModeAndPicture() {
    PanelFixture f(hmi::KindLamp);
    const QImage ring = PictureOf(f.Find<QLabel>("led_zheng"));
    const QImage disc = PictureOf(f.Find<QLabel>("led_fu"));
    // Guards the comparisons below, which would prove nothing if both samples looked alike.
    QVERIFY(ring != disc);
    QCOMPARE(PictureOf(f.Visual()), ring);

    QTest::mouseClick(f.Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    QCOMPARE(f.Element().Mode, 1);
    QCOMPARE(PictureOf(f.Visual()), disc);

    QTest::mouseClick(f.Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(f.Element().Mode, 0);
    QCOMPARE(PictureOf(f.Visual()), ring);
}

void LampPanelTest::loadingShowsElement() {
    PanelFixture f(hmi::KindLamp);
    f.Place(2, hmi::KindLamp, 6, 2);
    f.Edit(2, [&](hmi::Element& el) {
        el.DeviceType = 4;
        el.DeviceNumber = 123;
        el.Mode = 1;
    });
    // A reference to the live element, so the later checks see anything loading might write into
    // it.
    const hmi::Element& lamp = f.Element(2);
    f.Select(2);

    QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString("T"));
    QCOMPARE(f.Find<MaskEdit>("MaskEdit3")->text(), QString("123 "));
    QVERIFY(f.Find<QRadioButton>("RadioButton2")->isChecked());
    // The lamp was placed at 6 and the field shows 48, eight for each step.
    QCOMPARE(f.Find<MaskEdit>("MaskEdit1")->text(), QString("48 "));
    QCOMPARE(PictureOf(f.Visual(2)), PictureOf(f.Find<QLabel>("led_fu")));
    QCOMPARE(lamp.DeviceType, 4);
    QCOMPARE(lamp.Mode, 1);

    // Back to the first lamp: positive logic, and the other keeps its values.
    f.Select(1);
    QVERIFY(f.Find<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(f.Element(1).Mode, 0);
    // Loading lamp 1 checks RadioButton1, and that must not put mode 0 into lamp 2.
    QCOMPARE(lamp.Mode, 1);

    // A type out of the list (255 from a file) shows no entry and stays.
    f.Edit(2, [](hmi::Element& el) { el.DeviceType = 255; });
    f.Select(2);
    QCOMPARE(f.Find<QComboBox>("ComboBox1")->currentText(), QString());
    QCOMPARE(lamp.DeviceType, 255);
}

// The current element is a function key while the panel still shows lamp 1. Input on the panel
// must then change neither of them.
void LampPanelTest::otherKindIsNotWritten() {
    PanelFixture f(hmi::KindLamp);
    f.Place(2, hmi::KindFunctionKey, 5, 0);
    f.Edit(2, [&](hmi::Element& el) { el.DeviceNumber = 40; });
    // Set directly and not through Select, which would load element 2 and end the mismatch this
    // test needs.
    f.window.state().CurrentElement = 2;  // a right-button press: panel unchanged

    QTest::mouseClick(f.Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    TypeInto(f.Find<MaskEdit>("MaskEdit3"), "99");
    HoverOver(f.Find("GroupBox6"));
    QCOMPARE(f.Element(2).Mode, 0);
    QCOMPARE(f.Element(2).DeviceNumber, 40);
    QCOMPARE(f.Element(1).Mode, 0);
}

QTEST_MAIN(LampPanelTest)
#include "lamppanel_test.moc"
