/*
 * Turns a project file into its device table on stdout: the arguments are checked first, then the
 * file is read with the editor's corrections, and one list of rows feeds either output format.
 */
#include "devices_command.h"

#include <string>

#include "devices/devicetable.h"
#include "devices/devicetableexport.h"
#include "projectinput.h"
#include "standardoutput.h"

namespace hmi::tool {

int RunDevices(const Args& args) {
    std::string input;
    bool csv = false, bad = false;
    for (const std::string& arg : args) {
        // A second --csv fails this test and falls to the next branch, where its dash marks the
        // line as bad.
        if (arg == "--csv" && !csv) csv = true;
        else if (arg.empty() || arg[0] == '-' || !input.empty()) bad = true;
        else input = arg;
    }
    if (bad || input.empty()) {
        PrintError("usage: hmitool devices FILE.hmi [--csv]");
        return ExitUsage;
    }
    // The rows the editor shows for this file, read as it opens it.
    const std::optional<ProjectInput> project = ReadProjectAsOpened(input);
    if (!project) return ExitFailure;
    const std::vector<DeviceRow> rows = DeviceRows(*project->Model);
    const std::string text = csv ? DeviceTableCsv(rows, CsvStyle::Stream) : DeviceTableText(rows);
    WriteOut(text);
    return ExitOk;
}

}  // namespace hmi::tool
