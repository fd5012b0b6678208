/*
 * Holds a value being typed as separate digits with a sign and a cursor, apart from the device
 * memory. The constructor splits the register's pattern into digits, the arrow keys and CLR change
 * them, and AcceptedPattern joins them again and checks the result against the register's range
 * and the element's limits. It only returns the pattern; storing it is left to the caller.
 */
#include "simulator/registerentry.h"

namespace hmi::sim {

RegisterEntry::RegisterEntry(const ReadoutLayout& layout, std::uint32_t pattern)
    : layout_(layout), digits_(static_cast<std::size_t>(layout.DigitCount()), 0) {
    const std::uint32_t bits = layout.Wide ? pattern : (pattern & 0xFFFFu);
    std::uint64_t magnitude = bits;
    if (!layout.Hex) {
        const std::int64_t value = PatternValue(bits, layout.Wide, layout.Signed);
        negative_ = value < 0;
        magnitude = static_cast<std::uint64_t>(negative_ ? -value : value);
    }
    const auto base = static_cast<std::uint64_t>(layout.Base());
    // Digits are filled from the right, and those on the left that get no value stay 0. 1234 in
    // three digits gives 2, 3, 4 and leaves a magnitude of 1, which sets cut_.
    for (auto d = digits_.rbegin(); d != digits_.rend() && magnitude != 0; ++d) {
        *d = static_cast<int>(magnitude % base);
        magnitude /= base;
    }
    cut_ = magnitude != 0;
    cursor_ = static_cast<int>(digits_.size()) - 1;
}

void RegisterEntry::Left() {
    const int first = HasSignCell() ? -1 : 0;
    // With three digits and a sign cell the cursor goes 2, 1, 0, -1 and then back to 2.
    cursor_ = cursor_ > first ? cursor_ - 1 : static_cast<int>(digits_.size()) - 1;
}

void RegisterEntry::Right() {
    const int first = HasSignCell() ? -1 : 0;
    cursor_ = cursor_ + 1 < static_cast<int>(digits_.size()) ? cursor_ + 1 : first;
}

void RegisterEntry::Step(int by) {
    changed_ = true;
    if (cursor_ < 0) {
        negative_ = !negative_;
        return;
    }
    int& digit = digits_[static_cast<std::size_t>(cursor_)];
    const int base = layout_.Base();
    // Adding base before the second remainder is needed because -1 % 10 is -1 in C++: 0 stepped
    // down gives 9, or 15 in hexadecimal.
    digit = ((digit + by) % base + base) % base;
}

void RegisterEntry::Clear() {
    changed_ = true;
    for (int& d : digits_) d = 0;
    negative_ = false;
}

std::vector<char> RegisterEntry::Cells() const {
    static const char Digit[] = "0123456789ABCDEF";
    std::vector<char> cells;
    cells.reserve(static_cast<std::size_t>(layout_.CellCount()));
    // The cell is pushed even when it can only be blank, as CellOfDigit counts it when placing the
    // cursor.
    if (layout_.SignCell) cells.push_back(negative_ && HasSignCell() ? '-' : ' ');
    for (std::size_t d = 0; d < digits_.size(); ++d) {
        if (static_cast<int>(d) == layout_.IntegerCells) cells.push_back('.');
        cells.push_back(Digit[digits_[d]]);
    }
    return cells;
}

int RegisterEntry::CursorCell() const { return cursor_ < 0 ? 0 : layout_.CellOfDigit(cursor_); }

std::optional<std::int64_t> RegisterEntry::Number() const {
    constexpr std::int64_t Beyond = 1LL << 40;  // past every register's range
    std::int64_t number = 0;
    for (int d : digits_) {
        number = number * layout_.Base() + d;
        // Testing after each digit keeps the product far below the 64-bit limit, however many
        // digits the readout has.
        if (number >= Beyond) return std::nullopt;
    }
    return negative_ && HasSignCell() ? -number : number;
}

std::optional<std::uint32_t> RegisterEntry::AcceptedPattern(const Element& element) const {
    if (ShowsCutValue()) return std::nullopt;
    const std::optional<std::int64_t> number = Number();
    if (!number) return std::nullopt;
    std::int64_t value = *number;
    std::uint32_t pattern = 0;
    if (layout_.Hex) {
        // Hexadecimal digits give the bit pattern itself.
        if (*number > HighestValue(layout_.Wide, false)) return std::nullopt;
        pattern = static_cast<std::uint32_t>(*number);
        // The limits below compare the integer, not the pattern: FFFF in a signed 16-bit register
        // counts as -1.
        value = PatternValue(pattern, layout_.Wide, layout_.Signed);
    } else {
        if (value < LowestValue(layout_.Wide, layout_.Signed) || value > HighestValue(layout_.Wide, layout_.Signed))
            return std::nullopt;
        pattern = static_cast<std::uint32_t>(value);
        // -1 converts to 0xFFFFFFFF, of which a single word takes 0xFFFF.
        if (!layout_.Wide) pattern &= 0xFFFFu;
    }
    // Without a word after the low word the high word is not kept: only what
    // reads back the same from the low word alone is taken.
    if (layout_.Wide && pattern > 0xFFFFu) {
        const std::optional<Device> low = WordOf(element);
        if (low && !NextWord(*low)) return std::nullopt;
    }
    if (element.LimitsOn != 0 && (value < element.Lower || value > element.Upper)) return std::nullopt;
    return pattern;
}

}  // namespace hmi::sim
