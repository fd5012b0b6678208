// Typing a value into a settable register with the panel's keys: the digits
// of the readout, a cursor over them (and over the sign cell of a signed
// decimal readout), each digit stepped up and down.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/project.h"
#include "simulator/readout.h"

namespace hmi::sim {

class RegisterEntry {
public:
    // Starts from the register's bit pattern; digits that do not fit the
    // readout are dropped from the left (the entry then shows a value the
    // register does not hold, see AcceptedPattern). The cursor is on the
    // last digit.
    RegisterEntry(const ReadoutLayout& layout, std::uint32_t pattern);

    const ReadoutLayout& Layout() const { return layout_; }

    // ← and →: the cursor one place over, from either end to the other.
    void Left();
    void Right();
    // ↑ and ↓: the digit under the cursor one up or down (9 to 0, F to 0 in
    // hexadecimal, and back), or the sign turned over on the sign cell.
    void Up() { Step(+1); }
    void Down() { Step(-1); }
    // CLR: every digit 0, the sign plus.
    void Clear();

    // The cells while typing: the sign cell ('-' or blank), every digit
    // (leading zeros too) and the point.
    std::vector<char> Cells() const;
    int CursorCell() const;

    // The pattern the register takes when the entry is confirmed, or nothing
    // when the register cannot hold the number or `element` has its limits
    // on and the number (the register's integer, decimals ignored) lies
    // outside Lower..Upper. A 32-bit register at the last word of its kind
    // has no high word and holds 0..65535 only. An entry that started from a
    // value wider than the readout is refused until a digit or the sign is
    // changed: its cells never showed the value it would write.
    std::optional<std::uint32_t> AcceptedPattern(const Element& element) const;

    // The entry started from a value wider than its readout and no digit or
    // sign has changed since.
    bool ShowsCutValue() const { return cut_ && !changed_; }

private:
    bool HasSignCell() const { return layout_.SignCell && !layout_.Hex; }
    void Step(int by);
    // The typed digits as one number with its sign; nothing when too large
    // for any register.
    std::optional<std::int64_t> Number() const;

    ReadoutLayout layout_;
    std::vector<int> digits_;  // most significant first
    bool negative_ = false;
    int cursor_ = 0;           // -1 the sign cell, else a digit
    bool cut_ = false;         // the starting value had digits the readout dropped
    bool changed_ = false;     // a digit or the sign was changed (↑, ↓, CLR)
};

}  // namespace hmi::sim
