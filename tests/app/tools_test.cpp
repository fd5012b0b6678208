// Tools, placement, selection, dragging and Delete on the preview.
#include <QLineEdit>
#include <QtTest>

#include "formdriver.h"
#include "model/operations.h"

namespace {

// New, one screen, current.
void OneScreen(FormDriver& d) {
    d.newProject();
    d.addScreen();
}

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    // After New and 新建 the text tool and a release at (40, 60) place
    // element 1 at cell (2, 3): "文字串", 108 pixels wide, framed, its panel shown.
    void placingATextEndToEnd() {
        FormDriver d;
        d.w.show();
        OneScreen(d);
        d.place("SpeedButton1", QPoint(40, 60));

        const hmi::Element& el = d.screen(1).element(1);
        QCOMPARE(el.Present, 1);
        QCOMPARE(el.Kind, int(hmi::KindText));
        QCOMPARE(QPoint(el.PosX, el.PosY), QPoint(2, 3));
        QCOMPARE(el.Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE"));
        QCOMPARE(d.state().CurrentElement, 1);
        QCOMPARE(d.state().Tool, hmi::KindNone);
        QLabel* v = d.visual(1);
        QVERIFY(d.shown(v));
        QCOMPARE(v->geometry(), QRect(43, 69, 108, 36));
        QCOMPARE(d.frame(), QRect(43, 69, 108, 36));
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxSTR"));
        QCOMPARE(d.w.focusWidget(), d.find("Edit2"));
        // The position fields show dots.
        QCOMPARE(d.find<QLineEdit>("MaskEdit4")->text().trimmed(), QStringLiteral("16"));
        QCOMPARE(d.find<QLineEdit>("MaskEdit5")->text().trimmed(), QStringLiteral("24"));
    }

    void newElementsOfEveryKind_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("panel");
        QTest::newRow("text") << QByteArray("SpeedButton1") << int(hmi::KindText) << QSize(108, 36) << "GroupBoxSTR";
        QTest::newRow("dynamic text") << QByteArray("SpeedButton6") << int(hmi::KindDynamicText) << QSize(108, 36)
                                      << "GroupBoxDTSTR";
        QTest::newRow("lamp") << QByteArray("SpeedButton2") << int(hmi::KindLamp) << QSize(36, 36) << "GroupBoxLed";
        QTest::newRow("register") << QByteArray("SpeedButton3") << int(hmi::KindRegister) << QSize(90, 36)
                                  << "GroupBoxD";
        QTest::newRow("function key") << QByteArray("SpeedButton4") << int(hmi::KindFunctionKey) << QSize(36, 36)
                                      << "GroupBoxFun";
        QTest::newRow("bar graph") << QByteArray("SpeedButton5") << int(hmi::KindBarGraph) << QSize(36, 108)
                                   << "GroupBoxBANG";
    }
    void newElementsOfEveryKind() {
        QFETCH(QByteArray, button);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, panel);
        FormDriver d;
        OneScreen(d);
        d.place(button.constData(), QPoint(0, 0));
        QCOMPARE(d.screen(1).element(1).Kind, kind);
        QCOMPARE(d.visual(1)->geometry(), QRect(QPoint(7, 15), size));
        QCOMPARE(d.frame(), QRect(QPoint(7, 15), size));
        QCOMPARE(d.visiblePanel(), panel);
    }

    void placementLimits_data() {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("corner cell") << QPoint(0, 0) << true << QPoint(0, 0) << QPoint(7, 15);
        QTest::newRow("last pixel") << QPoint(431, 143) << true << QPoint(22, 6) << QPoint(403, 123);
        QTest::newRow("cell 23 limited") << QPoint(420, 20) << true << QPoint(22, 1) << QPoint(403, 33);
        QTest::newRow("right of the LCD") << QPoint(432, 10) << false << QPoint() << QPoint();
        QTest::newRow("below the LCD") << QPoint(10, 144) << false << QPoint() << QPoint();
        QTest::newRow("left of the LCD") << QPoint(-1, 10) << false << QPoint() << QPoint();
        QTest::newRow("above the LCD") << QPoint(10, -1) << false << QPoint() << QPoint();
    }
    void placementLimits() {
        QFETCH(QPoint, release);
        QFETCH(bool, placed);
        QFETCH(QPoint, cell);
        QFETCH(QPoint, corner);
        FormDriver d;
        OneScreen(d);
        d.arm("SpeedButton2");
        QCOMPARE(d.state().Tool, hmi::KindLamp);
        FormDriver::send(d.image(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
        FormDriver::send(d.image(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, release);
        QCOMPARE(d.state().Tool, hmi::KindNone);
        const hmi::Element& el = d.screen(1).element(1);
        QCOMPARE(el.Present != 0, placed);
        QCOMPARE(d.shown(d.visual(1)), placed);
        if (placed) {
            QCOMPARE(QPoint(el.PosX, el.PosY), cell);
            QCOMPARE(d.visual(1)->pos(), corner);
        }
    }

    void toolsNeedAScreen() {
        FormDriver d;
        d.arm("SpeedButton1");
        QCOMPARE(d.state().Tool, hmi::KindNone);
        d.newProject();
        d.arm("SpeedButton1");
        QCOMPARE(d.state().Tool, hmi::KindNone);
        d.addScreen();
        d.arm("SpeedButton5");
        d.arm("SpeedButton3");  // another button re-arms
        QCOMPARE(d.state().Tool, hmi::KindRegister);
        // The list emptied after arming: the release places nothing.
        d.deleteScreen();
        d.clickImage(QPoint(40, 40));
        QCOMPARE(d.state().Tool, hmi::KindNone);
        QCOMPARE(d.screen(1).element(1).Present, 0);
    }

    void fortyEighthIsTheLast() {
        FormDriver d;
        OneScreen(d);
        for (int i = 0; i < 48; ++i) d.place("SpeedButton2", QPoint(18 * (i % 24), 36 * (i / 24)));
        QCOMPARE(d.state().CurrentElement, 48);
        d.place("SpeedButton2", QPoint(200, 100));
        QCOMPARE(d.state().Tool, hmi::KindNone);
        QCOMPARE(d.state().CurrentElement, 48);
        QCOMPARE(d.visual(48)->pos(), QPoint(403, 51));
        QVERIFY(d.messages.isEmpty());
    }

    // The lowest free number is reused, and stacking follows the number.
    void reuseAndStacking() {
        FormDriver d;
        d.w.show();
        OneScreen(d);
        d.place("SpeedButton1", QPoint(0, 0));
        d.place("SpeedButton1", QPoint(0, 0));
        d.place("SpeedButton1", QPoint(0, 0));
        QWidget* preview = d.find("GroupBox2");
        const QPoint inside(7 + 20, 15 + 20);
        QCOMPARE(preview->childAt(inside), d.visual(3));

        d.pressVisual(2, QPoint(20, 20));
        d.releaseVisual(2, QPoint(20, 20));
        d.pressDelete();
        QCOMPARE(d.screen(1).element(2).Present, 0);
        d.place("SpeedButton2", QPoint(0, 0));
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.screen(1).element(2).Kind, int(hmi::KindLamp));
        QCOMPARE(preview->childAt(inside), d.visual(3));  // 3 still covers the lamp

        d.pressVisual(3, QPoint(20, 20));
        d.releaseVisual(3, QPoint(20, 20));
        d.pressDelete();
        QCOMPARE(preview->childAt(inside), d.visual(2));  // the lamp covers text 1
        QCOMPARE(preview->childAt(QPoint(7 + 60, 15 + 20)), d.visual(1));
    }

    // A press with another button only makes the element current; Delete
    // then removes it, and a second Delete changes nothing.
    void rightPressThenDeleteTwice() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton1", QPoint(0, 0));
        d.place("SpeedButton2", QPoint(0, 40));
        d.place("SpeedButton3", QPoint(100, 40));
        d.place("SpeedButton4", QPoint(200, 40));
        d.place("SpeedButton5", QPoint(300, 0));
        d.pressVisual(2, QPoint(3, 3));
        d.releaseVisual(2, QPoint(3, 3));
        const QRect frameOf2 = d.frame();
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));

        d.pressVisual(5, QPoint(3, 3), Qt::RightButton);
        FormDriver::send(d.visual(5), QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(3, 3));
        QCOMPARE(d.state().CurrentElement, 5);
        QCOMPARE(d.frame(), frameOf2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));

        d.pressDelete();
        QCOMPARE(d.screen(1).element(5).Present, 0);
        QCOMPARE(d.screen(1).element(5).Kind, 0);
        QVERIFY(!d.shown(d.visual(5)));
        QVERIFY(d.frameHidden());
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        QCOMPARE(d.state().CurrentElement, 0);  // nothing removed stays current

        d.pressDelete();
        for (int e = 1; e <= 4; ++e) QVERIFY(d.shown(d.visual(e)));
        QCOMPARE(d.screen(1).element(2).Present, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));

        // Other keys do nothing.
        d.pressVisual(1, QPoint(3, 3));
        d.releaseVisual(1, QPoint(3, 3));
        QTest::keyClick(d.find("Edit2"), Qt::Key_Backspace);
        QCOMPARE(d.screen(1).element(1).Present, 1);
    }

    void pressOnTheEmptyPicture() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton2", QPoint(0, 0));
        QVERIFY(!d.frameHidden());
        d.clickImage(QPoint(300, 100));
        QCOMPARE(d.state().CurrentElement, 0);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        // Nothing selected, nothing framed: not after a zoom either, and
        // Delete, which acts on what is framed, removes nothing.
        QVERIFY(d.frameHidden());
        d.w.ViewZoomIn->trigger();
        QVERIFY(d.frameHidden());
        d.pressDelete();
        QCOMPARE(d.screen(1).element(1).Present, 1);
        QCOMPARE(d.screen(1).element(2).Present, 0);  // nothing placed
    }

    // Pressing a visual with a tool armed selects it and keeps the tool;
    // the next release on the picture places.
    void armedToolSurvivesASelection() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton2", QPoint(0, 0));
        d.arm("SpeedButton4");
        d.pressVisual(1, QPoint(3, 3));
        d.releaseVisual(1, QPoint(3, 3));
        QCOMPARE(d.state().CurrentElement, 1);
        QCOMPARE(d.state().Tool, hmi::KindFunctionKey);
        d.clickImage(QPoint(100, 100));
        QCOMPARE(d.screen(1).element(2).Kind, int(hmi::KindFunctionKey));
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxFun"));
    }

    // A change of the element redraws its visual, and selecting frames it.
    void selectingRedraws() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton5", QPoint(0, 0));
        d.editElement(1, 1, [](hmi::Element& el) {
            el.Width = 4;
            el.Height = 3;
        });
        d.pressVisual(1, QPoint(3, 3));
        d.releaseVisual(1, QPoint(3, 3));
        QCOMPARE(d.visual(1)->size(), QSize(72, 54));
        QCOMPARE(d.frame().size(), QSize(72, 54));
        QCOMPARE(d.state().GrabPoint.X, 3);
    }

    // Dragging moves cell by cell within 0..22 and 0..6: a proposed corner
    // less than a cell left of cell 0 still snaps to 0, beyond the range the
    // visual stays, and a wide visual is not pushed back at the right edge.
    void dragging() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton1", QPoint(0, 0));  // 108 x 36 at (7, 15)
        const QPoint grab(5, 5);
        d.pressVisual(1, grab);
        const hmi::Element& el = d.screen(1).element(1);
        struct Step { QPoint pointer; QPoint corner; };  // pointer in preview coordinates
        const Step steps[] = {
            {{7 + 5 + 17, 15 + 5}, {7, 15}},          // less than a cell: stays
            {{7 + 5 + 18, 15 + 5}, {25, 15}},         // one cell right
            {{7 + 5 + 18 * 5 + 3, 15 + 5 + 40}, {97, 51}},
            {{7 + 5 - 10, 15 + 5 - 10}, {7, 15}},     // a little past the left and top: cell 0
            {{7 + 5 - 19, 15 + 5 - 19}, {7, 15}},     // a cell past: stays
            {{7 + 5 + 18 * 22, 15 + 5 + 18 * 6}, {403, 123}},
            {{7 + 5 + 18 * 23, 15 + 5 + 18 * 7}, {403, 123}},  // beyond: stays, not pushed back
        };
        for (const Step& s : steps) {
            d.dragVisualTo(1, s.pointer);
            QCOMPARE(d.visual(1)->pos(), s.corner);
            QCOMPARE(QPoint(el.PosX, el.PosY), QPoint((s.corner.x() - 7) / 18, (s.corner.y() - 15) / 18));
            QCOMPARE(d.frame(), QRect(s.corner, QSize(108, 36)));
            QCOMPARE(d.find<QLineEdit>("MaskEdit4")->text().trimmed(), QString::number(el.PosX * 8));
            QCOMPARE(d.find<QLineEdit>("MaskEdit5")->text().trimmed(), QString::number(el.PosY * 8));
        }
        QCOMPARE(d.visual(1)->geometry().right(), 403 + 107);  // runs past the LCD picture
        d.releaseVisual(1, QPoint(5, 5));

        // Without the left button a move does nothing.
        FormDriver::send(d.visual(1), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(-200, -80));
        QCOMPARE(d.visual(1)->pos(), QPoint(403, 123));
    }

    // Through the window as the platform delivers the pointer: the press
    // finds the visual under the frame, and the pressed visual keeps the
    // mouse while the pointer leaves it.
    void pointerThroughTheWindow() {
        FormDriver d;
        d.w.show();
        OneScreen(d);
        d.place("SpeedButton2", QPoint(0, 0));
        d.place("SpeedButton2", QPoint(100, 100));  // lamp 2 at (97, 105), framed
        QWindow* window = d.w.windowHandle();
        QVERIFY(window);
        auto at = [&](QPoint inPreview) { return d.find("GroupBox2")->mapTo(&d.w, inPreview); };
        QTest::mouseClick(window, Qt::LeftButton, {}, at(QPoint(8 + 300, 16 + 10)));  // deselect
        QCOMPARE(d.state().CurrentElement, 0);
        QVERIFY(d.frameHidden());
        d.pressVisual(2, QPoint(2, 2));  // selected again, framed
        d.releaseVisual(2, QPoint(2, 2));
        QCOMPARE(d.frame().topLeft(), QPoint(97, 105));

        QTest::mousePress(window, Qt::LeftButton, {}, at(QPoint(97, 105)));  // on the frame's corner
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));
        const QPoint target(97 + 18 * 10, 105 - 18 * 3);
        QTest::mouseMove(window, at(target));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(target));
        QCOMPARE(d.visual(2)->pos(), target);
        QCOMPARE(QPoint(d.screen(1).element(2).PosX, d.screen(1).element(2).PosY), QPoint(15, 2));

        // A placement through the window: press and release on the picture.
        d.arm("SpeedButton1");
        QTest::mouseClick(window, Qt::LeftButton, {}, at(QPoint(8 + 300, 16 + 10)));
        QCOMPARE(d.screen(1).element(3).Kind, int(hmi::KindText));
        QCOMPARE(d.visual(3)->pos(), QPoint(7 + 18 * 16, 15));
    }

    void draggingARegisterKeepsItsReadoutWidth() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton3", QPoint(0, 0));
        d.editElement(1, 1, [](hmi::Element& el) {
            el.Digits = 5;
            el.Decimals = 2;
            el.Signed = 1;
        });
        d.pressVisual(1, QPoint(2, 2));
        d.dragVisualTo(1, QPoint(7 + 2, 15 + 2 + 18));
        QCOMPARE(d.visual(1)->pos(), QPoint(7, 33));
        QCOMPARE(d.frame(), QRect(7, 33, 126, 36));
        d.releaseVisual(1, QPoint(2, 2));
    }
};

QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
