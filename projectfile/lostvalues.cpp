#include "projectfile/lostvalues.h"

#include <algorithm>

#include "model/projectextent.h"
#include "projectfile/fieldtags.h"
#include "projectfile/glyphs.h"
#include "projectfile/keptdescription.h"
#include "projectfile/linewriter.h"

namespace hmi {

namespace {

std::uint32_t Bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

bool LowByteIsFill(std::int32_t v) { return (Bits(v) & 0xFFu) == FillByte; }

// What the reader takes for the end of a record: four fill bytes from the
// value's first byte on (a DeviceNumber is followed by the section end).
bool RecordValueIsEnd(std::int32_t v, int bytes) {
    return bytes == 2 ? (Bits(v) & 0xFFFFu) == 0xC0C0u : Bits(v) == 0xC0C0C0C0u;
}

// The record line of a value text starts like the end of the section.
bool ValueTextIsEnd(const std::string& text) {
    if (text.empty()) return false;  // not written at all
    const TextField field = MakeTextField(text);
    return field[0] == 0 && std::all_of(field.begin() + 1, field.begin() + 4, [](std::uint8_t b) { return b == FillByte; });
}

void AddSlot(const Screen& screen, int p, int e, std::vector<LostValue>& lost) {
    const Element& slot = screen.element(e);
    const bool free = slot.Present == 0;
    for (const OneByteField& f : OneByteFields)
        if (LowByteIsFill(slot.*f.Field))
            lost.push_back({LossCause::FillByteInSection, p, e, f.Tag, slot.*f.Field, 0, free, false});
    if (!free && slot.Present != e && !LowByteIsFill(slot.Present))
        lost.push_back({LossCause::SlotNamesOther, p, e, 0x80, slot.Present, 0, false, false});
    // The records of an element in its own slot; one that another slot names
    // is reported there.
    if (slot.Present != e) return;
    if (slot.Kind > KindText && RecordValueIsEnd(slot.DeviceNumber, 2))
        lost.push_back({LossCause::RecordValueAsEnd, p, e, 0x84, slot.DeviceNumber, 0, false, false});
    if (slot.Kind == KindRegister || slot.Kind == KindBarGraph) {
        if (RecordValueIsEnd(slot.Upper, 4))
            lost.push_back({LossCause::RecordValueAsEnd, p, e, 0x92, slot.Upper, 0, false, false});
        if (RecordValueIsEnd(slot.Lower, 4))
            lost.push_back({LossCause::RecordValueAsEnd, p, e, 0x93, slot.Lower, 0, false, false});
    }
    if (slot.Kind == KindDynamicText)
        for (int v = 0; v < ValueTextCount; ++v)
            if (ValueTextIsEnd(slot.ValueTexts[static_cast<std::size_t>(v)]))
                lost.push_back({LossCause::ValueTextAsEnd, p, e, 0xA2, 0, v, false, false});
}

}  // namespace

std::vector<LostValue> ValuesLostInFile(const Project& project, int p) {
    std::vector<LostValue> lost;
    const Screen& screen = project.screen(p);
    const std::pair<std::uint8_t, std::int32_t> screenFields[] = {
        {0x85, screen.ScreenNumber}, {0x86, screen.UpScreen}, {0x87, screen.DownScreen}};
    for (const auto& [tag, value] : screenFields)
        if (value < 0 || value > MaxScreens)
            lost.push_back({LossCause::ScreenValueLeftOut, p, 0, tag, value, 0, false, false});
    if (!DescriptionIsKept(screen.Description))
        lost.push_back({LossCause::DescriptionAsEnd, p, 0, 0xA3, 0, 0, false, false});
    for (int e = 1; e <= MaxElements; ++e) AddSlot(screen, p, e, lost);
    return lost;
}

std::vector<LostValue> ValuesLostInFile(const Project& project) {
    std::vector<LostValue> lost;
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        std::vector<LostValue> screen = ValuesLostInFile(project, p);
        lost.insert(lost.end(), screen.begin(), screen.end());
    }
    return lost;
}

}  // namespace hmi
