/*
 * Builds the sample readout of a register as a list of characters, one per cell. ShownReadoutCells
 * normalises a copy of the digit counts and passes them to RegisterReadoutCells.
 */
#include "model/registerreadout.h"

namespace hmi {

bool NormaliseDigits(Element& element) {
    const int before = element.Digits;
    if (element.Digits > 10) element.Digits = 10;
    if (element.Digits < 1) element.Digits = 1;
    // Comes last so that Decimals wins over the limit of 10: Digits 0 with Decimals 12 becomes 1,
    // then 12.
    if (element.Digits < element.Decimals) element.Digits = element.Decimals;
    return element.Digits != before;
}

std::vector<char> RegisterReadoutCells(int digits, int decimals, bool isSigned) {
    std::vector<char> cells;
    if (isSigned) cells.push_back('-');
    if (decimals >= digits) {
        cells.push_back('0');
    } else {
        // Digits 5 and Decimals 2 give 1, 2, 3 here and 4, 5 after the point: "123.45". Digits 2
        // and Decimals 2 give "0.12".
        for (int i = 1; i <= digits - decimals; ++i) cells.push_back(static_cast<char>('0' + i % 10));
    }
    if (decimals > 0) {
        cells.push_back('.');
        // With every digit a decimal the count restarts at 1; otherwise it
        // continues from the integer part.
        const int first = decimals >= digits ? 1 : digits - decimals + 1;
        for (int i = 0; i < decimals; ++i) cells.push_back(static_cast<char>('0' + (first + i) % 10));
    }
    return cells;
}

std::vector<char> ShownReadoutCells(const Element& element) {
    // A scratch element, so the caller's stays unchanged.
    Element digits;
    digits.Digits = element.Digits;
    digits.Decimals = element.Decimals;
    NormaliseDigits(digits);
    return RegisterReadoutCells(digits.Digits > 255 ? 255 : digits.Digits,
                                digits.Decimals > 255 ? 255 : (digits.Decimals < -255 ? -255 : digits.Decimals),
                                element.Signed != 0);
}

int RegisterReadoutCellCount(int digits, int decimals, bool isSigned) {
    return static_cast<int>(RegisterReadoutCells(digits, decimals, isSigned).size());
}

}  // namespace hmi
