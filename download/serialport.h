// The serial port as the download link sees it. The link uses these
// operations and nothing else of the port; a real port (serialport_qt.h) and
// the tests' in-memory panel both implement them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "download/portinfo.h"

namespace hmi {

// Time-outs of a port in milliseconds, in the layout of the Windows
// communications time-outs record.
struct PortTimeouts {
    std::uint32_t ReadInterval = 0;
    std::uint32_t ReadTotalMultiplier = 0;
    std::uint32_t ReadTotalConstant = 0;
    std::uint32_t WriteTotalMultiplier = 0;
    std::uint32_t WriteTotalConstant = 0;

    bool operator==(const PortTimeouts& other) const {
        return ReadInterval == other.ReadInterval &&
               ReadTotalMultiplier == other.ReadTotalMultiplier &&
               ReadTotalConstant == other.ReadTotalConstant &&
               WriteTotalMultiplier == other.WriteTotalMultiplier &&
               WriteTotalConstant == other.WriteTotalConstant;
    }
};

// Why a port could not be opened, as far as the system tells.
enum class PortOpenError {
    Other,
    NotFound,          // no such device
    PermissionDenied,  // the user may not open the device
    Busy,              // another program has it open or locked
};

struct PortOpenFailure {
    PortOpenError Kind = PortOpenError::Other;
    std::string Reason;            // the system's own words
    std::string Device;            // the device the name opens, e.g. "/dev/ttyS0"
    std::string Group;             // the device's group (PermissionDenied), when known
    std::string User;              // the user running the program, when known
    std::vector<PortInfo> Found;   // the ports present (NotFound)
};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the named port for reading and writing, unshared. On failure
    // returns false and says why in `failure`.
    virtual bool Open(const std::string& name, PortOpenFailure& failure) = 0;
    virtual PortTimeouts GetTimeouts() = 0;
    virtual void SetTimeouts(const PortTimeouts& timeouts) = 0;
    // Applies a mode text such as "9600,N,8,1" onto the port's settings.
    virtual bool SetLineSettings(const std::string& mode, std::string& reason) = 0;
    // Aborts pending output and input and empties both buffers.
    virtual void Purge() = 0;
    // Empties the input buffer only; output on its way is left alone.
    virtual void PurgeInput() = 0;
    // Bytes waiting in the input buffer; 0 when the query fails.
    virtual int BytesWaiting() = 0;
    virtual int Read(std::uint8_t* buffer, int count) = 0;
    virtual int Write(const std::uint8_t* data, int count) = 0;
    // True when everything written has left the port's output buffers, as
    // far as the port can tell (some drivers report this early).
    virtual bool OutputDrained() = 0;
    // True, with the reason, once the open port has stopped working for good
    // (the device was unplugged, the other side hung up).
    virtual bool Lost(std::string& reason) = 0;
    virtual void Close() = 0;
};

}  // namespace hmi
