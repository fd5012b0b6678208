// What undo costs on a full project: 40 screens of 48 elements, each with a
// 24-byte text and 16 value texts. Targets: recording a step at most 1 ms
// and 1 MB, an undo or redo with the redraw of its screen at most 16 ms,
// 200 steps kept. The memory counters are the heap bytes a step keeps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QUndoStack>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/tform1.h"
#include "app/undohistory.h"
#include "model/operations.h"

namespace {

std::atomic<long long> gHeapBytes{0};

}  // namespace

// Counts the bytes held on the heap, so a step's cost in memory can be read.
void* operator new(std::size_t size) {
    void* p = std::malloc(size + sizeof(std::max_align_t));
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    gHeapBytes += static_cast<long long>(size);
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - sizeof(std::max_align_t);
    gHeapBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::string Text24(int seed) {
    std::string text = "\xCE\xC4\xD7\xD6 value ";
    while (text.size() < 24) text.push_back(static_cast<char>('A' + (seed++ % 26)));
    return text;
}

// A window holding the full project, screen 1 shown.
void FillProject(TForm1& w) {
    w.askUnsavedChanges = [] { return QMessageBox::Discard; };
    w.N5Click();
    for (int p = 1; p <= hmi::MaxScreens; ++p) w.BitBtn1Click();
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        hmi::Screen& screen = w.project().screen(p);
        screen.Description = Text24(p);
        for (int e = 1; e <= hmi::MaxElements; ++e) {
            hmi::PlaceElement(screen, e, e % 2 ? hmi::KindDynamicText : hmi::KindText, (e * 3) % 23, (e * 5) % 7);
            hmi::Element& el = screen.element(e);
            el.Text = Text24(p + e);
            for (int v = 0; v < 16; ++v) el.ValueTexts[static_cast<std::size_t>(v)] = Text24(p * e + v);
        }
    }
    w.SelectScreenRow(1, true);
    w.RecordEditStep();
}

void BM_RecordOneStep(benchmark::State& state) {
    TForm1 w;
    FillProject(w);
    hmi::Element& el = w.project().screen(1).element(1);
    const long long before = gHeapBytes;
    int steps = 0;
    for (auto _ : state) {
        el.DeviceNumber = ++steps % 9000;
        w.RecordEditStep();
    }
    const int kept = w.undoHistory().stack().count();
    state.counters["bytes_per_step"] = double(gHeapBytes - before) / std::max(1, std::min(steps, kept));
    state.counters["steps_kept"] = kept;
}
BENCHMARK(BM_RecordOneStep)->Unit(benchmark::kMicrosecond)->Iterations(UndoHistory::StepsKept);

// A drag's worth of input that changes nothing still compares the project.
void BM_InputWithoutChange(benchmark::State& state) {
    TForm1 w;
    FillProject(w);
    for (auto _ : state) w.RecordEditStep();
}
BENCHMARK(BM_InputWithoutChange)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoWithRedraw(benchmark::State& state) {
    TForm1 w;
    FillProject(w);
    w.project().screen(1).element(1).Text = "moved text";
    w.RecordEditStep();
    bool undo = true;
    for (auto _ : state) {
        if (undo) w.EditUndoClick();
        else w.EditRedoClick();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoWithRedraw)->Unit(benchmark::kMillisecond);

// The step was made on screen 2 while screen 1 is on show: undo and redo
// first show screen 2 again, drawing its 48 elements.
void BM_UndoRedoOnAnotherScreen(benchmark::State& state) {
    TForm1 w;
    FillProject(w);
    w.project().screen(2).element(1).Text = "moved text";
    w.RecordEditStep();
    bool undo = true;
    for (auto _ : state) {
        state.PauseTiming();
        w.SelectScreenRow(1, true);
        state.ResumeTiming();
        if (undo) w.EditUndoClick();
        else w.EditRedoClick();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoOnAnotherScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
