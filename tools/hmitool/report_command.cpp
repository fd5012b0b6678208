#include "report_command.h"

#include <QDateTime>
#include <QString>

#include "projectinput.h"
#include "report/report.h"

namespace hmi::tool {

int RunReport(const Args& args) {
    const char* usage = "usage: hmitool report FILE.hmi -o OUT.pdf [--fonts DIR]";
    std::string input, output, fontDir;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == "-o" && hasValue) {
            output = args[++k];
        } else if (a == "--fonts" && hasValue) {
            fontDir = args[++k];
        } else if (!a.empty() && a[0] != '-' && input.empty()) {
            input = a;
        } else {
            PrintError(usage);
            return ExitUsage;
        }
    }
    if (input.empty() || output.empty()) {
        PrintError(usage);
        return ExitUsage;
    }

    std::optional<ProjectInput> project = ReadProjectInput(input);
    if (!project) return ExitFailure;
    // Characters of a missing font show as empty boxes, and the report's
    // check lists the missing file; say so here too.
    if (auto err = LoadBothFonts(fontDir, project->Fonts)) PrintError("report: " + *err);

    const report::ReportSource source{*project->Model, project->Fonts, QString::fromStdString(input),
                                      QDateTime::currentDateTime()};
    if (auto err = report::WriteReportPdf(source, QString::fromStdString(output))) {
        PrintError(err->toStdString());
        return ExitFailure;
    }
    return ExitOk;
}

}  // namespace hmi::tool
