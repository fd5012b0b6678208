// A serial port through the Windows communications functions (CreateFileW on
// \\.\COMn, SetCommState, SetCommTimeouts, ReadFile, WriteFile, PurgeComm,
// ClearCommError), and the ports Windows has registered. Built on Windows
// only; elsewhere Qt's serial port module drives the ports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hmi::platform {

enum class CommOpenError { None, NotFound, Busy, PermissionDenied, Other };

// What a system error code of CreateFileW on a port means. Windows opens a
// port for one program at a time and answers a second with "access denied".
CommOpenError CommOpenErrorOf(unsigned long systemCode);

// The device name that opens a port: "COM3" and "COM12" alike become
// "\\.\COM3" and "\\.\COM12" (names above COM9 open only that way); a name
// that already starts with "\\" stays as it is.
std::string CommDevicePath(const std::string& name);

class CommPort {
public:
    CommPort() = default;
    ~CommPort();
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    // Opens the port for reading and writing, unshared, with reads that
    // return at once with what has arrived and writes that give up after a
    // second or so. On failure says why in `error` and `reason` (the
    // system's own words).
    bool Open(const std::string& name, CommOpenError& error, std::string& reason);
    bool IsOpen() const { return handle_ != nullptr; }

    // Baud rate, data bits 5..8, parity 'N' 'E' 'O' 'M' 'S', stop bits 1 or
    // 2; no flow control.
    bool SetLine(int baudRate, int dataBits, char parity, int stopBits, std::string& reason);

    // Aborts and empties the output and/or the input queue.
    void Purge(bool output, bool input);
    // Bytes in the driver's input and output queues; -1 when the query fails
    // (the device is gone).
    int InputBytes();
    int OutputBytes();

    // What was read or written; -1 on a failure, whose reason LastError
    // then gives.
    int Read(std::uint8_t* buffer, int count);
    int Write(const std::uint8_t* data, int count);
    const std::string& LastError() const { return lastError_; }

    void Close();

private:
    void* handle_ = nullptr;
    std::string lastError_;
};

// A port Windows lists under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM: the port's
// name ("COM3") and the driver's device ("\Device\Serial0").
struct RegisteredCommPort {
    std::string Name;
    std::string Driver;
};

// Every registered port, in no particular order; none elsewhere.
std::vector<RegisteredCommPort> RegisteredCommPorts();

}  // namespace hmi::platform
