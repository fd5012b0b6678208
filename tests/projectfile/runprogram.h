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

// Runs program with the arguments (each quoted) in dir, its output caught in
// dir's stdout.txt and stderr.txt.
RunResult RunProgram(const std::string& program, const TempDir& dir,
                     const std::vector<std::string>& args);

}  // namespace hmi::test
