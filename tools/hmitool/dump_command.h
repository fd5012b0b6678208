// hmitool dump FILE.hmi
#pragma once

#include "commands.h"

namespace hmi::tool {

// Reads the file into a model in its program-start state and prints the
// model as JSON on stdout, with "ImageLength" added.
int RunDump(const Args& args);

}  // namespace hmi::tool
