// The devices a project's elements name, for the memory table of the
// simulator window and the memory of `hmitool simulate`.
#pragma once

#include <vector>

#include "model/project.h"
#include "devices/devices.h"
#include "simulator/readout.h"

namespace hmi::sim {

struct DeviceUse {
    Device Dev;
    // Named by an element itself (a bit, a 16-bit word, or the low word of a
    // 32-bit value), not only as the high word of a 32-bit value.
    bool Direct = false;
    // Written by a "加密" settable register or a "加密" function key.
    bool Protected = false;
    // How the first element showing a word reads it: a register's readout;
    // a bar graph's width and sign; a dynamic text's plain 16 bits.
    ReadoutLayout Format;
    bool HasFormat = false;
};

// Every device the elements on the project's screens read or write, in
// device order: lamps' bits, function keys' coils, the words of registers,
// dynamic texts and bar graphs (both words of a 32-bit value). A format
// comes from a register before a bar graph before a dynamic text, and
// from the first element of each in screen and element order.
std::vector<DeviceUse> UsedDevices(const Project& project);

}  // namespace hmi::sim
