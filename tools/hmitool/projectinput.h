// What the commands that read a project file start from: the file read into
// a model as it is, what the reader noticed, and the font files beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "model/project.h"
#include "projectfile/fontset.h"
#include "projectfile/projectreader.h"

namespace hmi::tool {

struct ProjectInput {
    std::unique_ptr<Project> Model = std::make_unique<Project>();
    FontSet Fonts;
    ReadOutcome Outcome;
};

// Reads the file into a model in its program-start state, exactly as the
// file holds it (no corrections). Refuses, as the editor's 打开 does, what
// cannot be read and a file that does not begin as a project file does:
// prints the error and returns nullopt.
std::optional<ProjectInput> ReadProjectInput(const std::string& path);
// Reads the file as the editor opens it: a file that is no project file is
// refused, and the values the editor cannot show are corrected as it does
// (which only matters for files of other programs).
std::optional<ProjectInput> ReadProjectAsOpened(const std::string& path);

// "FILE -o OUT [--fonts DIR]", the arguments of the commands that write a
// file from a project, and their own options, each with a value.
struct FileArgs {
    std::string Input, Output, FontDir;
};
enum class OptionUse { Taken, Unknown, Refused };
// `option` is given every other option and its value; on Refused it has
// said why, on Unknown the usage is printed. Nothing on a bad command line.
using OptionTaker = std::function<OptionUse(const std::string& option, const std::string& value)>;
std::optional<FileArgs> ParseFileArgs(const Args& args, const char* usage, const OptionTaker& option = {});

// Loads both font files from fontDir, or else from DefaultFontFolders()
// (working folder, beside hmitool, the installed data folder). A font that
// cannot be read stays empty; the message names every font file that is missing.
std::optional<std::string> LoadBothFonts(const std::string& fontDir, FontSet& fonts);

}  // namespace hmi::tool
