// Runs a command-line program through the POSIX shell and catches what it
// printed. Linux only: the Windows cross build leaves this file out.
#pragma once

#include <string>
#include <vector>

#include "testsupport.h"

namespace hmi::test {

// What a command-line program printed and its exit status (-1 when it did
// not exit normally).
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// What a run changes: where standard output goes instead of being caught
// (out then stays empty), e.g. "/dev/full"; the environment's "NAME=value"
// settings and "-NAME" removals; the working folder, when not dir.
struct RunOptions {
    std::string StandardOutput;
    std::vector<std::string> Environment;
    std::string WorkingFolder;
};

// Runs program with the arguments (each quoted) in dir (or the working folder
// of options), its output caught in dir's stdout.txt and stderr.txt.
RunResult RunProgram(const std::string& program, const TempDir& dir,
                     const std::vector<std::string>& args, const RunOptions& options = {});

}  // namespace hmi::test
