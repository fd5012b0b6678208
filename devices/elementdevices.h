// Which PLC devices an element names and what it does with each: the one
// walker behind the simulator's memory, the device table and hmitool.
//
// Lamps show a bit; function keys that act on a coil set, reset, invert or
// hold it (a jump key's coil fields are left-overs the panel never reads);
// registers show a word, or enter it when settable; dynamic texts and bar
// graphs show a word. A register or bar graph with RegisterCount 1 reads a
// 32-bit value: the low word at DeviceNumber, the high word after it, and
// names both. Fields outside their ranges name no device.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "devices/devices.h"
#include "model/project.h"
#include "model/projectextent.h"

namespace hmi {

// What an element does with a device.
enum class DeviceRole : int {
    Shows,     // lamps, readouts, dynamic texts, bar graphs
    Enters,    // a settable register: shows it and lets the operator type it
    Sets,      // function key, coil mode 0
    Resets,    // mode 1
    Inverts,   // mode 2
    Holds,     // mode 3: on while the key is held
    NoAction,  // a coil mode the panel does not know: the key does nothing
};

// The part of the element's value a device holds.
enum class WordPart : int {
    Whole,  // a bit, or a 16-bit word
    Low,    // the low word of a 32-bit value
    High,   // the high word of a 32-bit value
};

struct ElementDevice {
    Device Dev;
    DeviceRole Role = DeviceRole::Shows;
    WordPart Part = WordPart::Whole;
    // Written only after the password: a "加密" settable register or a
    // "加密" function key.
    bool Protected = false;
};

// At most two devices (the words of a 32-bit value), without the heap.
class ElementDevices {
public:
    void Add(const ElementDevice& device) { items_[count_++] = device; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ElementDevice* begin() const { return items_.data(); }
    const ElementDevice* end() const { return items_.data() + count_; }
    const ElementDevice& operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<ElementDevice, 2> items_{};
    std::size_t count_ = 0;
};

// The bit a lamp or function key names; nothing outside the ranges.
std::optional<Device> BitOf(const Element& element);
// The word a register, dynamic text or bar graph reads (its low word when
// 32-bit); nothing outside the ranges.
std::optional<Device> WordOf(const Element& element);
// RegisterCount 1: a register or bar graph reads a 32-bit value over two
// words (a dynamic text always reads one word).
bool IsWide(const Element& element);

// The devices an element of any kind names, low word before high word.
ElementDevices DevicesOf(const Element& element);

// Calls visit(position, number, element, device) for each device that each
// element on the project's screens names, in screen and element order.
// Only screens up to ScreenCount and elements that exist count.
template <typename Visit>
void ForEachElementDevice(const Project& project, Visit&& visit) {
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        const Screen& screen = project.screen(p);
        for (int slot = 1; slot <= MaxElements; ++slot) {
            const Element* element = PresentElement(screen, slot);
            if (!element) continue;
            const int number = screen.element(slot).Present;
            for (const ElementDevice& device : DevicesOf(*element)) visit(p, number, *element, device);
        }
    }
}

}  // namespace hmi
