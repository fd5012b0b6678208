#include "simulator/deviceuse.h"

#include <map>

#include "devices/elementdevices.h"

namespace hmi::sim {

namespace {

// Lower ranks win the format of a word.
constexpr int RankRegister = 0;
constexpr int RankBarGraph = 1;
constexpr int RankDynamicText = 2;
constexpr int RankNone = 3;

struct Collected {
    DeviceUse Use;
    int FormatRank = RankNone;
};

ReadoutLayout PlainWords(const Element& element, bool wide, bool isSigned) {
    ReadoutLayout layout;
    layout.IntegerCells = 10;
    layout.Wide = wide && IsWide(element);
    layout.Signed = isSigned && element.Signed != 0;
    layout.SignCell = layout.Signed;
    return layout;
}

// How an element that reads a word formats it, and how much that counts.
std::pair<ReadoutLayout, int> WordFormat(const Element& element) {
    switch (element.Kind) {
    case KindRegister: return {LayoutOf(element), RankRegister};
    case KindBarGraph: return {PlainWords(element, true, true), RankBarGraph};
    case KindDynamicText: return {PlainWords(element, false, false), RankDynamicText};
    default: return {ReadoutLayout{}, RankNone};
    }
}

}  // namespace

std::vector<DeviceUse> UsedDevices(const Project& project) {
    std::map<Device, Collected> found;
    ForEachElementDevice(project, [&found](int, int, const Element& element, const ElementDevice& named) {
        auto [it, added] = found.try_emplace(named.Dev);
        Collected& entry = it->second;
        if (added) entry.Use.Dev = named.Dev;
        entry.Use.Protected = entry.Use.Protected || named.Protected;
        // The high word of a 32-bit value shows in its low word's format.
        if (named.Part == WordPart::High) return;
        entry.Use.Direct = true;
        if (IsBitKind(named.Dev.Kind)) return;
        const auto [format, rank] = WordFormat(element);
        if (rank < entry.FormatRank) {
            entry.FormatRank = rank;
            entry.Use.Format = format;
            entry.Use.HasFormat = true;
        }
    });
    std::vector<DeviceUse> uses;
    uses.reserve(found.size());
    for (const auto& [device, entry] : found) uses.push_back(entry.Use);
    return uses;
}

}  // namespace hmi::sim
