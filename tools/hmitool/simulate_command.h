// hmitool simulate FILE.hmi [--set DEV=VALUE]... [--keys LIST] [--idle SECONDS]
//                  [--json] [--render OUT.png [--scale K]] [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Runs the project on the simulated panel: the --set values first, then
// --idle seconds without a key, then the keys. Prints the final screen and
// the devices the run changed, or with --json one JSON object a line after
// the start and after each key. --render writes the final LCD as a PNG file.
int RunSimulate(const Args& args);

}  // namespace hmi::tool
