// The serial port as the download link sees it. The link uses these
// operations and nothing else of the port; a real port (serialport_qt.h) and
// the tests' in-memory panel both implement them.
#pragma once

#include <cstdint>
#include <string>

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

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the named port for reading and writing, unshared. On failure
    // returns false and puts the system's reason into `reason`.
    virtual bool Open(const std::string& name, std::string& reason) = 0;
    virtual PortTimeouts GetTimeouts() = 0;
    virtual void SetTimeouts(const PortTimeouts& timeouts) = 0;
    // Applies a mode text such as "9600,N,8,1" onto the port's settings.
    virtual bool SetLineSettings(const std::string& mode, std::string& reason) = 0;
    // Aborts pending output and input and empties both buffers.
    virtual void Purge() = 0;
    // Bytes waiting in the input buffer; 0 when the query fails.
    virtual int BytesWaiting() = 0;
    virtual int Read(std::uint8_t* buffer, int count) = 0;
    virtual int Write(const std::uint8_t* data, int count) = 0;
    // True when everything written has left the port's output buffers, as
    // far as the port can tell (some drivers report this early).
    virtual bool OutputDrained() = 0;
    virtual void Close() = 0;
};

}  // namespace hmi
