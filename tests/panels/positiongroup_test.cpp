// The position group "坐标" of the property panels: Enter, up-down steps,
// synchronisation on pointer moves and the blank guard.
#include <QMouseEvent>
#include <QtTest>

#include "panelfixture.h"
#include "panels/lamppanel.h"
#include "panels/positiongroup.h"

class PositionGroupTest : public QObject {
    Q_OBJECT
private slots:
    void enterTakesTypedPosition_data();
    void enterTakesTypedPosition();
    void enterWithoutCurrentElementOnlyRewritesField();
    void blankLedTextIsReportedAndChangesNothing();
    void allBlankFieldReadsZeroOnEnter();
    void blankGuardTurnsEmptyFieldIntoZero();
    void upDownStepsFromTypedValueAfterHover_data();
    void upDownStepsFromTypedValueAfterHover();
    void upDownStopsAtRangeEnd();
    void frameFollowsKind_data();
    void frameFollowsKind();
    void leavingAFieldTakesWhatWasTyped();
};

void PositionGroupTest::enterTakesTypedPosition_data() {
    QTest::addColumn<bool>("isX");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cell");

    QTest::newRow("x 100") << true << "100" << "96 " << 12;
    QTest::newRow("x 999 limited") << true << "999" << "176" << 22;
    QTest::newRow("x 13") << true << "13" << "8  " << 1;
    QTest::newRow("y 60 limited") << false << "60" << "48 " << 6;
    QTest::newRow("y 17") << false << "17" << "16 " << 2;
}

void PositionGroupTest::enterTakesTypedPosition() {
    QFETCH(bool, isX);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, cell);

    PanelFixture f(hmi::KindLamp, 1, 1);
    MaskEdit* edit = f.Find<MaskEdit>(isX ? "MaskEdit1" : "MaskEdit2");
    TypeInto(edit, typed);
    PressEnter(edit);

    QCOMPARE(edit->text(), shown);
    QCOMPARE(isX ? f.Element().PosX : f.Element().PosY, cell);
    QCOMPARE(isX ? f.Element().PosY : f.Element().PosX, 1);  // the other axis stays
    const int left = isX ? 18 * cell + 7 : 25;
    const int top = isX ? 33 : 18 * cell + 15;
    QCOMPARE(f.Visual()->pos(), QPoint(left, top));
    QCOMPARE(f.Frame(), QRect(left, top, 36, 36));
    QCOMPARE(f.FrameRightLineX(), left + 36);
    QVERIFY(f.messages.isEmpty());
}

void PositionGroupTest::enterWithoutCurrentElementOnlyRewritesField() {
    PanelFixture f(hmi::KindLamp, 2, 3);
    const QRect frameBefore = f.Frame();
    f.window.state().CurrentElement = 0;

    MaskEdit* x = f.Find<MaskEdit>("MaskEdit1");
    TypeInto(x, "100");
    PressEnter(x);

    QCOMPARE(x->text(), QString("96 "));
    QCOMPARE(f.Element().PosX, 2);
    QCOMPARE(f.Visual()->pos(), QPoint(43, 69));
    QCOMPARE(f.Frame(), frameBefore);
}

void PositionGroupTest::blankLedTextIsReportedAndChangesNothing() {
    PanelFixture f(hmi::KindLamp, 2, 3);
    MaskEdit* x = f.Find<MaskEdit>("MaskEdit1");
    UpDown* upDown = f.Find<UpDown>("UpDown1");
    TypeInto(x, "15");
    x->setCursorPosition(0);
    QTest::keyClick(x, Qt::Key_Delete);  // the mask lets the first position go blank
    QCOMPARE(x->text(), QString(" 5 "));

    PressEnter(x);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(x->text(), QString(" 5 "));
    QCOMPARE(f.Element().PosX, 2);
    QCOMPARE(f.Visual()->x(), 43);

    // Every pointer move over the group reports again; neither button moves,
    // although the Y field alone would convert.
    f.Find<MaskEdit>("MaskEdit2")->setText("40");
    HoverOver(f.Find("GroupBox5"));
    HoverOver(f.Find("GroupBox5"));
    QCOMPARE(f.messages.size(), 3);
    QCOMPARE(upDown->position(), 2);
    QCOMPARE(f.Find<UpDown>("UpDown2")->position(), 3);
}

void PositionGroupTest::allBlankFieldReadsZeroOnEnter() {
    PanelFixture f(hmi::KindLamp, 5, 3);
    MaskEdit* y = f.Find<MaskEdit>("MaskEdit2");
    TypeInto(y, "");
    QCOMPARE(y->text(), QString("   "));

    PressEnter(y);  // the Enter key's own press runs the blank guard first
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(y->text(), QString("0  "));
    QCOMPARE(f.Element().PosY, 0);
    QCOMPARE(f.Visual()->y(), 15);
}

void PositionGroupTest::blankGuardTurnsEmptyFieldIntoZero() {
    PanelFixture f(hmi::KindText);
    MaskEdit* x = f.Find<MaskEdit>("MaskEdit4");
    TypeInto(x, "");
    QTest::keyClick(x, Qt::Key_Minus);  // a key the mask refuses still runs the guard
    QCOMPARE(x->text(), QString("0  "));

    // A field that is not blank is left to the key.
    TypeInto(x, "12");
    x->setCursorPosition(2);
    QTest::keyClick(x, Qt::Key_Minus);
    QCOMPARE(x->text(), QString("12 "));
}

void PositionGroupTest::upDownStepsFromTypedValueAfterHover_data() {
    QTest::addColumn<QByteArray>("panelKind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("hovered");
    QTest::addColumn<QByteArray>("upDown");
    QTest::addColumn<int>("cell");

    // The move over the group (or, for the lamp, over its buttons) sets the
    // button to 40 div 8 = 5 first.
    QTest::newRow("lamp group") << QByteArray("lamp") << QByteArray("MaskEdit1") << QByteArray("GroupBox5")
                                << QByteArray("UpDown1") << 6;
    QTest::newRow("lamp button") << QByteArray("lamp") << QByteArray("MaskEdit1") << QByteArray("UpDown1")
                                 << QByteArray("UpDown1") << 6;
    QTest::newRow("text group") << QByteArray("text") << QByteArray("MaskEdit4") << QByteArray("GroupBox8")
                                << QByteArray("UpDown4") << 6;
}

void PositionGroupTest::upDownStepsFromTypedValueAfterHover() {
    QFETCH(QByteArray, panelKind);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, hovered);
    QFETCH(QByteArray, upDown);
    QFETCH(int, cell);

    PanelFixture f(panelKind == "lamp" ? hmi::KindLamp : hmi::KindText);
    MaskEdit* edit = f.Find<MaskEdit>(field.constData());
    TypeInto(edit, "40");
    QCOMPARE(f.Element().PosX, 0);  // not taken without Enter

    UpDown* button = f.Find<UpDown>(upDown.constData());
    HoverOver(hovered == upDown ? button->upButton() : f.Find(hovered.constData()));
    ClickUp(button);

    QCOMPARE(f.Element().PosX, cell);
    QCOMPARE(edit->text().trimmed(), QString::number(cell * 8));
    QCOMPARE(f.Visual()->x(), 18 * cell + 7);
    QCOMPARE(f.Frame().topLeft(), f.Visual()->pos());
}

void PositionGroupTest::upDownStopsAtRangeEnd() {
    PanelFixture f(hmi::KindLamp, 22, 0);
    UpDown* x = f.Find<UpDown>("UpDown1");
    UpDown* y = f.Find<UpDown>("UpDown2");
    ClickUp(x);
    ClickDown(y);
    QCOMPARE(f.Element().PosX, 22);
    QCOMPARE(f.Element().PosY, 0);

    ClickDown(x);
    QCOMPARE(f.Element().PosX, 21);
    QCOMPARE(f.Find<MaskEdit>("MaskEdit1")->text(), QString("168"));
}

void PositionGroupTest::frameFollowsKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("upDown");
    QTest::addColumn<QSize>("frame");

    QTest::newRow("static text") << int(hmi::KindText) << QByteArray("MaskEdit5") << QByteArray("UpDown5")
                                 << QSize(108, 36);
    QTest::newRow("register signed 5.2") << int(hmi::KindRegister) << QByteArray("MaskEdit7")
                                         << QByteArray("UpDown7") << QSize(126, 36);
    QTest::newRow("lamp") << int(hmi::KindLamp) << QByteArray("MaskEdit2") << QByteArray("UpDown2")
                          << QSize(36, 36);
}

void PositionGroupTest::frameFollowsKind() {
    QFETCH(int, kind);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, upDown);
    QFETCH(QSize, frame);

    PanelFixture f(static_cast<hmi::ElementKind>(kind));
    if (kind == hmi::KindRegister) {
        f.Edit(1, [&](hmi::Element& el) {
            el.Decimals = 2;
            el.Signed = 1;
        });
        f.Select(1);
    }
    ClickUp(f.Find<UpDown>(upDown.constData()));
    QCOMPARE(f.Element().PosY, 1);
    QCOMPARE(f.Frame(), QRect(QPoint(7, 33), frame));
    QCOMPARE(f.Find<MaskEdit>(field.constData())->text(), QString("8  "));

    // A text at the right end keeps its full width past the LCD picture.
    MaskEdit* x = f.Find<MaskEdit>(kind == hmi::KindText ? "MaskEdit4"
                                   : kind == hmi::KindRegister ? "MaskEdit6" : "MaskEdit1");
    TypeInto(x, "176");
    PressEnter(x);
    QCOMPARE(f.Frame(), QRect(QPoint(403, 33), frame));
}

// Before, a position typed without Enter stayed in the field when it was
// left: the field showed 40, the element stayed at cell 0, and selecting it
// again showed 0. Leaving the field takes it as Enter does.
void PositionGroupTest::leavingAFieldTakesWhatWasTyped() {
    PanelFixture f(hmi::KindText);
    f.Place(2, hmi::KindText, 10, 5);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    MaskEdit* x = f.Find<MaskEdit>("MaskEdit4");
    MaskEdit* y = f.Find<MaskEdit>("MaskEdit5");

    TypeInto(x, "40");
    QTest::keyClick(x, Qt::Key_Tab);  // on to the Y field
    QCOMPARE(f.Element().PosX, 5);
    QCOMPARE(x->text(), QString("40 "));
    QCOMPARE(f.Frame().topLeft(), QPoint(18 * 5 + 7, 15));

    // Another element selected: the typed value goes to the element it was
    // typed for, and the fields show the new one's position.
    TypeInto(y, "24");
    const QPoint press(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, press, f.Visual(2)->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Visual(2), &down);
    QCOMPARE(f.window.state().CurrentElement, 2);
    QCOMPARE(f.Element(1).PosY, 3);
    QCOMPARE(f.Element(2).PosX, 10);
    QCOMPARE(y->text(), QString("40 "));
    f.Select(1);
    QCOMPARE(y->text(), QString("24 "));

    // A field that does not read as a number goes back to the element's
    // position, and the user is told.
    TypeInto(x, "15");
    x->setCursorPosition(0);
    QTest::keyClick(x, Qt::Key_Delete);
    f.Find("Edit2")->setFocus();
    QCOMPARE(x->text(), QString("40 "));
    QCOMPARE(f.Element().PosX, 5);
    QCOMPARE(f.messages.size(), 1);
    // A field only shown, not typed into, takes nothing when left.
    x->setFocus();
    f.Find("Edit2")->setFocus();
    QCOMPARE(f.messages.size(), 1);
}

QTEST_MAIN(PositionGroupTest)
#include "positiongroup_test.moc"
