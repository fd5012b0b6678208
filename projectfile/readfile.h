// Reads a whole file into memory, refusing what cannot be a project or font
// file: anything that is not a regular file (a folder, a device such as
// /dev/zero, a FIFO) and files too large to be one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/fileerror.h"

namespace hmi {

// A project file is at most a few megabytes, a font file a few hundred
// kilobytes; a larger file is read no further.
constexpr std::int64_t MaxReadFileBytes = std::int64_t{64} * 1024 * 1024;

// Reads the file at path (the system's bytes for its name) into bytes. On
// failure returns the error, naming path and the reason, and leaves bytes
// untouched.
std::optional<FileError> ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                         std::int64_t maxBytes = MaxReadFileBytes);

}  // namespace hmi
