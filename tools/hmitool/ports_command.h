// hmitool ports: the serial ports present on this machine.
#pragma once

#include "commands.h"

namespace hmi::tool {

// hmitool ports
// One port a line on stdout: device, description and USB vendor:product
// where known.
int RunPorts(const Args& args);

}  // namespace hmi::tool
