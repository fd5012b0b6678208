// The editor's command line: "hmi-editor [--lang en|zh] [FILE.hmi]",
// "--help", "--version".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct StartOptions {
    QString File;      // opened at start as 打开 would; empty for none
    QString Language;  // "en" or "zh" from --lang; empty for none
};

// Names the application for its settings, data folder and --version.
void SetApplicationIdentity();

// The arguments ask for help or the version only: these are answered before
// the window system starts, so they work without a display.
bool AsksForHelpOrVersion(const QStringList& arguments);

// The value of --lang ("--lang en" or "--lang=en"), "" when not given: read
// before the translations are installed, so that everything printed and
// shown after is in the chosen language.
QString RequestedLanguage(const QStringList& arguments);

// The program's arguments once Qt has taken its own options out of argc and
// argv, each as the system gave it: a file name keeps its bytes, also when
// they are no UTF-8 (hmi::FileNameText), as the desktop's file manager hands
// it over (the menu entry's "hmi-editor %f").
QStringList CommandLineArguments(int argc, char** argv);

// Reads the arguments (program name first; the window system's own options
// already taken out). Returns the exit status when
// the program is to end at once (after printing help or the version to
// standard output, or a usage error to standard error), else nothing.
std::optional<int> ParseCommandLine(const QStringList& arguments, StartOptions& options);
