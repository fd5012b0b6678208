// Fuzzes the JSON reader that hmitool build and the clipboard share with
// arbitrary text. For every project it accepts, aborts unless:
//   - the project stays within the model's tables and the ranges the reader
//     promises for each field;
//   - its JSON (as dump writes it) reads back into the same project, and
//     that gives the same JSON again;
//   - the reader of the project file notes no lost value when the rule of
//     values the file cannot keep finds none;
//   - when the project check finds no value the file cannot keep, the file
//     written from it (without glyph lines, as a recovery copy) reads back
//     into a project that writes the very same file, but for the left-over
//     fields of free slots, which the file carries and the reader drops.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "check/projectcheck.h"
#include "model/projectcompare.h"
#include "model/projectextent.h"
#include "projectfile/lostvalues.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "projectjson/projectjson.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// Projects are large fixed tables: a few kept for all inputs and set back to
// the program-start state by assignment, rather than allocated anew.
hmi::Project& Fresh(int which) {
    static const auto blank = std::make_unique<hmi::Project>();
    static std::unique_ptr<hmi::Project> kept[4] = {std::make_unique<hmi::Project>(), std::make_unique<hmi::Project>(),
                                                    std::make_unique<hmi::Project>(), std::make_unique<hmi::Project>()};
    *kept[which] = *blank;
    return *kept[which];
}

bool Within(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// The ranges ProjectFromJson documents: what the file can carry.
void RequireWithinRanges(const hmi::Project& p) {
    Require(Within(p.ScreenCount, 0, hmi::MaxScreens));
    Require(Within(p.LinkType, -1, 1) && Within(p.ComPort, -1, 7) && Within(p.ScreenSaver, -1, 10));
    for (const hmi::Screen& screen : p.Screens) {
        Require(Within(screen.ScreenNumber, 0, hmi::MaxScreens) && Within(screen.UpScreen, 0, hmi::MaxScreens) &&
                Within(screen.DownScreen, 0, hmi::MaxScreens));
        for (const hmi::Element& el : screen.Elements) {
            Require(Within(el.Present, 0, hmi::MaxElements));
            for (const std::int32_t v : {el.Kind, el.PosX, el.PosY, el.Mode, el.RegisterCount, el.Settable,
                                         el.Encrypted, el.LimitsOn, el.Digits, el.Decimals, el.LeadingZeros,
                                         el.Signed, el.HexBcd, el.Key, el.KeyAction, el.TargetScreen,
                                         el.KeyEncrypted, el.Width, el.Height})
                Require(Within(v, 0, 255));
            Require(Within(el.DeviceType, -1, 255) && Within(el.DeviceNumber, 0, 65535));
        }
    }
}

hmi::ReadOutcome ReadBytes(const std::vector<std::uint8_t>& file, hmi::Project& project) {
    static const auto image = std::make_unique<hmi::ImageBuffer>();
    return hmi::ReadProjectBytes(file.data(), file.size(), project, *image);
}

void RequireJsonRoundTrip(const hmi::Project& project) {
    const QJsonObject json = hmi::ProjectToJson(project);
    hmi::Project* again = &Fresh(1);
    Require(!hmi::ProjectFromJson(QJsonDocument(json).toJson(QJsonDocument::Compact), *again));
    Require(hmi::SameHeader(project, *again));
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        const hmi::Screen& a = project.screen(p);
        const hmi::Screen& b = again->screen(p);
        Require(hmi::FieldsOf(a) == hmi::FieldsOf(b));
        for (int e = 1; e <= hmi::MaxElements; ++e)
            if (a.element(e).Present != 0) Require(hmi::SameElement(a.element(e), b.element(e)));
            else Require(b.element(e).Present == 0);
    }
    Require(hmi::ProjectToJson(*again) == json);
}

// The check's screens and settings; the file's size does not matter here.
bool CheckFindsUnkeptValues(const hmi::Project& project) {
    std::vector<hmi::ProjectProblem> problems = hmi::CheckProjectWide(project, 48, hmi::FontSet{});
    for (int p = 1; p <= hmi::WrittenScreens(project); ++p) {
        const std::vector<hmi::ProjectProblem> screen = hmi::CheckScreen(project, p, hmi::FontSet{});
        problems.insert(problems.end(), screen.begin(), screen.end());
    }
    for (const hmi::ProjectProblem& problem : problems)
        if (problem.Kind == hmi::ProblemKind::UnkeepableValue) return true;
    return false;
}

void RequireFileRoundTrip(const hmi::Project& project) {
    const std::vector<std::uint8_t> file = hmi::WriteProjectBytesWithoutGlyphs(project);
    hmi::Project* back = &Fresh(2);
    const hmi::ReadOutcome outcome = ReadBytes(file, *back);
    Require(outcome.HoldsProject);
    if (hmi::ValuesLostInFile(project).empty()) Require(outcome.Lost.empty());
    if (CheckFindsUnkeptValues(project)) return;

    // A port the file cannot name is kept as "none" and read as COM1, as
    // the editor reads it.
    if (outcome.PortOutsideList) back->ComPort = -1;
    hmi::Project* blankFreeSlots = &Fresh(3);
    *blankFreeSlots = project;
    for (hmi::Screen& screen : blankFreeSlots->Screens)
        for (hmi::Element& slot : screen.Elements)
            if (slot.Present == 0) slot = hmi::Element{};
    Require(hmi::WriteProjectBytesWithoutGlyphs(*back) == hmi::WriteProjectBytesWithoutGlyphs(*blankFreeSlots));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hmi::Project* project = &Fresh(0);
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (hmi::ProjectFromJson(json, *project)) return 0;  // refused with a message: fine
    RequireWithinRanges(*project);
    RequireJsonRoundTrip(*project);
    RequireFileRoundTrip(*project);
    return 0;
}
