// The serial ports present on this machine: through Qt's serial port info,
// or on Windows without it, as the system has registered them.
#pragma once

#include <vector>

#include "download/portinfo.h"

namespace hmi {

// Every port the system reports, in order of device name.
std::vector<PortInfo> ListSerialPorts();

}  // namespace hmi
