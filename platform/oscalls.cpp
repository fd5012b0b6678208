#include "platform/oscalls.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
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

CharsetDecoder::CharsetDecoder(Charset charset) : charset_(charset) {
    if (!::IsValidCodePage(CodePage(charset)))
        error_ = "code page " + std::to_string(CodePage(charset)) + " is not installed";
}

CharsetDecoder::~CharsetDecoder() = default;

std::optional<FileLockHandle> TryLockFile(const std::string& path) {
    const int chars = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    if (chars <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), chars);
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    OVERLAPPED whole = {};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        CloseHandle(file);
        return std::nullopt;
    }
    return file;
}

void ReleaseFileLock(FileLockHandle lock) { CloseHandle(lock); }

char32_t CharsetDecoder::DecodeOne(const char* bytes, std::size_t count) {
    if (!error_.empty() || count == 0) return 0;
    wchar_t out[4] = {};
    const int n = ::MultiByteToWideChar(CodePage(charset_), MB_ERR_INVALID_CHARS, bytes,
                                        static_cast<int>(count), out, 4);
    const auto isHigh = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    if (n == 1 && !isHigh(out[0]) && !isLow(out[0])) return static_cast<char32_t>(out[0]);
    if (n == 2 && isHigh(out[0]) && isLow(out[1]))
        return 0x10000 + ((static_cast<char32_t>(out[0]) - 0xD800) << 10) + (out[1] - 0xDC00);
    return 0;
}

#else

bool IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) == 1; }

std::optional<DeviceAccess> QueryDeviceAccess(const std::string& path) {
    DeviceAccess access;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return access;
    access.Exists = true;
    access.UserMayReadWrite = ::access(path.c_str(), R_OK | W_OK) == 0;
    if (const group* g = ::getgrgid(info.st_gid)) access.Group = g->gr_name;
    return access;
}

std::string CurrentUserName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : "";
}

int DriverInputBytes(PortHandle port) {
    int pending = 0;
    return ::ioctl(port, FIONREAD, &pending) == 0 && pending > 0 ? pending : 0;
}

int DriverOutputBytes(PortHandle port) {
    int queued = 0;
    return ::ioctl(port, TIOCOUTQ, &queued) == 0 && queued > 0 ? queued : 0;
}

std::optional<FileLockHandle> TryLockFile(const std::string& path) {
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

void ReleaseFileLock(FileLockHandle lock) { ::close(lock); }

namespace {

const char* CharsetName(CharsetDecoder::Charset charset) {
    return charset == CharsetDecoder::Charset::Gb2312 ? "GB2312" : "GBK";
}

iconv_t Descriptor(void* state) { return static_cast<iconv_t>(state); }

const auto NoDescriptor = reinterpret_cast<iconv_t>(-1);

}  // namespace

CharsetDecoder::CharsetDecoder(Charset charset) : charset_(charset) {
    const iconv_t cd = ::iconv_open("UTF-32BE", CharsetName(charset));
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
    if (count > sizeof in) return 0;
    std::memcpy(in, bytes, count);
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = count;
    std::size_t outLeft = sizeof out;
    if (::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return 0;
    if (inLeft != 0 || outLeft != sizeof out - 4) return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(out);
    return (char32_t{u[0]} << 24) | (char32_t{u[1]} << 16) | (char32_t{u[2]} << 8) | u[3];
}

#endif

}  // namespace hmi::platform
