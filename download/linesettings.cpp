/*
 * Parses a serial mode text in two stages: it splits the text at the commas, then checks each
 * field before any settings are returned. Fields are not trimmed, so a blank before a number makes
 * the whole text malformed.
 */
#include "download/linesettings.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace hmi {

namespace {

bool ParseNumber(const std::string& text, int& value) {
    // At most seven digits are taken, so the value stays within 9999999 and the int cannot
    // overflow.
    if (text.empty() || text.size() > 7) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<LineSettings> ParseLineSettings(const std::string& mode) {
    std::vector<std::string> fields;
    std::stringstream stream(mode);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    // The length check also guarantees that fields[1][0] exists below.
    if (fields.size() != 4 || fields[1].size() != 1) return std::nullopt;

    LineSettings settings;
    // Either case is taken: "9600,n,8,1" gives 'N'.
    const char parity = static_cast<char>(std::toupper(static_cast<unsigned char>(fields[1][0])));
    if (!ParseNumber(fields[0], settings.BaudRate) || settings.BaudRate <= 0 ||
        !ParseNumber(fields[2], settings.DataBits) || settings.DataBits < 5 ||
        settings.DataBits > 8 || !ParseNumber(fields[3], settings.StopBits) ||
        (settings.StopBits != 1 && settings.StopBits != 2) ||
        std::string("NEOMS").find(parity) == std::string::npos) {
        return std::nullopt;
    }
    settings.Parity = parity;
    return settings;
}

}  // namespace hmi
