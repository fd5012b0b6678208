/*
 * Loads the font files a caller needs, taking each from the first folder where it can be read. The
 * two fonts are searched separately, so they may come from different folders.
 */
#include "projectfile/fontset.h"

#include "projectfile/readfile.h"

namespace hmi {

namespace {

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

std::optional<FileError> LoadOne(const std::vector<std::string>& dirs, const std::string& name,
                                 std::vector<std::uint8_t>& bytes) {
    std::optional<FileError> first;
    // Without folders the bare name is tried, which the system looks up in the working folder.
    const std::vector<std::string> search = dirs.empty() ? std::vector<std::string>{""} : dirs;
    for (const std::string& dir : search) {
        std::optional<FileError> err = ReadRegularFile(JoinPath(dir, name), bytes);
        if (!err) return std::nullopt;
        // When every folder fails, the error of the first one is reported, the folder that has
        // precedence.
        if (!first) first = err;
    }
    return first;
}

}  // namespace

std::optional<FileError> LoadFonts(const std::vector<std::string>& fontDirs,
                                   const FontNeeds& needs, FontSet& fonts) {
    // Stops at the first font that fails; hzk16 may then be loaded already while asc16 is not.
    if (needs.Hzk16)
        if (auto err = LoadOne(fontDirs, "hzk16", fonts.Hzk16)) return err;
    if (needs.Asc16)
        if (auto err = LoadOne(fontDirs, "asc16", fonts.Asc16)) return err;
    return std::nullopt;
}

}  // namespace hmi
