// Fuzzes the project file reader with arbitrary bytes, then writes the model
// it left behind. Aborts when the model, or the reader's notes of lost
// values, leave the fixed tables' ranges.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"

namespace {

// Small fonts: some characters are covered, the rest fall outside.
const hmi::FontSet& Fonts() {
    static const hmi::FontSet fonts = [] {
        hmi::FontSet f;
        f.Asc16.assign(0x60 * 16, 0x5A);
        f.Hzk16.assign(200000, 0xA5);
        return f;
    }();
    return fonts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One model for all inputs, as the editor keeps one: reading never clears it.
    static auto project = std::make_unique<hmi::Project>();
    static auto image = std::make_unique<hmi::ImageBuffer>();
    const hmi::ReadOutcome outcome = hmi::ReadProjectBytes(data, size, *project, *image);

    if (project->ScreenCount < 0 || project->ScreenCount > hmi::MaxScreens) std::abort();
    if (outcome.SelectFirstScreen != (project->ScreenCount >= 1)) std::abort();
    if (outcome.ImageLength < 0 || outcome.ImageLength > 300000 || outcome.ImageLength % 16 != 0)
        if (outcome.ImageLength != 64000) std::abort();
    if (image->Bytes.size() != hmi::ImageBufferSize) std::abort();
    for (const hmi::Screen& screen : project->Screens)
        for (const hmi::Element& element : screen.Elements)
            if (element.Present < 0 || element.Present > hmi::MaxElements) std::abort();
    // Lost values name a place in the tables, each section at most once,
    // one description and one file cut short.
    if (outcome.Lost.size() > static_cast<std::size_t>(hmi::MaxScreens) * 21 + 2) std::abort();
    for (const hmi::LostValue& lost : outcome.Lost)
        if (lost.Position < 1 || lost.Position > hmi::MaxScreens || lost.Element < 0 ||
            lost.Element > hmi::MaxElements || !lost.FoundInFile)
            std::abort();

    const std::vector<std::uint8_t> written = hmi::WriteProjectBytes(*project, Fonts());
    if (written.size() % 16 != 0 || written.size() < 48) std::abort();
    return 0;
}
