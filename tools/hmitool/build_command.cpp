/*
 * Runs the build command: reads a JSON project, checks that its values survive in the project
 * file, and writes that file. Each stage prints its error and returns early, with ExitUsage for
 * bad arguments and ExitFailure for the rest, so the writer is reached only when the earlier
 * stages have passed.
 */
#include "build_command.h"

#include <memory>

#include "check/problemplace.h"
#include "check/projectcheck.h"
#include "outputfile.h"
#include "projectfile/filecommands.h"
#include "projectfile/fontfolders.h"
#include "projectfile/projectwriter.h"
#include "projectfile/readfile.h"
#include "projectjson/projectjson.h"

namespace hmi::tool {

int RunBuild(const Args& args) {
    std::string input, output, fontDir;
    bool haveFontDir = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Stands before the test for a leading '-', so an option without a value, such as a final
        // "-o", falls through to the error there. The word after an option is taken as its value
        // even when it begins with '-'.
        if ((a == "-o" || a == "--fonts") && k + 1 < args.size()) {
            (a == "-o" ? output : fontDir) = args[++k];
            // Kept apart from fontDir because an empty folder name given with --fonts still
            // replaces the default folders.
            haveFontDir = haveFontDir || a == "--fonts";
        } else if (!a.empty() && a[0] == '-') {
            PrintError("build: unknown or incomplete option \"" + a + "\"");
            return ExitUsage;
        } else if (input.empty()) {
            input = a;
        } else {
            PrintError("build: more than one input file");
            return ExitUsage;
        }
    }
    if (input.empty() || output.empty()) {
        PrintError("usage: hmitool build PROJECT.json -o FILE.hmi [--fonts DIR]");
        return ExitUsage;
    }

    // Comes before the input is read, since writing onto it would replace the JSON project.
    if (OutputIsInput(output, input)) return ExitFailure;

    std::vector<std::uint8_t> json;
    if (auto err = ReadRegularFile(input, json)) {
        PrintError(err->Message());
        return ExitFailure;
    }
    auto project = std::make_unique<Project>();
    const QByteArray jsonText(reinterpret_cast<const char*>(json.data()), static_cast<qsizetype>(json.size()));
    if (auto err = ProjectFromJson(jsonText, *project)) {
        PrintError(input + ": " + *err);
        return ExitFailure;
    }
    // Values the file would not give back as entered (and that would throw
    // later values out of place) are refused, as the editor refuses them.
    const std::vector<LostValue> lost = ValuesLostInFile(*project);
    if (!lost.empty()) {
        for (const LostValue& value : lost) PrintError(input + ": " + ProblemLine(LostValueProblem(value), *project));
        PrintError("build: " + output + " not written: the project file cannot keep the values above as entered");
        return ExitFailure;
    }

    const std::vector<std::string> fontDirs = haveFontDir ? std::vector<std::string>{fontDir} : DefaultFontFolders();
    SaveReport report;
    if (auto err = WriteProjectFile(*project, output, fontDirs, &report)) {
        PrintError(err->Message());
        return ExitFailure;
    }
    // The file has been written by now, so this is a notice and the result stays ExitOk.
    if (report.DirectWrite) PrintError(output + ": " + DirectWriteNotice);
    return ExitOk;
}

}  // namespace hmi::tool
