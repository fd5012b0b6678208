#include "build_command.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "projectfile/projectwriter.h"
#include "projectjson.h"

namespace hmi::tool {

int RunBuild(const Args& args) {
    std::string input, output, fontDir;
    bool haveFontDir = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if ((a == "-o" || a == "--fonts") && k + 1 < args.size()) {
            (a == "-o" ? output : fontDir) = args[++k];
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

    QFile file(QString::fromStdString(input));
    if (!file.open(QIODevice::ReadOnly)) {
        PrintError(input + ": " + file.errorString().toStdString());
        return ExitFailure;
    }
    auto project = std::make_unique<Project>();
    if (auto err = ProjectFromJson(file.readAll(), *project)) {
        PrintError(input + ": " + *err);
        return ExitFailure;
    }

    std::vector<std::string> fontDirs;
    if (haveFontDir) {
        fontDirs = {fontDir};
    } else {
        fontDirs = {"", QCoreApplication::applicationDirPath().toStdString()};
    }
    if (auto err = WriteProjectFile(*project, output, fontDirs)) {
        PrintError(err->Message());
        return ExitFailure;
    }
    return ExitOk;
}

}  // namespace hmi::tool
