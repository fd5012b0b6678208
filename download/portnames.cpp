/*
 * Offers the eight fixed COM names and maps a chosen name onto the device to open.
 */
#include "download/portnames.h"

#include <cctype>

namespace hmi {

std::vector<std::string> ComPortListNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 8; ++n) names.push_back("COM" + std::to_string(n));
    return names;
}

std::string PortSystemLocation(const std::string& name) {
#ifdef _WIN32
    return name;
#else
    // Seven characters leave room for one to four digits, so the number stays within 9999.
    if (name.size() < 4 || name.size() > 7 || name.compare(0, 3, "COM") != 0) return name;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return name;
        number = number * 10 + (name[i] - '0');
    }
    // "COM1" gives /dev/ttyS0, while "COM0" and "COM01" are returned as typed.
    if (number < 1 || name[3] == '0') return name;
    return "/dev/ttyS" + std::to_string(number - 1);
#endif
}

}  // namespace hmi
