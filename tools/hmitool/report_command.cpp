#include "report_command.h"

#include <QDateTime>
#include <QString>

#include "outputfile.h"
#include "projectfile/filename.h"
#include "projectinput.h"
#include "report/report.h"

namespace hmi::tool {

int RunReport(const Args& args) {
    const std::optional<FileArgs> parsed = ParseFileArgs(args, "usage: hmitool report FILE.hmi -o OUT.pdf [--fonts DIR]");
    if (!parsed) return ExitUsage;
    if (OutputIsInput(parsed->Output, parsed->Input)) return ExitFailure;
    // The document of the project as the editor shows it after opening it.
    std::optional<ProjectInput> project = ReadProjectAsOpened(parsed->Input);
    if (!project) return ExitFailure;
    // Characters of a missing font show as empty boxes, and the report's
    // check lists the missing file; say so here too.
    if (auto err = LoadBothFonts(parsed->FontDir, project->Fonts)) PrintError("report: " + *err);

    const report::ReportSource source{*project->Model, project->Fonts, QString::fromStdString(parsed->Input),
                                      QDateTime::currentDateTime(), false, project->Outcome.Lost};
    if (auto err = report::WriteReportPdf(source, FileNameText(parsed->Output))) {
        PrintError(err->toStdString());
        return ExitFailure;
    }
    return ExitOk;
}

}  // namespace hmi::tool
