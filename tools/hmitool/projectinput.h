// What the commands that read a project file start from: the file read into
// a model as it is, what the reader noticed, and the font files beside it.
#pragma once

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

// Loads both font files from fontDir, or else from the working directory and
// then the folder of the hmitool executable. A font that cannot be read stays
// empty; the message names every font file that is missing.
std::optional<std::string> LoadBothFonts(const std::string& fontDir, FontSet& fonts);

}  // namespace hmi::tool
