/*
 * Puts the operating system's calls for files, locks, devices and character decoding behind one
 * set of functions, written once for Windows and once for POSIX. Functions returning SystemError
 * give nothing on success and the system's text on failure; handles and names are passed back
 * through reference parameters that are set on success. CreateFileBeside, WriteToFile,
 * SyncFileToDisk, CloseFile and RenameFileOver can be called in that order to replace a file
 * whole, so that its old content stays until the rename. CharsetDecoder turns the bytes of a
 * single character into its code point and gives 0 for whatever it cannot decode.
 */
#include "platform/oscalls.h"

#include <random>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <climits>
#include <grp.h>
#include <sys/file.h>
#include <iconv.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace hmi::platform {

namespace {

// Six letters for the name of a new file: random, so that files an earlier
// crash left behind are rarely met.
std::string RandomLetters() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // The bounds are inclusive and sizeof counts the terminating zero: 62 characters make a size
    // of 63, so the last index is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name(6, 'x');
    for (char& c : name) c = letters[pick(generator)];
    return name;
}

// How often a new name is tried before giving up.
constexpr int NameAttempts = 100;

}  // namespace

#ifdef _WIN32

bool IsTerminal(std::FILE* stream) { return ::_isatty(::_fileno(stream)) != 0; }

// Serial ports are no files here, and Qt's own error kinds say enough.
std::optional<DeviceAccess> QueryDeviceAccess(const std::string&) { return std::nullopt; }

// Only asked for together with a device's group, which Windows does not have.
std::string CurrentUserName() { return {}; }

// Qt's overlapped reads and writes keep the queues moving on their own.
int DriverInputBytes(PortHandle) { return 0; }
int DriverOutputBytes(PortHandle) { return 0; }

namespace {

// The Windows code pages of the two character sets.
UINT CodePage(CharsetDecoder::Charset charset) {
    return charset == CharsetDecoder::Charset::Gb2312 ? 20936 : 936;
}

}  // namespace

// Windows needs no converter object, so only the code page is checked. A non-empty error_ makes
// every later DecodeOne return 0.
CharsetDecoder::CharsetDecoder(Charset charset) : charset_(charset) {
    if (!::IsValidCodePage(CodePage(charset)))
        error_ = "code page " + std::to_string(CodePage(charset)) + " is not installed";
}

CharsetDecoder::~CharsetDecoder() = default;

namespace {

// The system's names are UTF-16; ours are UTF-8.
std::wstring Wide(const std::string& utf8) {
    // The count includes the terminating zero, which the resize below removes again. An empty
    // result stands for both empty and unconvertible text.
    const int chars = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (chars <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), chars);
    wide.resize(static_cast<std::size_t>(chars - 1));
    return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

// The system's text for an error code, without its line end.
std::string ErrorText(DWORD code) {
    // The system allocates the text and stores its address here; LocalFree below releases it once
    // it has been converted.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? Utf8(text, static_cast<int>(length)) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

// Has to be called straight after the failing call, since any system call in between may replace
// the error code.
SystemError LastError() { return ErrorText(GetLastError()); }

HANDLE Handle(FileHandle file) { return static_cast<HANDLE>(file); }

}  // namespace

FileFacts LookAtFile(const std::string& path) {
    FileFacts facts;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A path that cannot be queried returns the facts as they were constructed, with no error
    // text.
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return facts;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) facts.Kind = FileKind::Folder;
    else if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) facts.Kind = FileKind::Other;
    else facts.Kind = FileKind::Regular;
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301. Widening the high
    // half before the shift keeps its bits from being lost.
    facts.Size = static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
    // This reflects the read-only attribute alone; access rights may still refuse a write.
    facts.Writable = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    return facts;
}

namespace {

std::optional<BY_HANDLE_FILE_INFORMATION> Identity(const std::string& path) {
    // No access asked for: the file's identity needs none, and a folder opens
    // only with backup semantics.
    HANDLE file = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known) return std::nullopt;
    return info;
}

}  // namespace

// Compares volume and file index, not spelling, so two hard links to one file count as the same.
// If either path cannot be opened, the answer is false.
bool IsSameFile(const std::string& a, const std::string& b) {
    const auto x = Identity(a);
    const auto y = Identity(b);
    return x && y && x->dwVolumeSerialNumber == y->dwVolumeSerialNumber &&
           x->nFileIndexHigh == y->nFileIndexHigh && x->nFileIndexLow == y->nFileIndexLow;
}

std::string LinkChainEnd(const std::string& path) { return path; }

// Windows tells whether a folder takes new files only by trying.
bool MayAddFilesTo(const std::string&) { return true; }

std::string WorkingFolder() {
    // Asked with no buffer, the call returns the size including the terminating zero; the second
    // call returns the length without it. For "C:\tmp" that is 7, then 6.
    const DWORD chars = GetCurrentDirectoryW(0, nullptr);
    if (chars == 0) return std::string();
    std::wstring folder(chars, L'\0');
    const DWORD length = GetCurrentDirectoryW(chars, folder.data());
    return Utf8(folder.c_str(), static_cast<int>(length));
}

namespace {

// file is assigned only when the open succeeds, so after an error the caller's handle is unchanged
// and must not be closed on account of this call.
SystemError Open(const std::string& path, DWORD access, DWORD share, DWORD how, FileHandle& file) {
    HANDLE opened = CreateFileW(Wide(path).c_str(), access, share, nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return LastError();
    file = opened;
    return std::nullopt;
}

}  // namespace

SystemError OpenToRead(const std::string& path, FileHandle& file) {
    // Others may go on reading and writing the file, but since delete sharing is not granted it
    // cannot be deleted or renamed while this handle is open.
    return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, file);
}

SystemError OpenToRewrite(const std::string& path, FileHandle& file) {
    // The old content is gone as soon as this succeeds, before anything is written. The file must
    // already exist, and a second writer is refused.
    return Open(path, GENERIC_WRITE, FILE_SHARE_READ, TRUNCATE_EXISTING, file);
}

// Makes a new file next to path, such as "a.txt.k3XbQ9", so that a later rename stays on the same
// volume. The permission bits have no use on Windows and are ignored.
SystemError CreateFileBeside(const std::string& path, std::optional<unsigned>, FileHandle& file,
                             std::string& made) {
    // Starting with "exists" lets the first pass run. Only a taken name leads to another try; any
    // other error ends the loop and is reported.
    DWORD code = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < NameAttempts && code == ERROR_FILE_EXISTS; ++attempt) {
        const std::string name = path + "." + RandomLetters();
        // CREATE_NEW fails on an existing name, so the check and the creation are one step and no
        // other file can be overwritten.
        HANDLE created = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) {
            file = created;
            made = name;
            return std::nullopt;
        }
        code = GetLastError();
        if (code == ERROR_ALREADY_EXISTS) code = ERROR_FILE_EXISTS;
    }
    return ErrorText(code);
}

SystemError ReadFromFile(FileHandle file, void* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    // ReadFile takes a 32-bit count, so one call asks for at most 1 GiB. The caller must go by
    // got, which may be less than size and is 0 at the end of the file.
    const DWORD asked = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    if (!ReadFile(Handle(file), buffer, asked, &read, nullptr)) return LastError();
    got = read;
    return std::nullopt;
}

SystemError WriteToFile(FileHandle file, const void* bytes, std::size_t size, std::size_t& written) {
    written = 0;
    const auto* at = static_cast<const char*>(bytes);
    // Goes on until everything is written, in pieces of at most 1 GiB: 2.5 GiB takes at least
    // three calls. After an error, written tells how much got through.
    while (written < size) {
        const std::size_t left = size - written;
        const DWORD asked = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
        DWORD done = 0;
        if (!WriteFile(Handle(file), at + written, asked, &done, nullptr)) return LastError();
        // A successful write of zero bytes would repeat this loop forever, so it is reported as a
        // full disk.
        if (done == 0) return ErrorText(ERROR_DISK_FULL);
        written += done;
    }
    return std::nullopt;
}

SystemError SyncFileToDisk(FileHandle file) {
    // Needs a handle opened for writing, and has to come before CloseFile.
    if (!FlushFileBuffers(Handle(file))) return LastError();
    return std::nullopt;
}

SystemError CloseFile(FileHandle file) {
    if (!CloseHandle(Handle(file))) return LastError();
    return std::nullopt;
}

SystemError RenameFileOver(const std::string& from, const std::string& to) {
    // Replaces an existing target and returns only once the move has reached the disk. Copying is
    // not allowed for, so a move to another volume fails.
    if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    return std::nullopt;
}

SystemError RemoveFile(const std::string& path) {
    if (!DeleteFileW(Wide(path).c_str())) return LastError();
    return std::nullopt;
}

std::optional<FileLockHandle> TryLockFile(const std::string& path) {
    const std::wstring wide = Wide(path);
    // An empty or unconvertible name is treated as a lock that cannot be had.
    if (wide.empty()) return std::nullopt;
    // Everything is shared, so a second user can open the file too and it is the lock below that
    // decides. The file is created when absent, and its mere presence does not mean that it is
    // locked.
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    OVERLAPPED whole = {};
    // Locks one byte at offset 0, which works on an empty file as well, and returns at once
    // instead of waiting for the holder.
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        CloseHandle(file);
        return std::nullopt;
    }
    return file;
}

// Closing the handle gives up the lock; the file itself stays for the next user.
void ReleaseFileLock(FileLockHandle lock) { CloseHandle(lock); }

char32_t CharsetDecoder::DecodeOne(const char* bytes, std::size_t count) {
    if (!error_.empty() || count == 0) return 0;
    wchar_t out[4] = {};
    // The flag makes malformed bytes fail instead of turning into a substitute character, so n is
    // 0 for them.
    const int n = ::MultiByteToWideChar(CodePage(charset_), MB_ERR_INVALID_CHARS, bytes,
                                        static_cast<int>(count), out, 4);
    const auto isHigh = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    // One UTF-16 unit is the code point itself, as long as it is not half of a surrogate pair.
    if (n == 1 && !isHigh(out[0]) && !isLow(out[0])) return static_cast<char32_t>(out[0]);
    // Two units count only as a surrogate pair: D840 DC0B gives 0x10000 + (0x40 << 10) + 0x0B =
    // 0x2000B. Bytes holding two separate characters, such as "AB", fall through to 0.
    if (n == 2 && isHigh(out[0]) && isLow(out[1]))
        return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) + (out[1] - 0xDC00);
    return 0;
}

#else

bool IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) == 1; }

std::optional<DeviceAccess> QueryDeviceAccess(const std::string& path) {
    DeviceAccess access;
    struct stat info {};
    // A path that cannot be looked up still gives a value, with Exists not set, whereas the
    // Windows version gives no value at all.
    if (::stat(path.c_str(), &info) != 0) return access;
    access.Exists = true;
    access.UserMayReadWrite = ::access(path.c_str(), R_OK | W_OK) == 0;
    // A group id without an entry in the group database leaves Group unset.
    if (const group* g = ::getgrgid(info.st_gid)) access.Group = g->gr_name;
    return access;
}

std::string CurrentUserName() {
    // Goes by the effective user id; an id without an account entry gives an empty name.
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : "";
}

int DriverInputBytes(PortHandle port) {
    int pending = 0;
    // A failed query gives 0, the same as an empty queue, so the result cannot show that a device
    // is gone.
    return ::ioctl(port, FIONREAD, &pending) == 0 && pending > 0 ? pending : 0;
}

int DriverOutputBytes(PortHandle port) {
    int queued = 0;
    return ::ioctl(port, TIOCOUTQ, &queued) == 0 && queued > 0 ? queued : 0;
}

namespace {

// Reads errno, so it must run before any other call that could change it.
SystemError LastError() { return std::string(std::strerror(errno)); }

}  // namespace

FileFacts LookAtFile(const std::string& path) {
    FileFacts facts;
    struct stat info {};
    // stat follows links, so the facts are those of the target, and a dangling link looks like a
    // path that does not exist.
    if (::stat(path.c_str(), &info) != 0) return facts;
    facts.Kind = S_ISREG(info.st_mode)   ? FileKind::Regular
                 : S_ISDIR(info.st_mode) ? FileKind::Folder
                                         : FileKind::Other;
    facts.Size = static_cast<std::int64_t>(info.st_size);
    facts.Writable = ::access(path.c_str(), W_OK) == 0;
    // Keeps the permission bits with setuid, setgid and sticky, and drops the file type: 0100644
    // becomes 0644.
    facts.Mode = static_cast<unsigned>(info.st_mode & 07777);
    return facts;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    // Device and inode numbers together identify a file, so hard links and symbolic links to it
    // all count as the same.
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// Follows symbolic links one step at a time and returns the first path that is not a link, even if
// nothing exists there. Replacing that path instead of the link keeps the link in place.
std::string LinkChainEnd(const std::string& path) {
    std::string at = path;
    for (int depth = 0; depth < 40; ++depth) {  // the system's own limit on a chain
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), target, sizeof target);
        // readlink fails on anything but a link, which ends the walk. A result that fills the
        // buffer may have been cut short, so it is not followed.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return at;
        std::string next(target, static_cast<std::size_t>(length));
        // A relative target is relative to the link's own folder.
        const std::size_t slash = at.rfind('/');
        // "/a/link" pointing to "data/x" becomes "/a/data/x". A link name without a slash lies in
        // the working folder, so its target can stand as it is.
        if (next[0] != '/' && slash != std::string::npos) next = at.substr(0, slash + 1) + next;
        at = next;
    }
    return at;
}

bool MayAddFilesTo(const std::string& folder) {
    // Adding a name takes both write and search permission on the folder; an empty name means the
    // working folder.
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

std::string WorkingFolder() {
    std::string folder(256, '\0');
    // The buffer doubles from 256 to 512, 1024 and so on while getcwd finds it too small; any
    // other error gives an empty result.
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::strlen(folder.c_str()));
    return folder;
}

SystemError OpenToRead(const std::string& path, FileHandle& file) {
    // Without waiting: a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return LastError();
    file = fd;
    return std::nullopt;
}

SystemError OpenToRewrite(const std::string& path, FileHandle& file) {
    // The file is emptied on opening, before anything is written. Without O_CREAT, a missing file
    // is an error.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return LastError();
    file = fd;
    return std::nullopt;
}

SystemError CreateFileBeside(const std::string& path, std::optional<unsigned> mode, FileHandle& file,
                             std::string& made) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string name = path + "." + RandomLetters();
        // Only the owner may open it until its bits are set.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0666);
        // O_EXCL refuses a name already in use, and only then is another one tried.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return LastError();
        // fchmod sets the bits exactly, whereas the mode given to open is narrowed by the umask.
        if (mode && ::fchmod(fd, static_cast<mode_t>(*mode)) != 0) {
            // The error text is taken first because close and unlink may change errno.
            const SystemError error = LastError();
            ::close(fd);
            ::unlink(name.c_str());
            return error;
        }
        file = fd;
        made = name;
        return std::nullopt;
    }
    return std::string(std::strerror(EEXIST));
}

SystemError ReadFromFile(FileHandle file, void* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t n = ::read(file, buffer, size);
        // A short read is a success, and 0 bytes means the end of the file. Only a read
        // interrupted by a signal is repeated.
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return std::nullopt;
        }
        if (errno != EINTR) return LastError();
    }
}

SystemError WriteToFile(FileHandle file, const void* bytes, std::size_t size, std::size_t& written) {
    written = 0;
    const auto* at = static_cast<const char*>(bytes);
    while (written < size) {
        // write may take only part of the data: if 4096 of 10000 bytes went through, the next call
        // starts at offset 4096 with 5904 left.
        const ssize_t n = ::write(file, at + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastError();
        if (n == 0) return std::string(std::strerror(ENOSPC));
        written += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

SystemError SyncFileToDisk(FileHandle file) {
    // EINVAL: a file that cannot be synced (a special file); nothing is held back.
    if (::fsync(file) != 0 && errno != EINVAL) return LastError();
    return std::nullopt;
}

// An interrupted close must not be repeated, since the descriptor number may already belong to
// another file.
SystemError CloseFile(FileHandle file) {
    // Linux closes the descriptor also when close is interrupted.
    if (::close(file) != 0 && errno != EINTR) return LastError();
    return std::nullopt;
}

SystemError RenameFileOver(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step, so others see either the old file or the new one.
    // Both paths must be on the same file system.
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return std::nullopt;
}

SystemError RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return LastError();
    return std::nullopt;
}

std::optional<FileLockHandle> TryLockFile(const std::string& path) {
    // Creates the lock file when absent, open to its owner only. A file that cannot be opened and
    // a lock held elsewhere both give no handle.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    // flock belongs to the open file, so a second open in this same process
    // is refused as another process would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return fd;
}

// Closing the descriptor drops the lock and leaves the file in place.
void ReleaseFileLock(FileLockHandle lock) { ::close(lock); }

namespace {

const char* CharsetName(CharsetDecoder::Charset charset) {
    return charset == CharsetDecoder::Charset::Gb2312 ? "GB2312" : "GBK";
}

iconv_t Descriptor(void* state) { return static_cast<iconv_t>(state); }

const auto NoDescriptor = reinterpret_cast<iconv_t>(-1);

}  // namespace

CharsetDecoder::CharsetDecoder(Charset charset) : charset_(charset) {
    // UTF-32BE gives four bytes per character in a fixed order and without a byte order mark,
    // which DecodeOne relies on.
    const iconv_t cd = ::iconv_open("UTF-32BE", CharsetName(charset));
    // iconv_open reports failure as -1, not null. state_ is therefore assigned only on success, so
    // that DecodeOne and the destructor can test it for null.
    if (cd == NoDescriptor) {
        error_ = std::string("iconv cannot convert from ") + CharsetName(charset) + ": " +
                 std::strerror(errno);
        return;
    }
    state_ = cd;
}

CharsetDecoder::~CharsetDecoder() {
    if (state_) ::iconv_close(Descriptor(state_));
}

char32_t CharsetDecoder::DecodeOne(const char* bytes, std::size_t count) {
    if (!state_) return 0;
    const iconv_t cd = Descriptor(state_);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char in[8] = {};
    // Input longer than the buffer is refused before the copy.
    if (count > sizeof in) return 0;
    std::memcpy(in, bytes, count);
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = count;
    std::size_t outLeft = sizeof out;
    if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0;
    // Accepts exactly one character: all input used and 4 of the 8 output bytes filled. Two
    // characters would leave no room over and give 0.
    if (inLeft != 0 || outLeft != sizeof out - 4) return 0;
    // Read as unsigned, so bytes from 0x80 up do not turn negative; 00 00 4E 2D becomes 0x4E2D.
    const auto* u = reinterpret_cast<const unsigned char*>(out);
    return (char32_t{u[0]} << 24) | (char32_t{u[1]} << 16) | (char32_t{u[2]} << 8) | u[3];
}

#endif

}  // namespace hmi::platform
