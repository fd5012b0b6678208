// A word's value as text in the format of the element that shows it, and
// back: for the simulator's memory table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "simulator/readout.h"

namespace hmi::sim {

// The value of a 16-bit word or 32-bit pair: decimal with the format's
// decimals ("-12.5"), or the upper-case hexadecimal digits of the pattern.
std::string WordText(const ReadoutLayout& format, std::uint32_t pattern);

// The pattern a typed text stands for, or nothing when it is not a number
// of the format or lies outside what the word or pair holds. Decimal texts
// take a sign and up to the format's decimals after the point.
std::optional<std::uint32_t> WordFromText(const ReadoutLayout& format, const std::string& text);

// What the format takes, for a message: "-32768..32767", "0..FFFF", "0.0..6553.5".
std::string WordRange(const ReadoutLayout& format);

}  // namespace hmi::sim
