// Every direct call into the operating system's own C interface, outside Qt
// and the C++ library: POSIX on Linux, the Win32 counterpart (or "not known")
// on Windows. Code elsewhere calls these and includes no system header, so a
// port to another compiler or system has this one file to look at.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace hmi::platform {

// Whether stream writes to a terminal (a console window on Windows) rather
// than to a file or a pipe.
bool IsTerminal(std::FILE* stream);

// What the system says about a device file, for telling why a port did not
// open.
struct DeviceAccess {
    bool Exists = false;
    bool UserMayReadWrite = false;  // this process may open it for reading and writing
    std::string Group;              // the device's group, when known
};

// Nothing on systems where serial ports are not files (Windows).
std::optional<DeviceAccess> QueryDeviceAccess(const std::string& path);

// The name of the user this process runs as, empty when not known.
std::string CurrentUserName();

// A serial port's native handle, as QSerialPort::handle() gives it.
#ifdef _WIN32
using PortHandle = void*;
#else
using PortHandle = int;
#endif

// Bytes the driver holds in the port's input and output queues; 0 when the
// system does not say.
int DriverInputBytes(PortHandle port);
int DriverOutputBytes(PortHandle port);

// An exclusive lock on a file (made when missing), taken without waiting and
// held until ReleaseFileLock or until the process ends in any way: the
// system lets go of it then. A second lock on the same file is refused also
// within this process. path is UTF-8.
#ifdef _WIN32
using FileLockHandle = void*;
#else
using FileLockHandle = int;
#endif
std::optional<FileLockHandle> TryLockFile(const std::string& path);
void ReleaseFileLock(FileLockHandle lock);

// Decodes two-byte codes of a Chinese character set with the system's
// converter: iconv on Linux, the code page tables on Windows.
class CharsetDecoder {
public:
    enum class Charset { Gb2312, Gbk };

    explicit CharsetDecoder(Charset charset);
    ~CharsetDecoder();
    CharsetDecoder(const CharsetDecoder&) = delete;
    CharsetDecoder& operator=(const CharsetDecoder&) = delete;

    // Empty when the converter is ready, else why not.
    const std::string& Error() const { return error_; }

    // The one character the bytes make, or 0 when they make none or more
    // than one.
    char32_t DecodeOne(const char* bytes, std::size_t count);

private:
    Charset charset_;
    void* state_ = nullptr;  // iconv's descriptor; unused on Windows
    std::string error_;
};

}  // namespace hmi::platform
