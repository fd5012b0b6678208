// A register's value as the panel reads and shows it.
//
// The readout uses the cells the editor's dot view lays out for the element
// (model/registerreadout.h): a sign cell when Signed, the integer cells, a
// point and the decimal cells.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devices/elementdevices.h"
#include "model/project.h"
#include "simulator/devicememory.h"

namespace hmi::sim {

struct ReadoutLayout {
    bool SignCell = false;
    int IntegerCells = 1;
    int DecimalCells = 0;
    bool Hex = false;     // HexBcd: hexadecimal digits of the bit pattern, no sign
    bool Wide = false;    // RegisterCount 1: a 32-bit value over two words
    bool Signed = false;  // two's complement

    int Base() const { return Hex ? 16 : 10; }
    int DigitCount() const { return IntegerCells + DecimalCells; }
    int CellCount() const { return (SignCell ? 1 : 0) + IntegerCells + (DecimalCells > 0 ? 1 + DecimalCells : 0); }
    // The cell of digit d (0 the leftmost integer digit), past the sign and point.
    int CellOfDigit(int d) const {
        return (SignCell ? 1 : 0) + d + (d >= IntegerCells ? 1 : 0);
    }

    friend bool operator==(const ReadoutLayout& a, const ReadoutLayout& b) {
        return a.SignCell == b.SignCell && a.IntegerCells == b.IntegerCells && a.DecimalCells == b.DecimalCells &&
               a.Hex == b.Hex && a.Wide == b.Wide && a.Signed == b.Signed;
    }
    friend bool operator!=(const ReadoutLayout& a, const ReadoutLayout& b) { return !(a == b); }
};

// The layout of a register element, with Digits and Decimals brought into
// range as the dot view does (so a file's Digits 0 or 12 cannot break it).
ReadoutLayout LayoutOf(const Element& element);

// The bit pattern an element's register holds: 16 bits, or 32 from two
// words when RegisterCount is 1.
std::uint32_t ReadPattern(const DeviceMemory& memory, const Element& element);

// A pattern as an integer: two's complement of its 16 or 32 bits when signed.
std::int64_t PatternValue(std::uint32_t pattern, bool wide, bool isSigned);

// The smallest and largest integers a register of that width and sign holds.
std::int64_t LowestValue(bool wide, bool isSigned);
std::int64_t HighestValue(bool wide, bool isSigned);

// One character per cell for the pattern: decimal digits of the value's
// magnitude (hexadecimal digits of the pattern with Hex), the last
// DecimalCells of them after the point, the integer cells padded on the left
// with '0' (leadingZeros) or blanks but the one before the point always a
// digit, and '-' in the sign cell for a negative value. An integer part
// wider than its cells turns every digit cell to '*'.
std::vector<char> ReadoutCells(const ReadoutLayout& layout, std::uint32_t pattern, bool leadingZeros);

}  // namespace hmi::sim
