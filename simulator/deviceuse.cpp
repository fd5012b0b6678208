#include "simulator/deviceuse.h"

#include <algorithm>
#include <map>

#include "model/projectextent.h"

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

class Collector {
public:
    void Bit(const std::optional<Device>& bit, bool isProtected) {
        if (!bit) return;
        DeviceUse& use = At(*bit);
        use.Direct = true;
        use.Protected = use.Protected || isProtected;
    }

    void Word(const Element& element, const ReadoutLayout& format, int rank, bool isProtected) {
        const std::optional<Device> low = WordOf(element);
        if (!low) return;
        Collected& entry = Entry(*low);
        entry.Use.Direct = true;
        entry.Use.Protected = entry.Use.Protected || isProtected;
        if (rank < entry.FormatRank) {
            entry.FormatRank = rank;
            entry.Use.Format = format;
            entry.Use.HasFormat = true;
        }
        if (!format.Wide) return;
        if (const std::optional<Device> high = NextWord(*low)) {
            DeviceUse& use = At(*high);
            use.Protected = use.Protected || isProtected;
        }
    }

    std::vector<DeviceUse> Take() {
        std::vector<DeviceUse> uses;
        uses.reserve(found_.size());
        for (auto& [device, entry] : found_) uses.push_back(entry.Use);
        return uses;
    }

private:
    Collected& Entry(const Device& device) {
        auto [it, added] = found_.try_emplace(device);
        if (added) it->second.Use.Dev = device;
        return it->second;
    }
    DeviceUse& At(const Device& device) { return Entry(device).Use; }

    std::map<Device, Collected> found_;
};

ReadoutLayout PlainWords(const Element& element, bool wide, bool isSigned) {
    ReadoutLayout layout;
    layout.IntegerCells = 10;
    layout.Wide = wide && IsWide(element);
    layout.Signed = isSigned && element.Signed != 0;
    layout.SignCell = layout.Signed;
    return layout;
}

}  // namespace

std::vector<DeviceUse> UsedDevices(const Project& project) {
    Collector collector;
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        const Screen& screen = project.screen(p);
        for (int slot = 1; slot <= MaxElements; ++slot) {
            const Element* element = PresentElement(screen, slot);
            if (!element) continue;
            switch (element->Kind) {
            case KindLamp: collector.Bit(BitDeviceOf(element->DeviceType, element->DeviceNumber), false); break;
            case KindFunctionKey:
                if (element->KeyAction == 0)
                    collector.Bit(BitDeviceOf(element->DeviceType, element->DeviceNumber), element->KeyEncrypted != 0);
                break;
            case KindRegister:
                collector.Word(*element, LayoutOf(*element), RankRegister,
                               element->Settable != 0 && element->Encrypted != 0);
                break;
            case KindBarGraph: collector.Word(*element, PlainWords(*element, true, true), RankBarGraph, false); break;
            case KindDynamicText:
                collector.Word(*element, PlainWords(*element, false, false), RankDynamicText, false);
                break;
            default: break;
            }
        }
    }
    return collector.Take();
}

}  // namespace hmi::sim
