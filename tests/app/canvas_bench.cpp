// Screen selection and text redraw on the preview, in the usual view and in
// the dot view; every screen of a project rendered to PNG files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QTableWidget>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <string>

#include "lcd/dotimage.h"

#include "app/screenpanel.h"
#include "app/tform1.h"
#include "panels/elementpanel.h"
#include "canvas/lcdpreview.h"
#include "canvas/previewscroll.h"
#include "model/operations.h"

namespace {

// 24 bytes: twelve two-byte characters.
const std::string kChineseLine =
    "\xCE\xC4\xD7\xD6\xB4\xAE\xB2\xE2\xCA\xD4\xD6\xF7\xBB\xAD\xC3\xE6\xCE\xC4\xD7\xD6\xB4\xAE\xB2\xE2";
// 24 bytes mixing letters and characters.
const std::string kMixedLine = "Temp \xCE\xC4\xD7\xD6 = 12.5 \xB2\xE2\xCA\xD4 ok";

// A window with a project of two screens; screen 1 holds 48 elements of
// every kind in turn, texts of 24 bytes.
void FillScreen(TForm1& w, int screens = 2) {
    hmi::Project project;
    project.ScreenCount = screens;
    hmi::Screen& screen = project.screen(1);
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        const auto kind = static_cast<hmi::ElementKind>(1 + (e - 1) % 6);
        hmi::PlaceElement(screen, e, kind, (e * 3) % 23, (e * 5) % 7);
        hmi::Element& el = screen.element(e);
        el.Text = e % 2 ? kChineseLine : kMixedLine;
        el.ValueTexts[0] = kMixedLine;
        el.Digits = 1 + e % 10;
        el.Decimals = e % 3;
        el.Signed = e % 2;
        el.Key = e % 8;
        el.Mode = e % 2;
    }
    for (int p = 2; p <= screens; ++p) project.screen(p) = project.screen(1);
    w.document().Replace(std::move(project), Document::Origin::Opened);
    w.SelectScreenRow(1, true);
}

void BM_SelectScreenOf48(benchmark::State& state) {
    TForm1 w;
    FillScreen(w);
    for (auto _ : state) {
        w.SelectScreenRow(1, true);
        benchmark::DoNotOptimize(w.state().CurrentElement);
    }
}
BENCHMARK(BM_SelectScreenOf48)->Unit(benchmark::kMillisecond);

// A switch between two screens of 48 elements each as the user sees it:
// the selection, the events it posts, and the window painted where a switch
// changes it (the preview, the property panel and the screen list; the
// offscreen platform paints only at its next frame, so they are rendered
// into an image).
void BM_SwitchScreensPainted(benchmark::State& state) {
    TForm1 w;
    w.show();
    FillScreen(w);
    // Screen 2: the same kinds with other texts and places, so nothing of
    // screen 1's pictures fits it.
    hmi::Project project = w.project();
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        hmi::Element& el = project.screen(2).element(e);
        el.Text = e % 2 ? kMixedLine : kChineseLine;
        el.PosX = (el.PosX + 5) % 23;
    }
    w.document().Replace(std::move(project), Document::Origin::Opened);
    w.SelectScreenRow(1, true);
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    int row = 1;
    for (auto _ : state) {
        row = 3 - row;
        w.SelectScreenRow(row, true);
        QCoreApplication::sendPostedEvents();
        for (QWidget* changed : {static_cast<QWidget*>(w.GroupBox2), w.StringGrid1->viewport()})
            changed->render(&image);
        for (int kind = hmi::KindNone; kind <= hmi::KindBarGraph; ++kind) {
            QWidget* panel = kind == hmi::KindNone ? static_cast<QWidget*>(w.GroupBoxPAGE) : w.panelForKind(kind);
            if (panel->isVisible()) panel->render(&image);
        }
    }
}
BENCHMARK(BM_SwitchScreensPainted)->Unit(benchmark::kMillisecond);

// The whole window painted, without a switch.
void BM_WindowPainted(benchmark::State& state) {
    TForm1 w;
    w.show();
    FillScreen(w);
    QImage window(w.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) w.render(&window);
}
BENCHMARK(BM_WindowPainted)->Unit(benchmark::kMillisecond);

// The window grown from its opening size to 1920 x 1080 with a screen of 48
// elements shown, laid out and painted (QWidget::grab of the window): the
// preview's fit zoom draws every element again at the new size. With
// `cold` the pictures drawn before are forgotten first, as at the first
// resize of a run. The way back to the opening size is not timed.
void ResizeTo1920Painted(benchmark::State& state, bool cold) {
    TForm1 w;
    w.show();
    FillScreen(w);
    QCoreApplication::sendPostedEvents();
    int cell = 0;
    for (auto _ : state) {
        w.resize(1920, 1080);
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(w.grab());
        state.PauseTiming();
        cell = w.canvas().zoom().Cell();
        w.resize(845, 599);
        QCoreApplication::sendPostedEvents();
        if (cold) QPixmapCache::clear();
        state.ResumeTiming();
    }
    state.counters["cell"] = cell;  // pixels per cell at 1920 x 1080
}
void BM_ResizeTo1920Painted(benchmark::State& state) { ResizeTo1920Painted(state, false); }
void BM_ResizeTo1920PaintedCold(benchmark::State& state) { ResizeTo1920Painted(state, true); }
BENCHMARK(BM_ResizeTo1920Painted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeTo1920PaintedCold)->Unit(benchmark::kMillisecond);

// One zoom step (放大, then 缩小 on the next round) on a screen of 48
// elements, the preview painted; cold: no picture drawn before.
void ZoomStepPainted(benchmark::State& state, bool cold) {
    TForm1 w;
    w.show();
    FillScreen(w);
    QCoreApplication::sendPostedEvents();
    bool in = false;
    for (auto _ : state) {
        in = !in;
        if (in)
            w.ZoomInClick();
        else
            w.ZoomOutClick();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(w.PreviewArea->grab());
        if (cold) {
            state.PauseTiming();
            QPixmapCache::clear();
            state.ResumeTiming();
        }
    }
}
void BM_ZoomStepPainted(benchmark::State& state) { ZoomStepPainted(state, false); }
void BM_ZoomStepPaintedCold(benchmark::State& state) { ZoomStepPainted(state, true); }
BENCHMARK(BM_ZoomStepPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepPaintedCold)->Unit(benchmark::kMillisecond);

// Pasting 48 elements onto an empty screen: placing, drawing, selecting.
void BM_Paste48(benchmark::State& state) {
    TForm1 w;
    w.show();
    FillScreen(w);
    w.EditSelectAllClick();
    w.EditCopyClick();
    w.SelectScreenRow(2, true);
    for (auto _ : state) {
        w.EditPasteClick();
        state.PauseTiming();
        w.EditUndoClick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Paste48)->Unit(benchmark::kMillisecond);

// The same selection with the preview showing the LCD's dots.
void BM_SelectScreenOf48DotView(benchmark::State& state) {
    TForm1 w;
    w.FontSearchPath = {HMI_FONT_DIR};
    FillScreen(w);
    w.SetDotView(true);
    for (auto _ : state) {
        w.SelectScreenRow(1, true);
        benchmark::DoNotOptimize(w.state().CurrentElement);
    }
}
BENCHMARK(BM_SelectScreenOf48DotView)->Unit(benchmark::kMillisecond);

// 40 screens of 48 elements each written as PNG files at 4 pixels per dot.
void BM_RenderFortyScreensToPng(benchmark::State& state) {
    TForm1 w;
    w.FontSearchPath = {HMI_FONT_DIR};
    FillScreen(w, hmi::MaxScreens);
    const hmi::Project& project = w.project();
    const hmi::FontSet& fonts = w.LcdFonts();
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int p = 1; p <= hmi::MaxScreens; ++p) {
            const QString path = dir.filePath(QStringLiteral("screen-%1.png").arg(p));
            if (hmi::SaveScreenPng(project.screen(p), fonts, 4, path)) state.SkipWithError("PNG not written");
        }
    }
}
BENCHMARK(BM_RenderFortyScreensToPng)->Unit(benchmark::kMillisecond);

// What one keystroke in a text field costs: the text changes by one byte
// through the document (merged into the typing step), and the preview
// redraws and reframes its visual.
void BM_RedrawTextAfterKeystroke(benchmark::State& state) {
    TForm1 w;
    FillScreen(w);
    w.state().CurrentElement = 1;
    w.canvas().SetSelectionFrame(1);
    hmi::Element el = w.project().screen(1).element(1);
    el.Text = kMixedLine;
    const int typing = 0;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        if (longer)
            el.Text.push_back('x');
        else
            el.Text.pop_back();
        w.document().ChangeElement(1, 1, el, Document::ElementEdit::Text, &typing);
    }
}
BENCHMARK(BM_RedrawTextAfterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
