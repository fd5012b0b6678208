// hmitool build PROJECT.json -o FILE.hmi [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Writes the project described by the JSON file as a ".hmi" file. The font
// files are taken from DIR, or else from the working directory and then the
// folder of the hmitool executable. A project with values the file cannot
// keep as entered (ValuesLostInFile) is refused: each is named on stderr and
// the output file is left as it was.
int RunBuild(const Args& args);

}  // namespace hmi::tool
