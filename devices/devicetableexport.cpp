/*
 * Writes device rows as CSV or as aligned plain text. Both forms first turn the heading and the
 * rows into lines of DeviceColumnCount strings, so they share columns, order and wording. CSV can
 * be written line by line, while the plain text needs all lines first, because a column's width
 * depends on its longest cell.
 */
#include "devices/devicetableexport.h"

#include <algorithm>
#include <array>

namespace hmi {

namespace {

using Line = std::array<std::string, DeviceColumnCount>;

Line HeadingLine(const ShowText& show) {
    Line line;
    for (int c = 0; c < DeviceColumnCount; ++c) line[static_cast<std::size_t>(c)] = DeviceColumnText(c, show);
    return line;
}

Line RowLine(const DeviceRow& row, const ShowText& show) {
    Line line;
    for (int c = 0; c < DeviceColumnCount; ++c) line[static_cast<std::size_t>(c)] = DeviceCellText(row, c, show);
    return line;
}

// Terminal cells of a UTF-8 text: one per ASCII character, two per other
// character (the table's texts outside ASCII are all Chinese or full-width).
std::size_t TextCells(const std::string& text) {
    std::size_t cells = 0;
    // Continuation bytes of UTF-8 have the form 10xxxxxx and add nothing. "32位" is five bytes but
    // 1 + 1 + 2 = 4 cells.
    for (unsigned char c : text) {
        if (c < 0x80) cells += 1;
        else if ((c & 0xC0) != 0x80) cells += 2;  // the first byte of a character
    }
    return cells;
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside is written twice: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string DeviceTableCsv(const std::vector<DeviceRow>& rows, CsvStyle style, const ShowText& show) {
    const char* lineEnd = style == CsvStyle::Spreadsheet ? "\r\n" : "\n";
    std::string csv = style == CsvStyle::Spreadsheet ? "\xEF\xBB\xBF" : "";
    // Commas go between fields and a line end after each line, the last one included.
    auto add = [&](const Line& line) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) csv += ',';
            csv += CsvField(line[c]);
        }
        csv += lineEnd;
    };
    add(HeadingLine(show));
    for (const DeviceRow& row : rows) add(RowLine(row, show));
    return csv;
}

std::string DeviceTableText(const std::vector<DeviceRow>& rows, const ShowText& show) {
    std::vector<Line> lines;
    lines.reserve(rows.size() + 1);
    // The heading must be the first line: it counts toward the widths, and the loop below
    // recognises it by its address.
    lines.push_back(HeadingLine(show));
    for (const DeviceRow& row : rows) lines.push_back(RowLine(row, show));

    std::array<std::size_t, DeviceColumnCount> widths{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], TextCells(line[c]));

    std::string text;
    for (const Line& line : lines) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c) {
            // The width is the maximum over these same lines, so the unsigned subtraction cannot
            // go below zero. It counts cells, not bytes, or Chinese columns would not line up.
            const std::string padding(widths[c] - TextCells(line[c]), ' ');
            if (c > 0) out += "  ";
            // The heading of a number column stays on the left like the others.
            const bool right = IsNumberColumn(static_cast<int>(c)) && &line != &lines.front();
            out += right ? padding + line[c] : line[c] + padding;
        }
        // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out;
        text += '\n';
    }
    return text;
}

}  // namespace hmi
