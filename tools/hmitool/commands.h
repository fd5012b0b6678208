// hmitool's subcommands. Each takes the arguments after its name (UTF-8),
// prints errors as one line on stderr and returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace hmi::tool {

using Args = std::vector<std::string>;

struct Command {
    const char* Name;
    const char* Usage;  // shown by "hmitool" without arguments
    int (*Run)(const Args& args);
};

// Exit statuses.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;  // bad input, missing file, unwritable output
constexpr int ExitUsage = 2;    // wrong command line

// Prints "hmitool: <message>" and a line end on stderr.
void PrintError(const std::string& message);

}  // namespace hmi::tool
