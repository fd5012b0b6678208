/*
 * Computes the frame checksum bit by bit, without a table; an empty input gives the preset 0xFFFF.
 */
#include "download/framecrc.h"

namespace hmi {

std::uint16_t FrameCrc(const std::uint8_t* data, std::size_t size) {
    std::uint16_t reg = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        reg ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The bit about to be shifted out decides whether the polynomial is folded in.
            if (reg & 1u) {
                reg = static_cast<std::uint16_t>((reg >> 1) ^ 0x8A34u);
            } else {
                reg = static_cast<std::uint16_t>(reg >> 1);
            }
        }
    }
    return reg;
}

}  // namespace hmi
