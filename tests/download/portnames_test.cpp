/*
 * Checks the fixed list of port names offered and how a port name is turned into a device path.
 */
#include <gtest/gtest.h>

#include "download/portnames.h"

namespace hmi {
namespace {

TEST(PortNamesTest, ListAndDevices) {
    EXPECT_EQ(ComPortListNames(), (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4",
                                                            "COM5", "COM6", "COM7", "COM8"}));
    // COMn maps to ttyS(n-1), also past the listed eight. A zero number, a leading zero, a
    // non-digit or lower case leaves the name unchanged, as does a path.
    const struct {
        const char* name;
        const char* device;
    } cases[] = {{"COM1", "/dev/ttyS0"},         {"COM8", "/dev/ttyS7"},
                 {"COM12", "/dev/ttyS11"},       {"COM0", "COM0"},
                 {"COM01", "COM01"},             {"COMx", "COMx"},
                 {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/pts/7", "/dev/pts/7"},
                 {"com1", "com1"}};
    for (const auto& c : cases) EXPECT_EQ(PortSystemLocation(c.name), c.device) << c.name;
}

}  // namespace
}  // namespace hmi
