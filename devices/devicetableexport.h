// The device table as text for other programs: CSV for spreadsheets and
// scripts, and aligned plain text for a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/devicetable.h"

namespace hmi {

// Spreadsheet: a UTF-8 byte order mark first (without it spreadsheet
// programs take the file for the system's code page) and CRLF line ends.
// Stream: neither, for pipes and scripts.
enum class CsvStyle { Spreadsheet, Stream };

// A heading line with the column titles, then one line per row.
// The texts as `show` shows them (Chinese without it).
std::string DeviceTableCsv(const std::vector<DeviceRow>& rows, CsvStyle style, const ShowText& show = {});

// A CSV field: as it is, or in double quotes (quotes inside doubled) when
// it holds a comma, a double quote or a line end.
std::string CsvField(std::string_view text);

// The heading and the rows in columns two blanks apart, the numbers
// right-aligned; every character outside ASCII counts two cells wide, as
// Chinese characters show on a terminal. No blanks at line ends.
std::string DeviceTableText(const std::vector<DeviceRow>& rows, const ShowText& show = {});

}  // namespace hmi
