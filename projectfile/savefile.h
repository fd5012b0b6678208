// Saves new contents of a file so that, whatever goes wrong, the earlier file
// is either kept as it was or completely replaced.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "projectfile/fileerror.h"

namespace hmi {

struct SaveReport {
    // The file's folder is not writable, so no new file could be made beside
    // it: the file itself was rewritten. That is not atomic; a failure during
    // the write (a full disk, a power cut) could leave it incomplete.
    bool DirectWrite = false;
};

// Writes bytes to the file at path (the system's bytes for its name, see
// projectfile/filename.h) through a new file in the same folder, put on the
// disk and renamed over path once complete. The earlier file's permissions
// are kept; a symbolic link stays a link and its target receives the bytes.
// Refused without touching anything: a path that names a folder, a device or
// FIFO, or a read-only file. When the folder is not writable but the file
// is, the file is written in place and report says so (also when that write
// then fails). On failure returns the error naming path and the reason (and
// the step, when it was not the write: making the new file, the rename); no
// new file is left behind.
std::optional<FileError> SaveFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                          SaveReport* report = nullptr);

}  // namespace hmi
