// The simulator window's memory table (SimMemory): one row per device the
// project uses, and those added by name, with its value editable in place:
// bits as check boxes, words as numbers in the format of the element that
// shows them (a 32-bit register as one row over both its words).
#pragma once

#include <QTableWidget>
#include <functional>
#include <vector>

#include "simulator/devicememory.h"
#include "simulator/deviceuse.h"

class MemoryTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { DeviceColumn, ValueColumn, NoteColumn };

    explicit MemoryTable(hmi::sim::DeviceMemory& memory, QWidget* parent = nullptr);

    // The devices the project uses now; the rows are rebuilt only when the
    // list differs from the shown one.
    void SetUsedDevices(const std::vector<hmi::sim::DeviceUse>& used);
    // Adds a row for the device, or selects its row when it has one.
    void AddDevice(const hmi::Device& device);
    // Shows the memory's values again (after keys changed them).
    void RefreshValues();

    // The row of a device, or -1.
    int RowOf(const hmi::Device& device) const;

    // Where a refused value is reported (title, text).
    std::function<void(const QString&, const QString&)> refuse;

    // Wide enough for every column's heading and cells, so that the window
    // opens showing 说明 whole.
    QSize sizeHint() const override;

signals:
    // A value typed or ticked in the table went into the memory.
    void valueEdited();

private:
    struct Row {
        hmi::sim::DeviceUse Use;
        bool operator==(const Row& other) const;
    };
    void rebuild();
    void showValue(int row);
    void takeEdit(QTableWidgetItem* item);

    hmi::sim::DeviceMemory& memory_;
    std::vector<hmi::sim::DeviceUse> used_;
    std::vector<hmi::Device> added_;
    std::vector<Row> rows_;
    bool filling_ = false;
};
