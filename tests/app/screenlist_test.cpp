// The screen list, the screen selection walk and the screen property panel.
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "formdriver.h"
#include "model/operations.h"

namespace {

QString Cell(FormDriver& d, int row, int column) {
    const QTableWidgetItem* item = d.grid()->item(row, column);
    return item ? item->text() : QString();
}

void TypeInto(QWidget* edit, const QString& text) {
    QLineEdit* line = qobject_cast<QLineEdit*>(edit);
    line->setFocus();
    line->setCursorPosition(0);
    QTest::keyClicks(edit, text);
}

}  // namespace

class ScreenListTest : public QObject {
    Q_OBJECT

private slots:
    // Three new screens: each made with a number of its own, which the list
    // and the panel show alike (1, 2 and 3 for rows 1, 2 and 3).
    void newScreensShowTheirNumber() {
        FormDriver d;
        d.w.show();
        d.newProject();
        for (int i = 0; i < 3; ++i) d.addScreen();
        QCOMPARE(d.grid()->rowCount(), 4);
        QCOMPARE(d.w.project().ScreenCount, 3);
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(Cell(d, row, 0), QString::number(row));
            QCOMPARE(Cell(d, row, 1), QString());
            QCOMPARE(d.screen(row).ScreenNumber, row);
        }
        QCOMPARE(d.state().CurrentScreen, 3);
        QCOMPARE(d.screenPanel()->MaskEdit29->text(), QStringLiteral("3 "));
        for (int row : {1, 2, 3}) {
            d.clickRow(row);
            QCOMPARE(d.state().CurrentScreen, row);
            QCOMPARE(d.screenPanel()->MaskEdit29->text().trimmed(), QString::number(row));
            QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        }
        // The number column stays in view.
        QCOMPARE(d.grid()->horizontalScrollBar()->value(), 0);
        // The keyboard moves the selection too.
        d.grid()->setFocus();
        QTest::keyClick(d.grid(), Qt::Key_Up);
        QCOMPARE(d.state().CurrentScreen, 2);
    }

    void fortyScreensAtMost() {
        FormDriver d;
        d.newProject();
        for (int i = 0; i < 41; ++i) d.addScreen();
        QCOMPARE(d.w.project().ScreenCount, 40);
        QCOMPARE(d.grid()->rowCount(), 41);
        QVERIFY(d.messages.isEmpty());
    }

    void headingRowCannotBeSelected() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        d.clickRow(1);
        d.clickRow(0);
        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.grid()->currentRow(), 1);
        // Nor by the keyboard, nor through the window's selection call.
        d.grid()->setFocus();
        QTest::keyClick(d.grid(), Qt::Key_Up);
        QCOMPARE(d.state().CurrentScreen, 1);
        d.w.SelectScreenRow(0, true);
        QCOMPARE(d.state().CurrentScreen, 1);
        // Column 0 is fixed: a click there selects nothing.
        const QRect numberCell = d.grid()->visualRect(d.grid()->model()->index(2, 0));
        QTest::mouseClick(d.grid()->viewport(), Qt::LeftButton, {}, numberCell.center());
        QCOMPARE(d.state().CurrentScreen, 1);
    }

    // Confirm stores the pending values taken while the pointer crossed the
    // panel, and the description as it stands.
    void confirmStoresThePendingValues() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        d.clickRow(2);
        ScreenPanel* panel = d.screenPanel();
        TypeInto(panel->MaskEdit26, QStringLiteral("99"));
        panel->Edit3->setText(QStringLiteral("主画面"));
        FormDriver::hover(panel);
        QCOMPARE(d.state().PendingScreenNumber, 2);
        QCOMPARE(d.state().PendingUpScreen, 99);
        QCOMPARE(panel->UpDown26->position(), 40);
        // 99 is no screen number the file can keep: refused, nothing stored.
        d.confirm();
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(QStringLiteral("按\"∧\"键至画面号")));
        QCOMPARE(d.screen(2).UpScreen, 2);
        QVERIFY(d.screen(2).Description.empty());

        TypeInto(panel->MaskEdit26, QStringLiteral("39"));
        FormDriver::hover(panel);
        d.confirm();
        const hmi::Screen& screen = d.screen(2);
        QCOMPARE(screen.ScreenNumber, 2);
        QCOMPARE(screen.UpScreen, 39);
        QCOMPARE(screen.DownScreen, d.state().PendingDownScreen);
        QCOMPARE(screen.Description, std::string("\xD6\xF7\xBB\xAD\xC3\xE6"));
        QCOMPARE(Cell(d, 2, 0), QStringLiteral("2"));
        QCOMPARE(Cell(d, 2, 1), QStringLiteral("主画面"));
        QCOMPARE(Cell(d, 1, 0), QStringLiteral("1"));

        // A number typed without crossing the panel again is not taken.
        TypeInto(panel->MaskEdit29, QStringLiteral("7"));
        QCOMPARE(panel->MaskEdit29->text(), QStringLiteral("7 "));
        QTest::keyClick(panel->BitBtn3, Qt::Key_Space);
        QCOMPARE(d.screen(2).ScreenNumber, 2);
    }

    void confirmWithNoScreenDoesNothing() {
        FormDriver d;
        d.newProject();
        FormDriver::hover(d.screenPanel());
        d.confirm();
        d.deleteScreen();
        QCOMPARE(d.w.project().ScreenCount, 0);
        QCOMPARE(d.grid()->rowCount(), 1);
        QCOMPARE(Cell(d, 0, 0), QStringLiteral("画面"));
        QCOMPARE(Cell(d, 0, 1), QStringLiteral("描述"));
    }

    // A field that does not read as a number reports it and ends the
    // event: it and the fields after it are not taken.
    void unreadableFieldIsReported_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("up");
        QTest::addColumn<int>("pendingNumber");
        QTest::addColumn<int>("pendingUp");
        // The pending values start as the screen shows them (number 1, ↑ 1).
        QTest::newRow("number starts with a blank") << " 5" << "12" << 1 << 1;
        QTest::newRow("lone sign") << "-" << "12" << 1 << 1;
        QTest::newRow("up field blank") << "-3" << "  " << -3 << 1;
    }
    void unreadableFieldIsReported() {
        QFETCH(QString, number);
        QFETCH(QString, up);
        QFETCH(int, pendingNumber);
        QFETCH(int, pendingUp);
        FormDriver d;
        d.newProject();
        d.addScreen();
        ScreenPanel* panel = d.screenPanel();
        panel->MaskEdit29->setText(number);
        panel->MaskEdit26->setText(up);
        panel->MaskEdit27->setText(QStringLiteral("9"));
        panel->UpDown27->setPosition(5);
        FormDriver::hover(panel);
        QCOMPARE(d.messages.size(), 1);
        QCOMPARE(d.state().PendingScreenNumber, pendingNumber);
        QCOMPARE(d.state().PendingUpScreen, pendingUp);
        QCOMPARE(d.state().PendingDownScreen, 1);
        QCOMPARE(panel->UpDown27->position(), 5);
    }

    // A key in a blank number field first makes it "1".
    void blankGuard() {
        FormDriver d;
        ScreenPanel* panel = d.screenPanel();
        panel->MaskEdit27->setText(QString());
        panel->MaskEdit27->setCursorPosition(1);
        QTest::keyClick(panel->MaskEdit27, Qt::Key_4);
        QCOMPARE(panel->MaskEdit27->text(), QStringLiteral("14"));
        panel->MaskEdit29->setText(QStringLiteral("  "));
        panel->MaskEdit29->setCursorPosition(2);
        QTest::keyClick(panel->MaskEdit29, Qt::Key_Right);
        QCOMPARE(panel->MaskEdit29->text(), QStringLiteral("1 "));
    }

    // Spin buttons write their position into the field, and nothing else.
    void spinButtonsWriteTheirField() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        ScreenPanel* panel = d.screenPanel();
        panel->UpDown26->setPosition(39);
        QTest::mouseClick(panel->UpDown26->upButton(), Qt::LeftButton);
        QCOMPARE(panel->MaskEdit26->text(), QStringLiteral("40"));
        QTest::mouseClick(panel->UpDown26->upButton(), Qt::LeftButton);  // at the end: nothing
        QCOMPARE(panel->MaskEdit26->text(), QStringLiteral("40"));
        QTest::mouseClick(panel->UpDown29->downButton(), Qt::LeftButton);  // at 1 already
        QTest::mouseClick(panel->UpDown29->upButton(), Qt::LeftButton);
        QCOMPARE(panel->MaskEdit29->text(), QStringLiteral("2 "));
        QCOMPARE(d.state().PendingUpScreen, 1);
        QCOMPARE(d.screen(1).UpScreen, 1);
    }

    // Deleting a screen clears nothing: adding it again brings it back.
    void deleteThenAddBringsTheScreenBack() {
        FormDriver d;
        d.newProject();
        for (int i = 0; i < 3; ++i) d.addScreen();
        d.place("SpeedButton1", QPoint(0, 0));
        d.confirmScreen(3, 8, 2, 1, "abc");
        d.deleteScreen();
        QCOMPARE(d.w.project().ScreenCount, 2);
        QCOMPARE(d.grid()->rowCount(), 3);
        // The deleted screen was current: the new last row takes over.
        QCOMPARE(d.state().CurrentScreen, 2);
        QCOMPARE(d.grid()->currentRow(), 2);
        QVERIFY(!d.shown(d.visual(1)));
        d.addScreen();
        QCOMPARE(d.state().CurrentScreen, 3);
        QCOMPARE(Cell(d, 3, 0), QStringLiteral("8"));
        QCOMPARE(Cell(d, 3, 1), QStringLiteral("abc"));
        QVERIFY(d.shown(d.visual(1)));
        QCOMPARE(d.state().CurrentElement, 1);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxSTR"));
    }

    void deletingAnotherScreenKeepsTheCurrentOne() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        d.clickRow(1);
        d.place("SpeedButton1", QPoint(0, 0));
        d.deleteScreen();
        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.state().CurrentElement, 1);
        QVERIFY(d.shown(d.visual(1)));
        // The last one goes: nothing is shown.
        d.deleteScreen();
        QCOMPARE(d.state().CurrentScreen, 0);
        QCOMPARE(d.state().CurrentElement, 0);
        QVERIFY(!d.shown(d.visual(1)));
        QVERIFY(d.frameHidden());
        QCOMPARE(d.visiblePanel(), QString());
        d.arm("SpeedButton1");
        QCOMPARE(d.state().Tool, hmi::KindNone);
    }

    // The walk shows every element and leaves the highest-numbered element
    // current with its panel; positions beyond the LCD and digits out of
    // range were corrected when the project was read.
    void selectingAScreenWalksItsElements() {
        FormDriver d;
        hmi::Project project;
        project.ScreenCount = 2;
        hmi::Screen& read = project.screen(1);
        hmi::PlaceElement(read, 2, hmi::KindLamp, 30, 9);
        hmi::PlaceElement(read, 5, hmi::KindRegister, 1, 1);
        read.element(5).Digits = 12;
        hmi::PlaceElement(read, 9, hmi::KindFunctionKey, 4, 4);
        hmi::PlaceElement(read, 7, hmi::KindLamp, 10, 1);
        read.element(7).Kind = 9;  // a kind no tool makes: shown, not drawn or framed
        d.load(std::move(project));
        d.clickRow(2);
        d.clickRow(1);
        const hmi::Screen& screen = d.screen(1);

        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.state().CurrentElement, 9);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxFun"));
        QCOMPARE(d.frame(), QRect(7 + 72, 15 + 72, 36, 36));
        QCOMPARE(d.visual(2)->pos(), QPoint(403, 123));
        QCOMPARE(QPoint(screen.element(2).PosX, screen.element(2).PosY), QPoint(22, 6));
        QCOMPARE(screen.element(5).Digits, 10);
        QCOMPARE(d.visual(5)->width(), 180);
        QVERIFY(d.shown(d.visual(7)));
        QCOMPARE(d.visual(7)->pos(), QPoint(187, 33));
        for (int e : {1, 3, 4, 6, 8, 10, 48}) QVERIFY(!d.shown(d.visual(e)));
        QCOMPARE(d.w.focusWidget(), d.find("Edit2"));
        QCOMPARE(d.screenPanel()->MaskEdit29->text(), QStringLiteral("0 "));  // its own number

        // Another screen hides them all; an empty one shows the screen panel.
        d.clickRow(2);
        for (int e : {2, 5, 7, 9}) QVERIFY(!d.shown(d.visual(e)));
        QVERIFY(d.frameHidden());
        QCOMPARE(d.state().CurrentElement, 0);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));

        // The file reader's forced selection of the row already selected.
        d.state().CurrentElement = 0;
        d.w.SelectScreenRow(2, false);
        d.w.SelectScreenRow(1, true);
        d.w.SelectScreenRow(1, true);
        QCOMPARE(d.state().CurrentElement, 9);
    }

    // A project read from a file replaces the document and position 1 is
    // selected: the list takes the project's screens.
    void selectingAfterTheModelChanged() {
        FormDriver d;
        d.newProject();
        hmi::Project project;
        project.ScreenCount = 3;
        project.screen(2).ScreenNumber = 5;
        hmi::PlaceElement(project.screen(1), 4, hmi::KindLamp, 2, 2);
        d.w.document().Replace(std::move(project), Document::Origin::Opened);
        d.w.SelectScreenRow(1, true);
        QCOMPARE(d.grid()->rowCount(), 4);
        QCOMPARE(d.grid()->currentRow(), 1);
        QCOMPARE(Cell(d, 2, 0), QStringLiteral("5"));
        QCOMPARE(d.state().CurrentElement, 4);
        QVERIFY(d.shown(d.visual(4)));
    }

    void screenPanelLoadsFromTheModel() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        d.confirmScreen(1, 17, 3, 4, "\xB2\xE2\xCA\xD4");  // 测试
        d.clickRow(1);
        ScreenPanel* panel = d.screenPanel();
        QCOMPARE(panel->MaskEdit29->text(), QStringLiteral("17"));
        QCOMPARE(panel->MaskEdit26->text(), QStringLiteral("3 "));
        QCOMPARE(panel->MaskEdit27->text(), QStringLiteral("4 "));
        QCOMPARE(panel->Edit3->text(), QStringLiteral("测试"));
        QCOMPARE(Cell(d, 1, 0), QStringLiteral("17"));
        QCOMPARE(Cell(d, 1, 1), QStringLiteral("测试"));
        // Typed list cells do not reach the model; the next selection rewrites them.
        d.grid()->item(1, 1)->setText(QStringLiteral("typed"));
        d.clickRow(2);
        QCOMPARE(Cell(d, 1, 1), QStringLiteral("测试"));
    }

    // Before, a new screen kept the record's number and ↑/↓: 0 on a fresh
    // start (the panel said 1), and after an opened project and 新建 the
    // links of that project (screens 5 and 2 that do not exist), which the
    // save wrote. Now each new screen has a number of its own and links to
    // itself, so a new project has no problem for 检查项目.
    void newScreensHaveNumbersAndLinksOfTheirOwn() {
        FormDriver d;
        d.w.FontSearchPath = {HMI_FONT_DIR};
        d.addScreen();  // a fresh start, no 新建 before
        QCOMPARE(Cell(d, 1, 0), QStringLiteral("1"));
        QCOMPARE(d.screenPanel()->MaskEdit29->text(), QStringLiteral("1 "));

        hmi::Project opened;
        opened.ScreenCount = 3;
        for (int p = 1; p <= 3; ++p) {
            opened.screen(p).ScreenNumber = p + 6;
            opened.screen(p).UpScreen = 5;
            opened.screen(p).DownScreen = 2;
        }
        d.load(std::move(opened));
        d.newProject();
        d.addScreen();
        d.addScreen();
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(d.screen(p).ScreenNumber, p);
            QCOMPARE(d.screen(p).UpScreen, p);
            QCOMPARE(d.screen(p).DownScreen, p);
        }
        QCOMPARE(d.screenPanel()->MaskEdit26->text(), QStringLiteral("2 "));
        QCOMPARE(d.w.RunProjectCheck().size(), std::size_t(0));
        // One step each, which undo takes back whole.
        d.w.EditUndo->trigger();
        QCOMPARE(d.w.project().ScreenCount, 1);
    }
};

QTEST_MAIN(ScreenListTest)
#include "screenlist_test.moc"
