// hmitool check FILE.hmi [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Prints the problems of the project, one a line, on stdout: first the
// values of the file that did not read back as written (files of other
// programs), then those of the project check. Exits 1 when there is any or
// the file cannot be read or is no project file, 0 when there is none.
int RunCheck(const Args& args);

}  // namespace hmi::tool
