// Replaces a file's contents without losing the old file on failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/fileerror.h"

namespace hmi {

// Writes bytes to a new file beside path and renames it over path once it is
// complete and closed. On failure the new file is removed, path keeps its
// earlier contents, and the error names path and the system's reason. An
// existing file that cannot be written in place (read-only, or a folder) is
// not replaced.
std::optional<FileError> ReplaceFileContents(const std::string& path,
                                             const std::vector<std::uint8_t>& bytes);

}  // namespace hmi
