#include "devices_command.h"

#include <cstdio>
#include <memory>
#include <string>

#include "devices/devicetable.h"
#include "devices/devicetableexport.h"
#include "model/readcorrections.h"
#include "projectfile/filecommands.h"
#include "projectfile/projectreader.h"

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
    auto project = std::make_unique<Project>();
    auto image = std::make_unique<ImageBuffer>();
    ReadOutcome outcome;
    std::optional<FileError> err = ReadProjectFile(input, *project, *image, &outcome);
    // What the editor refuses to open has no table there either.
    if (!err && !outcome.HoldsProject) err = FileError{input, NoProjectReason};
    if (err) {
        PrintError(err->Message());
        return ExitFailure;
    }
    // The rows the editor shows for this file, which it opens with these
    // corrections (they only matter for files of other programs).
    CorrectForEditing(*project);
    const std::vector<DeviceRow> rows = DeviceRows(*project);
    const std::string text = csv ? DeviceTableCsv(rows, CsvStyle::Stream) : DeviceTableText(rows);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailure;
}

}  // namespace hmi::tool
