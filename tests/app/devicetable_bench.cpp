// The device table of the largest project (40 screens of 48 elements of
// every kind, tests/support/fullmixedproject.h). Target: at most 20 ms to
// build the rows and fill the shown dock's table, painted (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <memory>

#include "../support/fullmixedproject.h"
#include "devices/devicetable.h"
#include "devices/devicetableexport.h"
#include "devicetable/devicetabledock.h"
#include "devicetable/devicetablemodel.h"

namespace {

struct ShownDock {
    std::unique_ptr<hmi::Project> project = std::make_unique<hmi::Project>(FullMixedProject());
    DeviceTableDock dock{*project};

    ShownDock() {
        dock.resize(520, 360);
        dock.show();
        Paint();
    }
    // Layout and paint of the table as the event loop would do them.
    void Paint() {
        QCoreApplication::processEvents();
        dock.table()->viewport()->repaint();
    }
    // A change that moves one row: a register of the last screen to
    // another word.
    void ChangeOneDevice(int round) { project->screen(40).element(4).DeviceNumber = round % 2 ? 8999 : 3; }
};

void BM_DeviceRows(benchmark::State& state) {
    const auto project = std::make_unique<hmi::Project>(FullMixedProject());
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<hmi::DeviceRow> built = hmi::DeviceRows(*project);
        rows = built.size();
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DeviceRows)->Unit(benchmark::kMillisecond);

// 工具 → 地址表 on a table out of date: rows built, table filled, painted.
void BM_OpenDeviceTable(benchmark::State& state) {
    ShownDock d;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.dock.hide();
        d.ChangeOneDevice(++round);
        d.dock.ProjectChanged();
        state.ResumeTiming();
        d.dock.show();
        d.Paint();
    }
    state.counters["rows"] = d.dock.model().TotalRows();
}
BENCHMARK(BM_OpenDeviceTable)->Unit(benchmark::kMillisecond);

// The shown table after a change of the project that changes a row.
void BM_FollowChange(benchmark::State& state) {
    ShownDock d;
    int round = 0;
    for (auto _ : state) {
        d.ChangeOneDevice(++round);
        d.dock.ProjectChanged();
        d.Paint();
    }
}
BENCHMARK(BM_FollowChange)->Unit(benchmark::kMillisecond);

// A change that names no other device (a text typed, an element moved):
// the rows are built and compared, the view is left alone.
void BM_FollowChangeWithSameRows(benchmark::State& state) {
    ShownDock d;
    for (auto _ : state) {
        d.dock.ProjectChanged();
        d.Paint();
    }
}
BENCHMARK(BM_FollowChangeWithSameRows)->Unit(benchmark::kMillisecond);

// One more character in the filter field, the table painted.
void BM_FilterKeystroke(benchmark::State& state) {
    ShownDock d;
    int round = 0;
    for (auto _ : state) {
        d.dock.model().SetFilter(++round % 2 ? QStringLiteral("D1") : QStringLiteral("D"));
        d.Paint();
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state) {
    const auto project = std::make_unique<hmi::Project>(FullMixedProject());
    const std::vector<hmi::DeviceRow> rows = hmi::DeviceRows(*project);
    for (auto _ : state) {
        std::string csv = hmi::DeviceTableCsv(rows, hmi::CsvStyle::Spreadsheet);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

}  // namespace
