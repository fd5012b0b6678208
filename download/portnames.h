// Names of serial ports as the user sees them, and the device each opens.
#pragma once

#include <string>
#include <vector>

namespace hmi {

// The entries of the COM port list: "COM1" .. "COM8".
std::vector<std::string> ComPortListNames();

// The device a port name opens. On Linux "COMn" (n from 1) opens
// /dev/ttyS(n-1); on Windows "COMn" stays as it is. Any other text, such as a
// device path typed into the list (/dev/ttyUSB0), is opened as typed.
std::string PortSystemLocation(const std::string& name);

}  // namespace hmi
