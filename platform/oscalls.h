// Every direct call into the operating system's own C interface, outside Qt
// and the C++ library: POSIX on Linux, the Win32 counterpart (or "not known")
// on Windows. Code elsewhere calls these and includes no system header, so a
// port to another compiler or system has this one file to look at.
#pragma once

#include <cstddef>
#include <cstdint>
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

// --- Files, by the name the system knows them by ---
//
// A path here is the name as the system takes it: on POSIX the bytes of the
// name, whatever they are (a name from a GBK archive is no UTF-8), on Windows
// UTF-8 (the system's names are UTF-16). A failed call returns the system's
// reason as text ("No such file or directory").

#ifdef _WIN32
using FileHandle = void*;
#else
using FileHandle = int;
#endif
using SystemError = std::optional<std::string>;  // nothing when the call worked

enum class FileKind { Missing, Regular, Folder, Other };  // Other: a device, pipe or socket

struct FileFacts {
    FileKind Kind = FileKind::Missing;
    std::int64_t Size = 0;
    bool Writable = false;  // this process may write to it
    unsigned Mode = 0;      // the permission bits (POSIX; 0 on Windows)
};

// What the path leads to, through symbolic links; Missing also when the
// system cannot look (a folder on the way that may not be searched).
FileFacts LookAtFile(const std::string& path);

// Whether both paths lead to one and the same file: the device and inode on
// POSIX, the volume serial number and file index on Windows. Symbolic links,
// hard links and other spellings of a name lead to the file itself; a path
// that leads to no file is the same as nothing.
bool IsSameFile(const std::string& a, const std::string& b);

// The end of the chain of symbolic links starting at path (path itself when
// it is no link): the file a save through path replaces. Windows: path.
std::string LinkChainEnd(const std::string& path);

// Whether this process may make new files in the folder.
bool MayAddFilesTo(const std::string& folder);

// The working folder.
std::string WorkingFolder();

// Opens an existing file to read it, or to write it from its start after
// emptying it. Reading never waits for a writer (a FIFO).
SystemError OpenToRead(const std::string& path, FileHandle& file);
SystemError OpenToRewrite(const std::string& path, FileHandle& file);
// Makes a new file named path + "." + some letters, beside path, that no
// other file had; with `mode` its permission bits are exactly those (POSIX),
// without them those a new file gets. `made` receives its name.
SystemError CreateFileBeside(const std::string& path, std::optional<unsigned> mode, FileHandle& file,
                             std::string& made);
// Reads up to size bytes; got 0 at the end of the file.
SystemError ReadFromFile(FileHandle file, void* buffer, std::size_t size, std::size_t& got);
// Writes all bytes, or fails with written telling how many reached the file.
SystemError WriteToFile(FileHandle file, const void* bytes, std::size_t size, std::size_t& written);
// Puts what was written on the disk itself.
SystemError SyncFileToDisk(FileHandle file);
// Closes the file; the handle is gone also when this fails.
SystemError CloseFile(FileHandle file);
// Gives the file at from the name to, replacing a file of that name.
SystemError RenameFileOver(const std::string& from, const std::string& to);
SystemError RemoveFile(const std::string& path);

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
