// 编辑 → 画面 and the screen list's context menu: insert, copy, move up and
// down, and delete the selected screen. Every screen not meant to change
// keeps its file bytes (it is written alone and compared), links keep their
// numbers, and each command is one undo step that undo and redo replay.
#include <QMenu>
#include <QTableWidget>
#include <functional>

#include "formdriver.h"
#include "model/operations.h"
#include "projectfile/projectwriter.h"

namespace {

// A screen record's bytes as a file of that one screen, so that records can
// be compared wherever they stand in the list.
QByteArray BytesOf(const hmi::Screen& screen) {
    auto alone = std::make_unique<hmi::Project>();
    alone->ScreenCount = 1;
    alone->screen(1) = screen;
    const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytesWithoutGlyphs(*alone);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

QByteArray FileOf(const hmi::Project& project) {
    const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytesWithoutGlyphs(project);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Four screens numbered 10, 20, 30, 40, each linking to the next, each with
// elements of its own and a description.
struct Driver : FormDriver {
    Driver() {
        w.show();
        hmi::Project project;
        project.ScreenCount = 4;
        for (int p = 1; p <= 4; ++p) {
            hmi::Screen& s = project.screen(p);
            s.ScreenNumber = 10 * p;
            s.UpScreen = 10 * (p == 1 ? 4 : p - 1);
            s.DownScreen = 10 * (p == 4 ? 1 : p + 1);
            s.Description = "screen " + std::to_string(p);
            for (int e = 1; e <= p; ++e) {
                hmi::PlaceElement(s, e, e % 2 ? hmi::KindLamp : hmi::KindRegister, 3 * e, p);
                s.element(e).DeviceNumber = 100 * p + e;
            }
        }
        load(std::move(project));
    }
    int steps() { return w.document().undoStack().count(); }
};

}  // namespace

class ScreenCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void eachCommandKeepsWhatItDoesNotChange_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        // Which record of before stands at each position after (0: a new one).
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("shown");
        QTest::newRow("insert") << "ScreenInsert" << 2 << QList<int>{1, 0, 2, 3, 4} << 2;
        QTest::newRow("insert before the first") << "ScreenInsert" << 1 << QList<int>{0, 1, 2, 3, 4} << 1;
        QTest::newRow("copy") << "ScreenDuplicate" << 2 << QList<int>{1, 2, 0, 3, 4} << 3;
        QTest::newRow("copy the last") << "ScreenDuplicate" << 4 << QList<int>{1, 2, 3, 4, 0} << 5;
        QTest::newRow("up") << "ScreenMoveUp" << 3 << QList<int>{1, 3, 2, 4} << 2;
        QTest::newRow("down") << "ScreenMoveDown" << 1 << QList<int>{2, 1, 3, 4} << 2;
        QTest::newRow("delete") << "ScreenDelete" << 2 << QList<int>{1, 3, 4} << 2;
        QTest::newRow("delete the last") << "ScreenDelete" << 4 << QList<int>{1, 2, 3} << 3;
    }
    void eachCommandKeepsWhatItDoesNotChange() {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(QList<int>, order);
        QFETCH(int, shown);
        Driver d;
        const hmi::Project before = d.w.project();
        const QByteArray fileBefore = FileOf(before);
        d.clickRow(row);
        d.find<QAction>(command.toLatin1().constData())->trigger();

        QCOMPARE(d.w.project().ScreenCount, order.size());
        QCOMPARE(d.grid()->rowCount(), order.size() + 1);
        for (int p = 1; p <= order.size(); ++p) {
            const hmi::Screen& now = d.screen(p);
            QCOMPARE(d.grid()->item(p, 0)->text(), QString::number(now.ScreenNumber));
            const int was = order[p - 1];
            if (was != 0) {
                QVERIFY2(BytesOf(now) == BytesOf(before.screen(was)), qPrintable(QString::number(p)));
                continue;
            }
            // The new screen: numbered one above 40 would pass 40, so the
            // lowest free number, 1; a copy holds the elements of its original.
            QCOMPARE(now.ScreenNumber, 1);
            if (command == "ScreenInsert") {
                QCOMPARE(now.UpScreen, 1);
                QCOMPARE(now.DownScreen, 1);
                for (int e = 1; e <= hmi::MaxElements; ++e) QCOMPARE(now.element(e).Present, 0);
            } else {
                hmi::Screen original = before.screen(row);
                original.ScreenNumber = 1;
                QVERIFY(BytesOf(now) == BytesOf(original));
            }
        }
        // The screen shown is the one the command made or moved.
        QCOMPARE(d.state().CurrentScreen, shown);
        QCOMPARE(d.grid()->currentRow(), shown);
        QCOMPARE(d.steps(), 1);

        d.w.EditUndo->trigger();
        QCOMPARE(FileOf(d.w.project()), fileBefore);
        QVERIFY(hmi::SameProject(d.w.project(), before));
        QCOMPARE(d.grid()->rowCount(), 5);
        for (int p = 1; p <= 4; ++p) QCOMPARE(d.grid()->item(p, 0)->text(), QString::number(10 * p));
        const hmi::Project after = [&] {
            d.w.EditRedo->trigger();
            return d.w.project();
        }();
        QCOMPARE(after.ScreenCount, order.size());
        // What the shown screen holds is drawn: its elements' visuals.
        int visuals = 0;
        for (int e = 1; e <= hmi::MaxElements; ++e) visuals += d.shown(d.visual(e)) ? 1 : 0;
        int present = 0;
        for (int e = 1; e <= hmi::MaxElements; ++e) present += d.screen(d.state().CurrentScreen).element(e).Present ? 1 : 0;
        QCOMPARE(visuals, present);
    }

    // Before, the panel showed the row's position and 确定 stored it: after
    // a screen moved (or one was inserted, copied or deleted above it) 确定
    // renumbered it, doubled another's number and broke the ↑/↓ links.
    void confirmAfterACommandKeepsEveryNumber_data() { eachCommandKeepsWhatItDoesNotChange_data(); }
    void confirmAfterACommandKeepsEveryNumber() {
        QFETCH(QString, command);
        QFETCH(int, row);
        Driver d;
        d.clickRow(row);
        d.find<QAction>(command.toLatin1().constData())->trigger();
        const auto after = std::make_unique<hmi::Project>(d.w.project());
        const int steps = d.steps();
        ScreenPanel* panel = d.screenPanel();
        for (bool hover : {true, false}) {
            for (int p = 1; p <= after->ScreenCount; ++p) {
                d.clickRow(p);
                QCOMPARE(panel->MaskEdit29->text().trimmed(), QString::number(after->screen(p).ScreenNumber));
                if (hover) FormDriver::hover(panel);
                QTest::keyClick(panel->BitBtn3, Qt::Key_Space);  // 确定
            }
        }
        QVERIFY(d.messages.isEmpty());
        QVERIFY(hmi::SameProject(d.w.project(), *after));
        QCOMPARE(d.steps(), steps);
    }

    void numbersOfCopiesAndWhatCannotAct() {
        Driver d;
        // With numbers 10..40 in use, one above the highest passes 40: the
        // lowest free number in 1..40.
        QCOMPARE(d.w.document().NextScreenNumber(), 1);
        d.editScreen(4, [](hmi::ScreenFields& s) { s.ScreenNumber = 7; });
        QCOMPARE(d.w.document().NextScreenNumber(), 31);
        d.clickRow(1);
        QVERIFY(!d.w.ScreenMoveUp->isEnabled());
        QVERIFY(d.w.ScreenMoveDown->isEnabled());
        d.clickRow(4);
        QVERIFY(!d.w.ScreenMoveDown->isEnabled());
        // A full list takes no more screens.
        for (int i = 0; i < 36; ++i) d.w.ScreenDuplicate->trigger();
        QCOMPARE(d.w.project().ScreenCount, 40);
        QVERIFY(!d.w.ScreenInsert->isEnabled());
        QVERIFY(!d.w.ScreenDuplicate->isEnabled());
        const int steps = d.steps();
        d.w.ScreenInsertClick();
        QCOMPARE(d.steps(), steps);
        // Numbers stay unique: every copy took a free one.
        QSet<int> numbers;
        for (int p = 1; p <= 40; ++p) numbers << d.screen(p).ScreenNumber;
        QCOMPARE(numbers.size(), 40);
    }

    void theListOffersTheCommandsOnTheRowClicked() {
        Driver d;
        d.clickRow(1);
        QTableWidget* grid = d.grid();
        const QPoint onRow3 = grid->visualRect(grid->model()->index(3, 1)).center();
        emit grid->customContextMenuRequested(onRow3);
        QCOMPARE(d.grid()->currentRow(), 3);
        QVERIFY(d.w.ScreenMenu->isVisible());
        d.w.ScreenMenu->hide();
        d.w.ScreenMoveUp->trigger();
        QCOMPARE(d.screen(2).ScreenNumber, 30);
        // The 删除 button still removes the last row, whichever is selected.
        d.clickRow(1);
        d.deleteScreen();
        QCOMPARE(d.w.project().ScreenCount, 3);
        QCOMPARE(d.screen(3).ScreenNumber, 20);
    }
};

QTEST_MAIN(ScreenCommandsTest)
#include "screencommands_test.moc"
