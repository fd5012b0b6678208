/*
 * Writes a command's error to stderr; percent signs in a message stay literal.
 */
#include "commands.h"

#include <cstdio>

namespace hmi::tool {

void PrintError(const std::string& message) { std::fprintf(stderr, "hmitool: %s\n", message.c_str()); }

}  // namespace hmi::tool
