// The simulator window through its object names: keys by mouse and PC
// keyboard, the memory table, adding devices, the screen saver step, the
// buzzer hook, 重置 and following a project that changes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "lcd/dotimage.h"
#include "lcd/livedots.h"
#include "simfixture.h"
#include "devices/devices.h"
#include "simulatorwindow/simulatorwindow.h"

using namespace hmi;
using hmi::Device;
using hmi::DeviceKind;

namespace {

// The linked screens with ENT holding M10 on while pressed and a text on
// screen 6.
std::unique_ptr<Project> Fixture() {
    // screen(n) takes the position in the project, counted from 1, while the number shown to the
    // user is the screen's own. Position 1 reads "画面 5" in the window and position 2, which gets
    // the text here, reads "画面 6".
    auto project = test::LinkedScreensProject(3);
    test::Put(*project, 2, 1, KindText, 0, 0).Text = "two";
    return project;
}

// Holds a window together with what it depends on. The window refers to the project and asks for
// the fonts through a callback into this object, so both are declared before it: they are built
// first and destroyed last. The window's messages and beeps are collected here instead of reaching
// the user. The helpers look widgets up afresh on each call, so a test may rebuild the table
// between two reads.
struct SimDriver {
    std::unique_ptr<Project> project = Fixture();
    FontSet fonts = test::CodeFonts();
    SimulatorWindow w{*project, [this]() -> const FontSet& { return fonts; }};
    QStringList messages;
    int beeps = 0;

    SimDriver() {
        w.messageSink = [this](const QString&, const QString& text) { messages << text; };
        w.beep = [this] { ++beeps; };
    }

    template <typename T>
    T* find(const char* name) {
        // A missing name ends the whole test program through qFatal, so callers use the result
        // without a null check.
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no %s", name);
        return found;
    }
    QLabel* lcd() { return find<QLabel>("SimLcd"); }
    QTableWidget* memory() { return find<QTableWidget>("SimMemory"); }
    QString screenText() { return find<QLabel>("SimScreen")->text(); }

    // The LCD's dots, read from its picture at the middle of each 4 x 4 square.
    DotPicture dots() {
        // The picture is fetched on each call, so it shows the last redraw. Dot (2, 3) is sampled
        // at pixel (9, 13), inside its square and clear of the square's top and left edges.
        const QImage image = lcd()->pixmap().toImage();
        DotPicture read(LcdDotColumns, LcdDotRows);
        for (int y = 0; y < LcdDotRows; ++y)
            for (int x = 0; x < LcdDotColumns; ++x) read.Set(x, y, image.pixel(4 * x + 1, 4 * y + 1) == LcdLitColour);
        return read;
    }
    // Six cells hold the register of the first screen: a sign, three integer digits, the point and
    // one decimal, as in "- 12.5".
    std::string registerCells() { return test::ReadCells(dots(), 1, 0, 6).Text; }
    bool lampLit() { return test::ShowsAt(dots(), LampStateDots(true), 0, 32); }

    // Finds a device's row by its exact name, or gives -1. findItems searches all columns, so a
    // hit counts only in column 0, where the names are; column 1 holds the value and column 2 the
    // note.
    int row(const char* device) {
        const QList<QTableWidgetItem*> found = memory()->findItems(QString::fromLatin1(device), Qt::MatchExactly);
        for (QTableWidgetItem* item : found)
            if (item->column() == 0) return item->row();
        return -1;
    }
    // Gives null for a device without a row. note() and type() do not check for that, so they need
    // a device that is listed.
    QTableWidgetItem* value(const char* device) {
        const int r = row(device);
        return r < 0 ? nullptr : memory()->item(r, 1);
    }
    QString note(const char* device) { return memory()->item(row(device), 2)->text(); }
    // Setting the item's text emits the table's change signal, so the window handles it as an
    // edit.
    void type(const char* device, const QString& text) { value(device)->setText(text); }

    void key(Qt::Key k) {
        QTest::keyPress(&w, k);
        QTest::keyRelease(&w, k);
    }
};

}  // namespace

// Each slot is run by Qt Test as a test of its own and builds its own SimDriver, so no memory,
// screen or beep count carries over from one to the next.
class SimulatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowOfItsOwnWithTheFirstScreenTheKeysAndItsReading() {
        SimDriver d;
        QVERIFY(d.w.isWindow());
        QCOMPARE(d.w.windowModality(), Qt::NonModal);
        QCOMPARE(d.w.windowTitle(), QStringLiteral("模拟运行"));
        QVERIFY(d.find<QLabel>("SimNote")->text().contains(QStringLiteral("理解")));
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：主画面"));
        // 768 x 256 pixels at 4 x 4 per dot make 192 x 64 dots, the scale that dots() relies on.
        QCOMPARE(d.lcd()->pixmap().size(), QSize(768, 256));
        QCOMPARE(d.registerCells(), std::string("   0.0"));
        const char* names[] = {"SimKeyEsc", "SimKeyUp", "SimKeyDown", "SimKeyLeft",
                               "SimKeyRight", "SimKeySet", "SimKeyEnt", "SimKeyClr"};
        const char* captions[] = {"ESC", "↑", "↓", "←", "→", "SET", "ENT", "CLR"};
        for (int k = 0; k < 8; ++k) QCOMPARE(d.find<QPushButton>(names[k])->text(), QString::fromUtf8(captions[k]));
        QCOMPARE(d.find<QPushButton>("SimReset")->text(), QStringLiteral("重置"));
        // A parent does not make it a child widget.
        QWidget owner;
        // Declared after owner so that it is destroyed first. In the other order owner would
        // delete this stack object as its child.
        SimulatorWindow child(*d.project, [&d]() -> const FontSet& { return d.fonts; }, &owner);
        QVERIFY(child.isWindow());
    }

    void keyButtonsActOnPressAndOnRelease() {
        SimDriver d;
        auto* ent = d.find<QPushButton>("SimKeyEnt");
        QVERIFY(!d.lampLit());
        QTest::mousePress(ent, Qt::LeftButton);
        // The press is checked before the release: a full click would leave M10 off again and show
        // nothing.
        QCOMPARE(d.value("M10")->checkState(), Qt::Checked);
        QVERIFY(d.lampLit());
        QTest::mouseRelease(ent, Qt::LeftButton);
        QCOMPARE(d.value("M10")->checkState(), Qt::Unchecked);
        QVERIFY(!d.lampLit());
        // ↓ and ↑ by mouse.
        QTest::mouseClick(d.find<QPushButton>("SimKeyDown"), Qt::LeftButton);
        // Nothing follows the colon because this screen has no description.
        QCOMPARE(d.screenText(), QStringLiteral("画面 6："));
        QCOMPARE(test::ReadCells(d.dots(), 0, 0, 3).Text, std::string("two"));
        QTest::mouseClick(d.find<QPushButton>("SimKeyUp"), Qt::LeftButton);
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：主画面"));
    }

    void pcKeysReachThePanelButNotWhileTypingInTheTable() {
        SimDriver d;
        d.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.w));
        // Puts the focus on the LCD, away from the fields that take typed text.
        d.lcd()->setFocus();
        d.key(Qt::Key_Space);  // SET: typing starts on D100
        // The entry slot is the number of the element being typed into, here element 2, the
        // register on D100. It is 0 when no entry is open.
        QCOMPARE(d.w.panel().EntrySlot(), 2);
        // During an entry ↑ changes a digit and not the screen. The first ↑ makes 000.1, ← moves
        // to the units, and the second ↑ makes 001.1. Leading zeros show only until ENT ends the
        // entry.
        d.key(Qt::Key_Up);
        d.key(Qt::Key_Left);
        d.key(Qt::Key_Up);
        QCOMPARE(d.registerCells(), std::string(" 001.1"));
        d.key(Qt::Key_Return);  // ENT writes
        QCOMPARE(d.value("D100")->text(), QStringLiteral("1.1"));
        QCOMPARE(d.registerCells(), std::string("   1.1"));
        d.key(Qt::Key_Space);
        d.key(Qt::Key_Backspace);  // CLR
        QCOMPARE(d.registerCells(), std::string(" 000.0"));
        d.key(Qt::Key_Escape);  // ESC: nothing written
        QCOMPARE(d.value("D100")->text(), QStringLiteral("1.1"));
        d.key(Qt::Key_Down);
        QVERIFY(d.screenText().startsWith(QStringLiteral("画面 6")));
        d.key(Qt::Key_Up);
        // Holding Enter: one press, M10 stays on until the release.
        QTest::keyPress(&d.w, Qt::Key_Enter);
        QVERIFY(d.find<QPushButton>("SimKeyEnt")->isDown());
        // The last argument marks the event as an auto-repeat, as sent while a key is held down.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&d.w, &repeat);
        QCOMPARE(d.value("M10")->checkState(), Qt::Checked);
        QTest::keyRelease(&d.w, Qt::Key_Enter);
        QCOMPARE(d.value("M10")->checkState(), Qt::Unchecked);
        QVERIFY(!d.find<QPushButton>("SimKeyEnt")->isDown());

        // Enter in the device field adds the device and presses no key.
        auto* field = d.find<QLineEdit>("SimAddDevice");
        field->setFocus();
        QTest::keyClicks(field, "M11");
        // Press and release are sent apart so that M10 can be checked while the key is down. After
        // the release it would be off even if the panel had received ENT.
        QTest::keyPress(field, Qt::Key_Return);
        QCOMPARE(d.value("M10")->checkState(), Qt::Unchecked);
        QTest::keyRelease(field, Qt::Key_Return);
        QVERIFY(d.row("M11") >= 0);
        QCOMPARE(field->text(), QString());
        QCOMPARE(d.w.panel().EntrySlot(), 0);

        // A click on the LCD gives the keyboard back to the panel, and 重置
        // does not take it away.
        QTest::mouseClick(d.lcd(), Qt::LeftButton);
        QTest::mouseClick(d.find<QPushButton>("SimReset"), Qt::LeftButton);
        d.key(Qt::Key_Space);
        QCOMPARE(d.w.panel().EntrySlot(), 2);
    }

    void memoryEditsRedrawTheLcdAtOnceInTheElementsFormat() {
        SimDriver d;
        QCOMPARE(d.note("D100"), QStringLiteral("16位，有符号，1位小数，加密"));
        QCOMPARE(d.note("M10"), QStringLiteral("位"));
        d.type("D100", QStringLiteral("-12.5"));
        QCOMPARE(d.registerCells(), std::string("- 12.5"));
        // The memory holds the value without its point: -12.5 becomes -125, which as a 16-bit word
        // is 65536 - 125 = 65411, or 0xFF83.
        QCOMPARE(d.w.panel().Memory().Get(Device{DeviceKind::D, 100}), 0xFF83);
        d.value("M10")->setCheckState(Qt::Checked);
        QVERIFY(d.lampLit());
        QCOMPARE(d.w.panel().Memory().Get(Device{DeviceKind::M, 10}), 1);

        // Refused: a message names the text, the device and the range; the
        // value stays.
        d.type("D100", QStringLiteral("4000"));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(QStringLiteral("4000")));
        QVERIFY(d.messages[0].contains(QStringLiteral("D100")));
        QVERIFY(d.messages[0].contains(QStringLiteral("-3276.8..3276.7")));
        QCOMPARE(d.value("D100")->text(), QStringLiteral("-12.5"));
        QCOMPARE(d.registerCells(), std::string("- 12.5"));

        // A 32-bit register is one row over both words.
        d.project->screen(1).element(2).RegisterCount = 1;
        // The project was edited directly, so the window has to be told before its table and LCD
        // follow.
        d.w.ProjectChanged();
        QCOMPARE(d.row("D101"), -1);
        QCOMPARE(d.note("D100"), QStringLiteral("32位（高位 D101），有符号，1位小数，加密"));
        d.type("D100", QStringLiteral("-7000.0"));
        // -7000.0 is stored as -70000, which needs both words. The pair is read as unsigned, hence
        // the cast before comparing.
        QCOMPARE(static_cast<std::int32_t>(d.w.panel().Memory().GetPair(Device{DeviceKind::D, 100})), -70000);
        QCOMPARE(d.registerCells(), std::string("-***.*"));  // too wide for three integer cells
    }

    void devicesAreAddedByNameAndBadNamesRefused() {
        SimDriver d;
        const int rows = d.memory()->rowCount();
        QCOMPARE(rows, 2);  // M10, D100
        auto* field = d.find<QLineEdit>("SimAddDevice");
        // In turn a number out of range, an unknown kind, a missing number and a negative one.
        for (const char* bad : {"D9001", "Q1", "M", "TV-1"}) {
            field->setText(QString::fromLatin1(bad));
            QTest::mouseClick(d.find<QPushButton>("SimAddDeviceButton"), Qt::LeftButton);
            QCOMPARE(d.memory()->rowCount(), rows);
            QVERIFY(d.messages.last().contains(QString::fromLatin1(bad)));
            QCOMPARE(field->text(), QString::fromLatin1(bad));  // left for correcting
        }
        // One message for each refused name.
        QCOMPARE(d.messages.size(), 4);
        // Spaces around the name and lower case are accepted.
        QVERIFY(d.w.AddDevice(QStringLiteral(" d250 ")));
        QVERIFY(d.w.AddDevice(QStringLiteral("TV3")));
        QVERIFY(d.w.AddDevice(QStringLiteral("m10")));  // already there: selected
        QCOMPARE(d.memory()->rowCount(), rows + 2);
        QCOMPARE(d.memory()->currentRow(), d.row("M10"));
        // Rows in device order; a plain word takes 0..65535.
        QVERIFY(d.row("M10") < d.row("D100") && d.row("D100") < d.row("D250") && d.row("D250") < d.row("TV3"));
        // No element uses D250, so there is no sign or decimal format to apply and the whole
        // unsigned range is open.
        d.type("D250", QStringLiteral("65535"));
        QCOMPARE(d.w.panel().Memory().Get(Device{DeviceKind::D, 250}), 65535);
        QCOMPARE(d.note("D250"), QStringLiteral("16位"));
        // Added rows stay when the project changes.
        d.w.ProjectChanged();
        QVERIFY(d.row("D250") >= 0);
    }

    void followsTheProjectAsItChanges() {
        SimDriver d;
        // The value is in place before the register points at D7, so the 42 read below can come
        // only from following the new device number.
        d.w.panel().Memory().Set(Device{DeviceKind::D, 7}, 42);
        Element& reg = d.project->screen(1).element(2);
        reg.DeviceNumber = 7;
        reg.Decimals = 0;
        reg.Signed = 0;
        d.w.ProjectChanged();
        // Without sign and point the register needs four cells instead of six.
        QCOMPARE(test::ReadCells(d.dots(), 1, 0, 4).Text, std::string("  42"));
        QVERIFY(d.row("D7") >= 0);
        // Unlike a row added by hand, a row that came from the project goes once no element uses
        // its device.
        QCOMPARE(d.row("D100"), -1);
        d.project->screen(1).Description = "new";
        d.project->screen(1).element(3).Present = 0;  // the lamp is deleted
        d.w.ProjectChanged();
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：new"));
        // With M10 on, a lamp that was still drawn would be lit, so the check below shows that it
        // is gone.
        d.w.panel().Memory().Set(Device{DeviceKind::M, 10}, 1);
        d.w.ProjectChanged();
        QVERIFY(!d.lampLit());
        QVERIFY(d.row("M10") >= 0);  // still used by the ENT key
        d.project->ScreenCount = 0;
        d.w.ProjectChanged();
        QCOMPARE(d.dots().LitCount(), 0);
        QCOMPARE(d.screenText(), QStringLiteral("项目中没有画面"));
        QCOMPARE(d.memory()->rowCount(), 0);
    }

    void aClosedWindowCatchesUpWhenShownAgain() {
        SimDriver d;
        d.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.w));
        d.w.close();
        d.w.panel().Memory().Set(Device{DeviceKind::D, 7}, 42);
        Element& reg = d.project->screen(1).element(2);
        reg.DeviceNumber = 7;
        reg.Decimals = 0;
        reg.Signed = 0;
        // Two changes arrive while the window is closed, and a single show() must bring in both.
        d.w.ProjectChanged();
        d.project->screen(1).Description = "new";
        d.w.ProjectChanged();
        d.w.show();
        // Read straight after show() with no event processing between, so the catching up has to
        // be finished when show() returns.
        QCOMPARE(test::ReadCells(d.dots(), 1, 0, 4).Text, std::string("  42"));
        QVERIFY(d.row("D7") >= 0);
        QCOMPARE(d.row("D100"), -1);
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：new"));
        // Shown, it follows each change at once again.
        d.project->screen(1).Description = "again";
        d.w.ProjectChanged();
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：again"));
    }

    void screenSaverStepDarkensAndAKeyWakesAndResetStartsOver() {
        SimDriver d;
        QTest::mouseClick(d.find<QPushButton>("SimKeyDown"), Qt::LeftButton);
        d.type("D100", QStringLiteral("3"));
        // The saver starts at 60 seconds without a key: at 59 the LCD is still lit, and one more
        // second darkens it.
        d.w.AdvanceClock(59'000);
        QVERIFY(d.dots().LitCount() > 0);
        d.w.AdvanceClock(1'000);
        QCOMPARE(d.dots().LitCount(), 0);
        QVERIFY(d.screenText().contains(QStringLiteral("屏幕保护")));
        // The key that wakes the screen is used up by that. Otherwise ↑ would have gone to screen
        // 5, but the window still shows 6.
        QTest::mouseClick(d.find<QPushButton>("SimKeyUp"), Qt::LeftButton);  // wakes only
        QVERIFY(d.screenText().startsWith(QStringLiteral("画面 6：")));
        QVERIFY(!d.screenText().contains(QStringLiteral("屏幕保护")));
        QCOMPARE(test::ReadCells(d.dots(), 0, 0, 3).Text, std::string("two"));

        // Reset undoes both preparations: the window returns from screen 6 to the first screen,
        // and D100 goes from 3 back to zero.
        QTest::mouseClick(d.find<QPushButton>("SimReset"), Qt::LeftButton);
        QCOMPARE(d.screenText(), QStringLiteral("画面 5：主画面"));
        QCOMPARE(d.value("D100")->text(), QStringLiteral("0.0"));
        QCOMPARE(d.registerCells(), std::string("   0.0"));
    }

    void theBuzzerGoesThroughItsHook() {
        SimDriver quiet;
        QTest::mouseClick(quiet.find<QPushButton>("SimKeyEsc"), Qt::LeftButton);
        QCOMPARE(quiet.beeps, 0);
        // Limits are set without ProjectChanged(), and the panel still applies them at the next
        // ENT, so it reads the element when the key arrives.
        Element& reg = quiet.project->screen(1).element(2);
        reg.LimitsOn = 1;
        reg.Lower = 10;
        reg.Upper = 20;
        QTest::mouseClick(quiet.find<QPushButton>("SimKeySet"), Qt::LeftButton);
        QTest::mouseClick(quiet.find<QPushButton>("SimKeyEnt"), Qt::LeftButton);  // 0 is below 10
        // The refused value beeps even though key presses are silent in this project.
        QCOMPARE(quiet.beeps, 1);

        SimDriver loud;
        loud.project->Buzzer = true;
        for (const char* key : {"SimKeyEsc", "SimKeyLeft", "SimKeyDown"})
            QTest::mouseClick(loud.find<QPushButton>(key), Qt::LeftButton);
        // With the project's buzzer on, each of the three presses beeps once, including ESC and ←
        // with no entry open.
        QCOMPARE(loud.beeps, 3);
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in this source
// file, so its moc output has to be included after it.
QTEST_MAIN(SimulatorWindowTest)
#include "simulatorwindow_test.moc"
