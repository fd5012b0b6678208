// 地址表: the device table in a dock beside the window, one row per use of
// a PLC device, sorted by device, with a filter field above it and 导出.
// It follows the project: while shown, each change rebuilds the rows (about
// 0.1 ms for a full project, so no finer bookkeeping) and the view is reset
// and redrawn only when they differ; while hidden, it only notes that it is
// out of date and rebuilds when shown again.
#pragma once

#include <QDockWidget>
#include <vector>

#include "devices/devicetable.h"
#include "model/project.h"

class DeviceTableModel;
class QLineEdit;
class QPushButton;
class QTableView;

class DeviceTableDock : public QDockWidget {
    Q_OBJECT
public:
    // The project must outlive the dock (the document keeps one project
    // for the whole run).
    explicit DeviceTableDock(const hmi::Project& project, QWidget* parent = nullptr);

    // The project has changed.
    void ProjectChanged();
    // The rows from the project as it is now.
    void Refresh();
    bool IsOutOfDate() const { return outOfDate_; }

    // The rows the filter keeps, as shown.
    std::vector<hmi::DeviceRow> ShownRows() const;
    QTableView* table() const { return table_; }
    QLineEdit* filter() const { return filter_; }
    DeviceTableModel& model() const { return *model_; }

signals:
    // A row was double-clicked: screen position 1..40 and element 1..48.
    void placeActivated(int position, int element);
    // 导出 was pressed.
    void exportRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCount();

    const hmi::Project& project_;
    DeviceTableModel* model_;
    QTableView* table_;
    QLineEdit* filter_;
    QPushButton* export_;
    bool outOfDate_ = true;
};
