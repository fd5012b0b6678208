/*
 * Runs a project's panel without a window and reports what it shows. ReadArgs collects the command
 * line into one SimulateArgs; RunSimulate then writes the settings into device memory, lets the
 * idle time pass and plays the key steps in order. The PanelRuntime is the state all of this
 * shares: Apply and the key steps change it, while JsonLine and PrintSummary only report on it.
 * JSON mode prints a line at the start and after each step, the other mode a single summary at the
 * end; a PNG of the final LCD can follow either.
 */
#include "simulate_command.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <set>

#include "lcd/dotimage.h"
#include "projectfile/filename.h"
#include "outputfile.h"
#include "projectinput.h"
#include "simulatescript.h"
#include "standardoutput.h"
#include "simulator/deviceuse.h"
#include "simulator/livescreen.h"
#include "simulator/panelruntime.h"
#include "text/gbktext.h"

namespace hmi::tool {

namespace {

const char* Usage =
    "usage: hmitool simulate FILE.hmi [--set DEV=VALUE]... [--keys LIST] [--idle SECONDS] [--json] "
    "[--render OUT.png [--scale K]] [--fonts DIR]";

// The parsed command line, with defaults for options that were not given. Settings and Keys are
// later applied in the order they stand here.
struct SimulateArgs {
    std::string Input;
    std::vector<DeviceSetting> Settings;
    std::vector<KeyStep> Keys;
    std::int64_t IdleMs = 0;
    bool Json = false;
    std::string Render;
    int Scale = 4;
    // Tells a typed "--scale 4" from the default 4, which Scale alone could not.
    bool ScaleGiven = false;
    std::string FontDir;
};

// Reads the command line; the message names the argument it could not use.
std::optional<std::string> ReadArgs(const Args& args, SimulateArgs& out) {
    // An option that needs a value but stands last matches no branch and returns the usage text,
    // as does a second input name. Repeating --render, --scale or --fonts replaces the earlier
    // value, while each --set adds a setting.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == "--json") {
            out.Json = true;
        } else if (a == "--set" && hasValue) {
            DeviceSetting setting;
            if (auto err = ParseSetting(args[++k], setting)) return err;
            out.Settings.push_back(setting);
        } else if (a == "--keys" && hasValue) {
            if (auto err = ParseKeys(args[++k], out.Keys)) return err;
        } else if (a == "--idle" && hasValue) {
            if (auto err = ParseIdle(args[++k], out.IdleMs)) return err;
        } else if (a == "--render" && hasValue) {
            out.Render = args[++k];
        } else if (a == "--scale" && hasValue) {
            bool ok = false;
            out.Scale = QString::fromStdString(args[++k]).toInt(&ok);
            if (!ok || out.Scale < 1 || out.Scale > 64) return std::string("--scale takes 1..64 pixels per dot");
            out.ScaleGiven = true;
        } else if (a == "--fonts" && hasValue) {
            out.FontDir = args[++k];
        } else if (!a.empty() && a[0] != '-' && out.Input.empty()) {
            out.Input = a;
        } else {
            return std::string(Usage);
        }
    }
    if (out.Input.empty()) return std::string(Usage);
    // Tested after the loop, so that --scale may come before --render on the command line.
    if (out.ScaleGiven && out.Render.empty()) return std::string("--scale goes with --render");
    return std::nullopt;
}

// Writes one setting to memory, as a pair or as a single device. As 32 bits, -1 becomes 0xFFFFFFFF
// and -2 becomes 0xFFFFFFFE.
void Apply(sim::DeviceMemory& memory, const DeviceSetting& setting) {
    const auto bits = static_cast<std::uint32_t>(setting.Value);  // two's complement of a negative value
    if (setting.Pair) memory.SetPair(setting.Dev, bits);
    else memory.Set(setting.Dev, bits);
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string EntryText(const sim::RegisterEntry& entry) {
    const std::vector<char> cells = entry.Cells();
    return std::string(cells.begin(), cells.end());
}

// One line: the event, the shown screen, the entry, the sound, the listed
// devices and the LCD.
std::string JsonLine(const std::string& event, const sim::PanelRuntime& panel, bool beep,
                     const std::vector<Device>& listed, const FontSet& fonts) {
    // Null when the panel shows no screen; the line then carries a JSON null instead of a screen
    // number.
    const Screen* screen = panel.ShownScreen();
    std::string line = "{\"event\": " + JsonString(event);
    line += ", \"screen\": " + (screen ? std::to_string(screen->ScreenNumber) : std::string("null"));
    line += ", \"position\": " + std::to_string(panel.Position());
    line += ", \"entry\": ";
    if (const sim::RegisterEntry* entry = panel.Entry())
        line += "{\"element\": " + std::to_string(panel.EntrySlot()) + ", \"text\": " + JsonString(EntryText(*entry)) + "}";
    else
        line += "null";
    line += std::string(", \"beep\": ") + (beep ? "true" : "false");
    line += ", \"memory\": {";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i) line += ", ";
        line += JsonString(DeviceName(listed[i])) + ": " + std::to_string(panel.Memory().Get(listed[i]));
    }
    line += "}, \"lcd\": [";
    // The LCD goes out as one string per dot row, top row first, with '#' for a set dot and '.'
    // for a clear one.
    const DotPicture lcd = sim::LiveScreenDots(panel, fonts);
    for (int y = 0; y < LcdDotRows; ++y) {
        if (y) line += ", ";
        line += '"';
        for (int x = 0; x < LcdDotColumns; ++x) line += lcd.At(x, y) ? '#' : '.';
        line += '"';
    }
    return line + "]}";
}

// Screen descriptions are kept in GBK, while the output is UTF-8.
std::string Utf8Of(const std::string& gbk) { return FromGbk(gbk).toStdString(); }

// Without --json: the final screen, an entry in progress, a dark LCD and
// each device the keys and the idle time changed.
void PrintSummary(const sim::PanelRuntime& panel, const sim::DeviceMemory& before) {
    if (const Screen* screen = panel.ShownScreen())
        PrintOut("screen %d (position %d): %s\n", screen->ScreenNumber, panel.Position(),
                    Utf8Of(screen->Description).c_str());
    if (const sim::RegisterEntry* entry = panel.Entry())
        PrintOut("entry: element %d \"%s\"\n", panel.EntrySlot(), EntryText(*entry).c_str());
    if (panel.IsDark()) PrintOut("screen saver: LCD dark\n");
    for (const Device& device : panel.Memory().Differences(before))
        PrintOut("%s = %u\n", DeviceName(device).c_str(), static_cast<unsigned>(panel.Memory().Get(device)));
}

}  // namespace

int RunSimulate(const Args& args) {
    SimulateArgs run;
    if (auto err = ReadArgs(args, run)) {
        PrintError("simulate: " + *err);
        return ExitUsage;
    }
    // Tested before the project is read or anything is printed, so a refused run leaves only the
    // error.
    if (!run.Render.empty() && OutputIsInput(run.Render, run.Input)) return ExitFailure;
    // The panel the editor's 模拟运行 shows for this file, read as it opens it.
    std::optional<ProjectInput> project = ReadProjectAsOpened(run.Input);
    if (!project) return ExitFailure;
    const Project& model = *project->Model;
    if (model.ScreenCount < 1) {
        PrintError(run.Input + ": the project has no screen");
        return ExitFailure;
    }
    // Characters of a missing font show as empty boxes; say why.
    if (auto err = LoadBothFonts(run.FontDir, project->Fonts)) PrintError("simulate: " + *err);

    sim::PanelRuntime panel(model);
    for (const DeviceSetting& setting : run.Settings) Apply(panel.Memory(), setting);
    // A copy taken after the settings and before any time passes: the summary compares against it,
    // so a value that was merely set is not listed as a change.
    const sim::DeviceMemory afterSettings = panel.Memory();

    // The devices each JSON line lists: those the project uses and those set.
    std::set<Device> listed;
    // The set drops duplicates and keeps the devices sorted, so a device both used and set appears
    // once and every JSON line has the same order.
    for (const sim::DeviceUse& use : sim::UsedDevices(model)) listed.insert(use.Dev);
    for (const DeviceSetting& setting : run.Settings) {
        listed.insert(setting.Dev);
        // A pair also fills the word after the named device, so that one is listed too.
        if (setting.Pair) listed.insert(*NextWord(setting.Dev));
    }
    const std::vector<Device> devices(listed.begin(), listed.end());

    // The whole idle time passes before the first key, so the "start" line already shows its
    // effect.
    panel.Advance(run.IdleMs);
    if (run.Json) PrintOut("%s\n", JsonLine("start", panel, false, devices, project->Fonts).c_str());
    for (const KeyStep& step : run.Keys) {
        // Stays false for a step that only releases, since the sound is the result of Press.
        bool beep = false;
        // An Up step skips the press and a Down step skips the release; any other step does both,
        // and its single JSON line shows the panel after the release.
        if (step.Edges != KeyStep::Up) beep = panel.Press(step.Key);
        if (step.Edges != KeyStep::Down) panel.Release(step.Key);
        if (run.Json) PrintOut("%s\n", JsonLine(step.EventName(), panel, beep, devices, project->Fonts).c_str());
    }
    if (!run.Json) PrintSummary(panel, afterSettings);

    // The picture is taken after the last key step. If saving fails, the summary or JSON lines
    // have already been printed and only the exit status and the error tell of it.
    if (!run.Render.empty()) {
        if (auto err = SaveLcdPng(sim::LiveScreenDots(panel, project->Fonts), run.Scale, FileNameText(run.Render))) {
            PrintError(err->Message());
            return ExitFailure;
        }
    }
    return ExitOk;
}

}  // namespace hmi::tool
