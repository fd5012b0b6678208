#include "projectfile/fontset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hmi {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

std::optional<FileError> LoadOne(const std::vector<std::string>& dirs, const std::string& name,
                                 std::vector<std::uint8_t>& bytes) {
    std::optional<FileError> first;
    const std::vector<std::string> search = dirs.empty() ? std::vector<std::string>{""} : dirs;
    for (const std::string& dir : search) {
        const std::string path = JoinPath(dir, name);
        std::optional<std::string> reason = ReadWholeFile(path, bytes);
        if (!reason) return std::nullopt;
        if (!first) first = FileError{path, *reason};
    }
    return first;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::string(errno ? std::strerror(errno) : "cannot open");
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        data.insert(data.end(), chunk, chunk + n);
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return std::string(errno ? std::strerror(errno) : "read error");
    bytes.swap(data);
    return std::nullopt;
}

std::optional<FileError> LoadFonts(const std::vector<std::string>& fontDirs,
                                   const FontNeeds& needs, FontSet& fonts) {
    if (needs.Hzk16)
        if (auto err = LoadOne(fontDirs, "hzk16", fonts.Hzk16)) return err;
    if (needs.Asc16)
        if (auto err = LoadOne(fontDirs, "asc16", fonts.Asc16)) return err;
    return std::nullopt;
}

}  // namespace hmi
