// The simulated PLC memory: every bit and word of every device kind, all 0
// at power-on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devices/devices.h"

namespace hmi::sim {

class DeviceMemory {
public:
    DeviceMemory();

    // A bit reads 0 or 1, a word its 16 bits as 0..65535.
    std::uint16_t Get(const Device& device) const;
    // A bit takes 1 for any value but 0; a word keeps the low 16 bits.
    void Set(const Device& device, std::uint32_t value);

    // Devices that may be missing (an element naming a device outside the
    // ranges) read 0 and take no writes.
    std::uint16_t Get(const std::optional<Device>& device) const { return device ? Get(*device) : 0; }
    void Set(const std::optional<Device>& device, std::uint32_t value) {
        if (device) Set(*device, value);
    }

    // A 32-bit value: the low word at `low`, the high word after it (0 and
    // not written when `low` is the last word of its kind).
    std::uint32_t GetPair(const Device& low) const;
    void SetPair(const Device& low, std::uint32_t value);

    void Clear();

    // The devices whose values differ from `other`'s, in device order.
    std::vector<Device> Differences(const DeviceMemory& other) const;

private:
    static std::size_t Index(const Device& device);
    std::vector<std::uint16_t> cells_;
};

}  // namespace hmi::sim
