/*
 * Holds the steps shared by commands that work on a project file: splitting the command line,
 * reading the file into a model and loading the fonts. ReadProjectAsOpened builds on
 * ReadProjectInput and then corrects the model, so a caller chooses between the values as the file
 * holds them and as the editor shows them. Reading does not load fonts; a caller that needs them
 * passes the result's Fonts to LoadBothFonts afterwards.
 */
#include "projectinput.h"

#include "model/readcorrections.h"
#include "projectfile/filecommands.h"
#include "projectfile/fontfolders.h"
#include "projectfile/projectreader.h"

namespace hmi::tool {

std::optional<ProjectInput> ReadProjectInput(const std::string& path) {
    ProjectInput input;
    auto image = std::make_unique<ImageBuffer>();
    std::optional<FileError> err = ReadProjectFile(path, *input.Model, *image, &input.Outcome);
    // A file can be read without an error and still hold no project; making that a FileError sends
    // both cases through the same message and return.
    if (!err && !input.Outcome.HoldsProject) err = FileError{path, NoProjectReason};
    if (err) {
        PrintError(err->Message());
        return std::nullopt;
    }
    return input;
}

std::optional<ProjectInput> ReadProjectAsOpened(const std::string& path) {
    std::optional<ProjectInput> input = ReadProjectInput(path);
    if (input) CorrectForEditing(*input->Model);
    return input;
}

std::optional<FileArgs> ParseFileArgs(const Args& args, const char* usage, const OptionTaker& option) {
    FileArgs parsed;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hasValue = k + 1 < args.size();
        OptionUse use = OptionUse::Unknown;
        // An option in last place has no value, matches no branch and ends in the usage text; so
        // does a second input name.
        if (a == "-o" && hasValue) {
            parsed.Output = args[++k];
            use = OptionUse::Taken;
        } else if (a == "--fonts" && hasValue) {
            parsed.FontDir = args[++k];
            use = OptionUse::Taken;
        } else if (!a.empty() && a[0] != '-' && parsed.Input.empty()) {
            parsed.Input = a;
            use = OptionUse::Taken;
        } else if (!a.empty() && a[0] == '-' && hasValue && option) {
            use = option(a, args[++k]);
        }
        if (use == OptionUse::Refused) return std::nullopt;
        if (use == OptionUse::Unknown) {
            PrintError(usage);
            return std::nullopt;
        }
    }
    if (parsed.Input.empty() || parsed.Output.empty()) {
        PrintError(usage);
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> LoadBothFonts(const std::string& fontDir, FontSet& fonts) {
    const std::vector<std::string> dirs = fontDir.empty() ? DefaultFontFolders() : std::vector<std::string>{fontDir};
    // Stays empty when both loads succeed; two failures are joined with "; " into one line.
    std::optional<std::string> message;
    // Each file on its own, so that one missing file leaves the other loaded.
    for (const FontNeeds needs : {FontNeeds{true, false}, FontNeeds{false, true}})
        if (auto err = LoadFonts(dirs, needs, fonts)) message = message ? *message + "; " + err->Message() : err->Message();
    return message;
}

}  // namespace hmi::tool
