// The history through the window: every kind of edit is a step that undo and
// redo replay exactly (the file bytes compared at every state), showing a
// project never changes it, a typed port is a step of its own, and opening
// keeps nothing of the project shown before.
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "app/portcombobox.h"
#include "formdriver.h"
#include "model/operations.h"
#include "model/projectcompare.h"
#include "panels/bargraphpanel.h"
#include "panels/dynamictextpanel.h"
#include "panels/functionkeypanel.h"
#include "panels/lamppanel.h"
#include "panels/positiongroup.h"
#include "panels/registerpanel.h"
#include "panels/statictextpanel.h"
#include "projectfile/projectwriter.h"

namespace {

const hmi::FontSet& Fonts() {
    static const hmi::FontSet fonts = [] {
        hmi::FontSet loaded;
        if (hmi::LoadFonts({HMI_FONT_DIR}, {true, true}, loaded)) qFatal("no font files in %s", HMI_FONT_DIR);
        return loaded;
    }();
    return fonts;
}

QByteArray FileOf(const hmi::Project& project) {
    const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytes(project, Fonts());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

void TypeInto(MaskEdit* edit, const QString& keys) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
}

struct Driver : FormDriver {
    Driver() {
        w.FontSearchPath = {HMI_FONT_DIR};
        w.show();
    }
    int steps() { return w.document().undoStack().count(); }
    int index() { return w.document().undoStack().index(); }
    // Presses and releases every visual shown, then clicks every row: what
    // a user looking around does.
    void lookAround() {
        for (int row = 1; row <= w.project().ScreenCount; ++row) {
            clickRow(row);
            for (int e = 1; e <= hmi::MaxElements; ++e) {
                if (!shown(visual(e))) continue;
                pressVisual(e, QPoint(2, 2));
                releaseVisual(e, QPoint(2, 2));
            }
        }
    }
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void historyReplaysEveryKindOfEdit() {
        Driver d;
        d.newProject();
        auto* lamp = d.w.GroupBoxLed();
        auto* reg = d.w.GroupBoxD();
        auto* key = d.w.GroupBoxFun();
        auto* bar = d.w.GroupBoxBANG();
        auto* dyn = d.w.GroupBoxDTSTR();
        auto* text = d.w.GroupBoxSTR();
        const struct {
            const char* name;
            std::function<void()> edit;
        } edits[] = {
            {"new screen", [&] { d.addScreen(); }},
            {"place a lamp", [&] { d.place("SpeedButton2", QPoint(0, 0)); }},
            {"lamp number", [&] {
                 TypeInto(lamp->MaskEdit3, "77");
                 FormDriver::hover(lamp->GroupBox6);
             }},
            {"lamp logic", [&] { QTest::mouseClick(lamp->RadioButton2, Qt::LeftButton); }},
            {"drag", [&] {
                 d.pressVisual(1, QPoint(5, 5));
                 d.dragVisualTo(1, QPoint(7 + 18 * 3 + 5, 15 + 5));
                 d.dragVisualTo(1, QPoint(7 + 18 * 4 + 5, 15 + 18 + 5));
                 d.releaseVisual(1, QPoint(5, 5));
             }},
            {"position field", [&] {
                 TypeInto(lamp->positionGroup()->xEdit(), "80");
                 QTest::keyClick(lamp->positionGroup()->xEdit(), Qt::Key_Return);
             }},
            {"place a register", [&] { d.place("SpeedButton3", QPoint(0, 60)); }},
            {"register digits", [&] { QTest::mouseClick(reg->UpDown12->upButton(), Qt::LeftButton); }},
            {"register settable", [&] { QTest::mouseClick(reg->CheckBox1, Qt::LeftButton); }},
            {"register limits", [&] {
                 QTest::mouseClick(reg->CheckBox2, Qt::LeftButton);
             }},
            {"register upper", [&] {
                 TypeInto(reg->MaskEdit9, "-1234");
                 FormDriver::hover(reg->GroupBox10);
             }},
            {"place a function key", [&] { d.place("SpeedButton4", QPoint(200, 0)); }},
            {"key", [&] { QTest::keyClick(key->ComboBox4, Qt::Key_Down); }},
            {"key mode", [&] { QTest::mouseClick(key->RadioButton9, Qt::LeftButton); }},
            {"key jump", [&] { QTest::mouseClick(key->RadioButton8, Qt::LeftButton); }},
            {"place a bar graph", [&] { d.place("SpeedButton5", QPoint(300, 0)); }},
            {"bar width", [&] {
                 TypeInto(bar->MaskEdit21, "40");
                 QTest::keyClick(bar->MaskEdit21, Qt::Key_Return);
             }},
            {"bar scale", [&] {
                 TypeInto(bar->MaskEdit24, "1000");
                 FormDriver::hover(bar->GroupBox18);
             }},
            {"place a dynamic text", [&] { d.place("SpeedButton6", QPoint(100, 100)); }},
            {"value text", [&] {
                 QTableWidget* grid = dyn->StringGrid2;
                 QTableWidgetItem* item = grid->item(4, 1);
                 grid->setCurrentItem(item);
                 grid->editItem(item);
                 auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->indexFromItem(item)));
                 QTest::keyClicks(editor, "on");
                 editor->insert(QStringLiteral("中"));
                 QTest::keyClick(editor, Qt::Key_End);
                 d.find("Edit2")->setFocus();
             }},
            {"place a text", [&] { d.place("SpeedButton1", QPoint(200, 100)); }},
            {"typing", [&] {
                 text->STREDIT->setFocus();
                 QTest::keyClicks(text->STREDIT, "AB");
                 d.find("Edit2")->setFocus();
             }},
            {"delete", [&] {
                 d.pressVisual(2, QPoint(2, 2));
                 d.releaseVisual(2, QPoint(2, 2));
                 d.pressDelete();
             }},
            {"second screen", [&] { d.addScreen(); }},
            {"screen properties", [&] {
                 d.screenPanel()->Edit3->setText(QStringLiteral("第二"));
                 FormDriver::hover(d.screenPanel());
                 d.confirm();
             }},
            {"delete the screen", [&] { d.deleteScreen(); }},
            {"buzzer", [&] { QTest::mouseClick(d.find<QCheckBox>("CheckBox7"), Qt::LeftButton); }},
            {"screen saver", [&] { d.find<QComboBox>("ComboBox11")->setCurrentIndex(0); }},
            {"typed port", [&] {
                 auto* port = d.find<QComboBox>("ComboBox9");
                 port->lineEdit()->setFocus();
                 port->lineEdit()->selectAll();
                 QTest::keyClicks(port->lineEdit(), "/dev/ttyUSB0");
                 d.find("Edit2")->setFocus();
             }},
        };

        std::vector<QByteArray> states{FileOf(d.w.project())};
        std::vector<hmi::Project> projects{d.w.project()};
        for (const auto& e : edits) {
            const int before = d.steps();
            e.edit();
            QVERIFY2(d.steps() == before + 1, e.name);
            states.push_back(FileOf(d.w.project()));
            projects.push_back(d.w.project());
            QVERIFY2(states.back() != states[states.size() - 2] || !hmi::SameProject(projects.back(), projects[projects.size() - 2]), e.name);
        }
        QVERIFY(d.messages.isEmpty());
        // Back through every state, and forward again.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            d.w.EditUndo->trigger();
            QVERIFY2(FileOf(d.w.project()) == states[i - 1], edits[i - 1].name);
            QVERIFY2(hmi::SameProject(d.w.project(), projects[i - 1]), edits[i - 1].name);
        }
        QVERIFY(!d.w.EditUndo->isEnabled());
        for (std::size_t i = 1; i < states.size(); ++i) {
            d.w.EditRedo->trigger();
            QVERIFY2(FileOf(d.w.project()) == states[i], edits[i - 1].name);
            QVERIFY2(hmi::SameProject(d.w.project(), projects[i]), edits[i - 1].name);
        }
        QVERIFY(!d.w.EditRedo->isEnabled());
    }

    // A file with values the editor cannot show. Before, showing a screen
    // corrected them in the project: clicking row 2 made a step "修改元素属性"
    // and a "*", and after an undo the next redraw corrected again and a
    // focus event recorded a new step, so undo never reached the opened
    // state. Now reading corrects them once, says so, and counts the project
    // as changed; showing and looking around change nothing.
    void valuesTheEditorCannotShowAreCorrectedOnceWhenRead() {
        QTemporaryDir dir;
        hmi::Project odd;
        odd.ScreenCount = 3;
        for (int p = 1; p <= 3; ++p) odd.screen(p).ScreenNumber = odd.screen(p).UpScreen = odd.screen(p).DownScreen = p;
        hmi::PlaceElement(odd.screen(2), 1, hmi::KindRegister, 0, 0);
        odd.screen(2).element(1).Digits = 0;
        hmi::PlaceElement(odd.screen(2), 2, hmi::KindRegister, 0, 2);
        odd.screen(2).element(2).Digits = 12;
        hmi::PlaceElement(odd.screen(2), 3, hmi::KindRegister, 0, 4);
        odd.screen(2).element(3).Digits = 2;
        odd.screen(2).element(3).Decimals = 4;
        hmi::PlaceElement(odd.screen(3), 1, hmi::KindLamp, 30, 9);
        hmi::PlaceElement(odd.screen(3), 2, hmi::KindText, 200, 0);
        const QString path = dir.filePath("odd.hmi");
        WriteAll(path, FileOf(odd));

        Driver d;
        QVERIFY(d.w.OpenFile(path));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages.front().contains(QStringLiteral("6 个数值")));
        QVERIFY(d.w.IsModified());
        QVERIFY(d.w.isWindowModified());
        QCOMPARE(d.steps(), 0);
        QCOMPARE(d.screen(2).element(1).Digits, 1);
        QCOMPARE(d.screen(2).element(2).Digits, 10);
        QCOMPARE(d.screen(2).element(3).Digits, 4);
        QCOMPARE(d.screen(3).element(1).PosX, hmi::MaxPosX);
        QCOMPARE(d.screen(3).element(1).PosY, hmi::MaxPosY);
        QCOMPARE(d.screen(3).element(2).PosX, hmi::MaxPosX);
        const hmi::Project opened = d.w.project();

        d.lookAround();
        QCOMPARE(d.steps(), 0);
        QVERIFY(hmi::SameProject(d.w.project(), opened));

        // Edits, then undo back to the opened state, with redo kept through
        // more looking around.
        d.clickRow(2);
        d.pressVisual(1, QPoint(2, 2));
        d.dragVisualTo(1, QPoint(7 + 18 * 5 + 2, 15 + 2));
        d.releaseVisual(1, QPoint(2, 2));
        QTest::mouseClick(d.w.GroupBoxD()->CheckBox4, Qt::LeftButton);
        QCOMPARE(d.steps(), 2);
        d.w.EditUndo->trigger();
        d.w.EditUndo->trigger();
        QVERIFY(hmi::SameProject(d.w.project(), opened));
        d.lookAround();
        QCOMPARE(d.index(), 0);
        QCOMPARE(d.steps(), 2);
        QVERIFY(d.w.EditRedo->isEnabled());
        QVERIFY(hmi::SameProject(d.w.project(), opened));
        d.w.EditRedo->trigger();
        d.w.EditRedo->trigger();
        QCOMPARE(d.screen(2).element(1).LeadingZeros, 1);
        QCOMPARE(d.screen(2).element(1).PosX, 5);

        // Saved, it opens as it was saved: nothing more to correct.
        d.w.askSaveFileName = [&] { return dir.filePath("saved.hmi"); };
        d.w.N9Click();
        d.w.Timer1Timer();
        d.messages.clear();
        QVERIFY(d.w.OpenFile(dir.filePath("saved.hmi")));
        QVERIFY(d.messages.isEmpty());
        QVERIFY(!d.w.IsModified());
    }

    // Before, a port typed into ComboBox9 was no step and set no "*"; it
    // reached the project later from the write step inside an unrelated
    // step, and a later undo wiped the typed text.
    void aTypedPortIsAStepOfItsOwn() {
        QTemporaryDir dir;
        Driver d;
        d.newProject();
        d.addScreen();
        d.w.askSaveFileName = [&] { return dir.filePath("port.hmi"); };
        d.w.N8Click();
        d.w.Timer1Timer();
        QVERIFY(!d.w.isWindowModified());

        auto* port = d.find<QComboBox>("ComboBox9");
        port->lineEdit()->setFocus();
        port->lineEdit()->selectAll();
        QTest::keyClicks(port->lineEdit(), "/dev/ttyUSB3");
        d.find("Edit2")->setFocus();
        QCOMPARE(d.w.EditUndo->text(), QStringLiteral("撤销 修改设置(&U)"));
        QCOMPARE(d.w.project().ComPort, -1);
        QVERIFY(d.w.isWindowModified());
        const int steps = d.steps();

        d.place("SpeedButton2", QPoint(0, 0));
        QCOMPARE(d.steps(), steps + 1);
        d.w.EditUndo->trigger();  // the lamp, not the port
        QCOMPARE(port->currentText(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(d.w.project().ComPort, -1);
        d.w.EditUndo->trigger();  // now the port
        QCOMPARE(port->currentText(), QStringLiteral("COM1"));
        QCOMPARE(d.w.project().ComPort, 0);
        QVERIFY(!d.w.isWindowModified());
        // Before, redo chose ComPort -1 with an empty list: the typed port was lost.
        d.w.EditRedo->trigger();
        QCOMPARE(port->currentText(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(d.w.project().ComPort, -1);
        d.w.EditUndo->trigger();
        d.w.EditRedo->trigger();
        QCOMPARE(port->currentText(), QStringLiteral("/dev/ttyUSB3"));
    }

    // Before, a session that came back to where it began was dropped but
    // merging stayed open: the next edit joined the step before, which had
    // ended, and one undo took both away.
    void anEditAfterADroppedSessionIsAStepOfItsOwn() {
        Driver d;
        d.newProject();
        d.addScreen();
        d.place("SpeedButton1", QPoint(0, 0));
        QLineEdit* text = d.w.GroupBoxSTR()->STREDIT;
        const auto leave = [text] {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(text, &out);
        };
        text->setFocus();
        text->end(false);
        QTest::keyClicks(text, "AB");
        leave();
        QTest::keyClicks(text, "C");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, "X");
        QCOMPARE(d.element(1).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE" "ABX"));
        d.w.EditUndo->trigger();
        QCOMPARE(d.element(1).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE" "AB"));
        QCOMPARE(text->text(), QStringLiteral("文字串AB"));

        // Two drags: the second comes back to where it began, the third is
        // a step of its own.
        d.place("SpeedButton2", QPoint(0, 60));  // a lamp at cell (0, 3)
        const auto drag = [&d](std::initializer_list<int> cells) {
            d.pressVisual(2, QPoint(5, 5));
            for (int x : cells) d.dragVisualTo(2, QPoint(7 + 18 * x + 5, 15 + 18 * 3 + 5));
            d.releaseVisual(2, QPoint(5, 5));
        };
        drag({1, 2});
        drag({3, 2});
        drag({4});
        QCOMPARE(d.element(2).PosX, 4);
        d.w.EditUndo->trigger();
        QCOMPARE(d.element(2).PosX, 2);
        d.w.EditUndo->trigger();
        QCOMPARE(d.element(2).PosX, 0);
    }

    // Before, the read-back replaced the project outside the history: undo
    // then redo wrote the values from before the download back (a 36-byte
    // text, DeviceType -1), not the 24 bytes and 255 the panel has, and set
    // the "*".
    void undoAndRedoAfterADownloadComeBackToTheReadBack() {
        QTemporaryDir dir;
        Driver d;
        d.w.askSaveFileName = [&] { return dir.filePath("panel.hmi"); };
        d.w.askDownloadDespiteProblems = [] { return true; };
        d.newProject();
        d.addScreen();
        d.place("SpeedButton1", QPoint(0, 0));
        d.editElement(1, 1, [](hmi::Element& el) { el.Text = std::string(36, 'x'); });
        d.place("SpeedButton3", QPoint(0, 60));
        d.editElement(1, 2, [](hmi::Element& el) { el.DeviceType = -1; });
        d.w.N8Click();
        d.w.Timer1Timer();
        d.w.ComboBox9->setEditText(dir.filePath("no-such-port"));  // the link fails, after the read-back
        d.w.N11Click();
        d.w.Timer1Timer();
        d.w.Timer5Timer();
        QCOMPARE(d.element(1).Text, std::string(24, 'x'));
        QCOMPARE(d.element(2).DeviceType, 255);
        QVERIFY(!d.w.isWindowModified());
        const auto readBack = std::make_unique<hmi::Project>(d.w.project());

        for (int depth : {1, 2}) {
            for (int i = 0; i < depth; ++i) d.w.EditUndo->trigger();
            for (int i = 0; i < depth; ++i) d.w.EditRedo->trigger();
            QVERIFY(hmi::SameProject(d.w.project(), *readBack));
            QVERIFY(!d.w.isWindowModified());
        }
    }

    // Before, the reader did not clear the project first: value texts of the
    // project shown before went into the opened one, and its next save wrote
    // them into a file the user never edited.
    void openingKeepsNothingOfTheProjectBefore() {
        QTemporaryDir dir;
        // A file with a dynamic text that has one value text, in slot 1.
        const QString other = dir.filePath("other.hmi");
        {
            Driver maker;
            maker.newProject();
            maker.addScreen();
            maker.place("SpeedButton6", QPoint(0, 0));
            maker.w.askSaveFileName = [&] { return other; };
            maker.w.N8Click();
            maker.w.Timer1Timer();
        }
        const QByteArray otherBytes = ReadAll(other);

        Driver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        d.place("SpeedButton6", QPoint(0, 0));
        d.editElement(1, 1, [](hmi::Element& el) {
            for (int v = 1; v <= 20; ++v) el.ValueTexts[static_cast<std::size_t>(v)] = "earlier " + std::to_string(v);
            el.DeviceNumber = 99;
        });
        d.editScreen(2, [](hmi::ScreenFields& s) { s.Description = "earlier screen"; });
        QVERIFY(d.w.OpenFile(other));
        for (int v = 1; v <= 20; ++v) QCOMPARE(std::as_const(d.screen(1).element(1).ValueTexts)[std::size_t(v)], std::string());
        QVERIFY(d.screen(2).Description.empty());
        d.w.N8Click();
        d.w.Timer1Timer();
        QCOMPARE(ReadAll(other), otherBytes);
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
