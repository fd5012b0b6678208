// The two dot-matrix font files the glyph lines are made from.
//
// "asc16": 16 bytes per one-byte character (one byte per dot row, most
// significant bit leftmost). "hzk16": 32 bytes per GB2312 character (two
// bytes per dot row). Both are read into memory once per project write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/fileerror.h"

namespace hmi {

struct FontSet {
    std::vector<std::uint8_t> Asc16;
    std::vector<std::uint8_t> Hzk16;
};

// Which font files a write needs: the one-byte font for characters up to
// 0x80, the two-byte font for characters starting with a byte above 0x80.
struct FontNeeds {
    bool Asc16 = false;
    bool Hzk16 = false;
};

// Reads the named font files into fonts. Each file is taken from the first
// folder of fontDirs that holds a readable file of that name. On failure the
// error names the file (in the first folder) and the reason. Defined in
// fontset.cpp, in hmicore (file access on QtCore).
std::optional<FileError> LoadFonts(const std::vector<std::string>& fontDirs,
                                   const FontNeeds& needs, FontSet& fonts);

}  // namespace hmi
