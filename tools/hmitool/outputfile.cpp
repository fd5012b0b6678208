/*
 * Keeps a command from overwriting its own input: when both names lead to one file, it reports
 * that and returns true.
 */
#include "outputfile.h"

#include "commands.h"
#include "platform/oscalls.h"

namespace hmi::tool {

bool OutputIsInput(const std::string& output, const std::string& input) {
    if (!platform::IsSameFile(output, input)) return false;
    PrintError(output + ": 与输入文件 " + input + " 是同一个文件，没有写入，两个文件都保持原样");
    return true;
}

}  // namespace hmi::tool
