// hmitool check FILE.hmi [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Prints the problems of the project, one a line, on stdout; exits 1 when
// there is any, 0 when there is none.
int RunCheck(const Args& args);

}  // namespace hmi::tool
