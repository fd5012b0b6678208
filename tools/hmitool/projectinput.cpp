#include "projectinput.h"

#include <QCoreApplication>

#include "projectfile/filecommands.h"

namespace hmi::tool {

std::optional<ProjectInput> ReadProjectInput(const std::string& path) {
    ProjectInput input;
    auto image = std::make_unique<ImageBuffer>();
    std::optional<FileError> err = ReadProjectFile(path, *input.Model, *image, &input.Outcome);
    if (!err && !input.Outcome.HoldsProject) err = FileError{path, NoProjectReason};
    if (err) {
        PrintError(err->Message());
        return std::nullopt;
    }
    return input;
}

std::optional<std::string> LoadBothFonts(const std::string& fontDir, FontSet& fonts) {
    const std::vector<std::string> dirs =
        fontDir.empty() ? std::vector<std::string>{"", QCoreApplication::applicationDirPath().toStdString()}
                        : std::vector<std::string>{fontDir};
    std::optional<std::string> message;
    // Each file on its own, so that one missing file leaves the other loaded.
    for (const FontNeeds needs : {FontNeeds{true, false}, FontNeeds{false, true}})
        if (auto err = LoadFonts(dirs, needs, fonts)) message = message ? *message + "; " + err->Message() : err->Message();
    return message;
}

}  // namespace hmi::tool
