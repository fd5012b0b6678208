// Time per block of the download pass over a pseudo-terminal, against the
// panel simulator pacing like a 9600-baud line, divided by the line's own
// time per block: 138 frame bytes in and 5 answer bytes out at 10 bits each.
#include <benchmark/benchmark.h>

#include <chrono>

#include "download/statustexts.h"
#include "panelsim.h"
#include "ptyrun.h"

namespace hmi::test {
namespace {

constexpr double LineSecondsPerBlock = (138.0 + 5.0) * 10.0 / 9600.0;

void BM_DownloadPassPerBlock(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    const int length = blocks * 64;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(length) + 48, 0xEE);
    for (int i = 0; i < length; ++i) image[i] = static_cast<std::uint8_t>(i * 31 + 7);
    double ratioSum = 0;
    for (auto _ : state) {
        PtyPair pty;
        PanelSim panel(pty.master());
        panel.Start();
        const PtyRunResult run = RunLinkOnEventLoop(image, length, pty.slavePath(), 60000, true);
        panel.Stop();
        // From the answer to block 0 to the answer to the last block.
        // The running texts, "下载完成", then the cancel that ends the run.
        if (run.statuses.size() < static_cast<std::size_t>(blocks) + 1 ||
            run.statuses[static_cast<std::size_t>(blocks)] != DownloadDoneText) {
            state.SkipWithError("download pass did not complete");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(run.statusTimes[blocks - 1] - run.statusTimes[0])
                .count() /
            (blocks - 1);
        state.SetIterationTime(seconds);
        ratioSum += seconds / LineSecondsPerBlock;
    }
    state.counters["ratio_to_line"] = ratioSum / static_cast<double>(state.iterations());
    state.counters["line_ms_per_block"] = LineSecondsPerBlock * 1000.0;
}
BENCHMARK(BM_DownloadPassPerBlock)->Arg(16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hmi::test

int main(int argc, char** argv) {
    hmi::test::EnsureCoreApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
