// A stored value changes only when the user edits the field that shows it:
// values from a file survive being shown and crossed with the pointer,
// wide values are shown whole, every way text arrives keeps to the field's
// mask, position fields move only their own kind, one pointer move runs one
// commit, and refused value texts are put back.
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

#include "panelfixture.h"
#include "panels/dynamictextpanel.h"

namespace {

using Field = std::int32_t hmi::Element::*;

struct Value {
    Field field;
    std::int32_t value;
};

struct Shown {
    const char* control;
    QString text;
};

// A value a file can hold that is wider, or larger, than the field showing
// it was laid out for.
struct FileValueCase {
    const char* name;
    hmi::ElementKind kind;
    std::vector<Value> values;
    std::vector<Shown> shown;
};

const std::vector<FileValueCase>& FileValueCases() {
    using E = hmi::Element;
    static const std::vector<FileValueCase> cases = {
        {"target screen 150", hmi::KindFunctionKey, {{&E::KeyAction, 1}, {&E::TargetScreen, 150}},
         {{"MaskEdit15", "150"}}},
        {"target screen 255", hmi::KindFunctionKey, {{&E::KeyAction, 1}, {&E::TargetScreen, 255}},
         {{"MaskEdit15", "255"}}},
        {"target screen 100", hmi::KindFunctionKey, {{&E::TargetScreen, 100}}, {{"MaskEdit15", "100"}}},
        {"register digits and decimals 150", hmi::KindRegister, {{&E::Digits, 150}, {&E::Decimals, 150}},
         {{"MaskEdit11", "150"}, {"MaskEdit14", "150"}}},
        {"register digits and decimals 12", hmi::KindRegister, {{&E::Digits, 12}, {&E::Decimals, 12}},
         {{"MaskEdit11", "12"}, {"MaskEdit14", "12"}}},
        {"register number 65535", hmi::KindRegister, {{&E::DeviceNumber, 65535}}, {{"MaskEdit8", "65535"}}},
        {"register limits at the 32-bit ends", hmi::KindRegister,
         {{&E::Settable, 1}, {&E::LimitsOn, 1}, {&E::Upper, -2147483647 - 1}, {&E::Lower, 2147483647}},
         {{"MaskEdit9", "-2147483648"}, {"MaskEdit10", "2147483647"}}},
        {"lamp number 65535", hmi::KindLamp, {{&E::DeviceNumber, 65535}}, {{"MaskEdit3", "65535"}}},
        {"lamp number 10000", hmi::KindLamp, {{&E::DeviceNumber, 10000}}, {{"MaskEdit3", "10000"}}},
        {"function key coil 65535", hmi::KindFunctionKey, {{&E::DeviceNumber, 65535}},
         {{"MaskEdit18", "65535"}}},
        {"bar register 40000", hmi::KindBarGraph, {{&E::DeviceNumber, 40000}}, {{"MaskEdit19", "40000"}}},
        {"bar scale -1000000000", hmi::KindBarGraph, {{&E::Upper, -1000000000}, {&E::Lower, -2147483647 - 1}},
         {{"MaskEdit24", "-1000000000"}, {"MaskEdit25", "-2147483648"}}},
        {"bar size 200 x 150 cells", hmi::KindBarGraph, {{&E::Width, 200}, {&E::Height, 150}},
         {{"MaskEdit21", "1600"}, {"MaskEdit22", "1200"}}},
        {"dynamic text register 65535", hmi::KindDynamicText, {{&E::DeviceNumber, 65535}},
         {{"MaskEdit28", "65535"}}},
    };
    return cases;
}

// The window, with blank font files so that projects can be saved.
struct FileRig : PanelFixture {
    QTemporaryDir dir;
    QString path;

    explicit FileRig(hmi::ElementKind kind) : PanelFixture(kind) {
        for (const auto& [name, size] : {std::pair{"asc16", 4096}, std::pair{"hzk16", 32}}) {
            QFile font(dir.filePath(QString::fromLatin1(name)));
            if (!font.open(QIODevice::WriteOnly)) qFatal("cannot write a font file");
            font.write(QByteArray(size, '\0'));
        }
        window.FontSearchPath = {dir.path().toStdString()};
        path = dir.filePath("values.hmi");
        window.askSaveFileName = [this] { return path; };
        window.askOpenFileName = [this] { return path; };
    }

    // Save as, Close and Open through the window's deferred steps; opening
    // shows screen 1 with its last element loaded into its panel.
    void SaveAndOpen() {
        window.N9Click();
        window.Timer1Timer();
        window.N7Click();
        window.N6Click();
        window.Timer5Timer();
    }
};

// The pointer crossing every group box and up-down button of a panel.
void CrossPanel(QWidget* panel) {
    for (HoverGroupBox* group : panel->findChildren<HoverGroupBox*>()) HoverOver(group);
    for (UpDown* upDown : panel->findChildren<UpDown*>()) {
        HoverOver(upDown->upButton());
        HoverOver(upDown->downButton());
    }
}

// The field is wide enough to show all of its text at once.
bool ShowsWhole(MaskEdit* edit) {
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text().trimmed());
    return needed + 6 <= edit->width();
}

void SendCommit(QWidget* edit, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

void SendDrop(QWidget* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
}

}  // namespace

class StoredValuesTest : public QObject {
    Q_OBJECT
private slots:
    void valueFromAFileSurvivesThePanel_data();
    void valueFromAFileSurvivesThePanel();
    void scaleValuesShowEveryWidth();
    void positionFieldsMoveOnlyTheirKind_data();
    void positionFieldsMoveOnlyTheirKind();
    void masksHoldForEveryWayTextArrives_data();
    void masksHoldForEveryWayTextArrives();
    void onePointerMoveRunsOneCommit_data();
    void onePointerMoveRunsOneCommit();
    void valueTextOutsideTheCodePageIsPutBack();
};

void StoredValuesTest::valueFromAFileSurvivesThePanel_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < FileValueCases().size(); ++i)
        QTest::newRow(FileValueCases()[i].name) << static_cast<int>(i);
}

void StoredValuesTest::valueFromAFileSurvivesThePanel() {
    QFETCH(int, index);
    const FileValueCase& c = FileValueCases()[static_cast<std::size_t>(index)];
    FileRig rig(c.kind);
    rig.Edit(1, [&c](hmi::Element& el) {
        for (const Value& v : c.values) el.*v.field = v.value;
    });

    rig.SaveAndOpen();
    QVERIFY(rig.messages.isEmpty());
    QCOMPARE(rig.window.state().CurrentElement, 1);
    QWidget* panel = rig.window.panelForKind(c.kind);
    QVERIFY(panel->isVisible());
    for (const Value& v : c.values) QCOMPARE(rig.Element().*v.field, v.value);
    for (const Shown& s : c.shown) {
        MaskEdit* edit = rig.Find<MaskEdit>(s.control);
        QCOMPARE(edit->text().trimmed(), s.text);
        QVERIFY2(ShowsWhole(edit), s.control);
    }

    CrossPanel(panel);
    QVERIFY(rig.messages.isEmpty());
    for (const Value& v : c.values) QCOMPARE(rig.Element().*v.field, v.value);
    for (const Shown& s : c.shown) QCOMPARE(rig.Find<MaskEdit>(s.control)->text().trimmed(), s.text);

    rig.SaveAndOpen();
    for (const Value& v : c.values) QCOMPARE(rig.Element().*v.field, v.value);
}

// The bar graph's scale fields take every signed 32-bit value, however it
// got there: stepped, typed or loaded.
void StoredValuesTest::scaleValuesShowEveryWidth() {
    FileRig rig(hmi::KindBarGraph);
    rig.Edit(1, [&](hmi::Element& el) { el.Upper = -999999999; });
    rig.Select(1);
    MaskEdit* upper = rig.Find<MaskEdit>("MaskEdit24");
    MaskEdit* lower = rig.Find<MaskEdit>("MaskEdit25");

    ClickDown(rig.Find<UpDown>("UpDown24"));
    QCOMPARE(rig.Element().Upper, -1000000000);
    QCOMPARE(upper->text().trimmed(), QString("-1000000000"));
    HoverOver(rig.Find("GroupBox18"));
    QCOMPARE(rig.Element().Upper, -1000000000);

    TypeInto(lower, "-2147483648");
    QCOMPARE(lower->text(), QString("-2147483648"));
    HoverOver(rig.Find("GroupBox18"));
    QCOMPARE(rig.Element().Lower, -2147483647 - 1);
    QCOMPARE(rig.Element().Upper, -1000000000);
    QVERIFY(rig.messages.isEmpty());

    rig.SaveAndOpen();
    QCOMPARE(rig.Element().Upper, -1000000000);
    QCOMPARE(rig.Element().Lower, -2147483647 - 1);
    QCOMPARE(upper->text().trimmed(), QString("-1000000000"));
    QCOMPARE(lower->text().trimmed(), QString("-2147483648"));
}

void StoredValuesTest::positionFieldsMoveOnlyTheirKind_data() {
    QTest::addColumn<int>("shownKind");
    QTest::addColumn<QByteArray>("xEdit");
    QTest::addColumn<QByteArray>("xUpDown");
    QTest::addColumn<QByteArray>("yUpDown");
    QTest::addColumn<int>("otherKind");
    QTest::newRow("lamp panel, register pressed") << int(hmi::KindLamp) << QByteArray("MaskEdit1")
                                                  << QByteArray("UpDown1") << QByteArray("UpDown2")
                                                  << int(hmi::KindRegister);
    QTest::newRow("static text panel, lamp pressed") << int(hmi::KindText) << QByteArray("MaskEdit4")
                                                     << QByteArray("UpDown4") << QByteArray("UpDown5")
                                                     << int(hmi::KindLamp);
    QTest::newRow("bar graph panel, function key pressed")
        << int(hmi::KindBarGraph) << QByteArray("MaskEdit16") << QByteArray("UpDown16") << QByteArray("UpDown17")
        << int(hmi::KindFunctionKey);
}

// A right-button press makes another kind current without loading its
// panel; the panel still shown then moves nothing.
void StoredValuesTest::positionFieldsMoveOnlyTheirKind() {
    QFETCH(int, shownKind);
    QFETCH(QByteArray, xEdit);
    QFETCH(QByteArray, xUpDown);
    QFETCH(QByteArray, yUpDown);
    QFETCH(int, otherKind);
    PanelFixture f(static_cast<hmi::ElementKind>(shownKind), 1, 1);
    f.Place(2, static_cast<hmi::ElementKind>(otherKind), 4, 2);
    f.window.canvas().ShowElementVisual(2);
    const QPoint otherAt = f.Visual(2)->pos();

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), f.Visual(2)->mapToGlobal(QPointF(3, 3)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Visual(2), &press);
    QCOMPARE(f.window.state().CurrentElement, 2);
    QVERIFY(f.window.panelForKind(shownKind)->isVisible());

    TypeInto(f.Find<MaskEdit>(xEdit.constData()), "100");
    PressEnter(f.Find(xEdit.constData()));
    ClickUp(f.Find<UpDown>(xUpDown.constData()));
    ClickUp(f.Find<UpDown>(yUpDown.constData()));

    QCOMPARE(f.Element(2).PosX, 4);
    QCOMPARE(f.Element(2).PosY, 2);
    QCOMPARE(f.Visual(2)->pos(), otherAt);
    QCOMPARE(f.Element(1).PosX, 1);  // nor the element the panel shows
    QCOMPARE(f.Element(1).PosY, 1);
    // The fields still follow the user's actions.
    QCOMPARE(f.Find<MaskEdit>(xEdit.constData())->text().trimmed(), QString("16"));
}

void StoredValuesTest::masksHoldForEveryWayTextArrives_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    for (const char* way : {"input method", "paste", "drop", "insert"}) {
        QTest::newRow(qPrintable(QString("%1, sign").arg(way))) << way << "-8";
        QTest::newRow(qPrintable(QString("%1, letters").arg(way))) << way << "ab";
    }
}

// Text that does not come from a key press passes the same mask: "-8" over a
// selected position field, then Enter, leaves the lamp where it was, and
// letters never reach a number field.
void StoredValuesTest::masksHoldForEveryWayTextArrives() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    PanelFixture f(hmi::KindLamp, 5, 3);
    f.Edit(1, [&](hmi::Element& el) { el.DeviceNumber = 7; });
    f.Select(1);

    for (const char* name : {"MaskEdit1", "MaskEdit3"}) {
        MaskEdit* edit = f.Find<MaskEdit>(name);
        const QString before = edit->text();
        edit->setFocus();
        edit->selectAll();
        if (way == "input method") {
            SendCommit(edit, text);
        } else if (way == "paste") {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "drop") {
            SendDrop(edit, text);
        } else {
            edit->insert(text);
        }
        for (const QChar c : edit->text()) QVERIFY2(c.isDigit() || c == ' ', qPrintable(edit->text()));
        QVERIFY(edit->text() == before || edit->text().trimmed().isEmpty());
    }
    PressEnter(f.Find("MaskEdit1"));
    HoverOver(f.Find("GroupBox6"));
    QCOMPARE(f.Element().PosX, 5);
    QCOMPARE(f.Element().DeviceNumber, 7);

    // The accepted part of such a text is taken as typed keys are.
    MaskEdit* x = f.Find<MaskEdit>("MaskEdit1");
    x->selectAll();
    SendCommit(x, "96");
    PressEnter(x);
    QCOMPARE(f.Element().PosX, 12);
}

void StoredValuesTest::onePointerMoveRunsOneCommit_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("coil number over UpDown3") << int(hmi::KindLamp) << QByteArray("MaskEdit3")
                                              << QByteArray("UpDown3");
    QTest::newRow("position over UpDown1") << int(hmi::KindLamp) << QByteArray("MaskEdit1")
                                           << QByteArray("UpDown1");
    QTest::newRow("position over UpDown2") << int(hmi::KindLamp) << QByteArray("MaskEdit2")
                                           << QByteArray("UpDown2");
    QTest::newRow("register number over UpDown8") << int(hmi::KindRegister) << QByteArray("MaskEdit8")
                                                  << QByteArray("UpDown8");
}

// A field that does not convert is reported once per pointer move over an
// arrow beside it, and a good value is stored by that one move: the lamp's
// buttons have handlers of their own, another button counts as part of the
// group around it.
void StoredValuesTest::onePointerMoveRunsOneCommit() {
    QFETCH(int, kind);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, button);
    PanelFixture f(static_cast<hmi::ElementKind>(kind));
    MaskEdit* edit = f.Find<MaskEdit>(field.constData());
    TypeInto(edit, "15");
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);  // " 5": a blank before the digits does not convert
    UpDown* upDown = f.Find<UpDown>(button.constData());

    HoverOver(upDown->upButton());
    QCOMPARE(f.messages.size(), 1);
    HoverOver(upDown->downButton());
    QCOMPARE(f.messages.size(), 2);

    if (kind == hmi::KindRegister) {
        TypeInto(edit, "25");
    } else {
        TypeInto(f.Find<MaskEdit>("MaskEdit3"), "25");
        TypeInto(f.Find<MaskEdit>("MaskEdit1"), "16");
        TypeInto(f.Find<MaskEdit>("MaskEdit2"), "8");
    }
    HoverOver(upDown->upButton());
    QCOMPARE(f.messages.size(), 2);
    if (button == "UpDown1" || button == "UpDown2") {
        QCOMPARE(upDown->position(), button == "UpDown1" ? 2 : 1);
    } else {
        QCOMPARE(f.Element().DeviceNumber, 25);
        ClickUp(upDown);  // steps from the value typed beside the button
        QCOMPARE(f.Element().DeviceNumber, 26);
    }
}

// A value text code page 936 cannot hold goes back to the stored text at
// once: it numbers nothing and is reported once.
void StoredValuesTest::valueTextOutsideTheCodePageIsPutBack() {
    PanelFixture f(hmi::KindDynamicText);
    f.Edit(1, [&](hmi::Element& el) { el.ValueTexts[2] = "ok"; });
    f.Select(1);
    auto* grid = f.Find<QTableWidget>("StringGrid2");
    auto* panel = f.Find<DynamicTextPanel>("GroupBoxDTSTR");

    QTableWidgetItem* item = grid->item(6, 1);  // value 5, empty
    grid->setCurrentItem(item);
    grid->editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item)));
    QVERIFY(editor);
    QTest::keyClicks(editor, "x");
    QCOMPARE(f.Element().ValueTexts[5], std::string("x"));
    editor->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));  // an emoji: no code in code page 936
    QTest::keyClick(editor, Qt::Key_End);

    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(editor->text(), QString("x"));
    QCOMPARE(panel->GridText(5), QString("x"));
    QCOMPARE(f.Element().ValueTexts[5], std::string("x"));
    QCOMPARE(grid->item(6, 0)->text(), QString("5"));
    QCOMPARE(grid->item(7, 0)->text(), QString());

    // Emptying the row leaves nothing to report at the next keys.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.Element().ValueTexts[5], std::string());
    QCOMPARE(grid->item(3, 0)->text(), QString("2"));  // numbered up to the last text
    QCOMPARE(grid->item(4, 0)->text(), QString());

    // A refused text in a row that was empty numbers nothing either.
    editor->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));
    QTest::keyClick(editor, Qt::Key_End);
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(editor->text(), QString());
    QCOMPARE(grid->item(4, 0)->text(), QString());
    QCOMPARE(grid->item(6, 0)->text(), QString());
    QCOMPARE(f.Element().ValueTexts[5], std::string());
}

QTEST_MAIN(StoredValuesTest)
#include "storedvalues_test.moc"
