// The report of a full project: 40 screens of 48 elements each, every kind
// on every screen, laid out without overlaps (2 x 2 cells each). Measured
// in the process (the PDF against the 40 screens as PNG files, what hmitool
// render writes) and through the command line (hmitool report against
// hmitool render of the same file). Run it on one core: taskset -c 0.
// The largest project fills all 256 texts of every dynamic text (about 2,100
// pages): hmitool report and hmitool render of it are timed side by side and
// their ratio printed. REPORT_BENCH_KEEP=1 keeps the project files and names
// their folder, for profiling.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <list>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "lcd/dotimage.h"
#include "model/operations.h"
#include "model/project.h"
#include "projectfile/fontset.h"
#include "projectfile/projectwriter.h"
#include "report/report.h"

namespace {

std::unique_ptr<hmi::Project> FullProject(int valueTexts) {
    using namespace hmi;
    auto project = std::make_unique<Project>();
    project->ScreenCount = MaxScreens;
    const std::string characters[] = {"\xCE\xC2", "\xB6\xC8", "\xD1\xB9", "\xC1\xA6", "\xC1\xF7", "\xC1\xBF"};
    for (int p = 1; p <= MaxScreens; ++p) {
        Screen& screen = project->screen(p);
        screen.ScreenNumber = p;
        screen.UpScreen = p == 1 ? MaxScreens : p - 1;
        screen.DownScreen = p == MaxScreens ? 1 : p + 1;
        screen.Description = "\xBB\xAD\xC3\xE6" + std::to_string(p);  // 画面p
        for (int e = 1; e <= MaxElements; ++e) {
            const auto kind = static_cast<ElementKind>((e - 1) % 6 + 1);
            PlaceElement(screen, e, kind, ((e - 1) % 12) * 2, ((e - 1) / 12) * 2);
            Element& element = screen.element(e);
            element.DeviceNumber = 100 * p + e;
            element.Text = characters[e % 6];
            element.Digits = 2;
            element.Width = element.Height = 2;
            element.Key = e % 8;
            element.KeyAction = e % 2;
            element.TargetScreen = (p + e) % MaxScreens + 1;
            element.Settable = element.LimitsOn = 1;
            element.Upper = 99;
            for (int v = 0; v < valueTexts; ++v) element.ValueTexts[static_cast<std::size_t>(v)] = characters[v % 6];
        }
    }
    return project;
}

struct Fixture {
    std::unique_ptr<hmi::Project> project;
    hmi::FontSet fonts;
    QTemporaryDir dir;
    QString file;
    Fixture(int valueTexts, const char* name)
        : project(FullProject(valueTexts)), file(dir.filePath(QString::fromLatin1(name))) {
        hmi::LoadFonts({HMI_FONT_DIR}, {true, true}, fonts);
        hmi::WriteProjectFile(*project, file.toStdString(), {HMI_FONT_DIR});
        if (qEnvironmentVariableIsSet("REPORT_BENCH_KEEP")) {
            dir.setAutoRemove(false);
            fprintf(stderr, "kept %s\n", qPrintable(file));
        }
    }
};

Fixture& Full() {
    static Fixture fixture(16, "full.hmi");
    return fixture;
}

// Every dynamic text with all its 256 texts: the largest report.
Fixture& Largest() {
    static Fixture fixture(hmi::ValueTextCount, "largest.hmi");
    return fixture;
}

void BM_ReportPdf(benchmark::State& state) {
    Fixture& f = Full();
    const hmi::report::ReportSource source{*f.project, f.fonts, f.file, QDateTime::currentDateTime()};
    qsizetype bytes = 0;
    for (auto _ : state) bytes = hmi::report::ReportPdf(source).size();
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(hmi::report::DefaultPageLayout());
    state.counters["pages"] = hmi::report::PaintReport(source, writer).value_or(0);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

void BM_RenderFortyPngs(benchmark::State& state) {
    Fixture& f = Full();
    for (auto _ : state)
        for (int p = 1; p <= hmi::MaxScreens; ++p)
            if (hmi::SaveScreenPng(f.project->screen(p), f.fonts, 4, f.dir.filePath(QStringLiteral("s-%1.png").arg(p))))
                state.SkipWithError("PNG not written");
}
BENCHMARK(BM_RenderFortyPngs)->Unit(benchmark::kMillisecond);

void RunTool(benchmark::State& state, const QStringList& args, const Fixture& f = Full()) {
    QProcess tool;
    tool.setWorkingDirectory(f.dir.path());
    tool.start(QStringLiteral(HMITOOL_PATH), args + QStringList{"--fonts", HMI_FONT_DIR});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) state.SkipWithError("hmitool failed");
}

void BM_HmitoolReport(benchmark::State& state) {
    for (auto _ : state) RunTool(state, {"report", "full.hmi", "-o", "full.pdf"});
}
BENCHMARK(BM_HmitoolReport)->Unit(benchmark::kMillisecond);

void BM_HmitoolRender(benchmark::State& state) {
    for (auto _ : state) RunTool(state, {"render", "full.hmi", "-o", "full.png"});
}
BENCHMARK(BM_HmitoolRender)->Unit(benchmark::kMillisecond);

void BM_LargestReportPdf(benchmark::State& state) {
    Fixture& f = Largest();
    const hmi::report::ReportSource source{*f.project, f.fonts, f.file, QDateTime::currentDateTime()};
    qsizetype bytes = 0;
    for (auto _ : state) bytes = hmi::report::ReportPdf(source).size();
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_LargestReportPdf)->Unit(benchmark::kMillisecond);

// hmitool report and hmitool render of the largest project, one after the
// other in each round, so both see the same load; the ratio is report/render.
void BM_LargestHmitoolReportAgainstRender(benchmark::State& state) {
    Fixture& f = Largest();
    double reportMs = 0, renderMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        RunTool(state, {"report", "largest.hmi", "-o", "largest.pdf"}, f);
        reportMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        timer.start();
        RunTool(state, {"render", "largest.hmi", "-o", "largest.png"}, f);
        renderMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["report_ms"] = reportMs / rounds;
    state.counters["render_ms"] = renderMs / rounds;
    state.counters["report/render"] = renderMs > 0 ? reportMs / renderMs : 0;
    state.counters["pdf_kB"] = static_cast<double>(QFileInfo(f.dir.filePath(QStringLiteral("largest.pdf"))).size()) / 1024;
}
BENCHMARK(BM_LargestHmitoolReportAgainstRender)->Unit(benchmark::kMillisecond)->Iterations(3);

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:"); 0 where
// there is none.
double StatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The print preview of the largest project: from the project to the image of
// its first page (the report laid out for a 1200 dpi printer, as the window's
// is, and one page drawn 620 pixels wide), and the memory while every page is
// drawn in turn with the last six kept, as the preview keeps them. Run it by
// itself (--benchmark_filter=LargestPreview) for the peak to be the preview's.
void BM_LargestPreviewFirstPage(benchmark::State& state) {
    Fixture& f = Largest();
    const hmi::report::ReportSource source{*f.project, f.fonts, f.file, QDateTime::currentDateTime()};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    printer.setResolution(1200);
    printer.setPageLayout(hmi::report::DefaultPageLayout());
    const double before = StatusKb("VmRSS:");
    int pages = 0;
    for (auto _ : state) {
        const hmi::report::ReportPages laid(source, printer);
        pages = laid.Count();
        benchmark::DoNotOptimize(laid.PageImage(1, 620));
    }
    state.counters["pages"] = pages;
    const hmi::report::ReportPages laid(source, printer);
    state.counters["rss_laid_out_MB"] = StatusKb("VmRSS:") / 1024;
#ifdef __GLIBC__
    malloc_trim(0);  // what the heap has freed goes back to the system
#endif
    state.counters["rss_trim_MB"] = StatusKb("VmRSS:") / 1024;
    std::list<QImage> kept;
    double most = 0;
    for (int n = 1; n <= laid.Count(); ++n) {
        kept.push_front(laid.PageImage(n, 620));
        if (kept.size() > 6) kept.pop_back();
        if (n % 100 == 0) most = std::max(most, StatusKb("VmRSS:"));
    }
    state.counters["rss_before_MB"] = before / 1024;
    state.counters["rss_paging_MB"] = most / 1024;
    state.counters["peak_MB"] = StatusKb("VmHWM:") / 1024;
}
BENCHMARK(BM_LargestPreviewFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
