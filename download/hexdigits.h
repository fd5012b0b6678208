// Hexadecimal digits as the panel's frames carry them: '0'..'9', 'A'..'F'.
#pragma once

#include <cstdint>

namespace hmi {

// The digit byte of a value 0..15 (only the low 8 bits of the argument are
// looked at); any larger value gives 0x00, which no frame needs.
std::uint8_t HexDigit(int value);

// The value 0..15 of a digit byte '0'..'9' or 'A'..'F', or -1 for any other byte.
int HexDigitValue(std::uint8_t digit);

}  // namespace hmi
