// The command line of hmitool simulate read into what the run does: device
// values to set, the idle time and the key steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "simulator/panelkeys.h"

namespace hmi::tool {

// A value for a device: a bit 0 or 1; a word -32768..65535 (kept as its 16
// bits); a larger value, up to the 32-bit range, fills the word and the
// next as a 32-bit pair.
struct DeviceSetting {
    Device Dev;
    std::int64_t Value = 0;
    bool Pair = false;
};

// A key press and release ("SET"), or one edge ("SET:down", "SET:up").
struct KeyStep {
    enum Edge { Both, Down, Up };
    sim::PanelKey Key = sim::PanelKey::Esc;
    Edge Edges = Both;

    std::string EventName() const;
};

// Each returns the message for a bad argument, naming what it could not use.
std::optional<std::string> ParseSetting(const std::string& text, DeviceSetting& setting);
std::optional<std::string> ParseKeys(const std::string& list, std::vector<KeyStep>& steps);
std::optional<std::string> ParseIdle(const std::string& text, std::int64_t& ms);

}  // namespace hmi::tool
