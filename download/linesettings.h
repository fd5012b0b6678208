// A serial mode text "baud,parity,data bits,stop bits", e.g. "9600,N,8,1".
#pragma once

#include <optional>
#include <string>

namespace hmi {

struct LineSettings {
    int BaudRate = 9600;
    char Parity = 'N';  // 'N', 'E', 'O', 'M' or 'S'
    int DataBits = 8;   // 5..8
    int StopBits = 1;   // 1 or 2
};

// The settings of a mode text, or nothing when the text is malformed.
std::optional<LineSettings> ParseLineSettings(const std::string& mode);

}  // namespace hmi
