/*
 * Runs the panel's behaviour: which screen is shown, what a key does, the entry of a register
 * value and the screen saver. Press and Release first call Revalidate, because the project may
 * have been edited since the last step, and then act on the memory, the position or the entry.
 * Time moves only through Advance, which the caller supplies with milliseconds. An entry belongs
 * to one slot of the shown screen, so a change of screen ends it.
 */
#include "simulator/panelruntime.h"

#include <algorithm>
#include <limits>

#include "model/projectextent.h"
#include "model/screenlinks.h"
#include "simulator/screensaver.h"

namespace hmi::sim {

namespace {

// Accepts null, so the result of ElementAt can be passed in unchecked.
bool IsSettableRegister(const Element* element) {
    return element && element->Kind == KindRegister && element->Settable != 0;
}

int KeyIndex(PanelKey key) { return static_cast<int>(key); }
bool IsKey(PanelKey key) { return KeyIndex(key) >= 0 && KeyIndex(key) < PanelKeyCount; }

}  // namespace

PanelRuntime::PanelRuntime(const Project& project) : project_(project) { Reset(); }

// Back to the power-on state. Position 0 stands for no screen, which is what a project without
// written screens gets.
void PanelRuntime::Reset() {
    memory_.Clear();
    position_ = WrittenScreens(project_) >= 1 ? 1 : 0;
    EndEntry();
    entrySlot_ = 0;
    dark_ = false;
    clock_ = 0;
    idle_ = 0;
    beeps_ = 0;
    wakingPress_.fill(false);
    heldCoil_.fill(std::nullopt);
}

void PanelRuntime::ProjectChanged() { Revalidate(); }

// Brings the position and the entry back in line with the project. A position that no longer
// exists falls back to screen 1, or 0 if there is none, and an entry whose slot no longer holds a
// settable register ends.
void PanelRuntime::Revalidate() {
    const int written = WrittenScreens(project_);
    if (position_ < 1 || position_ > written) {
        position_ = written >= 1 ? 1 : 0;
        EndEntry();
    }
    if (!entry_) return;
    const Element* element = ElementAt(entrySlot_);
    if (!IsSettableRegister(element)) {
        EndEntry();
        return;
    }
    const ReadoutLayout layout = LayoutOf(*element);
    // A changed layout no longer fits the typed cells, so they are dropped and the entry starts
    // again from the value in memory.
    if (layout != entry_->Layout()) entry_.emplace(layout, ReadPattern(memory_, *element));
}

const Screen* PanelRuntime::ShownScreen() const {
    if (position_ < 1 || position_ > WrittenScreens(project_)) return nullptr;
    return &project_.screen(position_);
}

const Element* PanelRuntime::ElementAt(int slot) const {
    const Screen* screen = ShownScreen();
    if (!screen || slot < 1 || slot > MaxElements) return nullptr;
    return PresentElement(*screen, slot);
}

// Two function keys for one key: the first in element order acts.
const Element* PanelRuntime::FunctionKeyFor(PanelKey key) const {
    const Screen* screen = ShownScreen();
    return screen ? hmi::FunctionKeyFor(*screen, KeyIndex(key)) : nullptr;
}

// The first screen in list order with that number; none: the panel stays.
void PanelRuntime::GoToScreenNumbered(int number) {
    const int p = ScreenPositionOf(project_, number);
    if (p == 0) return;
    position_ = p;
    // Typed digits are discarded, even when the target is the screen already shown.
    EndEntry();
}

// One press does one thing, in this order of precedence: wake the LCD, feed the open entry, run
// the screen's function key, or do the key's default. During an entry a function key on the same
// key therefore has no effect.
bool PanelRuntime::Press(PanelKey key) {
    if (!IsKey(key)) return false;
    Revalidate();
    const int k = KeyIndex(key);
    idle_ = 0;
    bool sounds = project_.Buzzer;
    // Remembers whether this press merely woke the LCD, so that the matching Release is swallowed
    // too. Assigning it on each press also clears an older mark.
    wakingPress_[k] = dark_;
    if (dark_) {
        dark_ = false;
    } else if (entry_) {
        // EntryKey must stand left of ||; the other way round, an enabled buzzer would skip the
        // call and the key would do nothing.
        sounds = EntryKey(key) || sounds;
    } else if (const Element* functionKey = FunctionKeyFor(key)) {
        FunctionKey(*functionKey, key);
    } else {
        DefaultKey(key);
    }
    if (sounds) ++beeps_;
    return sounds;
}

void PanelRuntime::Release(PanelKey key) {
    if (!IsKey(key)) return;
    Revalidate();
    const int k = KeyIndex(key);
    if (wakingPress_[k]) {
        wakingPress_[k] = false;
        return;
    }
    // The coil was stored when the key went down, so the right one is cleared even if the screen
    // or the function key has changed since.
    if (heldCoil_[k]) {
        memory_.Set(*heldCoil_[k], 0);
        heldCoil_[k].reset();
    }
}

void PanelRuntime::Advance(std::int64_t ms) {
    if (ms <= 0) return;
    // Saturates rather than wraps on an absurd idle time.
    ms = std::min(ms, std::numeric_limits<std::int64_t>::max() - std::max(clock_, idle_));
    clock_ += ms;
    idle_ += ms;
    const std::int64_t delay = ScreenSaverDelayMs(project_.ScreenSaver);
    // Stays dark until Press or Reset. An open entry is kept meanwhile, and the waking press
    // doesn't reach it.
    if (delay > 0 && idle_ >= delay) dark_ = true;
}

void PanelRuntime::FunctionKey(const Element& functionKey, PanelKey pressed) {
    if (functionKey.KeyAction == 1) {
        GoToScreenNumbered(functionKey.TargetScreen);
        return;
    }
    if (functionKey.KeyAction != 0) return;
    // An element whose type and number give no valid bit device has no coil, and the press changes
    // nothing in memory.
    const std::optional<Device> coil = BitDeviceOf(functionKey.DeviceType, functionKey.DeviceNumber);
    if (!coil) return;
    switch (functionKey.Mode) {
    case 0: memory_.Set(*coil, 1); break;
    case 1: memory_.Set(*coil, 0); break;
    case 2: memory_.Set(*coil, memory_.Get(*coil) == 0 ? 1 : 0); break;
    case 3:
        memory_.Set(*coil, 1);
        // Kept per key, so several keys held at once each release their own coil.
        heldCoil_[KeyIndex(pressed)] = coil;
        break;
    default: break;
    }
}

void PanelRuntime::DefaultKey(PanelKey key) {
    const Screen* screen = ShownScreen();
    if (!screen) return;
    switch (key) {
    case PanelKey::Up: GoToScreenNumbered(screen->UpScreen); break;
    case PanelKey::Down: GoToScreenNumbered(screen->DownScreen); break;
    // 0 means before the first slot, so the search begins at slot 1.
    case PanelKey::Set: StartEntry(0); break;
    default: break;
    }
}

// The first settable register after `afterSlot` in element order, from the
// start again past the last; none: no entry.
void PanelRuntime::StartEntry(int afterSlot) {
    // Moving on with SET drops what was typed. The slot was passed by value, so ending the old
    // entry can't disturb the search.
    EndEntry();
    for (int step = 1; step <= MaxElements; ++step) {
        // Wraps within 1..MaxElements: after slot 3 comes 4, after the last comes 1. The final
        // step reaches afterSlot itself, so a lone settable register is opened again.
        const int slot = (afterSlot + step - 1) % MaxElements + 1;
        const Element* element = ElementAt(slot);
        if (!IsSettableRegister(element)) continue;
        entrySlot_ = slot;
        entry_.emplace(LayoutOf(*element), ReadPattern(memory_, *element));
        return;
    }
}

// Needs an open entry. Returns true only when ENT is refused, which makes Press sound even with
// the buzzer off.
bool PanelRuntime::EntryKey(PanelKey key) {
    switch (key) {
    case PanelKey::Esc: EndEntry(); break;
    case PanelKey::Set: StartEntry(entrySlot_); break;
    case PanelKey::Left: entry_->Left(); break;
    case PanelKey::Right: entry_->Right(); break;
    case PanelKey::Up: entry_->Up(); break;
    case PanelKey::Down: entry_->Down(); break;
    case PanelKey::Clr: entry_->Clear(); break;
    case PanelKey::Ent: {
        const Element* element = ElementAt(entrySlot_);
        if (!element) {
            EndEntry();
            break;
        }
        // Without an accepted value nothing is written, so memory keeps its old value while the
        // user corrects the digits.
        const std::optional<std::uint32_t> pattern = entry_->AcceptedPattern(*element);
        if (!pattern) return true;  // refused: the entry stays and the panel sounds
        // A register without a valid word takes no write, but its entry still ends.
        if (const std::optional<Device> word = WordOf(*element)) {
            if (IsWide(*element)) memory_.SetPair(*word, *pattern);
            else memory_.Set(*word, *pattern);
        }
        EndEntry();
        break;
    }
    }
    return false;
}

}  // namespace hmi::sim
