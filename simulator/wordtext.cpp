/*
 * Converts between a register's pattern and the text of a table cell, using an element's readout
 * layout as the format. Both directions cut the pattern to the format's width and use the same
 * decimals, so text from WordText is read back by WordFromText as the same pattern. Unlike the
 * panel's readout, the text has no fixed cells: it is neither padded to a width nor replaced by
 * stars.
 */
#include "simulator/wordtext.h"

#include <algorithm>
#include <cstdio>

namespace hmi::sim {

namespace {

int DecimalsOf(const ReadoutLayout& format) { return std::max(format.DecimalCells, 0); }

std::string Decimal(std::int64_t value, int decimals) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (decimals > 0) {
        // The sign is kept apart so that zeros go between it and the digits: -5 with 2 decimals
        // becomes "005", then "0.05", then "-0.05".
        if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (negative ? "-" : "") + digits;
}

std::string Hex(std::uint32_t pattern) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(pattern));
    return text;
}

std::uint32_t Mask(const ReadoutLayout& format) { return format.Wide ? 0xFFFFFFFFu : 0xFFFFu; }

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string WordText(const ReadoutLayout& format, std::uint32_t pattern) {
    pattern &= Mask(format);
    if (format.Hex) return Hex(pattern);
    return Decimal(PatternValue(pattern, format.Wide, format.Signed), DecimalsOf(format));
}

std::optional<std::uint32_t> WordFromText(const ReadoutLayout& format, const std::string& typed) {
    const std::string text = Trimmed(typed);
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t Beyond = 1LL << 40;
    if (format.Hex) {
        std::int64_t pattern = 0;
        for (char c : text) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            // Hexadecimal text takes digits only, so a sign or a "0x" prefix is refused.
            if (digit < 0) return std::nullopt;
            pattern = pattern * 16 + digit;
            // The test after each digit stops the number before it can overflow, while extra
            // leading zeros still pass.
            if (pattern > Mask(format)) return std::nullopt;
        }
        return static_cast<std::uint32_t>(pattern);
    }
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') ++at;
    const int decimals = DecimalsOf(format);
    std::int64_t value = 0;
    // afterPoint is -1 until a point is read, and from then on counts the digits behind it.
    int digits = 0, afterPoint = -1;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // A second point, or one in a format without decimals, falls through to the digit test and
        // is refused.
        if (c == '.' && afterPoint < 0 && decimals > 0) {
            afterPoint = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (afterPoint >= 0 && ++afterPoint > decimals) return std::nullopt;
        value = value * 10 + (c - '0');
        ++digits;
        if (value >= Beyond) return std::nullopt;
    }
    // A lone sign or point gets this far without a digit.
    if (digits == 0) return std::nullopt;
    // Decimals left out are filled with zeros: with 2 decimals "12.5" gives 125 and then 1250, and
    // "12" gives 1200.
    for (int k = afterPoint < 0 ? 0 : afterPoint; k < decimals; ++k) {
        value *= 10;
        if (value >= Beyond) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < LowestValue(format.Wide, format.Signed) || value > HighestValue(format.Wide, format.Signed))
        return std::nullopt;
    // The mask cuts a negative number to the word: -1 in 16 bits is stored as 0xFFFF.
    return static_cast<std::uint32_t>(value) & Mask(format);
}

std::string WordRange(const ReadoutLayout& format) {
    if (format.Hex) return "0.." + Hex(Mask(format));
    const int decimals = DecimalsOf(format);
    return Decimal(LowestValue(format.Wide, format.Signed), decimals) + ".." +
           Decimal(HighestValue(format.Wide, format.Signed), decimals);
}

}  // namespace hmi::sim
