// hmitool dump FILE.hmi
#pragma once

#include "commands.h"

namespace hmi::tool {

// Reads the file into a model in its program-start state and prints the
// model as JSON on stdout, with "ImageLength" added: exactly what the file
// holds, without the corrections the editor makes on opening. A file that
// is no project file is refused, as the editor refuses to open it.
int RunDump(const Args& args);

}  // namespace hmi::tool
