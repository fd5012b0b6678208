/*
 * Lists the machine's serial ports on stdout, one a line.
 */
#include "ports_command.h"

#include "download/portinfo.h"
#include "download/portlist.h"
#include "standardoutput.h"

namespace hmi::tool {

int RunPorts(const Args& args) {
    if (!args.empty()) {
        PrintError("usage: hmitool ports");
        return ExitUsage;
    }
    const std::vector<PortInfo> ports = ListSerialPorts();
    for (const PortInfo& port : ports) PrintOut("%s\n", PortInfoLine(port).c_str());
    // Finding no port is not a failure: the note goes to stderr, stdout stays empty and the status
    // is still 0.
    if (ports.empty()) PrintError("no serial ports found");
    return ExitOk;
}

}  // namespace hmi::tool
