/*
 * Turns the text of the command's options into typed values, with no device or panel touched here.
 * Each parser returns nothing on success or a message for the user, and fills its output argument
 * as it goes, so that output counts only when no message came back. Device values go through
 * WholeNumber first and are then checked against the kind of device; key names and device names
 * are resolved by the simulator's and the devices' own lookups.
 */
#include "simulatescript.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace hmi::tool {

namespace {

// A whole number, decimal or hexadecimal after "0x", with an optional sign.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int base = 10;
    // Needs a digit after the prefix: a bare "0x" stays decimal and fails at the 'x'. "-0x10"
    // gives -16.
    if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        // Checked after each digit, so value * base cannot overflow however long the text is.
        if (value > (1LL << 40)) return std::nullopt;  // far past any device
    }
    return negative ? -value : value;
}

}  // namespace

std::string KeyStep::EventName() const {
    std::string name = sim::PanelKeyName(Key);
    if (Edges == Down) name += ":down";
    if (Edges == Up) name += ":up";
    return name;
}

std::optional<std::string> ParseSetting(const std::string& text, DeviceSetting& setting) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return "--set takes DEVICE=VALUE, not \"" + text + "\"";
    const std::string name = text.substr(0, equals);
    const std::optional<Device> device = ParseDevice(name);
    if (!device)
        return "unknown device \"" + name + "\" (bits M X Y S T C, words D TV CV, numbered 0..9000)";
    const std::string valueText = text.substr(equals + 1);
    const std::optional<std::int64_t> value = WholeNumber(valueText);
    if (!value) return "\"" + valueText + "\" is not a whole number (for " + name + ")";
    // Stored as a single word first; Pair is set only once the value is known to need two words
    // and a next word exists.
    setting = DeviceSetting{*device, *value, false};
    if (IsBitKind(device->Kind)) {
        if (*value != 0 && *value != 1) return "the bit " + name + " takes 0 or 1, not " + valueText;
        return std::nullopt;
    }
    // One word takes the signed and the unsigned reading, so -1 and 65535 both fit; 70000 goes on
    // to become a pair.
    if (*value >= -32768 && *value <= 65535) return std::nullopt;
    if (*value < -2147483648LL || *value > 4294967295LL)
        return valueText + " does not fit 32 bits (for " + name + ")";
    if (!NextWord(*device))
        return valueText + " needs two words, and " + name + " is the last of its kind";
    setting.Pair = true;
    return std::nullopt;
}

std::optional<std::string> ParseKeys(const std::string& list, std::vector<KeyStep>& steps) {
    std::size_t start = 0;
    // Runs once more when start equals the size, so an empty list or a trailing comma yields an
    // empty name to look up, not a silent skip.
    while (start <= list.size()) {
        // Without a further comma, find gives npos and min turns it into the end of the list;
        // start then passes the size and the loop ends.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        start = comma + 1;
        const std::size_t colon = item.find(':');
        const std::string name = item.substr(0, colon);
        KeyStep step;
        const std::optional<sim::PanelKey> key = sim::PanelKeyFromName(name);
        if (!key) return "unknown key \"" + name + "\" (keys: ESC UP DOWN LEFT RIGHT SET ENT CLR)";
        step.Key = *key;
        if (colon != std::string::npos) {
            // Any case, as the key names.
            const QString edge = QString::fromStdString(item.substr(colon + 1)).toLower();
            if (edge == QLatin1String("down")) step.Edges = KeyStep::Down;
            else if (edge == QLatin1String("up")) step.Edges = KeyStep::Up;
            else return "unknown key edge \"" + item + "\" (NAME, NAME:down or NAME:up)";
        }
        steps.push_back(step);
    }
    return std::nullopt;
}

std::optional<std::string> ParseIdle(const std::string& text, std::int64_t& ms) {
    // The C locale's decimal point, whatever the user's locale.
    bool ok = false;
    const double seconds = QString::fromStdString(text).toDouble(&ok);
    constexpr double MaxSeconds = 1e9;
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > MaxSeconds)
        return "--idle takes a number of seconds, 0 or more, not \"" + text + "\"";
    ms = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    return std::nullopt;
}

}  // namespace hmi::tool
