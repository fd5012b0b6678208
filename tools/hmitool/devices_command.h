// hmitool devices FILE.hmi [--csv]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Prints the device table of the project (the editor's 工具 → 地址表):
// aligned plain text, or with --csv the same columns as CSV (UTF-8 without
// a byte order mark, LF line ends). Exits 0, 1 when the file cannot be
// read, 2 for bad arguments.
int RunDevices(const Args& args);

}  // namespace hmi::tool
