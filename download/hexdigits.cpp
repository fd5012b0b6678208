/*
 * Converts between values and upper-case digit bytes; lower-case 'a' to 'f' are not read back and
 * give -1.
 */
#include "download/hexdigits.h"

namespace hmi {

std::uint8_t HexDigit(int value) {
    const int low = value & 0xFF;
    if (low <= 9) return static_cast<std::uint8_t>(0x30 + low);
    // 10 gives 0x41 + 10 - 10, which is 'A'.
    if (low <= 15) return static_cast<std::uint8_t>(0x41 + low - 10);
    return 0x00;
}

int HexDigitValue(std::uint8_t digit) {
    if (digit >= 0x30 && digit <= 0x39) return digit - 0x30;
    if (digit >= 0x41 && digit <= 0x46) return digit - 0x41 + 10;
    return -1;
}

}  // namespace hmi
