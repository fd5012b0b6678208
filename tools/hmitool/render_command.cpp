/*
 * Draws screens of a project into PNG files, either one chosen position or a numbered file for
 * each written screen. RunRender settles the arguments first, then checks the model, then compares
 * every output name with the input, and only after that loads fonts and saves. One loop range,
 * first to last, serves both cases: with --screen it covers a single position. NumberedPngName
 * supplies the names when no position was given.
 */
#include "render_command.h"

#include <QString>

#include "lcd/dotimage.h"
#include "model/projectextent.h"
#include "projectfile/filename.h"
#include "outputfile.h"
#include "projectinput.h"

namespace hmi::tool {

namespace {

// A whole number within [low, high], or nullopt.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
    // ok also turns false for text such as "4x" and for a number too large for int, so value is
    // tested only when it is real.
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberedPngName(const std::string& out, int position) {
    const std::string suffix = ".png";
    // The strict comparison requires a name before the suffix: plain ".png" counts as having none
    // and gives ".png-1.png" for position 1.
    const bool hasSuffix = out.size() > suffix.size() &&
                           QString::fromStdString(out.substr(out.size() - suffix.size())).toLower() == ".png";
    const std::string stem = hasSuffix ? out.substr(0, out.size() - suffix.size()) : out;
    // The suffix is copied from the given name, which keeps its case: "A.PNG" at position 2
    // becomes "A-2.PNG".
    return stem + "-" + std::to_string(position) + (hasSuffix ? out.substr(out.size() - suffix.size()) : suffix);
}

int RunRender(const Args& args) {
    std::optional<int> screen;
    int scale = 4;
    const std::optional<FileArgs> parsed = ParseFileArgs(
        args, "usage: hmitool render FILE.hmi [--screen N] [--scale K] -o OUT.png [--fonts DIR]",
        [&](const std::string& option, const std::string& value) {
            if (option == "--screen") {
                screen = NumberIn(value, 1, MaxScreens);
                if (screen) return OptionUse::Taken;
                PrintError("render: --screen takes a screen position 1..40");
                return OptionUse::Refused;
            }
            if (option == "--scale") {
                const std::optional<int> k = NumberIn(value, 1, 64);
                if (!k) {
                    PrintError("render: --scale takes 1..64 pixels per dot");
                    return OptionUse::Refused;
                }
                scale = *k;
                return OptionUse::Taken;
            }
            return OptionUse::Unknown;
        });
    if (!parsed) return ExitUsage;
    const std::string& input = parsed->Input;
    const std::string& output = parsed->Output;
    const std::string& fontDir = parsed->FontDir;

    std::optional<ProjectInput> project = ReadProjectInput(input);
    if (!project) return ExitFailure;
    const Project& model = *project->Model;
    if (model.ScreenCount < 1) {
        PrintError(input + ": the project has no screen");
        return ExitFailure;
    }
    // The option parser could only test against MaxScreens; the project's own count is known once
    // the file has been read.
    if (screen && *screen > model.ScreenCount) {
        PrintError(input + ": no screen at position " + std::to_string(*screen) + " (the project has " +
                   std::to_string(model.ScreenCount) + ")");
        return ExitFailure;
    }
    const int first = screen ? *screen : 1;
    const int last = screen ? *screen : WrittenScreens(model);
    // With --screen the output name is used exactly as given, without a number or an added suffix.
    const auto pathOf = [&](int p) { return screen ? output : NumberedPngName(output, p); };
    // Nothing is written when any of the files is the input.
    for (int p = first; p <= last; ++p)
        if (OutputIsInput(pathOf(p), input)) return ExitFailure;
    // Characters of a missing font show as empty boxes; say why.
    if (auto err = LoadBothFonts(fontDir, project->Fonts)) PrintError("render: " + *err);

    for (int p = first; p <= last; ++p) {
        const std::string path = pathOf(p);
        // The first failure ends the run; files saved for earlier positions stay on disk.
        if (auto err = SaveScreenPng(model.screen(p), project->Fonts, scale, FileNameText(path))) {
            PrintError(err->Message());
            return ExitFailure;
        }
    }
    return ExitOk;
}

}  // namespace hmi::tool
