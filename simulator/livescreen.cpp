/*
 * Composes the panel's picture from the project's elements and the simulated memory.
 * LiveScreenDots walks the slots of the shown screen and lays each element's picture over the
 * earlier ones. LiveElementDots picks the picture from the element's kind and its current value,
 * except for the register being typed into, which EntryDots draws from the entry's own cells.
 * Nothing is kept between calls, and the panel is only read.
 */
#include "simulator/livescreen.h"

#include "lcd/livedots.h"
#include "model/projectextent.h"
#include "simulator/readout.h"

namespace hmi::sim {

namespace {

// A lamp with no valid device reads 0, so it is dark with Mode 0 and lit with any other mode.
bool LampLit(const Element& lamp, const DeviceMemory& memory) {
    const bool on = memory.Get(BitDeviceOf(lamp.DeviceType, lamp.DeviceNumber)) != 0;
    return lamp.Mode != 0 ? !on : on;  // Mode 1: lit while the bit is 0
}

// The share of the bar that is filled, not clamped here: limits 0 and 200 with value 50 give 0.25,
// and value 300 gives 1.5. Reversed limits work as well: from 100 down to 0, value 25 gives 0.75.
double BarLevel(const Element& bar, const DeviceMemory& memory) {
    // Equal limits would divide by zero.
    if (bar.Upper == bar.Lower) return 0.0;
    // The arithmetic is done in 64 bits, so limits far apart don't overflow the subtraction.
    const std::int64_t value = PatternValue(ReadPattern(memory, bar), IsWide(bar), bar.Signed != 0);
    return static_cast<double>(value - static_cast<std::int64_t>(bar.Lower)) /
           static_cast<double>(static_cast<std::int64_t>(bar.Upper) - bar.Lower);
}

// The readout while typing: inverted, the cursor's cell as usual.
DotPicture EntryDots(const RegisterEntry& entry, const FontSet& fonts) {
    DotPicture picture = ReadoutCellDots(entry.Cells(), fonts);
    picture.Invert(0, 0, picture.Width(), picture.Height());
    // Inverting the cursor's cell a second time restores its normal look.
    picture.Invert(CellDots * entry.CursorCell(), 0, CellDots, picture.Height());
    return picture;
}

}  // namespace

DotPicture LiveElementDots(const Element& element, const DeviceMemory& memory, const FontSet& fonts) {
    switch (element.Kind) {
    case KindText: return TextDots(element.Text, fonts);
    case KindDynamicText: {
        const std::uint16_t value = memory.Get(WordOf(element));
        // The value is unsigned, so this one test keeps the index inside ValueTexts.
        return value < ValueTextCount ? TextDots(element.ValueTexts[value], fonts) : DotPicture();
    }
    case KindLamp: return LampStateDots(LampLit(element, memory));
    case KindRegister:
        return ReadoutCellDots(ReadoutCells(LayoutOf(element), ReadPattern(memory, element), element.LeadingZeros != 0),
                               fonts);
    case KindBarGraph: return BarGraphLevelDots(element.Width, element.Height, BarLevel(element, memory));
    default: return DotPicture();
    }
}

DotPicture LiveScreenDots(const PanelRuntime& panel, const FontSet& fonts) {
    DotPicture lcd(LcdDotColumns, LcdDotRows);
    const Screen* screen = panel.ShownScreen();
    // Returns the blank LCD both when no screen is shown and while the screen saver is on.
    if (!screen || panel.IsDark()) return lcd;
    const RegisterEntry* entry = panel.Entry();
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element* element = PresentElement(*screen, slot);
        if (!element || !IsElementKind(element->Kind) || element->Kind == KindFunctionKey) continue;
        int x = 0, y = 0;
        if (!ElementDotOrigin(*element, x, y)) continue;
        // The entry is drawn only while it still fits its register's readout
        // (the project may have changed since the last step).
        const bool typing = entry && slot == panel.EntrySlot() && element->Kind == KindRegister &&
                            LayoutOf(*element) == entry->Layout();
        // Slot order matters: a later slot covers an earlier one where they overlap.
        lcd.Cover(typing ? EntryDots(*entry, fonts) : LiveElementDots(*element, panel.Memory(), fonts), x, y);
    }
    return lcd;
}

}  // namespace hmi::sim
