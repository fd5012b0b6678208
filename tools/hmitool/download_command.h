// hmitool download: sends a project file to the panel over a serial port,
// without a window, and reports the outcome in the exit status.
#pragma once

#include "commands.h"

namespace hmi::tool {

// hmitool download FILE.hmi --port NAME
// Prints each status line on stdout; exits 0 only when the verify pass is
// complete.
int RunDownload(const Args& args);

}  // namespace hmi::tool
