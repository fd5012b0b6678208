/*
 * Reads a file through C stdio in chunks, and replaces the caller's bytes only when no read error
 * occurred.
 */
#include "projectfile/wholefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hmi {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    // Cleared so that an old error is not reported as the reason.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::string(errno ? std::strerror(errno) : "cannot open");
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        data.insert(data.end(), chunk, chunk + n);
        // A short read means the end or an error; ferror below tells which.
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return std::string(errno ? std::strerror(errno) : "read error");
    bytes.swap(data);
    return std::nullopt;
}

}  // namespace hmi
