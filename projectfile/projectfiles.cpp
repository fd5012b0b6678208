// The project file on disk: the writer's bytes saved by SaveFileContents, the
// reader fed by ReadRegularFile, fonts loaded from their files.
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "projectfile/readfile.h"
#include "projectfile/savefile.h"

namespace hmi {

// The fonts are loaded first because the glyph lines are made from them; if that fails, out keeps
// its old contents.
std::optional<FileError> WriteProjectBytes(const Project& project,
                                           const std::vector<std::string>& fontDirs,
                                           std::vector<std::uint8_t>& out) {
    FontSet fonts;
    if (auto err = LoadFonts(fontDirs, ProjectFontNeeds(project), fonts)) return err;
    out = WriteProjectBytes(project, fonts);
    return std::nullopt;
}

// All bytes are formed in memory before the path is touched, so a font error leaves a file already
// there as it was.
std::optional<FileError> WriteProjectFile(const Project& project, const std::string& path,
                                          const std::vector<std::string>& fontDirs, SaveReport* report) {
    std::vector<std::uint8_t> bytes;
    if (auto err = WriteProjectBytes(project, fontDirs, bytes)) return err;
    return SaveFileContents(path, bytes, report);
}

// A failed read returns before project, image and outcome are changed. Otherwise the scan sets
// values in the project as passed in, without resetting it first, so values the file does not hold
// stay as they were.
std::optional<FileError> ReadProjectFile(const std::string& path, Project& project,
                                         ImageBuffer& image, ReadOutcome* outcome) {
    std::vector<std::uint8_t> bytes;
    if (auto err = ReadRegularFile(path, bytes)) return err;
    const ReadOutcome result = ReadProjectBytes(bytes.data(), bytes.size(), project, image);
    if (outcome) *outcome = result;
    return std::nullopt;
}

}  // namespace hmi
