// The window's docks, 检查项目 (ProblemDock) and 地址表 (DeviceTable): made
// when first asked for, so that start-up does not pay for them; docked
// inside the window by default, beside the form where they never cover the
// preview (the problem list below it, the device table to its right; either
// goes to the other side), floatable and docked again; and kept in their
// places between runs through QMainWindow::saveState.
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <algorithm>

#include "app/problemlist.h"
#include "app/tform1.h"
#include "devicetable/devicetabledock.h"

namespace {

// Bumped when the docks change in a way an old saved state would not fit.
constexpr int WorkspaceVersion = 1;

}  // namespace

void TForm1::adoptDock(QDockWidget* dock, Qt::DockWidgetArea area, int defaultSize) {
    dock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // A dock at the right reaches down to the status bar, one below the
    // form stops at it.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // The place an earlier run saved, or the dock's own.
    if (!restoreDockWidget(dock)) {
        addDockWidget(area, dock);
        resizeDocks({dock}, {defaultSize}, area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal);
    }
    dock->hide();
}

void TForm1::showDock(QDockWidget* dock) {
    dock->show();
    dock->raise();
    if (dock->isFloating() || !isVisible() || isMaximized() || isFullScreen()) return;
    // Docked beside the form in a window of about the opening size, the form
    // would scroll: the window grows by what it lacks, as far as the screen
    // allows.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    const QSize form = ClientScroll->widget()->minimumSizeHint();
    const QSize lack = (form - ClientScroll->viewport()->size()).expandedTo(QSize(0, 0));
    if (lack.width() == 0 && lack.height() == 0) return;
    const QRect room = screen() ? screen()->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size() - size();
    QSize wanted = size() + lack;
    if (room.isValid()) wanted = wanted.boundedTo(room.size() - frame);
    wanted = wanted.expandedTo(size());
    // Grown towards the screen's left or top where it would leave the screen.
    if (room.isValid()) {
        QRect placed(frameGeometry().topLeft(), wanted + frame);
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        move(std::max(placed.left(), room.left()), std::max(placed.top(), room.top()));
    }
    resize(wanted);
}

ProblemList& TForm1::problemList() {
    if (!ProblemDock) {
        ProblemDock = new ProblemList(this);
        // Rows of long messages go best below the form, where the screen
        // has the height for both (not on a laptop's 768 rows).
        constexpr int ListHeight = 150;
        const QSize frame = frameGeometry().size() - size();
        const int wanted = ClientScroll->widget()->minimumSizeHint().height() + menuBar()->sizeHint().height() +
                           statusBar()->sizeHint().height() + frame.height() + ListHeight;
        const bool below = !screen() || screen()->availableGeometry().height() >= wanted;
        adoptDock(ProblemDock, below ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea,
                  below ? ListHeight : 420);
        connect(ProblemDock, &ProblemList::problemActivated, this, &TForm1::ShowPlace);
    }
    return *ProblemDock;
}

DeviceTableDock& TForm1::deviceTable() {
    if (!DeviceTable) {
        // The document keeps its one project for the whole run.
        DeviceTable = new DeviceTableDock(project(), this);
        adoptDock(DeviceTable, Qt::RightDockWidgetArea, 480);  // a long list of short rows
        connect(DeviceTable, &DeviceTableDock::placeActivated, this, &TForm1::ShowPlace);
        connect(DeviceTable, &DeviceTableDock::exportRequested, this, &TForm1::DeviceExportClick);
        connect(document_, &Document::changed, DeviceTable, &DeviceTableDock::ProjectChanged);
    }
    return *DeviceTable;
}

void TForm1::RestoreWorkspace(const QByteArray& state) {
    if (!state.isEmpty()) restoreState(state, WorkspaceVersion);
}

QByteArray TForm1::WorkspaceState() {
    // A dock not made in this run is made now, in the place the state it
    // was restored from gave it, so that the state saved keeps that place.
    problemList();
    deviceTable();
    return saveState(WorkspaceVersion);
}

void TForm1::RememberWorkspace() {
    if (rememberWorkspace) rememberWorkspace(WorkspaceState());
}
