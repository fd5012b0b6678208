// A serial port found on this machine, and the ways it is shown.
#pragma once

#include <string>

namespace hmi {

struct PortInfo {
    std::string Device;       // what opens it, e.g. "/dev/ttyUSB0"
    std::string Description;  // e.g. "FT232R USB UART"; empty when unknown
    int VendorId = -1;        // USB vendor and product, -1 when unknown
    int ProductId = -1;
};

// The port list's entry: "/dev/ttyUSB0  (FT232R USB UART)", or the device
// alone when nothing more is known.
std::string PortListEntryText(const PortInfo& port);

// The device an entry or a typed text names: the entry text up to its
// description, without surrounding blanks.
std::string PortDeviceOfEntryText(const std::string& text);

// One line of "hmitool ports": device, description and vendor:product
// ("0403:6001") where known, separated by two blanks.
std::string PortInfoLine(const PortInfo& port);

}  // namespace hmi
