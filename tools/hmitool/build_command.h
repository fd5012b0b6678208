// hmitool build PROJECT.json -o FILE.hmi [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Writes the project described by the JSON file as a ".hmi" file. The font
// files are taken from DIR, or else from the working directory and then the
// folder of the hmitool executable.
int RunBuild(const Args& args);

}  // namespace hmi::tool
