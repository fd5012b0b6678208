// The Unicode character behind every two-byte code of the GB2312 square
// (first and second byte 0xA1..0xFE), taken from the system's converter.
#pragma once

#include <string>
#include <vector>

namespace hmi::fontbuilder {

constexpr int GbFirstByte = 0xA1;
constexpr int GbRows = 94;   // first bytes 0xA1..0xFE
constexpr int GbCells = 94;  // second bytes 0xA1..0xFE
constexpr int GbCodeCount = GbRows * GbCells;

// Index of code h, l in the table: (h - 0xA1) * 94 + (l - 0xA1).
constexpr int GbIndex(int h, int l) { return (h - GbFirstByte) * GbCells + (l - GbFirstByte); }

// One entry per code, in row and cell order; 0 where the code has no
// character. Codes are decoded as GB2312 first; codes GB2312 leaves empty
// take the character code page 936 (GBK) gives them, such as the small roman
// numerals A2A1..A2AA, because the editor's texts are in code page 936. The
// user-defined areas (which GBK maps into the private use area) stay empty.
// Returns an empty table and sets error when the converter is not available.
std::vector<char32_t> BuildGbTable(std::string& error);

}  // namespace hmi::fontbuilder
