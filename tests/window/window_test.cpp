// The main window as it starts, and the whole-project commands.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "menukeys.h"

#include "app/screenpanel.h"
#include "app/accesskeys.h"
#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"
#include "panels/maskedit.h"

// Starts the main window anew in most tests, drives it through its menu actions, click handlers,
// controls and document, then compares widgets, project and editor state with fixed expectations.
// A window lives only as long as its test or loop pass, so no selection or project carries over.
// Controls are looked up by object name, which makes those names part of what is tested: renaming
// one breaks the lookup. The helpers stand in the plain private section because Qt Test runs each
// private slot as a test of its own.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Callers use the result without a null check, so a miss has to end the run here. QVERIFY
    // would not do: on failure it returns from the enclosing function without a value, and this
    // one returns a pointer. A control that has the name but is not a T counts as missing too.
    template <typename T>
    static T* find(TForm1& w, const char* name) {
        T* control = w.findChild<T*>(QString::fromLatin1(name));
        if (!control) qFatal("control %s not found", name);
        return control;
    }

    static QStringList entries(QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    }

    // The first six are the element panels, which are made on demand; the last, GroupBoxPAGE, is
    // there from the start. The list is built once and handed out by reference.
    static const QStringList& panelNames() {
        static const QStringList names = {"GroupBoxSTR", "GroupBoxDTSTR", "GroupBoxLed", "GroupBoxD",
                                          "GroupBoxFun", "GroupBoxBANG",  "GroupBoxPAGE"};
        return names;
    }

    // Asks isVisibleTo(&w) and not isVisible(): these tests never show the window, and isVisible()
    // is false for children of a hidden window, so the check would pass whatever the panels do.
    static bool anyPanelVisible(TForm1& w) {
        for (const QString& name : panelNames()) {
            // An element panel not made yet is not shown either.
            const QWidget* panel = w.findChild<QWidget*>(name);
            if (panel && panel->isVisibleTo(&w)) return true;
        }
        return false;
    }

private slots:
    void startState() {
        TForm1 w;
        // The global pointer has to name the window just built, also when an earlier test has
        // already made and destroyed another.
        QCOMPARE(Form1, &w);
        QCOMPARE(w.objectName(), QStringLiteral("TForm1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("文本编辑软件"));
        QCOMPARE(w.size(), QSize(845, 599));

        auto* grid = find<QTableWidget>(w, "StringGrid1");
        // Row 0 holds the headings, so a project without screens still gives one row, not zero.
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("画面"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("描述"));
        QCOMPARE(grid->columnWidth(0), 40);  // narrower, for descriptions of 12 characters
        QCOMPARE(grid->columnWidth(1), 145);

        QVERIFY(!anyPanelVisible(w));
        QCOMPARE(find<QComboBox>(w, "ComboBox9")->currentText(), QStringLiteral("COM1"));
        QCOMPARE(find<QComboBox>(w, "ComboBox10")->currentText(), QStringLiteral("RS232<->PLC"));
        QCOMPARE(find<QComboBox>(w, "ComboBox11")->currentText(), QStringLiteral("3分钟后"));
        QVERIFY(!find<QCheckBox>(w, "CheckBox7")->isChecked());
        QVERIFY(find<QLabel>(w, "Label21")->text().isEmpty());

        const hmi::EditorState& s = w.state();
        // Screens and elements count from 1; 0 stands for nothing selected.
        QCOMPARE(s.CurrentScreen, 0);
        QCOMPARE(s.CurrentElement, 0);
        QCOMPARE(s.Tool, hmi::KindNone);
        QCOMPARE(w.project().ScreenCount, 0);
        // Agrees with the list above: the setting is the index of the entry in ComboBox11, and 3
        // is the entry shown at the start.
        QCOMPARE(w.project().ScreenSaver, 3);

        // The windows and docks of later commands are made when first used.
        QVERIFY(!w.ProblemDock && !w.DeviceTable && !w.simulator() && !w.findReplace());
    }

    void listsAreFilled() {
        TForm1 w;
        QCOMPARE(entries(find<QComboBox>(w, "ComboBox9")),
                 QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"}));
        QCOMPARE(entries(find<QComboBox>(w, "ComboBox10")),
                 QStringList({"RS232<->PLC", "RS422<->PLC"}));
        // Eleven entries have the indexes 0 to 10, so the next line reads the last one.
        QCOMPARE(find<QComboBox>(w, "ComboBox11")->count(), 11);
        QCOMPARE(find<QComboBox>(w, "ComboBox11")->itemText(10), QStringLiteral("1小时后"));
        for (const char* name : {"ComboBox9", "ComboBox10", "ComboBox11"})
            QVERIFY(find<QComboBox>(w, name)->isEditable());
    }

    void everyNamedRegionExists() {
        TForm1 w;
        const char* names[] = {"ToolBar1", "GroupBox1", "StringGrid1", "BitBtn1", "BitBtn2",
                               "GroupBox2", "Image1", "GroupBox3", "SpeedButton1", "SpeedButton2",
                               "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
                               "Label21", "CheckBox7", "Label22", "ComboBox11", "ComboBox9",
                               "ComboBox10", "Edit1", "Edit2", "line1", "line2", "line3", "line4",
                               "Led1", "Led48", "Edit3", "MaskEdit29", "MaskEdit26", "MaskEdit27",
                               "UpDown29", "UpDown26", "UpDown27", "BitBtn3"};
        for (const char* name : names) QVERIFY2(w.findChild<QWidget*>(name), name);
        // Guards the upper end of the row: Led48 is the last, and one lamp too many would be found
        // here.
        QVERIFY(!w.findChild<QWidget*>("Led49"));
        // Edit1 and Edit2 exist without being seen, the first hidden and the second with no width,
        // so finding them by name is not enough to describe them.
        QVERIFY(!find<QWidget>(w, "Edit1")->isVisibleTo(&w));
        QCOMPARE(find<QWidget>(w, "Edit2")->width(), 0);

        // The six element panels are made when first needed, then the seven
        // property panels share one place.
        QVERIFY(!w.findChild<QWidget*>("GroupBoxLed"));
        // The call is what makes a panel, so the check that GroupBoxLed is absent has to come
        // before this loop. The loop also relies on the kinds from KindText to KindBarGraph being
        // consecutive numbers.
        for (int kind = hmi::KindText; kind <= hmi::KindBarGraph; ++kind) QVERIFY(w.panelForKind(kind));
        for (const QString& name : panelNames())
            QCOMPARE(w.findChild<QWidget*>(name)->geometry(), QRect(224, 216, 601, 305));
    }

    void menuHasEveryItem() {
        TForm1 w;
        // The captions with their access keys.
        const QStringList captions = {"新建(&N)", "打开(&O)", "保存(&S)", "关闭(&C)", "另存为(&A)", "下载数据(&D)", "退出(&X)"};
        // Paired with the captions by position, and the numbers do not follow the menu order: the
        // third caption, 保存, belongs to N8 and the fourth, 关闭, to N7. Keep both lists in step when
        // adding an item.
        const char* names[] = {"N5", "N6", "N8", "N7", "N9", "N11", "N10"};
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(find<QAction>(w, names[i])->text(), captions[i]);
        QCOMPARE(find<QAction>(w, "N12")->text(), QStringLiteral("报警列表(&A)"));
        QCOMPARE(find<QAction>(w, "N4")->text(), QStringLiteral("关于(&A)"));

        QStringList titles;
        for (QAction* a : w.MainMenu1->actions()) titles << a->text();
        QCOMPARE(titles, QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "关于(&A)"}));
        // 编辑 holds undo and redo, with nothing to undo or redo yet; below
        // a separator the clipboard and 全选; below another 查找 and 替换;
        // then the 画面 submenu.
        const QList<QAction*> edit = w.EditMenu->actions();
        // 2 step items + separator + 4 clipboard items + separator + 2 search items + submenu =
        // 11. The fixed indexes below depend on this order, so a new item shifts those after it.
        QCOMPARE(edit.size(), 11);
        QCOMPARE(edit.mid(0, 2), QList<QAction*>({w.EditUndo, w.EditRedo}));
        QVERIFY(edit[2]->isSeparator());
        QCOMPARE(edit.mid(3, 4), QList<QAction*>({w.EditCut, w.EditCopy, w.EditPaste, w.EditSelectAll}));
        QVERIFY(edit[7]->isSeparator());
        QCOMPARE(edit.mid(8, 2), QList<QAction*>({w.EditFind, w.EditReplace}));
        QCOMPARE(edit[10]->menu(), w.ScreenMenu);
        QCOMPARE(w.ScreenMenu->actions(), QList<QAction*>({w.ScreenInsert, w.ScreenDuplicate, w.ScreenMoveUp,
                                                             w.ScreenMoveDown, w.ScreenDelete}));
        // Asks only that a shortcut is set, not which one.
        for (QAction* a : {w.EditCut, w.EditCopy, w.EditPaste, w.EditSelectAll})
            QVERIFY(!a->shortcut().isEmpty());
        QCOMPARE(w.EditFind->objectName(), QStringLiteral("EditFind"));
        QCOMPARE(w.EditReplace->objectName(), QStringLiteral("EditReplace"));
        QCOMPARE(w.EditUndo->objectName(), QStringLiteral("EditUndo"));
        QCOMPARE(w.EditRedo->objectName(), QStringLiteral("EditRedo"));
        QVERIFY(!w.EditUndo->isEnabled() && !w.EditRedo->isEnabled());

        // "报警列表" does nothing.
        find<QAction>(w, "N12")->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("文本编辑软件"));
    }

    // Every title and item of the menu bar has its own access key, also the
    // undo and redo items as their texts follow the steps.
    void everyMenuItemHasItsOwnAccessKey() {
        TForm1 w;
        // Faults are gathered in both states of the menu and checked once at the end, so a failure
        // lists them all.
        QStringList faults = MenuKeyFaults(w.MainMenu1);
        w.BitBtn1Click();  // a step to undo
        w.EditUndoClick();  // and one to redo
        w.BitBtn1Click();
        w.EditUndoClick();
        faults += MenuKeyFaults(w.MainMenu1);
        // Makes sure the second look at the menu was not taken in its starting state, where both
        // items are disabled.
        QVERIFY(w.EditUndo->isEnabled() || w.EditRedo->isEnabled());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The key is compared in lower case. It has to remain R although the rest of the item's
        // text changes with the step.
        QCOMPARE(AccessKeyOf(w.EditRedo->text()), QChar(u'r'));
    }

    // Qt Test runs this before accessKeyInTheText, matching them by the _data suffix, and then
    // calls the test once for each row.
    void accessKeyInTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keyed");
        // The text has no F to mark, so the key is added in brackets. In the next row the brackets
        // go before the dots, which stay at the end.
        QTest::newRow("Chinese: after the text") << "文件" << "F" << "文件(&F)";
        QTest::newRow("Chinese with dots: before them") << "打印…" << "P" << "打印(&P)…";
        QTest::newRow("Chinese with the letter") << "导出 PDF…" << "F" << "导出 PD&F…";
        // The first "a" is inside "Save", but a word that starts with the key wins, so the mark
        // goes before "As". Only when no word starts with it, as with X in "Exit", is a letter
        // inside a word marked; case does not matter and the letter keeps its own.
        QTest::newRow("English: the word that starts with it") << "Save As…" << "A" << "Save &As…";
        QTest::newRow("English: the first word") << "Undo Paste" << "U" << "&Undo Paste";
        QTest::newRow("English: inside a word") << "Exit" << "X" << "E&xit";
        QTest::newRow("a key already there stays") << "&1 p.hmi" << "R" << "&1 p.hmi";
        // In Qt menu texts "&&" shows one ampersand and marks no key. So this text still needs its
        // key, unlike the row above, where "&1" already is one and R is not added.
        QTest::newRow("an ampersand shown is no key") << "A && B" << "B" << "A && &B";
    }
    void accessKeyInTheText() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, keyed);
        // The column holds a string, while the function takes a single character.
        QCOMPARE(accesskeys::WithAccessKey(text, key[0]), keyed);
    }

    void timersAreOffWithTheirIntervals() {
        TForm1 w;
        const std::pair<const char*, int> timers[] = {{"Timer1", 20}, {"Timer2", 80}, {"Timer3", 10},
                                                      {"Timer4", 20}, {"Timer5", 20}, {"Timer6", 100}};
        for (const auto& [name, interval] : timers) {
            QTimer* t = find<QTimer>(w, name);
            // The name is passed as the message, so a failure tells which timer was running.
            QVERIFY2(!t->isActive(), name);
            QCOMPARE(t->interval(), interval);
        }
    }

    void newAndCloseDifferOnlyInCaption() {
        // The first pass triggers the new command, the second the close command, each on a window
        // of its own; the caption is the one check that depends on the pass.
        for (const bool useNew : {true, false}) {
            TForm1 w;
            // Answers in place of the question about unsaved changes, which would otherwise wait
            // for a user. Discard lets the command go on.
            w.askUnsavedChanges = [] { return QMessageBox::Discard; };
            // A project with non-default settings.
            w.findChild<QComboBox*>("ComboBox9")->setCurrentIndex(4);
            w.findChild<QCheckBox*>("CheckBox7")->setChecked(true);
            // Copied after the two controls were changed, so the copy carries ComPort 4 and the
            // buzzer into Replace. Taken earlier, it would put the old settings back and the
            // checks on them below would fail.
            hmi::Project read = w.project();
            read.ScreenCount = 3;
            read.screen(2).UpScreen = 7;
            read.screen(2).DownScreen = 8;
            read.screen(2).ScreenNumber = 12;
            read.screen(2).Description = "x";
            hmi::PlaceElement(read.screen(2), 4, hmi::KindLamp, 1, 1);
            w.document().Replace(std::move(read), Document::Origin::Opened);
            // A reference to the window's own project, so the checks below read it as the command
            // leaves it.
            const hmi::Project& p = w.project();
            w.state().FileName = "/tmp/a.hmi";
            w.state().CurrentScreen = 2;
            w.state().CurrentElement = 4;
            // Shown, and the edit below given another value, so that the command has something to
            // hide and to reset; otherwise those checks would hold even if it did nothing.
            w.GroupBoxPAGE->show();
            w.findChild<MaskEdit*>("MaskEdit29")->setText("9");

            find<QAction>(w, useNew ? "N5" : "N7")->trigger();

            QCOMPARE(w.windowTitle(), useNew ? QStringLiteral("文本编辑软件  【未命名文档】")
                                             : QStringLiteral("文本编辑软件"));
            QCOMPARE(find<QTableWidget>(w, "StringGrid1")->rowCount(), 1);
            QVERIFY(w.state().FileName.empty());
            QCOMPARE(p.ScreenCount, 0);
            // The number goes back to 1, not to the screen's own position 2.
            QCOMPARE(p.screen(2).ScreenNumber, 1);
            QVERIFY(p.screen(2).Description.empty());
            QCOMPARE(p.screen(2).element(4).Present, 0);
            // The links to other screens outlast the command, while number, description and
            // elements of the same screen are reset.
            QCOMPARE(p.screen(2).UpScreen, 7);
            QCOMPARE(p.screen(2).DownScreen, 8);
            // Settings stay as they were, and so does the editor state.
            QCOMPARE(p.ComPort, 4);
            QVERIFY(p.Buzzer);
            QCOMPARE(w.state().CurrentScreen, 2);
            // The selection still says element 4 although that element's Present is now 0, so a
            // selected number alone does not prove that an element exists.
            QCOMPARE(w.state().CurrentElement, 4);
            QVERIFY(!anyPanelVisible(w));
            QVERIFY(!w.canvas().visual(4)->isVisibleTo(&w));
            for (int i = 1; i <= 4; ++i) QCOMPARE(w.canvas().frameLine(i)->y(), 200);
            // The trailing blank belongs to the value: the masked edit pads a single digit to two
            // places, and a comparison with "1" would fail.
            QCOMPARE(w.findChild<MaskEdit*>("MaskEdit29")->text(), QStringLiteral("1 "));
            QCOMPARE(w.findChild<MaskEdit*>("MaskEdit26")->text(), QStringLiteral("2 "));
            QCOMPARE(w.findChild<MaskEdit*>("MaskEdit27")->text(), QStringLiteral("1 "));
            QVERIFY(w.findChild<QLineEdit*>("Edit3")->text().isEmpty());
        }
    }

    void settingsControlsDriveTheProject() {
        TForm1 w;
        w.findChild<QComboBox*>("ComboBox10")->setCurrentIndex(1);
        w.findChild<QComboBox*>("ComboBox11")->setCurrentIndex(10);
        w.findChild<QCheckBox*>("CheckBox7")->setChecked(true);
        QCOMPARE(w.project().LinkType, 1);
        QCOMPARE(w.project().ScreenSaver, 10);
        QVERIFY(w.project().Buzzer);

        // And the other way round, as after an undo.
        hmi::ProjectHeader settings = hmi::HeaderOf(w.project());
        settings.ComPort = 7;
        settings.ScreenSaver = 0;
        settings.Buzzer = false;
        w.document().ChangeSettings(settings);
        // ComPort counts from 0 while the names count from 1: index 7 is COM8. In the same way
        // ScreenSaver 0 is the first entry, 从不.
        QCOMPARE(w.findChild<QComboBox*>("ComboBox9")->currentText(), QStringLiteral("COM8"));
        QCOMPARE(w.findChild<QComboBox*>("ComboBox11")->currentText(), QStringLiteral("从不"));
        QVERIFY(!w.findChild<QCheckBox*>("CheckBox7")->isChecked());
    }

    void aboutShowsOneLineNamingTheMaker() {
        TForm1 w;
        QStringList shown;
        // Takes the place of the message box, which would block the test. Each message adds two
        // strings, so the size of 2 checked below means exactly one message.
        w.messageSink = [&](const QString& title, const QString& text) { shown << title << text; };
        find<QAction>(w, "N4")->trigger();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0], QStringLiteral("KESTRA V1.0 "));
        QVERIFY(!shown[1].contains('\n'));
        QVERIFY(shown[1].contains("HmiEditor"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
