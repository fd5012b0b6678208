// The panel's eight keys, numbered as a function key element's Key field.
#pragma once

#include <optional>
#include <string_view>

namespace hmi::sim {

enum class PanelKey : int { Esc = 0, Up, Down, Left, Right, Set, Ent, Clr };
constexpr int PanelKeyCount = 8;

// "ESC", "UP", "DOWN", "LEFT", "RIGHT", "SET", "ENT", "CLR".
const char* PanelKeyName(PanelKey key);
// A key from its name, upper or lower case.
std::optional<PanelKey> PanelKeyFromName(std::string_view name);

}  // namespace hmi::sim
