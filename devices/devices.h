// The PLC devices a panel reads and writes, and their names: one naming for
// the simulator, the device table and hmitool.
//
// Bits M X Y S T C and words D, TV (a timer's value) and CV (a counter's
// value), each numbered 0..9000. Bits and words never share a name: the bit
// T5 is a timer's contact, the word TV5 its value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace hmi {

enum class DeviceKind : int { M, X, Y, S, T, C, D, TV, CV };
constexpr int DeviceKindCount = 9;
constexpr int DevicesPerKind = MaxDeviceNumber + 1;

struct Device {
    DeviceKind Kind = DeviceKind::M;
    int Number = 0;

    friend bool operator==(const Device& a, const Device& b) { return a.Kind == b.Kind && a.Number == b.Number; }
    friend bool operator!=(const Device& a, const Device& b) { return !(a == b); }
    // Kinds in the order above, then numbers.
    friend bool operator<(const Device& a, const Device& b) {
        return a.Kind != b.Kind ? a.Kind < b.Kind : a.Number < b.Number;
    }
};

inline bool IsBitKind(DeviceKind kind) { return kind <= DeviceKind::C; }

// "M10", "TV5", "CV5", "D100".
std::string DeviceName(const Device& device);

// A device from its name, upper or lower case: a kind, then 1..4 decimal
// digits naming 0..9000. Nothing for anything else.
std::optional<Device> ParseDevice(std::string_view name);

// The bit a lamp or function key names by its DeviceType (0 M, 1 X, 2 Y,
// 3 S, 4 T, 5 C) and DeviceNumber; nothing when either lies outside its range.
std::optional<Device> BitDeviceOf(int deviceType, int number);

// The word a register, dynamic text or bar graph names by its DeviceType
// (0 D, 1 TV, 2 CV) and DeviceNumber; nothing outside the ranges.
std::optional<Device> WordDeviceOf(int deviceType, int number);

// The word after a word (the high word of a 32-bit value), if there is one.
std::optional<Device> NextWord(const Device& word);

}  // namespace hmi
