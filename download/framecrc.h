// The 16-bit checksum of a download frame: polynomial 0x2C51 processed least
// significant bit first (0x8A34 in reflected form), register preset to 0xFFFF,
// no final XOR.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hmi {

std::uint16_t FrameCrc(const std::uint8_t* data, std::size_t size);

}  // namespace hmi
