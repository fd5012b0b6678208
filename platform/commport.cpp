/*
 * Drives one serial port through the Win32 communications calls and lists the ports found in the
 * registry. Open must succeed before SetLine, Purge, Read or Write have any effect, because
 * handle_ stays null until then and each of them tests it first. Open and SetLine hand the reason
 * for a failure to the caller, while Read, Write and the queue queries leave it in lastError_.
 * Close clears both handle_ and lastError_, and Open and the destructor go through it, so one
 * object holds at most one port at a time.
 */
#include "platform/commport.h"

#include <windows.h>

namespace hmi::platform {

namespace {

std::wstring Wide(const std::string& utf8) {
    // The length -1 makes the count include the terminating zero: "COM3" gives 5, and the resize
    // below cuts the string back to 4. Text that cannot be converted comes back empty.
    const int chars = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (chars <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), chars);
    wide.resize(static_cast<std::size_t>(chars - 1));
    return wide;
}

std::string Utf8(const wchar_t* wide, int length = -1) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), bytes, nullptr, nullptr);
    // Only a length of -1 counts the terminating zero into bytes; with an explicit length there is
    // none to cut off, and a resize would lose a real character.
    if (length < 0) utf8.resize(static_cast<std::size_t>(bytes - 1));
    return utf8;
}

// The system's words for an error code, without the line break it ends in.
std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so it must be freed with LocalFree. IGNORE_INSERTS leaves placeholders such as %1
    // as they are, since no arguments are passed for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? Utf8(text, static_cast<int>(length)) : std::string();
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    // A code the system has no text for still gives a reason, such as "error 1234", so a failure
    // is never reported with an empty message.
    if (message.empty()) message = "error " + std::to_string(code);
    return message;
}

HANDLE Handle(void* handle) { return static_cast<HANDLE>(handle); }

}  // namespace

std::string CommDevicePath(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a plain "begins
    // with" test.
    if (name.rfind("\\\\", 0) == 0) return name;
    return "\\\\.\\" + name;
}

CommOpenError CommOpenErrorOf(unsigned long systemCode) {
    switch (systemCode) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH: return CommOpenError::NotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: return CommOpenError::Busy;
        default: return CommOpenError::Other;
    }
}

CommPort::~CommPort() { Close(); }

bool CommPort::Open(const std::string& name, CommOpenError& error, std::string& reason) {
    // Closing first lets the same object reopen the port it already holds, which would otherwise
    // be refused because the port is opened unshared.
    Close();
    const std::wstring path = Wide(CommDevicePath(name));
    HANDLE port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        error = CommOpenErrorOf(code);
        reason = SystemMessage(code);
        return false;
    }
    // Reads take what has arrived and return at once: the link polls. A
    // write that the line cannot take within about a second gives up.
    COMMTIMEOUTS timeouts{};
    // MAXDWORD here, with both read totals left at zero, is the combination that makes ReadFile
    // return at once, even with nothing received.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    // The limit is 2 ms per byte plus 1000 ms: a write of 100 bytes may take up to 1200 ms.
    timeouts.WriteTotalTimeoutMultiplier = 2;
    timeouts.WriteTotalTimeoutConstant = 1000;
    if (!SetCommTimeouts(port, &timeouts)) {
        error = CommOpenError::Other;
        // The reason is fetched before CloseHandle, which may replace the thread's last error
        // code.
        reason = SystemMessage(GetLastError());
        CloseHandle(port);
        return false;
    }
    // The handle is kept only once the timeouts are set, so a failed Open leaves IsOpen() false.
    handle_ = port;
    error = CommOpenError::None;
    return true;
}

bool CommPort::SetLine(int baudRate, int dataBits, char parity, int stopBits, std::string& reason) {
    if (!handle_) {
        reason = "the port is not open";
        return false;
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    // The current settings are read first so that the fields not assigned below keep the driver's
    // values.
    if (!GetCommState(Handle(handle_), &dcb)) {
        reason = SystemMessage(GetLastError());
        return false;
    }
    dcb.BaudRate = static_cast<DWORD>(baudRate);
    dcb.ByteSize = static_cast<BYTE>(dataBits);
    switch (parity) {
        case 'E': dcb.Parity = EVENPARITY; break;
        case 'O': dcb.Parity = ODDPARITY; break;
        case 'M': dcb.Parity = MARKPARITY; break;
        case 'S': dcb.Parity = SPACEPARITY; break;
        default: dcb.Parity = NOPARITY; break;
    }
    // Any count other than 2 gives one stop bit, just as any unknown parity letter above gives
    // none.
    dcb.StopBits = stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    dcb.fBinary = TRUE;
    // Parity checking follows the parity chosen: 'E' turns it on, 'N' turns it off.
    dcb.fParity = dcb.Parity != NOPARITY;
    // No flow control of any kind; DTR and RTS on, as adapters expect.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(Handle(handle_), &dcb)) {
        reason = SystemMessage(GetLastError());
        return false;
    }
    return true;
}

void CommPort::Purge(bool output, bool input) {
    if (!handle_) return;
    DWORD flags = 0;
    if (output) flags |= PURGE_TXABORT | PURGE_TXCLEAR;
    if (input) flags |= PURGE_RXABORT | PURGE_RXCLEAR;
    // With neither queue asked for there is nothing to do, and the driver is not called.
    if (flags) PurgeComm(Handle(handle_), flags);
}

namespace {

// Bytes in the driver's input or output queue; -1, with the reason, when
// the query fails.
int QueueBytes(void* handle, bool input, std::string& lastError) {
    if (!handle) return -1;
    DWORD errors = 0;
    COMSTAT status{};
    // One call fills in both queue counts; it also clears the port's pending error flags, which
    // are not passed on.
    if (!ClearCommError(Handle(handle), &errors, &status)) {
        lastError = SystemMessage(GetLastError());
        return -1;
    }
    return static_cast<int>(input ? status.cbInQue : status.cbOutQue);
}

}  // namespace

int CommPort::InputBytes() { return QueueBytes(handle_, true, lastError_); }

int CommPort::OutputBytes() { return QueueBytes(handle_, false, lastError_); }

int CommPort::Read(std::uint8_t* buffer, int count) {
    // A closed port or an empty request counts as nothing read, not as a failure: 0 comes back and
    // lastError_ keeps its old text.
    if (!handle_ || count <= 0) return 0;
    DWORD got = 0;
    if (!ReadFile(Handle(handle_), buffer, static_cast<DWORD>(count), &got, nullptr)) {
        lastError_ = SystemMessage(GetLastError());
        return -1;
    }
    return static_cast<int>(got);
}

// The result may be less than count when the write timeout ends the transfer early, so the caller
// has to compare the two.
int CommPort::Write(const std::uint8_t* data, int count) {
    if (!handle_ || count <= 0) return 0;
    DWORD put = 0;
    if (!WriteFile(Handle(handle_), data, static_cast<DWORD>(count), &put, nullptr)) {
        lastError_ = SystemMessage(GetLastError());
        return -1;
    }
    return static_cast<int>(put);
}

// May be called repeatedly. LastError() is empty afterwards, so a reason that is still needed has
// to be read before closing.
void CommPort::Close() {
    if (handle_) CloseHandle(Handle(handle_));
    handle_ = nullptr;
    lastError_.clear();
}

std::vector<RegisteredCommPort> RegisteredCommPorts() {
    std::vector<RegisteredCommPort> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // Each call overwrites both lengths, so they are set anew for every entry. The name's
        // length is in characters, the data's in bytes.
        DWORD nameLength = 256;
        wchar_t data[256];
        DWORD dataBytes = sizeof data;
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        // The stored size usually includes the terminating zero: "COM3" takes 10 bytes, hence 5
        // characters, and the loop below strips the zero from the converted text.
        const int dataChars = static_cast<int>(dataBytes / sizeof(wchar_t));
        std::string port = Utf8(data, dataChars);
        while (!port.empty() && port.back() == '\0') port.pop_back();
        ports.push_back({port, Utf8(name, static_cast<int>(nameLength))});
    }
    RegCloseKey(key);
    return ports;
}

}  // namespace hmi::platform
