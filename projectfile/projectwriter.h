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
#include "projectfile/savefile.h"

namespace hmi {

// The font files the project's texts need; none for a project without texts.
FontNeeds ProjectFontNeeds(const Project& project);

// The file's bytes, with glyphs from fonts already loaded. A character whose
// font is not loaded gets a blank glyph, so load ProjectFontNeeds first.
std::vector<std::uint8_t> WriteProjectBytes(const Project& project, const FontSet& fonts);

// The file's bytes without the glyph lines, which the reader passes over:
// every field of the project, and no font file needed. A recovery copy.
std::vector<std::uint8_t> WriteProjectBytesWithoutGlyphs(const Project& project);

// The size of the file WriteProjectBytes writes, whatever fonts are loaded
// (glyph lines have the same size whatever the fonts hold), counted without
// making the bytes.
std::size_t WrittenProjectBytes(const Project& project);

// Bytes of the block of screen position p (1..WrittenScreens): the file is
// these blocks one after the other and 48 bytes of end lines. Glyph lines
// have the same size whatever the fonts hold.
std::size_t WrittenBlockBytes(const Project& project, int p, const FontSet& fonts);

// The two functions below read and write files; they are defined in
// projectfiles.cpp, in hmicore (file access on QtCore).

// Loads the fonts the project needs from fontDirs and writes the bytes into
// out. On a missing font file returns its error and leaves out untouched.
std::optional<FileError> WriteProjectBytes(const Project& project,
                                           const std::vector<std::string>& fontDirs,
                                           std::vector<std::uint8_t>& out);

// Writes the project to path (UTF-8). The fonts are read first; the bytes are
// saved by SaveFileContents, which replaces path only once they are complete
// and on the disk. On any failure the earlier file at path is left as it was
// and the error names the file and the reason. Changes nothing in the model.
// report, when given, says how the file was saved.
std::optional<FileError> WriteProjectFile(const Project& project, const std::string& path,
                                          const std::vector<std::string>& fontDirs,
                                          SaveReport* report = nullptr);

}  // namespace hmi
