/*
 * Runs the SerialPort interface over a platform::CommPort, turning its error codes and negative
 * results into what the interface reports. On a closed port the transfer calls return 0 without
 * touching it. On an open one, a failed count, read or write is stored by NoteLost and also comes
 * back as 0, so a caller tells a dead port from a quiet one through Lost. The stored reason lasts
 * until Close.
 */
#include "download/serialport_win32.h"

#include "download/linesettings.h"
#include "download/portlist.h"
#include "download/portnames.h"

namespace hmi {

bool Win32SerialPort::Open(const std::string& name, PortOpenFailure& failure) {
    // Also clears a loss noted on the previous connection, which Lost would otherwise report for
    // the new one.
    Close();
    failure = PortOpenFailure{};
    failure.Device = PortSystemLocation(name);
    platform::CommOpenError error = platform::CommOpenError::None;
    if (port_.Open(failure.Device, error, failure.Reason)) return true;
    switch (error) {
        case platform::CommOpenError::NotFound: failure.Kind = PortOpenError::NotFound; break;
        case platform::CommOpenError::Busy: failure.Kind = PortOpenError::Busy; break;
        case platform::CommOpenError::PermissionDenied: failure.Kind = PortOpenError::PermissionDenied; break;
        default: failure.Kind = PortOpenError::Other; break;
    }
    if (failure.Kind == PortOpenError::NotFound) failure.Found = ListSerialPorts();
    return false;
}

bool Win32SerialPort::SetLineSettings(const std::string& mode, std::string& reason) {
    const std::optional<LineSettings> settings = ParseLineSettings(mode);
    if (!settings) {
        reason = "invalid mode " + mode;
        return false;
    }
    return port_.SetLine(settings->BaudRate, settings->DataBits, settings->Parity, settings->StopBits, reason);
}

void Win32SerialPort::NoteLost() {
    // The first failure is kept; later failing calls do not overwrite its reason.
    if (!lostReason_.empty()) return;
    lostReason_ = port_.LastError();
    // Lost takes an empty reason for a working port, so the stored text must not be empty.
    if (lostReason_.empty()) lostReason_ = "I/O error";
}

int Win32SerialPort::BytesWaiting() {
    if (!port_.IsOpen()) return 0;
    const int waiting = port_.InputBytes();
    if (waiting < 0) NoteLost();
    return waiting < 0 ? 0 : waiting;
}

int Win32SerialPort::Read(std::uint8_t* buffer, int count) {
    if (!port_.IsOpen()) return 0;
    const int got = port_.Read(buffer, count);
    if (got < 0) NoteLost();
    return got < 0 ? 0 : got;
}

int Win32SerialPort::Write(const std::uint8_t* data, int count) {
    if (!port_.IsOpen()) return 0;
    const int put = port_.Write(data, count);
    if (put < 0) NoteLost();
    return put < 0 ? 0 : put;
}

bool Win32SerialPort::OutputDrained() {
    if (!port_.IsOpen()) return true;
    // A negative count reads as drained too, so a wait for the output to empty ends.
    return port_.OutputBytes() <= 0;
}

bool Win32SerialPort::Lost(std::string& reason) {
    if (lostReason_.empty()) return false;
    reason = lostReason_;
    return true;
}

void Win32SerialPort::Close() {
    port_.Close();
    lostReason_.clear();
}

}  // namespace hmi
