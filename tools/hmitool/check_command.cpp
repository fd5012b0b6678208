#include "check_command.h"

#include "check/problemplace.h"
#include "check/projectcheck.h"
#include "projectinput.h"
#include "standardoutput.h"

namespace hmi::tool {

int RunCheck(const Args& args) {
    std::string input, fontDir;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--fonts" && k + 1 < args.size()) {
            fontDir = args[++k];
        } else if (args[k].empty() || args[k][0] == '-' || !input.empty()) {
            input.clear();
            break;
        } else {
            input = args[k];
        }
    }
    if (input.empty()) {
        PrintError("usage: hmitool check FILE.hmi [--fonts DIR]");
        return ExitUsage;
    }
    std::optional<ProjectInput> project = ReadProjectInput(input);
    if (!project) return ExitFailure;
    // A missing font file is one of the problems listed.
    LoadBothFonts(fontDir, project->Fonts);
    // The file's own values that did not read back as written come first:
    // the model holds what the reader made of them.
    const std::vector<ProjectProblem> problems =
        WithLostOnReading(project->Outcome.Lost, CheckProject(*project->Model, project->Fonts));
    for (const ProjectProblem& problem : problems) PrintOut("%s\n", ProblemLine(problem, *project->Model).c_str());
    return problems.empty() ? ExitOk : ExitFailure;
}

}  // namespace hmi::tool
