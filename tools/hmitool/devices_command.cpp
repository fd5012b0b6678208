#include "devices_command.h"

#include <cstdio>
#include <string>

#include "devices/devicetable.h"
#include "devices/devicetableexport.h"
#include "model/readcorrections.h"
#include "projectinput.h"

namespace hmi::tool {

int RunDevices(const Args& args) {
    std::string input;
    bool csv = false, bad = false;
    for (const std::string& arg : args) {
        if (arg == "--csv" && !csv) csv = true;
        else if (arg.empty() || arg[0] == '-' || !input.empty()) bad = true;
        else input = arg;
    }
    if (bad || input.empty()) {
        PrintError("usage: hmitool devices FILE.hmi [--csv]");
        return ExitUsage;
    }
    // What the editor refuses to open has no table there either.
    std::optional<ProjectInput> project = ReadProjectInput(input);
    if (!project) return ExitFailure;
    // The rows the editor shows for this file, which it opens with these
    // corrections (they only matter for files of other programs).
    CorrectForEditing(*project->Model);
    const std::vector<DeviceRow> rows = DeviceRows(*project->Model);
    const std::string text = csv ? DeviceTableCsv(rows, CsvStyle::Stream) : DeviceTableText(rows);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailure;
}

}  // namespace hmi::tool
