#include "projectfile/safefilewrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace hmi {

namespace {

std::string SystemReason(const char* fallback) { return errno ? std::strerror(errno) : fallback; }

// Creates a file that did not exist before, next to path ("x.hmi.tmp1" ..),
// so that a file of the same name is never overwritten.
std::FILE* CreateSibling(const std::string& path, std::string& tempPath) {
    for (int n = 1; n <= 100; ++n) {
        tempPath = path + ".tmp" + std::to_string(n);
        errno = 0;
        std::FILE* file = std::fopen(tempPath.c_str(), "wbx");
        if (file || errno != EEXIST) return file;
    }
    return nullptr;
}

// An existing file must be writable in place: a read-only file or a folder
// of that name is not replaced behind the user's back.
std::optional<std::string> CheckReplaceable(const std::string& path) {
    errno = 0;
    std::FILE* existing = std::fopen(path.c_str(), "r+b");
    if (existing) {
        std::fclose(existing);
        return std::nullopt;
    }
    if (errno == ENOENT) return std::nullopt;
    return SystemReason("cannot write file");
}

}  // namespace

std::optional<FileError> ReplaceFileContents(const std::string& path,
                                             const std::vector<std::uint8_t>& bytes) {
    if (auto reason = CheckReplaceable(path)) return FileError{path, *reason};
    std::string tempPath;
    std::FILE* file = CreateSibling(path, tempPath);
    if (!file) return FileError{path, SystemReason("cannot create file")};

    errno = 0;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    std::string reason = ok ? std::string() : SystemReason("write error");
    errno = 0;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        reason = SystemReason("write error");
    }
    if (ok) {
        errno = 0;
        if (std::rename(tempPath.c_str(), path.c_str()) == 0) return std::nullopt;
        reason = SystemReason("cannot replace file");
    }
    std::remove(tempPath.c_str());
    return FileError{path, reason};
}

}  // namespace hmi
