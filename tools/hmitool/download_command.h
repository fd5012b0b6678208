// hmitool download: sends a project file to the panel over a serial port,
// without a window, and reports the outcome in the exit status.
#pragma once

#include "commands.h"

namespace hmi::tool {

// hmitool download FILE.hmi --port NAME
// Prints the status texts on stdout (one updating line on a terminal);
// exits 0 only when the verify pass is complete. A file too large for the
// image is refused before the port is opened.
int RunDownload(const Args& args);

}  // namespace hmi::tool
