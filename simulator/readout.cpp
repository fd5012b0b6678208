/*
 * Turns the bits of a register into the characters its readout shows. An element first yields a
 * layout of cells and, separately, its raw pattern from the device memory; the two then meet in
 * ReadoutCells, which reads the pattern as a signed or unsigned integer and spreads its digits
 * over the cells. No state is kept between calls. Register entry and the text conversions use the
 * same pattern and range functions, so showing and typing agree on what a pattern means.
 */
#include "simulator/readout.h"

#include <algorithm>
#include <string>

#include "model/registerreadout.h"

namespace hmi::sim {

namespace {

// Decimal or hexadecimal digits of a magnitude, most significant first.
std::string DigitsOf(std::uint64_t magnitude, int base) {
    static const char Digit[] = "0123456789ABCDEF";
    std::string digits;
    // The body runs once even for 0, which therefore gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), Digit[magnitude % static_cast<unsigned>(base)]);
        magnitude /= static_cast<unsigned>(base);
    } while (magnitude != 0);
    return digits;
}

}  // namespace

ReadoutLayout LayoutOf(const Element& element) {
    // The same bounds the dot view puts on the fields before laying out cells.
    Element normalised;
    normalised.Digits = element.Digits;
    normalised.Decimals = element.Decimals;
    NormaliseDigits(normalised);
    const int digits = std::clamp(normalised.Digits, 0, 255);
    const int decimals = std::clamp(normalised.Decimals, -255, 255);

    ReadoutLayout layout;
    layout.SignCell = element.Signed != 0;
    // One integer cell stays when the decimals use up all the digits: 3 digits with 3 decimals
    // give 1 + 3 cells, as in 0.125, while 5 digits with 2 decimals give 3 + 2.
    layout.IntegerCells = decimals >= digits ? 1 : digits - decimals;
    layout.DecimalCells = std::max(decimals, 0);
    layout.Hex = element.HexBcd != 0;
    layout.Wide = IsWide(element);
    layout.Signed = element.Signed != 0;
    return layout;
}

std::uint32_t ReadPattern(const DeviceMemory& memory, const Element& element) {
    const std::optional<Device> word = WordOf(element);
    if (!word) return 0;
    return IsWide(element) ? memory.GetPair(*word) : memory.Get(*word);
}

std::int64_t PatternValue(std::uint32_t pattern, bool wide, bool isSigned) {
    // The cast to 32 bits has to come before the widening: 0xFFFFFFFF is -1 when signed and
    // 4294967295 when not.
    if (wide) return isSigned ? static_cast<std::int64_t>(static_cast<std::int32_t>(pattern)) : pattern;
    const std::uint16_t low = static_cast<std::uint16_t>(pattern & 0xFFFFu);
    return isSigned ? static_cast<std::int64_t>(static_cast<std::int16_t>(low)) : low;
}

std::int64_t LowestValue(bool wide, bool isSigned) {
    if (!isSigned) return 0;
    return wide ? -2147483648LL : -32768;
}

std::int64_t HighestValue(bool wide, bool isSigned) {
    if (wide) return isSigned ? 2147483647LL : 4294967295LL;
    return isSigned ? 32767 : 65535;
}

std::vector<char> ReadoutCells(const ReadoutLayout& layout, std::uint32_t pattern, bool leadingZeros) {
    const std::uint32_t bits = layout.Wide ? pattern : (pattern & 0xFFFFu);
    bool negative = false;
    std::uint64_t magnitude = bits;
    // With Hex the pattern is shown as it is, so negative stays false and a sign cell, if the
    // layout has one, stays blank.
    if (!layout.Hex) {
        const std::int64_t value = PatternValue(bits, layout.Wide, layout.Signed);
        negative = value < 0;
        magnitude = static_cast<std::uint64_t>(negative ? -value : value);
    }
    std::string digits = DigitsOf(magnitude, layout.Base());
    // At least one digit before the point.
    const std::size_t least = static_cast<std::size_t>(layout.DecimalCells) + 1;
    // With 2 decimals the value 5 becomes "005" and shows as 0.05.
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(layout.DecimalCells);
    // 12345 with 1 decimal has 4 integer digits; in 3 integer cells it shows as "***.*".
    const bool overflow = integerDigits > static_cast<std::size_t>(layout.IntegerCells);

    std::vector<char> cells;
    cells.reserve(static_cast<std::size_t>(layout.CellCount()));
    if (layout.SignCell) cells.push_back(negative ? '-' : ' ');
    if (overflow) {
        cells.insert(cells.end(), static_cast<std::size_t>(layout.IntegerCells), '*');
    } else {
        // This unsigned subtraction cannot wrap, because the overflow branch has taken the case of
        // too many digits.
        cells.insert(cells.end(), static_cast<std::size_t>(layout.IntegerCells) - integerDigits,
                     leadingZeros ? '0' : ' ');
        cells.insert(cells.end(), digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(integerDigits));
    }
    if (layout.DecimalCells > 0) {
        cells.push_back('.');
        if (overflow)
            cells.insert(cells.end(), static_cast<std::size_t>(layout.DecimalCells), '*');
        else
            cells.insert(cells.end(), digits.end() - layout.DecimalCells, digits.end());
    }
    return cells;
}

}  // namespace hmi::sim
