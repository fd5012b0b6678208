// hmitool: builds ".hmi" project files from JSON and dumps them as JSON.
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <string>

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
#include "standardoutput.h"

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

std::string UsageText() {
    std::string text = "usage:\n";
    for (const Command& c : Commands) text += std::string("  ") + c.Usage + "\n";
    return text + "  hmitool --help\n  hmitool --version\n";
}

int PrintUsage() {
    std::fputs(UsageText().c_str(), stderr);
    return ExitUsage;
}

// Qt's own messages (a warning that XDG_RUNTIME_DIR is not set, that the
// locale is not UTF-8) are not the command's: stderr carries only the
// command's own one-line errors. Each command learns of its failures from
// the calls it makes.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The arguments after the command's name, as the system gave them: a file
// name keeps its bytes, also when they are no UTF-8 (a GBK name).
Args CommandArguments(int argc, char** argv) {
    Args args;
#ifdef _WIN32
    // Windows gives the command line as UTF-16, which Qt has whole; the
    // system's names are UTF-8 here.
    (void)argc;
    (void)argv;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype k = 2; k < arguments.size(); ++k) args.push_back(arguments[k].toUtf8().toStdString());
#else
    for (int k = 2; k < argc; ++k) args.emplace_back(argv[k]);
#endif
    return args;
}

int RunCommand(int argc, char** argv) {
    if (argc < 2) return PrintUsage();
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        WriteOut(UsageText());
        return ExitOk;
    }
    if (name == "--version" || name == "-v") {
        PrintOut("hmitool %s\n", HMI_EDITOR_VERSION);
        return ExitOk;
    }
    for (const Command& c : Commands)
        if (name == c.Name) return c.Run(CommandArguments(argc, argv));
    PrintError("unknown command \"" + name + "\"");
    return PrintUsage();
}

}  // namespace

}  // namespace hmi::tool

int main(int argc, char** argv) {
    using namespace hmi::tool;
    qInstallMessageHandler(DropQtMessage);
    // Qt takes its own options (-platform ...) out of argc and argv.
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    // Whatever the command did, its output must have arrived.
    return FinishStandardOutput(RunCommand(argc, argv));
}
