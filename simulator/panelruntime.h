// The simulated panel: the screen it shows, the PLC memory behind it, a
// register entry in progress, the screen saver and the buzzer, driven by key
// presses and releases and by a clock.
//
// It reads the project through a reference and keeps no pointer into it:
// the editor changes the project while the simulator runs, so every step
// looks the screen and elements up again, and ProjectChanged() brings the
// shown screen and the entry back in line with what the project now holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/project.h"
#include "simulator/devicememory.h"
#include "simulator/panelkeys.h"
#include "simulator/registerentry.h"

namespace hmi::sim {

class PanelRuntime {
public:
    // Starts as the panel does after power-on (see Reset).
    explicit PanelRuntime(const Project& project);

    // The screen in list position 1, memory cleared, no entry, the LCD lit,
    // the clock at 0.
    void Reset();

    // The project has changed: a shown screen that is gone gives way to
    // position 1; an entry whose register is gone or no longer settable
    // ends, and one whose readout changed its cells starts again from the
    // register's value.
    void ProjectChanged();

    // A key goes down; true when the panel sounds (every press with the
    // buzzer on, a refused entry always). While the LCD is dark the press
    // only wakes it, and its release does nothing.
    bool Press(PanelKey key);
    // A key comes up: ends a function key's "ON while pressed".
    void Release(PanelKey key);
    // Time passes; the LCD goes dark after the project's screen-saver delay
    // without a key press.
    void Advance(std::int64_t ms);

    // The shown screen's list position, 0 when the project has no screen.
    int Position() const { return position_; }
    // The shown screen, or nullptr.
    const Screen* ShownScreen() const;
    bool IsDark() const { return dark_; }
    std::int64_t Clock() const { return clock_; }
    std::uint64_t BeepCount() const { return beeps_; }

    // The register being typed into: its element number (slot), or 0.
    int EntrySlot() const { return entry_ ? entrySlot_ : 0; }
    const RegisterEntry* Entry() const { return entry_ ? &*entry_ : nullptr; }

    DeviceMemory& Memory() { return memory_; }
    const DeviceMemory& Memory() const { return memory_; }
    const Project& Model() const { return project_; }

private:
    void Revalidate();
    const Element* ElementAt(int slot) const;
    const Element* FunctionKeyFor(PanelKey key) const;
    void GoToScreenNumbered(int number);
    void FunctionKey(const Element& key, PanelKey pressed);
    void DefaultKey(PanelKey key);
    // True when the panel sounds for a refused value.
    bool EntryKey(PanelKey key);
    void StartEntry(int afterSlot);
    void EndEntry() { entry_.reset(); }

    const Project& project_;
    DeviceMemory memory_;
    int position_ = 0;
    std::optional<RegisterEntry> entry_;
    int entrySlot_ = 0;
    bool dark_ = false;
    std::int64_t clock_ = 0;
    std::int64_t idle_ = 0;
    std::uint64_t beeps_ = 0;
    // Per key: a press that only woke the LCD, and the coil an "ON while
    // pressed" key holds.
    std::array<bool, PanelKeyCount> wakingPress_{};
    std::array<std::optional<Device>, PanelKeyCount> heldCoil_{};
};

}  // namespace hmi::sim
