// The simulator's response on a full screen of 48 elements: a key press to
// the redrawn LCD and a memory edit to the redrawn LCD, in the runtime and
// in the window; and hmitool simulate of 100 keys on a full project.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <string>

#include "model/operations.h"
#include "projectfile/projectwriter.h"
#include "simulator/livescreen.h"
#include "simulatorwindow/simulatorwindow.h"
#include "runprogram.h"
#include "testsupport.h"

namespace {

using hmi::sim::PanelKey;

// 24 bytes mixing letters and characters.
const std::string kMixedLine = "Temp \xCE\xC4\xD7\xD6 = 12.5 \xB2\xE2\xCA\xD4 ok";

// 40 screens of 48 elements of every kind in turn: settable registers of
// 1..10 digits on D(e), lamps on M(e), dynamic texts with 256 texts, bar
// graphs, and function keys (ENT inverts M1 on every screen, ↓/↑ go on).
std::unique_ptr<hmi::Project> FullProject() {
    auto project = std::make_unique<hmi::Project>();
    project->ScreenCount = hmi::MaxScreens;
    project->Buzzer = true;
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        hmi::Screen& screen = project->screen(p);
        screen.ScreenNumber = p;
        screen.UpScreen = p == 1 ? hmi::MaxScreens : p - 1;
        screen.DownScreen = p == hmi::MaxScreens ? 1 : p + 1;
        for (int e = 1; e <= hmi::MaxElements; ++e) {
            const auto kind = static_cast<hmi::ElementKind>(1 + (e - 1) % 6);
            hmi::PlaceElement(screen, e, kind, (e * 3) % 23, (e * 5) % 7);
            hmi::Element& el = screen.element(e);
            el.Text = kMixedLine;
            el.DeviceNumber = e;
            el.Digits = 1 + e % 10;
            el.Decimals = e % 3;
            el.Signed = e % 2;
            el.Settable = 1;
            el.Mode = e % 2;
            el.Key = e == 5 ? 6 : 8 + e;  // one ENT key; the others name no key
            for (int v = 0; v < 256; v += 17) el.ValueTexts[static_cast<std::size_t>(v)] = kMixedLine;
        }
        screen.element(5).DeviceNumber = 1;
        screen.element(5).Mode = 2;
    }
    return project;
}

hmi::FontSet Fonts() {
    hmi::FontSet fonts;
    hmi::LoadFonts({HMI_FONT_DIR}, hmi::FontNeeds{true, true}, fonts);
    return fonts;
}

void BM_RuntimeKeyToLcd(benchmark::State& state) {
    const auto project = FullProject();
    const hmi::FontSet fonts = Fonts();
    hmi::sim::PanelRuntime panel(*project);
    for (auto _ : state) {
        panel.Press(PanelKey::Ent);
        benchmark::DoNotOptimize(hmi::sim::LiveScreenDots(panel, fonts));
    }
}
BENCHMARK(BM_RuntimeKeyToLcd)->Unit(benchmark::kMicrosecond);

void BM_RuntimeMemoryEditToLcd(benchmark::State& state) {
    const auto project = FullProject();
    const hmi::FontSet fonts = Fonts();
    hmi::sim::PanelRuntime panel(*project);
    std::uint32_t value = 0;
    for (auto _ : state) {
        panel.Memory().Set(hmi::Device{hmi::DeviceKind::D, 4}, ++value);
        benchmark::DoNotOptimize(hmi::sim::LiveScreenDots(panel, fonts));
    }
}
BENCHMARK(BM_RuntimeMemoryEditToLcd)->Unit(benchmark::kMicrosecond);

// In the window: a press of ENT (M1 inverted) to the LCD picture and the
// memory table updated. Each iteration is one press.
void BM_WindowKeyPressToLcd(benchmark::State& state) {
    const auto project = FullProject();
    const hmi::FontSet fonts = Fonts();
    SimulatorWindow w(*project, [&fonts]() -> const hmi::FontSet& { return fonts; });
    w.beep = [] {};
    for (auto _ : state) {
        w.PressKey(PanelKey::Ent);
        state.PauseTiming();
        w.ReleaseKey(PanelKey::Ent);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowKeyPressToLcd)->Unit(benchmark::kMicrosecond);

// A value typed into the memory table (D4, a register on the screen) to the
// redrawn LCD.
void BM_WindowMemoryEditToLcd(benchmark::State& state) {
    const auto project = FullProject();
    const hmi::FontSet fonts = Fonts();
    SimulatorWindow w(*project, [&fonts]() -> const hmi::FontSet& { return fonts; });
    auto* table = w.findChild<QTableWidget*>(QStringLiteral("SimMemory"));
    const QList<QTableWidgetItem*> found = table->findItems(QStringLiteral("D4"), Qt::MatchExactly);
    QTableWidgetItem* value = table->item(found.first()->row(), 1);
    int typed = 0;
    for (auto _ : state) value->setText(QString::number(++typed % 1000));
}
BENCHMARK(BM_WindowMemoryEditToLcd)->Unit(benchmark::kMicrosecond);

// An edit in the editor reaching the window: the devices looked up again
// over all 40 screens and the LCD redrawn.
void BM_WindowProjectChanged(benchmark::State& state) {
    const auto project = FullProject();
    const hmi::FontSet fonts = Fonts();
    SimulatorWindow w(*project, [&fonts]() -> const hmi::FontSet& { return fonts; });
    int x = 0;
    for (auto _ : state) {
        project->screen(1).element(1).PosX = ++x % 20;
        w.ProjectChanged();
    }
}
BENCHMARK(BM_WindowProjectChanged)->Unit(benchmark::kMicrosecond);

// hmitool simulate of 100 keys (↓, SET, ↑, ENT in turn) with a JSON line
// after each, on the full project, from process start to exit.
void BM_HmitoolSimulate100Keys(benchmark::State& state) {
    hmi::test::TempDir dir;
    if (hmi::WriteProjectFile(*FullProject(), dir.File("full.hmi"), {HMI_FONT_DIR})) {
        state.SkipWithError("cannot write the project");
        return;
    }
    std::string keys;
    const char* cycle[] = {"DOWN", "SET", "UP", "ENT"};
    for (int k = 0; k < 100; ++k) keys += std::string(k ? "," : "") + cycle[k % 4];
    for (auto _ : state) {
        const hmi::test::RunResult r = hmi::test::RunProgram(
            HMITOOL_PATH, dir, {"simulate", "full.hmi", "--json", "--keys", keys, "--fonts", HMI_FONT_DIR});
        if (r.status != 0) state.SkipWithError(r.err.c_str());
    }
}
BENCHMARK(BM_HmitoolSimulate100Keys)->Unit(benchmark::kMillisecond);

}  // namespace
