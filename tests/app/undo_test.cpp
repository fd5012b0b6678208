// Undo and redo through the window: every kind of step, with the preview,
// the selection and the property panel checked after each, typing merged
// into one step, and the history cleared by opening a file.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include "formdriver.h"
#include "panels/dynamictextpanel.h"
#include "panels/lamppanel.h"
#include "panels/statictextpanel.h"

// Drives the editor's window as a user would, then compares the document's undo stack with the
// model, the preview and the property panel. Each test builds its own Driver, so no history passes
// from one to the next and the first step in it is the new screen. Most tests note the step count
// before an edit and compare growth against it, then walk back and forward, where the order of the
// undo and redo calls decides which state is expected. Undo has to restore more than data: the
// changed element or screen becomes current again and its panel is refilled.
class UndoTest : public QObject {
    Q_OBJECT

    struct Driver : FormDriver {
        // Leaves exactly one step behind, the added screen; starting the project adds none. Tests
        // that count steps absolutely rely on this.
        Driver() {
            w.FontSearchPath = {HMI_FONT_DIR};
            newProject();
            addScreen();
        }
        // QUndoStack counts undone steps too while they can be redone, so this number does not
        // fall after undo().
        int steps() { return w.document().undoStack().count(); }
        QString undoText() { return w.EditUndo->text(); }
        void undo() { w.EditUndo->trigger(); }
        void redo() { w.EditRedo->trigger(); }
        // The element is current, framed and shown in its kind's panel.
        void expectSelected(int e, const char* panel) {
            // A failed check returns from this helper alone; the calling test runs on, so later
            // failures may follow from the first one.
            QCOMPARE(state().CurrentElement, e);
            QCOMPARE(visiblePanel(), QString::fromLatin1(panel));
            QVERIFY(shown(visual(e)));
            QCOMPARE(frame().topLeft(), visual(e)->pos());
        }
        void expectScreenPanel() {
            // Elements are numbered from 1, and 0 means that none is current. The panel then falls
            // back to that of the screen, and the frame must be hidden.
            QCOMPARE(state().CurrentElement, 0);
            QCOMPARE(visiblePanel(), QStringLiteral("GroupBoxPAGE"));
            QVERIFY(frameHidden());
        }
    };

private slots:
    void placeDragAndDeleteAreStepsOfTheirOwn() {
        Driver d;
        QCOMPARE(d.steps(), 1);  // the new screen
        QVERIFY(d.w.EditUndo->isEnabled());
        QVERIFY(!d.w.EditRedo->isEnabled());
        QCOMPARE(d.undoText(), QStringLiteral("撤销 新建画面(&U)"));

        // With cells 18 pixels wide, 40 / 18 gives column 2 and 60 / 18 gives row 3.
        d.place("SpeedButton2", QPoint(40, 60));  // a lamp at cell (2, 3)
        QCOMPARE(d.undoText(), QStringLiteral("撤销 放置元素(&U)"));

        // Selecting without moving changes nothing; a drag over three cells is one step.
        d.pressVisual(1, QPoint(5, 5));
        d.releaseVisual(1, QPoint(5, 5));
        QCOMPARE(d.steps(), 2);
        d.pressVisual(1, QPoint(5, 5));
        // Held at (5, 5), the lamp's left edge comes to 65, 85 and 105. Less the 7 pixels before
        // column 0 and divided by 18, that is columns 3, 4 and 5. All three moves come before the
        // release, so they count as one step.
        for (int x : {70, 90, 110}) {
            d.dragVisualTo(1, QPoint(x, 70));
        }
        d.releaseVisual(1, QPoint(5, 5));
        QCOMPARE(d.steps(), 3);
        QCOMPARE(d.undoText(), QStringLiteral("撤销 移动元素(&U)"));
        const int movedX = d.element(1).PosX;
        QVERIFY(movedX > 2);

        d.pressDelete();
        QCOMPARE(d.undoText(), QStringLiteral("撤销 删除元素(&U)"));
        QCOMPARE(d.element(1).Present, 0);

        d.undo();  // the lamp is back where it was dragged, selected
        QCOMPARE(d.element(1).Present, 1);
        QCOMPARE(d.element(1).PosX, movedX);
        d.expectSelected(1, "GroupBoxLed");
        QCOMPARE(d.w.EditRedo->text(), QStringLiteral("重做 删除元素(&R)"));
        // The panel shows positions in dots, 8 to a cell, so column 5 reads as 40. The undo must
        // refill the field, not just restore the model.
        QCOMPARE(d.find<QLineEdit>("MaskEdit1")->text().trimmed(), QString::number(movedX * 8));

        d.undo();  // back to its first cell
        QCOMPARE(d.element(1).PosX, 2);
        // Visuals are placed in pixels from an origin of (7, 15), so cell (2, 3) lies at (43, 69).
        QCOMPARE(d.visual(1)->pos(), QPoint(2 * 18 + 7, 3 * 18 + 15));
        d.expectSelected(1, "GroupBoxLed");

        d.undo();  // not placed at all
        QCOMPARE(d.element(1).Present, 0);
        QVERIFY(!d.shown(d.visual(1)));
        d.expectScreenPanel();

        // The first redo places the lamp again and the second moves it; the third, further down,
        // deletes it.
        d.redo();
        d.redo();
        QCOMPARE(d.element(1).PosX, movedX);
        d.expectSelected(1, "GroupBoxLed");
        d.redo();
        QCOMPARE(d.element(1).Present, 0);
        QVERIFY(!d.shown(d.visual(1)));
        QVERIFY(!d.w.EditRedo->isEnabled());
        QCOMPARE(d.w.EditRedo->text(), QStringLiteral("重做(&R)"));
    }

    // A typed number stays in its field until the pointer enters the coil group, which commits it,
    // while a radio button takes effect on the click. A commit that changes nothing must not reach
    // the stack, or mere pointer movement would fill the history.
    void panelFieldsAreStepsAndEqualCommitsAreNot() {
        Driver d;
        d.place("SpeedButton2", QPoint(0, 0));
        auto* lamp = d.find<LampPanel>("GroupBoxLed");
        const int before = d.steps();

        // The pointer crossing the coil group commits the number shown: no change, no step.
        for (int i = 0; i < 3; ++i) {
            FormDriver::hover(lamp->GroupBox6);
        }
        QCOMPARE(d.steps(), before);

        lamp->MaskEdit3->setFocus();
        QTest::keyClick(lamp->MaskEdit3, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(lamp->MaskEdit3, Qt::Key_Backspace);
        // Typing starts at the cursor, so it is put at the first position for the digits to read
        // as 12.
        lamp->MaskEdit3->setCursorPosition(0);
        QTest::keyClicks(lamp->MaskEdit3, "12");
        QCOMPARE(d.steps(), before);  // typed, not yet taken
        FormDriver::hover(lamp->GroupBox6);
        QCOMPARE(d.element(1).DeviceNumber, 12);
        QCOMPARE(d.undoText(), QStringLiteral("撤销 修改元素属性(&U)"));
        QTest::mouseClick(lamp->RadioButton2, Qt::LeftButton);
        QCOMPARE(d.element(1).Mode, 1);
        // One step for the number taken by the hover and one for the radio button.
        QCOMPARE(d.steps(), before + 2);
        // Kept to compare twice: after the undo the picture must differ from it, and after the
        // redo it must match it pixel for pixel.
        const QImage negative = d.visual(1)->pixmap().toImage();

        d.undo();
        QCOMPARE(d.element(1).Mode, 0);
        QVERIFY(lamp->RadioButton1->isChecked());
        QVERIFY(d.visual(1)->pixmap().toImage() != negative);  // the picture follows
        d.undo();
        QCOMPARE(d.element(1).DeviceNumber, 0);
        QCOMPARE(lamp->MaskEdit3->text().trimmed(), QStringLiteral("0"));
        d.expectSelected(1, "GroupBoxLed");
        d.redo();
        d.redo();
        QCOMPARE(d.element(1).Mode, 1);
        QVERIFY(lamp->RadioButton2->isChecked());
        QCOMPARE(d.visual(1)->pixmap().toImage(), negative);
    }

    // Keystrokes merge into the step on top while the field keeps the focus; losing it closes that
    // step. "AB" is therefore one step, and "C" after the focus-out is another.
    void typingInOneFieldIsOneStepUntilTheFocusLeaves() {
        Driver d;
        d.place("SpeedButton1", QPoint(0, 0));
        auto* text = d.find<StaticTextPanel>("GroupBoxSTR");
        const int before = d.steps();

        QTest::keyClicks(text->STREDIT, "AB");
        QCOMPARE(d.steps(), before + 1);
        QCOMPARE(d.undoText(), QStringLiteral("撤销 修改文本(&U)"));
        // Sent straight to the field, so it handles the loss of focus without the window's focus
        // having to move.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(text->STREDIT, &out);
        QTest::keyClicks(text->STREDIT, "C");
        QCOMPARE(d.steps(), before + 2);
        // Typing that ends where it began leaves no step.
        QTest::keyClicks(text->STREDIT, "D");
        QTest::keyClick(text->STREDIT, Qt::Key_Backspace);
        // No focus-out came after "C", so "D" and its removal belong to the same run and the count
        // stays put.
        QCOMPARE(d.steps(), before + 2);
        // The literal is split before "ABC" because a hex escape takes in every hex digit that
        // follows, and A, B and C are hex digits.
        QCOMPARE(d.element(1).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE" "ABC"));

        d.undo();
        QCOMPARE(d.element(1).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE" "AB"));
        QCOMPARE(text->STREDIT->text(), QStringLiteral("文字串AB"));
        // The width follows the bytes of the stored text, one cell each: six for the three Chinese
        // characters plus two for "AB" make 8 cells, or 144 pixels. The frame has to shrink along
        // with the visual.
        QCOMPARE(d.visual(1)->width(), 8 * 18);
        QCOMPARE(d.frame().width(), 8 * 18);
        d.expectSelected(1, "GroupBoxSTR");
        d.undo();
        QCOMPARE(text->STREDIT->text(), QStringLiteral("文字串"));
        QCOMPARE(d.visual(1)->width(), 6 * 18);
    }

    void typingInAValueCellIsOneStepPerCell() {
        Driver d;
        d.place("SpeedButton6", QPoint(0, 0));  // a dynamic text
        QTableWidget* grid = d.find<DynamicTextPanel>("GroupBoxDTSTR")->StringGrid2;
        const int before = d.steps();
        const auto typeInto = [&](int value, const QString& keys) {
            // Value n sits in row n + 1, column 1, so value 3 is found in row 4 and value 4 in row
            // 5.
            QTableWidgetItem* item = grid->item(value + 1, 1);
            grid->setCurrentItem(item);
            grid->editItem(item);
            // The line edit exists only while the cell is being edited, so it is fetched after
            // editItem() has opened it.
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item)));
            QVERIFY(editor);
            QTest::keyClicks(editor, keys);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(editor, &out);  // the cell is left
        };
        typeInto(3, "abc");
        QCOMPARE(d.steps(), before + 1);
        typeInto(4, "de");
        QCOMPARE(d.steps(), before + 2);
        // std::as_const picks the const subscript, so the check itself does not ask for write
        // access to the texts.
        QCOMPARE(std::as_const(d.element(1).ValueTexts)[3], std::string("abc"));

        // Takes back the second cell alone; the first must keep its text in both the model and the
        // grid.
        d.undo();
        QCOMPARE(std::as_const(d.element(1).ValueTexts)[4], std::string());
        QCOMPARE(grid->item(5, 1)->text(), QString());
        QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("abc"));
        d.undo();
        QCOMPARE(std::as_const(d.element(1).ValueTexts)[3], std::string());
        QCOMPARE(grid->item(4, 1)->text(), QString());
        d.expectSelected(1, "GroupBoxDTSTR");
    }

    void undoKeysWorkFromEveryField() {
        Driver d;
        d.place("SpeedButton2", QPoint(0, 0));
        QCOMPARE(d.undoText(), QStringLiteral("撤销 放置元素(&U)"));
        QTest::keyClick(d.w.findChild<QWidget*>("Edit2"), Qt::Key_Delete);
        QCOMPARE(d.undoText(), QStringLiteral("撤销 删除元素(&U)"));

        // The keys work from the preview's keyboard sink and from a text field.
        QTest::keyClick(d.find("Edit2"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.element(1).Present, 1);
        QTest::keyClick(d.find("Edit2"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(d.element(1).Present, 0);
        // Leaves the lamp placed with its deletion still open to redo. Placing the next element
        // drops that deletion, as a new step discards whatever was undone before it.
        QTest::keyClick(d.find("Edit2"), Qt::Key_Z, Qt::ControlModifier);
        d.place("SpeedButton1", QPoint(100, 0));
        auto* text = d.find<StaticTextPanel>("GroupBoxSTR")->STREDIT;
        QTest::keyClicks(text, "xy");
        // "xy" goes as one step of the document's history, leaving the text the element was placed
        // with.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->text(), QStringLiteral("文字串"));
        // Ctrl+Shift+Z redoes as well, beside the Ctrl+Y used above.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text->text(), QStringLiteral("文字串xy"));
        QCOMPARE(d.element(1).Present, 1);  // the lamp is still there
    }

    void screenStepsAndSettings() {
        Driver d;
        d.place("SpeedButton2", QPoint(0, 0));
        d.addScreen();
        d.place("SpeedButton3", QPoint(40, 40));
        QCOMPARE(d.w.project().ScreenCount, 2);

        // 确定 of the screen panel.
        d.clickRow(1);
        d.screenPanel()->Edit3->setText(QStringLiteral("主画面"));
        FormDriver::hover(d.screenPanel());
        d.confirm();
        QCOMPARE(d.undoText(), QStringLiteral("撤销 修改画面属性(&U)"));
        QCOMPARE(d.grid()->item(1, 1)->text(), QStringLiteral("主画面"));

        d.deleteScreen();
        QCOMPARE(d.undoText(), QStringLiteral("撤销 删除画面(&U)"));
        // The grid has a row 0 above the screens, so one screen left makes two rows, and screen n
        // is in row n.
        QCOMPARE(d.grid()->rowCount(), 2);

        // The buzzer and the screen-saver delay of the bottom row.
        QTest::mouseClick(d.find<QCheckBox>("CheckBox7"), Qt::LeftButton);
        QCOMPARE(d.undoText(), QStringLiteral("撤销 修改设置(&U)"));
        // A second setting changed right after the first is a step of its own; the two undos below
        // take them back one at a time, last one first.
        d.find<QComboBox>("ComboBox11")->setCurrentIndex(0);
        QCOMPARE(d.w.project().ScreenSaver, 0);

        d.undo();
        QCOMPARE(d.w.project().ScreenSaver, 3);
        QCOMPARE(d.find<QComboBox>("ComboBox11")->currentText(), QStringLiteral("3分钟后"));
        d.undo();
        QVERIFY(!d.w.project().Buzzer);
        QVERIFY(!d.find<QCheckBox>("CheckBox7")->isChecked());

        d.undo();  // the deleted screen comes back, shown, with its register
        QCOMPARE(d.w.project().ScreenCount, 2);
        QCOMPARE(d.grid()->rowCount(), 3);
        // Undo goes to the screen it changed: screen 2 here, then screen 1 for the description.
        QCOMPARE(d.state().CurrentScreen, 2);
        QVERIFY(d.shown(d.visual(1)));
        QCOMPARE(d.screen(2).element(1).Kind, int(hmi::KindRegister));

        d.undo();  // the description
        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.grid()->item(1, 1)->text(), QString());
        QVERIFY(d.screen(1).Description.empty());
        d.expectScreenPanel();
        QCOMPARE(d.screenPanel()->Edit3->text(), QString());

        // Redoes the description alone; the deletion and both settings stay undone.
        d.redo();
        QCOMPARE(d.grid()->item(1, 1)->text(), QStringLiteral("主画面"));
        QCOMPARE(d.screenPanel()->Edit3->text(), QStringLiteral("主画面"));
    }

    // Deleting clears the slot, including fields that the panel of this kind of element may never
    // show. Undo has to bring back the whole element, not just the fields of its kind.
    void undoPutsBackTheFieldsOfFreeSlots() {
        Driver d;
        d.place("SpeedButton4", QPoint(0, 0));  // a function key
        d.editElement(1, 1, [](hmi::Element& el) {
            el.TargetScreen = 7;
            el.ValueTexts[200] = "kept";  // as a file or an earlier element leaves it
        });
        // The reference is read again after the deletion and the undo, so the test counts on the
        // slot staying in place; Present tells whether it is in use.
        const hmi::Element& key = d.element(1);
        d.pressDelete();
        QCOMPARE(std::as_const(key.ValueTexts)[200], std::string());
        d.undo();
        QCOMPARE(key.Present, 1);
        QCOMPARE(std::as_const(key.ValueTexts)[200], std::string("kept"));
        QCOMPARE(key.TargetScreen, 7);
        d.expectSelected(1, "GroupBoxFun");
    }

    void historyKeepsTwoHundredStepsAndOpenClearsIt() {
        // Declared before the Driver and so destroyed after it: the folder outlives the window
        // that uses files in it.
        QTemporaryDir dir;
        Driver d;
        d.place("SpeedButton2", QPoint(0, 0));
        // Numbers start at 1 because a new lamp already has 0, and an equal value would add no
        // step. With the screen and the placing, StepsKept + 7 steps are made, so the seven oldest
        // fall off.
        for (int i = 1; i <= Document::StepsKept + 5; ++i)
            d.editElement(1, 1, [i](hmi::Element& el) { el.DeviceNumber = i; });
        QCOMPARE(d.steps(), Document::StepsKept);

        const QString path = dir.filePath("a.hmi");
        // Answers the file question in place of a dialog, which would wait for a user.
        d.w.askSaveFileName = [path] { return path; };
        // The save is the click followed by the timer's slot, called here directly instead of
        // waiting for the event loop; opening below works the same way with Timer5Timer.
        d.w.N8Click();
        d.w.Timer1Timer();
        QVERIFY(!d.w.IsModified());
        d.w.askOpenFileName = [path] { return path; };
        d.w.N6Click();
        d.w.Timer5Timer();
        QCOMPARE(d.steps(), 0);
        QVERIFY(!d.w.EditUndo->isEnabled());
        QVERIFY(!d.w.IsModified());
    }

    void theCaptionMarksAChangedProject() {
        QTemporaryDir dir;
        Driver d;  // New, then a new screen
        QVERIFY(d.w.IsModified());
        QVERIFY(d.w.isWindowModified());
        QCOMPARE(d.w.windowTitle(), TForm1::CaptionUnnamed());
        // The form's own windowTitle() gives the caption without the mark. The base class still
        // holds Qt's "[*]" placeholder, which Qt needs to show the modified state.
        QVERIFY(d.w.QMainWindow::windowTitle().endsWith("[*]"));

        const QString path = dir.filePath("b.hmi");
        d.w.askSaveFileName = [path] { return path; };
        d.w.N8Click();
        d.w.Timer1Timer();
        QVERIFY(!d.w.isWindowModified());
        QCOMPARE(d.w.windowTitle(), TForm1::CaptionForFile(path));

        d.place("SpeedButton2", QPoint(0, 0));
        QVERIFY(d.w.isWindowModified());
        // The saved state is a position in the history, not its beginning: the new screen's step
        // still lies below it. Undoing to that position clears the mark, and the redo leaves it
        // again.
        d.undo();  // back to what was saved
        QVERIFY(!d.w.isWindowModified());
        QVERIFY(!d.w.IsModified());
        d.redo();
        QVERIFY(d.w.IsModified());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
