// 工具 → 模拟运行: the simulator window, made when first asked for, follows
// every change of the document at once.
#include <QAction>
#include <QMenu>

#include "app/tform1.h"
#include "simulatorwindow/simulatorwindow.h"

void TForm1::wireSimulator() {
    SimulateAction = addMenuAction(ToolsMenu, "SimulateAction", tr("模拟运行"));
    SimulateAction->setShortcut(QKeySequence(Qt::Key_F5));
    connect(SimulateAction, &QAction::triggered, this, &TForm1::SimulateClick);
}

void TForm1::SimulateClick() {
    if (!simulator_) {
        // The document keeps its one project for the whole run, so the
        // window may hold on to it.
        simulator_ = new SimulatorWindow(project(), [this]() -> const hmi::FontSet& { return LcdFonts(); }, this);
        simulator_->setObjectName(QStringLiteral("SimulatorWindow"));
        simulator_->messageSink = [this](const QString& title, const QString& text) { showMessage(title, text); };
        connect(document_, &Document::changed, simulator_, &SimulatorWindow::ProjectChanged);
    }
    simulator_->show();
    simulator_->raise();
    simulator_->activateWindow();
}
