// hmitool: builds ".hmi" project files from JSON and dumps them as JSON.
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "build_command.h"
#include "check_command.h"
#include "commands.h"
#include "devices_command.h"
#include "download_command.h"
#include "dump_command.h"
#include "ports_command.h"
#include "render_command.h"
#include "report_command.h"
#include "simulate_command.h"

namespace hmi::tool {

namespace {

// One line per subcommand.
const Command Commands[] = {
    {"build", "hmitool build PROJECT.json -o FILE.hmi [--fonts DIR]", RunBuild},
    {"dump", "hmitool dump FILE.hmi", RunDump},
    {"download", "hmitool download FILE.hmi --port NAME", RunDownload},
    {"ports", "hmitool ports", RunPorts},
    {"check", "hmitool check FILE.hmi [--fonts DIR]", RunCheck},
    {"render", "hmitool render FILE.hmi [--screen N] [--scale K] -o OUT.png [--fonts DIR]", RunRender},
    {"simulate",
     "hmitool simulate FILE.hmi [--set DEV=VALUE]... [--keys LIST] [--idle SECONDS] [--json]\n"
     "           [--render OUT.png [--scale K]] [--fonts DIR]",
     RunSimulate},
    {"devices", "hmitool devices FILE.hmi [--csv]", RunDevices},
    {"report", "hmitool report FILE.hmi -o OUT.pdf [--fonts DIR]", RunReport},
};

// Commands that lay out text in fonts need Qt Gui; they show nothing, so
// they run on the offscreen platform unless another one is asked for.
bool NeedsGui(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "report") == 0; }

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    if (!NeedsGui(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
#ifndef Q_OS_WIN  // Windows' own platform needs no display server
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

void PrintUsageTo(std::FILE* out) {
    std::fprintf(out, "usage:\n");
    for (const Command& c : Commands) std::fprintf(out, "  %s\n", c.Usage);
    std::fprintf(out, "  hmitool --help\n");
    std::fprintf(out, "  hmitool --version\n");
}

int PrintUsage() {
    PrintUsageTo(stderr);
    return ExitUsage;
}

}  // namespace

}  // namespace hmi::tool

int main(int argc, char** argv) {
    using namespace hmi::tool;
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return PrintUsage();
    Args rest;
    for (int k = 2; k < arguments.size(); ++k) rest.push_back(arguments[k].toStdString());
    const std::string name = arguments[1].toStdString();
    if (name == "--help" || name == "-h") {
        PrintUsageTo(stdout);
        return ExitOk;
    }
    if (name == "--version" || name == "-v") {
        std::printf("hmitool %s\n", HMI_EDITOR_VERSION);
        return ExitOk;
    }
    for (const Command& c : Commands)
        if (name == c.Name) return c.Run(rest);
    PrintError("unknown command \"" + name + "\"");
    return PrintUsage();
}
