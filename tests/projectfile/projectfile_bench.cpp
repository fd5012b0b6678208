// Writing and reading back a full project: 40 screens x 48 elements with
// 24-byte texts, static texts in odd slots and dynamic texts with 16 value
// texts each in even slots.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"

namespace {

using namespace hmi;

// Eight one-byte and eight GB2312 characters: 24 bytes.
std::string Text24(int seed) {
    // The remainder keeps the number between 1000 and 9999 for the seeds used here, so this part
    // is 8 bytes long. Seed 4048, from screen 40 and slot 48, would give "Text5048".
    std::string text = "Text" + std::to_string(1000 + seed % 9000);
    for (int k = 0; k < 8; ++k) {
        // Lead bytes run from 0xB0 to 0xEF and trail bytes from 0xA1 to 0xFE, within the two-byte
        // GB2312 range. Eight pairs add 16 bytes to the 8 above.
        text.push_back(static_cast<char>(0xB0 + (seed + k) % 0x40));
        text.push_back(static_cast<char>(0xA1 + (seed * 7 + k) % 0x5E));
    }
    return text;
}

// Fills every slot of every screen, so that both benchmarks work on the same dense project.
std::unique_ptr<Project> FullProject() {
    auto project = std::make_unique<Project>();
    project->ScreenCount = MaxScreens;
    for (int p = 1; p <= MaxScreens; ++p) {
        Screen& screen = project->screen(p);
        screen.ScreenNumber = p;
        screen.Description = Text24(p);
        for (int e = 1; e <= MaxElements; ++e) {
            Element& el = screen.element(e);
            // A slot counts as taken when Present holds its own number.
            el.Present = e;
            el.PosX = e % 23;
            el.PosY = e % 7;
            if (e % 2) {
                el.Kind = KindText;
                el.Text = Text24(p * 100 + e);
            } else {
                el.Kind = KindDynamicText;
                el.DeviceNumber = e * 10;
                // The 16 texts go to indexes 0, 16, 32 and so on up to 240, spread over the value
                // table instead of packed at its start.
                for (int v = 0; v < 16; ++v) el.ValueTexts[static_cast<std::size_t>(v * 16)] = Text24(p + e + v);
            }
        }
    }
    return project;
}

// The fixed seed gives the same font bytes in each run. The sizes are 256 glyphs of 16 bytes and
// 94 x 94 glyphs of 32 bytes, 282,752 bytes for the latter.
FontSet RandomFonts() {
    std::mt19937 rng(7);
    FontSet fonts;
    fonts.Asc16.resize(256 * 16);
    fonts.Hzk16.resize(94 * 94 * 32);
    for (auto& b : fonts.Asc16) b = static_cast<std::uint8_t>(rng());
    for (auto& b : fonts.Hzk16) b = static_cast<std::uint8_t>(rng());
    return fonts;
}

// Project and fonts are built before the loop, so the time covers the writing alone, including the
// allocation of the result.
void BM_WriteFullProject(benchmark::State& state) {
    const auto project = FullProject();
    const FontSet fonts = RandomFonts();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> file = WriteProjectBytes(*project, fonts);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFullProject)->Unit(benchmark::kMillisecond);

// The model and image are reused by all iterations, so from the second one on the reader
// overwrites a model that is already filled.
void BM_ReadFullProject(benchmark::State& state) {
    const std::vector<std::uint8_t> file = WriteProjectBytes(*FullProject(), RandomFonts());
    auto project = std::make_unique<Project>();
    auto image = std::make_unique<ImageBuffer>();
    for (auto _ : state) {
        const ReadOutcome outcome = ReadProjectBytes(file.data(), file.size(), *project, *image);
        benchmark::DoNotOptimize(outcome.ImageLength);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ReadFullProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
