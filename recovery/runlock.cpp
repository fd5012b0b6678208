#include "recovery/runlock.h"

#ifdef _WIN32
#include <windows.h>
const RunLock::Handle RunLock::InvalidHandle = INVALID_HANDLE_VALUE;
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
const RunLock::Handle RunLock::InvalidHandle = -1;
#endif

RunLock::RunLock(QString path) : path_(std::move(path)) {}

RunLock::~RunLock() { Unlock(); }

#ifdef _WIN32

bool RunLock::TryLock() {
    if (IsLocked()) return true;
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path_.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    OVERLAPPED whole = {};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        CloseHandle(h);
        return false;
    }
    handle_ = h;
    return true;
}

void RunLock::Unlock() {
    if (!IsLocked()) return;
    CloseHandle(handle_);  // lets go of the lock
    handle_ = InvalidHandle;
}

#else

bool RunLock::TryLock() {
    if (IsLocked()) return true;
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // flock belongs to the open file, so a second open in this same process
    // is refused as another process would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

void RunLock::Unlock() {
    if (!IsLocked()) return;
    ::close(handle_);  // lets go of the lock
    handle_ = InvalidHandle;
}

#endif
