/*
 * Converts between device names, the numeric type fields of an element and the Device value. One
 * table of kinds serves both printing and parsing, so a printed name of a device in range parses
 * back to the same device. Each function that can fail returns nothing instead of clamping, and
 * they share one check of the number range.
 */
#include "devices/devices.h"

#include <cctype>

namespace hmi {

namespace {

struct KindName {
    DeviceKind Kind;
    const char* Name;
};

// Two-letter names first, so that "TV5" is not read as T and "V5".
const KindName KindNames[] = {
    {DeviceKind::TV, "TV"}, {DeviceKind::CV, "CV"}, {DeviceKind::M, "M"}, {DeviceKind::X, "X"},
    {DeviceKind::Y, "Y"},   {DeviceKind::S, "S"},   {DeviceKind::T, "T"}, {DeviceKind::C, "C"},
    {DeviceKind::D, "D"},
};

const char* NameOf(DeviceKind kind) {
    for (const KindName& k : KindNames)
        if (k.Kind == kind) return k.Name;
    return "?";
}

bool InRange(int number) { return number >= 0 && number <= MaxDeviceNumber; }

}  // namespace

std::string DeviceName(const Device& device) { return NameOf(device.Kind) + std::to_string(device.Number); }

std::optional<Device> ParseDevice(std::string_view name) {
    for (const KindName& k : KindNames) {
        const std::string_view prefix(k.Name);
        // Needs at least one character after the prefix, so a bare "D" matches no kind and ends as
        // nothing.
        if (name.size() <= prefix.size()) continue;
        bool matches = true;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != prefix[i]) matches = false;
        if (!matches) continue;
        const std::string_view digits = name.substr(prefix.size());
        // Four digits reach 9999 at most, so the sum below cannot overflow. Leading zeros count
        // too: "D0010" is D10, while "D00010" is refused.
        if (digits.size() > 4) return std::nullopt;
        int number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (!InRange(number)) return std::nullopt;
        return Device{k.Kind, number};
    }
    return std::nullopt;
}

std::optional<Device> BitDeviceOf(int deviceType, int number) {
    if (deviceType < 0 || deviceType > 5 || !InRange(number)) return std::nullopt;
    // The cast relies on M, X, Y, S, T and C being the first six values of DeviceKind, in that
    // order.
    return Device{static_cast<DeviceKind>(deviceType), number};
}

std::optional<Device> WordDeviceOf(int deviceType, int number) {
    if (deviceType < 0 || deviceType > 2 || !InRange(number)) return std::nullopt;
    // Words follow the bits in DeviceKind: D is 6, so type 1 gives 7, which is TV, and type 2
    // gives 8, which is CV.
    return Device{static_cast<DeviceKind>(static_cast<int>(DeviceKind::D) + deviceType), number};
}

std::optional<Device> NextWord(const Device& word) {
    // The highest number has no successor, so callers must expect nothing even for a valid word.
    if (IsBitKind(word.Kind) || word.Number >= MaxDeviceNumber) return std::nullopt;
    return Device{word.Kind, word.Number + 1};
}

}  // namespace hmi
