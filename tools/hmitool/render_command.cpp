#include "render_command.h"

#include <QString>

#include "lcd/dotimage.h"
#include "model/projectextent.h"
#include "projectinput.h"

namespace hmi::tool {

namespace {

// A whole number within [low, high], or nullopt.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberedPngName(const std::string& out, int position) {
    const std::string suffix = ".png";
    const bool hasSuffix = out.size() > suffix.size() &&
                           QString::fromStdString(out.substr(out.size() - suffix.size())).toLower() == ".png";
    const std::string stem = hasSuffix ? out.substr(0, out.size() - suffix.size()) : out;
    return stem + "-" + std::to_string(position) + (hasSuffix ? out.substr(out.size() - suffix.size()) : suffix);
}

int RunRender(const Args& args) {
    const char* usage = "usage: hmitool render FILE.hmi [--screen N] [--scale K] -o OUT.png [--fonts DIR]";
    std::string input, output, fontDir;
    std::optional<int> screen;
    int scale = 4;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == "-o" && hasValue) {
            output = args[++k];
        } else if (a == "--fonts" && hasValue) {
            fontDir = args[++k];
        } else if (a == "--screen" && hasValue) {
            screen = NumberIn(args[++k], 1, MaxScreens);
            if (!screen) {
                PrintError("render: --screen takes a screen position 1..40");
                return ExitUsage;
            }
        } else if (a == "--scale" && hasValue) {
            const std::optional<int> k2 = NumberIn(args[++k], 1, 64);
            if (!k2) {
                PrintError("render: --scale takes 1..64 pixels per dot");
                return ExitUsage;
            }
            scale = *k2;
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
    const Project& model = *project->Model;
    if (model.ScreenCount < 1) {
        PrintError(input + ": the project has no screen");
        return ExitFailure;
    }
    if (screen && *screen > model.ScreenCount) {
        PrintError(input + ": no screen at position " + std::to_string(*screen) + " (the project has " +
                   std::to_string(model.ScreenCount) + ")");
        return ExitFailure;
    }
    // Characters of a missing font show as empty boxes; say why.
    if (auto err = LoadBothFonts(fontDir, project->Fonts)) PrintError("render: " + *err);

    const int first = screen ? *screen : 1;
    const int last = screen ? *screen : WrittenScreens(model);
    for (int p = first; p <= last; ++p) {
        const std::string path = screen ? output : NumberedPngName(output, p);
        if (auto err = SaveScreenPng(model.screen(p), project->Fonts, scale, QString::fromStdString(path))) {
            PrintError(path + ": " + *err);
            return ExitFailure;
        }
    }
    return ExitOk;
}

}  // namespace hmi::tool
