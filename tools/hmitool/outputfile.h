// An output file that is the command's input file would destroy it.
#pragma once

#include <string>

namespace hmi::tool {

// Whether output is the input file itself, by any name that leads to it (a
// symbolic link, a hard link, "./x"); then prints why nothing is written. An
// output that does not exist yet is never the input.
bool OutputIsInput(const std::string& output, const std::string& input);

}  // namespace hmi::tool
