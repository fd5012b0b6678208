/*
 * Formats a port for the port list and for a line of plain output, and reads the device back out
 * of a list entry. Both directions share DescriptionOpen: PortDeviceOfEntryText cuts where
 * PortListEntryText inserted it.
 */
#include "download/portinfo.h"

#include <cstdio>

namespace hmi {

namespace {

const char* const DescriptionOpen = "  (";

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string PortListEntryText(const PortInfo& port) {
    if (port.Description.empty()) return port.Device;
    return port.Device + DescriptionOpen + port.Description + ")";
}

std::string PortDeviceOfEntryText(const std::string& text) {
    // Typed text without the marker is kept whole: find gives npos, and substr then takes
    // everything.
    return Trimmed(text.substr(0, text.find(DescriptionOpen)));
}

std::string PortInfoLine(const PortInfo& port) {
    std::string line = port.Device;
    if (!port.Description.empty()) line += "  " + port.Description;
    if (port.VendorId >= 0 && port.ProductId >= 0) {
        // The masks hold each number to four digits, so 4 + 1 + 4 and the end mark need 10 bytes.
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04x:%04x", port.VendorId & 0xFFFF, port.ProductId & 0xFFFF);
        line += std::string("  ") + ids;
    }
    return line;
}

}  // namespace hmi
