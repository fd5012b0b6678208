// The serial port of the PC through the Windows communications functions,
// for Windows builds without Qt's serial port module. Reads and writes never
// wait for the line: the link's poll step takes what has arrived.
#pragma once

#include "download/serialport.h"
#include "platform/commport.h"

namespace hmi {

class Win32SerialPort : public SerialPort {
public:
    bool Open(const std::string& name, PortOpenFailure& failure) override;
    // Kept for the caller; the port's own time-outs stay those that let
    // reads return at once.
    PortTimeouts GetTimeouts() override { return timeouts_; }
    void SetTimeouts(const PortTimeouts& timeouts) override { timeouts_ = timeouts; }
    bool SetLineSettings(const std::string& mode, std::string& reason) override;
    void Purge() override { port_.Purge(true, true); }
    void PurgeInput() override { port_.Purge(false, true); }
    int BytesWaiting() override;
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* data, int count) override;
    bool OutputDrained() override;
    bool Lost(std::string& reason) override;
    void Close() override;

private:
    // A failed call on an open port: the device is gone (unplugged) and the
    // port never works again.
    void NoteLost();

    platform::CommPort port_;
    PortTimeouts timeouts_;
    std::string lostReason_;
};

}  // namespace hmi
