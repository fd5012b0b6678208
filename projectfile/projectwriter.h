// Writes a project as a ".hmi" file: 16-byte tagged lines, screen by screen,
// with the glyph lines of every text, ending in three lines of 0xEE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fileerror.h"
#include "projectfile/fontset.h"

namespace hmi {

// The font files the project's texts need; none for a project without texts.
FontNeeds ProjectFontNeeds(const Project& project);

// The file's bytes, with glyphs from fonts already loaded. A character whose
// font is not loaded gets a blank glyph, so load ProjectFontNeeds first.
std::vector<std::uint8_t> WriteProjectBytes(const Project& project, const FontSet& fonts);

// Loads the fonts the project needs from fontDirs and writes the bytes into
// out. On a missing font file returns its error and leaves out untouched.
std::optional<FileError> WriteProjectBytes(const Project& project,
                                           const std::vector<std::string>& fontDirs,
                                           std::vector<std::uint8_t>& out);

// Writes the project to path. The fonts are read first; the bytes go to a new
// file in the same folder, which replaces path only once it is complete. On
// any failure the earlier file at path is left as it was and the error names
// the file and the system's reason. Changes nothing in the model.
std::optional<FileError> WriteProjectFile(const Project& project, const std::string& path,
                                          const std::vector<std::string>& fontDirs);

}  // namespace hmi
