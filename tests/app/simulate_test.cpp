// 工具 → 模拟运行 from the main window: F5 opens the simulator, which follows
// every change of the document at once, undo included, and a new project.
#include <QLabel>
#include <QPushButton>

#include "formdriver.h"
#include "model/operations.h"
#include "simulatorwindow/simulatorwindow.h"

namespace {

QImage LcdOf(SimulatorWindow* simulator) {
    return simulator->findChild<QLabel*>(QStringLiteral("SimLcd"))->pixmap().toImage();
}

}  // namespace

class SimulateTest : public QObject {
    Q_OBJECT

private slots:
    void theSimulatorFollowsTheDocument() {
        FormDriver d;
        d.w.FontSearchPath = {HMI_FONT_DIR};
        d.w.show();
        hmi::Project project;
        project.ScreenCount = 2;
        project.screen(1).ScreenNumber = 1;
        project.screen(1).DownScreen = 2;
        project.screen(2).ScreenNumber = 2;
        project.screen(2).UpScreen = 1;
        hmi::PlaceElement(project.screen(1), 1, hmi::KindText, 0, 0);
        d.load(std::move(project));

        QCOMPARE(d.w.SimulateAction->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(d.w.SimulateAction->text(), QStringLiteral("模拟运行(&S)"));
        QVERIFY(!d.w.simulator());
        d.w.SimulateAction->trigger();
        SimulatorWindow* simulator = d.w.simulator();
        QVERIFY(simulator);
        QCOMPARE(simulator->objectName(), QStringLiteral("SimulatorWindow"));
        QVERIFY(simulator->isVisible());
        QVERIFY(simulator->isWindow());  // beside the editor, not in it
        const QImage first = LcdOf(simulator);

        // An edit in the main window reaches the running simulator at once.
        d.editElement(1, 1, [](hmi::Element& el) { el.Text = "AB"; });
        const QImage edited = LcdOf(simulator);
        QVERIFY(edited != first);
        d.w.EditUndo->trigger();
        QCOMPARE(LcdOf(simulator), first);

        // Its keys act on the panel: ↓ goes to screen 2, which is empty.
        QTest::mouseClick(simulator->findChild<QPushButton*>(QStringLiteral("SimKeyDown")), Qt::LeftButton);
        QVERIFY(simulator->findChild<QLabel*>(QStringLiteral("SimScreen"))->text().contains(QStringLiteral("2")));
        QVERIFY(LcdOf(simulator) != first);

        // A second F5 shows the same window; a new project empties it.
        d.w.SimulateAction->trigger();
        QCOMPARE(d.w.simulator(), simulator);
        d.newProject();
        QVERIFY(simulator->findChild<QLabel*>(QStringLiteral("SimScreen"))->text().contains(QStringLiteral("没有画面")));
    }
};

QTEST_MAIN(SimulateTest)
#include "simulate_test.moc"
