/*
 * Keeps the values of all device kinds in one flat vector, one block of DevicesPerKind cells after
 * another. Single reads and writes check the device number and then go through Index; the 32-bit
 * calls are built from two single ones, and Differences turns a cell index back into a device.
 */
#include "simulator/devicememory.h"

#include <algorithm>

namespace hmi::sim {

DeviceMemory::DeviceMemory() : cells_(static_cast<std::size_t>(DeviceKindCount) * DevicesPerKind, 0) {}

// Does no range check itself; Get and Set test the number first, since a number too large would
// land in the next kind's block.
std::size_t DeviceMemory::Index(const Device& device) {
    return static_cast<std::size_t>(device.Kind) * DevicesPerKind + static_cast<std::size_t>(device.Number);
}

std::uint16_t DeviceMemory::Get(const Device& device) const {
    if (device.Number < 0 || device.Number > MaxDeviceNumber) return 0;
    return cells_[Index(device)];
}

void DeviceMemory::Set(const Device& device, std::uint32_t value) {
    if (device.Number < 0 || device.Number > MaxDeviceNumber) return;
    cells_[Index(device)] = IsBitKind(device.Kind) ? (value != 0 ? 1 : 0) : static_cast<std::uint16_t>(value & 0xFFFFu);
}

// With 0x86A0 in the low word and 0x0001 in the next, the result is 0x000186A0, or 100000.
std::uint32_t DeviceMemory::GetPair(const Device& low) const {
    const std::uint32_t high = Get(NextWord(low));
    return (high << 16) | Get(low);
}

void DeviceMemory::SetPair(const Device& low, std::uint32_t value) {
    Set(low, value & 0xFFFFu);
    Set(NextWord(low), value >> 16);
}

void DeviceMemory::Clear() { std::fill(cells_.begin(), cells_.end(), std::uint16_t{0}); }

std::vector<Device> DeviceMemory::Differences(const DeviceMemory& other) const {
    std::vector<Device> changed;
    // Reverses Index: the quotient is the kind, the remainder the number.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] != other.cells_[i])
            changed.push_back({static_cast<DeviceKind>(i / DevicesPerKind), static_cast<int>(i % DevicesPerKind)});
    return changed;
}

}  // namespace hmi::sim
