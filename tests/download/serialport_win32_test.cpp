// The serial port through the Windows communications functions, run under
// Wine. HMI_TEST_ECHO_PORT names a COM port whose other end sends back
// whatever it receives (cross-windows.sh links one to a pseudo-terminal with
// an echo on it); without it only the cases that need no port run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "download/portlist.h"
#include "download/serialport_win32.h"
#include "platform/commport.h"

namespace {

std::string EchoPort() {
    const char* port = std::getenv("HMI_TEST_ECHO_PORT");
    return port ? port : "";
}

// Waits up to two seconds for `count` bytes to be waiting.
int WaitForBytes(hmi::SerialPort& port, int count) {
    for (int i = 0; i < 200 && port.BytesWaiting() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return port.BytesWaiting();
}

TEST(CommDevicePath, NamesOpenThroughTheDeviceNamespace) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"COM1", "\\\\.\\COM1"},
        {"COM12", "\\\\.\\COM12"},
        {"\\\\.\\COM3", "\\\\.\\COM3"},
    };
    for (const auto& c : cases) EXPECT_EQ(hmi::platform::CommDevicePath(c.name), c.path) << c.name;
}

TEST(Win32SerialPort, AMissingPortIsNamedWithThePortsThatExist) {
    hmi::Win32SerialPort port;
    hmi::PortOpenFailure failure;
    ASSERT_FALSE(port.Open("COM199", failure));
    EXPECT_EQ(failure.Kind, hmi::PortOpenError::NotFound);
    EXPECT_EQ(failure.Device, "COM199");
    EXPECT_FALSE(failure.Reason.empty());
    const std::vector<hmi::PortInfo> found = hmi::ListSerialPorts();
    ASSERT_EQ(failure.Found.size(), found.size());
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(failure.Found[i].Device, found[i].Device);
    // Calls on a port that did not open do nothing and report nothing lost.
    std::uint8_t byte = 0;
    EXPECT_EQ(port.Read(&byte, 1), 0);
    EXPECT_EQ(port.Write(&byte, 1), 0);
    EXPECT_EQ(port.BytesWaiting(), 0);
    EXPECT_TRUE(port.OutputDrained());
    std::string reason;
    EXPECT_FALSE(port.Lost(reason));
}

TEST(Win32SerialPort, BytesGoOutAndComeBack) {
    const std::string name = EchoPort();
    if (name.empty()) GTEST_SKIP() << "HMI_TEST_ECHO_PORT is not set";
    hmi::Win32SerialPort port;
    hmi::PortOpenFailure failure;
    ASSERT_TRUE(port.Open(name, failure)) << failure.Reason;
    std::string reason;
    ASSERT_TRUE(port.SetLineSettings("9600,N,8,1", reason)) << reason;
    EXPECT_FALSE(port.SetLineSettings("9600,X,8", reason));
    port.Purge();

    // Reads return at once, with nothing when nothing has come.
    std::uint8_t buffer[64] = {};
    EXPECT_EQ(port.Read(buffer, sizeof buffer), 0);

    const std::vector<std::uint8_t> frame = {0x02, '0', '1', 'A', 'F', 0x08, 0x00, 0xC0, 0xFF};
    ASSERT_EQ(port.Write(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_EQ(WaitForBytes(port, static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    ASSERT_EQ(port.Read(buffer, sizeof buffer), static_cast<int>(frame.size()));
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + frame.size()), frame);
    EXPECT_TRUE(port.OutputDrained());

    // Input that came in is thrown away by PurgeInput.
    ASSERT_EQ(port.Write(frame.data(), 3), 3);
    ASSERT_EQ(WaitForBytes(port, 3), 3);
    port.PurgeInput();
    EXPECT_EQ(port.BytesWaiting(), 0);
    EXPECT_FALSE(port.Lost(reason));

    // Closed, it opens again.
    port.Close();
    EXPECT_TRUE(port.Open(name, failure)) << failure.Reason;
}

// Wine lets a second handle open a port that Windows keeps for the first, so
// the codes Windows answers with are checked here.
TEST(CommOpenErrorOf, SystemCodesNameTheFailure) {
    using hmi::platform::CommOpenError;
    const struct {
        unsigned long code;
        CommOpenError error;
    } cases[] = {
        {2, CommOpenError::NotFound},    // ERROR_FILE_NOT_FOUND: no such port
        {3, CommOpenError::NotFound},    // ERROR_PATH_NOT_FOUND
        {5, CommOpenError::Busy},        // ERROR_ACCESS_DENIED: another program has it
        {32, CommOpenError::Busy},       // ERROR_SHARING_VIOLATION
        {31, CommOpenError::Other},      // ERROR_GEN_FAILURE: the driver failed
    };
    for (const auto& c : cases) EXPECT_EQ(hmi::platform::CommOpenErrorOf(c.code), c.error) << c.code;
}

TEST(Win32SerialPort, RegisteredPortsAreListed) {
    const std::string name = EchoPort();
    if (name.empty()) GTEST_SKIP() << "HMI_TEST_ECHO_PORT is not set";
    bool listed = false;
    for (const hmi::PortInfo& port : hmi::ListSerialPorts()) listed = listed || port.Device == name;
    EXPECT_TRUE(listed) << name << " is not among the registered ports";
}

}  // namespace
