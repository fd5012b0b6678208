// What the document's history costs on the largest project (40 screens of
// 48 elements, every dynamic text with 16 value texts), before and after a
// download's read-back replaced the project with what its file holds.
// Targets: recording a step at most 100 µs and 64 KB; an input event that
// changes nothing costs nothing beyond Qt's own handling; an undo or redo
// with the redraw of the shown screen at most 2 ms; the recovery copy at
// most 2 ms on the window's thread. The memory counter is the heap bytes a
// kept step holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "../support/fullproject.h"
#include "app/tform1.h"
#include "panels/hovergroupbox.h"
#include "panels/dynamictextpanel.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "recovery/recoverystore.h"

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

// A window holding the full project, screen 1 shown; with readBack the
// project is then replaced by what its file holds, as after a download.
struct Editor {
    QTemporaryDir dir;
    TForm1 w;

    explicit Editor(bool readBack) {
        w.show();
        w.askUnsavedChanges = [] { return QMessageBox::Discard; };
        w.SetRecoveryFolder(dir.filePath("recovery"));
        hmi::Project project = FullProject();
        w.document().Replace(project, Document::Origin::Opened);
        if (readBack) {
            hmi::FontSet noFonts;  // glyph lines are not read back
            const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytes(project, noFonts);
            hmi::Project read;
            hmi::ImageBuffer image;
            hmi::ReadProjectBytes(bytes.data(), bytes.size(), read, image);
            w.document().Replace(std::move(read), Document::Origin::ReadBack);
        }
        w.SelectScreenRow(1, true);
    }
    void change(int screen, int e, int value) {
        hmi::Element el = w.project().screen(screen).element(e);
        el.DeviceNumber = value;
        w.document().ChangeElement(screen, e, el, Document::ElementEdit::Fields);
    }
};

void BM_RecordOneStep(benchmark::State& state) {
    Editor editor(state.range(0) != 0);
    const long long before = gHeapBytes;
    int steps = 0;
    for (auto _ : state) editor.change(1, 1, ++steps % 9000);
    const int kept = editor.w.document().undoStack().count();
    state.counters["bytes_per_step"] = double(gHeapBytes - before) / std::max(1, std::min(steps, kept));
    state.counters["steps_kept"] = kept;
}
BENCHMARK(BM_RecordOneStep)->Arg(0)->Arg(1)->ArgName("readBack")->Unit(benchmark::kMicrosecond)->Iterations(Document::StepsKept);

// The pointer crossing the register group of the dynamic text shown, whose
// fields are unchanged: the panel reads its fields and finds nothing to
// store, and nothing compares the project.
void BM_InputWithoutChange(benchmark::State& state) {
    Editor editor(state.range(0) != 0);
    editor.w.ShowPlace(1, 47);  // a dynamic text
    auto* panel = editor.w.findChild<DynamicTextPanel*>(QStringLiteral("GroupBoxDTSTR"));
    if (!panel->isVisible()) state.SkipWithError("the dynamic text panel is not shown");
    const int steps = editor.w.document().undoStack().count();
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel->GroupBox22, &move);
    }
    if (editor.w.document().undoStack().count() != steps) state.SkipWithError("a step was recorded");
}
BENCHMARK(BM_InputWithoutChange)->Arg(0)->Arg(1)->ArgName("readBack")->Unit(benchmark::kMicrosecond);

// The same event sent to a bare group box outside the window: Qt's own handling.
void BM_InputToBareGroupBox(benchmark::State& state) {
    HoverGroupBox bare(QStringLiteral("bare"));
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bare, &move);
    }
}
BENCHMARK(BM_InputToBareGroupBox)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoWithRedraw(benchmark::State& state) {
    Editor editor(state.range(0) != 0);
    hmi::Element el = editor.w.project().screen(1).element(2);
    el.Text = "moved text";
    editor.w.document().ChangeElement(1, 2, el, Document::ElementEdit::Text);
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            editor.w.EditUndoClick();
        else
            editor.w.EditRedoClick();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoWithRedraw)->Arg(0)->Arg(1)->ArgName("readBack")->Unit(benchmark::kMillisecond);

// The step was made on screen 2 while screen 1 is on show: undo and redo
// first show screen 2 again, drawing its 48 elements.
void BM_UndoRedoOnAnotherScreen(benchmark::State& state) {
    Editor editor(false);
    editor.change(2, 1, 77);
    bool undo = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.w.SelectScreenRow(1, true);
        state.ResumeTiming();
        if (undo)
            editor.w.EditUndoClick();
        else
            editor.w.EditRedoClick();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoOnAnotherScreen)->Unit(benchmark::kMillisecond);

// The recovery step on the window's thread: a snapshot handed to the worker.
void BM_RecoveryCopyOnWindowThread(benchmark::State& state) {
    Editor editor(state.range(0) != 0);
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.w.recovery().WaitForWrites();
        editor.change(1, 1, ++value % 9000);
        state.ResumeTiming();
        editor.w.RecoveryTimerTimer();
    }
    editor.w.recovery().WaitForWrites();
}
BENCHMARK(BM_RecoveryCopyOnWindowThread)->Arg(0)->Arg(1)->ArgName("readBack")->Unit(benchmark::kMillisecond);

// The whole copy, snapshot and writing, as the worker thread does it.
void BM_RecoveryCopyWritten(benchmark::State& state) {
    Editor editor(false);
    for (auto _ : state) {
        if (editor.w.recovery().WriteNow(editor.w.project(), "")) state.SkipWithError("copy not written");
    }
}
BENCHMARK(BM_RecoveryCopyWritten)->Unit(benchmark::kMillisecond);

}  // namespace
