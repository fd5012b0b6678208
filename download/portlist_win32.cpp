/*
 * Lists the ports the system has registered, sorted so that numbered names follow their numbers;
 * vendor and product stay at -1 here.
 */
#include <algorithm>
#include <cctype>

#include "download/portlist.h"
#include "platform/commport.h"

namespace hmi {

namespace {

// "COM2" before "COM10": by the number after the letters, then by name.
bool InPortOrder(const PortInfo& a, const PortInfo& b) {
    // Splits a name into its text and trailing number: "COM10" gives ("COM", 10), which sorts
    // after ("COM", 2).
    auto number = [](const std::string& name) {
        std::size_t i = name.size();
        while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
        const std::size_t digits = name.size() - i;
        // Nine digits fit a 32-bit long, so stol cannot overflow; a name without digits gets -1.
        return std::make_pair(name.substr(0, i), digits > 0 && digits <= 9 ? std::stol(name.substr(i)) : -1L);
    };
    return number(a.Device) < number(b.Device);
}

}  // namespace

std::vector<PortInfo> ListSerialPorts() {
    std::vector<PortInfo> ports;
    for (const platform::RegisteredCommPort& registered : platform::RegisteredCommPorts()) {
        PortInfo port;
        port.Device = registered.Name;
        port.Description = registered.Driver;
        ports.push_back(std::move(port));
    }
    std::sort(ports.begin(), ports.end(), InPortOrder);
    return ports;
}

}  // namespace hmi
