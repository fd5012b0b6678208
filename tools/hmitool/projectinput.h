// What the check and render subcommands start from: a project file read into
// a model, and the font files beside it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "model/project.h"
#include "projectfile/fontset.h"

namespace hmi::tool {

struct ProjectInput {
    std::unique_ptr<Project> Model = std::make_unique<Project>();
    FontSet Fonts;
};

// Reads the file; on failure prints the error and returns nullopt.
std::optional<ProjectInput> ReadProjectInput(const std::string& path);

// Loads both font files from fontDir, or else from DefaultFontFolders()
// (working folder, beside hmitool, the installed data folder). A font that
// cannot be read stays empty; the message says which.
std::optional<std::string> LoadBothFonts(const std::string& fontDir, FontSet& fonts);

}  // namespace hmi::tool
