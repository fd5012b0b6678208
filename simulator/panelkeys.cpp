/*
 * Converts between panel keys and their fixed names through one table indexed by the key's number.
 */
#include "simulator/panelkeys.h"

#include <cctype>

namespace hmi::sim {

namespace {

// Must stay in the order of PanelKey, and in upper case, because the lookup raises only the given
// name.
const char* const Names[PanelKeyCount] = {"ESC", "UP", "DOWN", "LEFT", "RIGHT", "SET", "ENT", "CLR"};

}  // namespace

const char* PanelKeyName(PanelKey key) {
    const int k = static_cast<int>(key);
    return k >= 0 && k < PanelKeyCount ? Names[k] : "?";
}

std::optional<PanelKey> PanelKeyFromName(std::string_view name) {
    for (int k = 0; k < PanelKeyCount; ++k) {
        const std::string_view candidate(Names[k]);
        // Equal lengths keep candidate[i] within bounds and reject part names: "esc" matches, "es"
        // doesn't.
        if (candidate.size() != name.size()) continue;
        bool same = true;
        // The cast is needed because toupper is undefined for negative char values.
        for (std::size_t i = 0; i < name.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != candidate[i]) same = false;
        if (same) return static_cast<PanelKey>(k);
    }
    return std::nullopt;
}

}  // namespace hmi::sim
