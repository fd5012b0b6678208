// Runs file operations as an ordinary user would meet them. Root writes
// through read-only modes, so when the tests run as root the work runs in a
// child process as the user "nobody" (Linux only).
#pragma once

#include <sys/resource.h>

#include <functional>
#include <optional>
#include <string>

namespace hmi::test {

// Gives dir and everything under it to the user the work runs as.
void HandOverToOrdinaryUser(const std::string& dir);

// Runs work in a child process as that user and returns what it returned, or
// nothing when the child failed. fileSizeLimit > 0 makes writes past that
// size fail with EFBIG, as on a disk that is full.
std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& work,
                                             rlim_t fileSizeLimit = 0);

}  // namespace hmi::test
