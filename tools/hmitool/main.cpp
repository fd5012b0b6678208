// hmitool: builds ".hmi" project files from JSON and dumps them as JSON.
#include <QCoreApplication>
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
};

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
    QCoreApplication app(argc, argv);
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
