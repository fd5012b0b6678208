// Typing into settable registers: starting, moving, stepping, clearing,
// limits, ESC, the sign and HEX, and what the LCD shows meanwhile.
#include <gtest/gtest.h>

#include "simfixture.h"
#include "simulator/livescreen.h"
#include "simulator/panelruntime.h"

using namespace hmi;
using namespace hmi::sim;
using namespace hmi::test;

namespace {

Device D(int n) { return {DeviceKind::D, n}; }

// One screen: a register at cell (2, 2) on D100 of the given shape.
struct EntryRig {
    std::unique_ptr<Project> project = ScreensProject(1);
    Element& reg = Put(*project, 1, 4, KindRegister, 2, 2);
    FontSet fonts = CodeFonts();
    std::unique_ptr<PanelRuntime> panel;

    EntryRig(int digits, int decimals, bool isSigned) {
        reg.DeviceNumber = 100;
        reg.Digits = digits;
        reg.Decimals = decimals;
        reg.Signed = isSigned;
        reg.Settable = 1;
        panel = std::make_unique<PanelRuntime>(*project);
    }

    // Presses and releases keys given as letters: S SET, E ENT, C CLR,
    // X ESC, < > ← →, ^ v ↑ ↓.
    void Keys(const std::string& keys) {
        for (char k : keys) {
            PanelKey key = PanelKey::Esc;
            switch (k) {
            case 'S': key = PanelKey::Set; break;
            case 'E': key = PanelKey::Ent; break;
            case 'C': key = PanelKey::Clr; break;
            case 'X': key = PanelKey::Esc; break;
            case '<': key = PanelKey::Left; break;
            case '>': key = PanelKey::Right; break;
            case '^': key = PanelKey::Up; break;
            case 'v': key = PanelKey::Down; break;
            default: FAIL() << k;
            }
            panel->Press(key);
            panel->Release(key);
        }
    }

    CellText Shown() const {
        return ReadCells(LiveScreenDots(*panel, fonts), 2, 2, LayoutOf(reg).CellCount());
    }
};

}  // namespace

TEST(Entry, StartsFromTheValueInvertedWithTheCursorOnTheLastDigit) {
    EntryRig rig(5, 1, true);
    rig.panel->Memory().Set(D(100), static_cast<std::uint16_t>(-125));
    EXPECT_EQ(rig.Shown().Text, "-  12.5");
    rig.Keys("S");
    EXPECT_EQ(rig.panel->EntrySlot(), 4);
    // Every digit shows while typing; the cursor's cell is not inverted.
    EXPECT_EQ(rig.Shown().Text, "-0012.5");
    EXPECT_EQ(rig.Shown().Inverted, "^^^^^^.");
}

TEST(Entry, KeysEditTheDigitsAndEntWrites) {
    struct Case {
        int Digits, Decimals;
        bool Signed;
        std::uint16_t Start;
        const char* Keys;
        const char* Typed;     // the cells before ENT
        const char* Inverted;  // and which of them are inverted
        std::uint16_t Written;
    };
    const Case cases[] = {
        {3, 0, false, 5, "^^", "007", "^^.", 7},
        {3, 0, false, 5, "vvvvvv", "009", "^^.", 9},                // 5 down six times wraps past 0
        {3, 0, false, 5, "<^^^", "035", "^.^", 35},
        {3, 0, false, 5, "<<<^", "006", "^^.", 6},                  // ← from the first digit wraps to the last
        {3, 0, false, 5, ">^", "105", ".^^", 105},                  // → from the last wraps to the first
        {4, 1, false, 123, "<<^", "022.3", "^.^^^", 223},           // decimals are digits like the others
        {3, 0, true, 5, "<<<^", "-005", ".^^^", static_cast<std::uint16_t>(-5)},  // the sign cell
        {3, 0, true, static_cast<std::uint16_t>(-5), "<<<v", " 005", ".^^^", 5},
        {3, 0, true, static_cast<std::uint16_t>(-5), "C^", " 001", "^^^.", 1},  // CLR: zeros and plus
        {3, 0, false, 999, "C", "000", "^^.", 0},
    };
    for (const Case& c : cases) {
        EntryRig rig(c.Digits, c.Decimals, c.Signed);
        rig.panel->Memory().Set(D(100), c.Start);
        rig.Keys("S");
        rig.Keys(c.Keys);
        EXPECT_EQ(rig.Shown().Text, c.Typed) << c.Keys;
        EXPECT_EQ(rig.Shown().Inverted, c.Inverted) << c.Keys;
        rig.Keys("E");
        EXPECT_EQ(rig.panel->EntrySlot(), 0) << c.Keys;
        EXPECT_EQ(rig.panel->Memory().Get(D(100)), c.Written) << c.Keys;
    }
}

TEST(Entry, AValueTheRegisterCannotHoldIsRefused) {
    EntryRig rig(5, 0, false);
    rig.panel->Memory().Set(D(100), 1);
    // 00001 to 65536: one more than 16 unsigned bits hold.
    rig.Keys("S<<<<" + std::string(6, '^') + ">" + std::string(5, '^') + ">" + std::string(5, '^') + ">" +
             std::string(3, '^') + ">" + std::string(5, '^'));
    EXPECT_EQ(rig.Shown().Text, "65536");
    EXPECT_TRUE(rig.panel->Press(PanelKey::Ent));
    EXPECT_EQ(rig.panel->EntrySlot(), 4);
    EXPECT_EQ(rig.panel->Memory().Get(D(100)), 1);
    rig.Keys("vE");  // 65535 fits
    EXPECT_EQ(rig.panel->EntrySlot(), 0);
    EXPECT_EQ(rig.panel->Memory().Get(D(100)), 65535);
}

// The entry starts from the digits its cells can show; when the value has
// more, ENT of those cut digits would write a value nobody typed or saw
// (1234 on three digits: 234). It is refused with a sound until a digit or
// the sign is changed; then the cells are what is written.
TEST(Entry, AValueWiderThanTheReadoutIsNeverWrittenUnseen) {
    struct Case {
        int Digits, Decimals;
        bool Signed, Hex;
        std::uint16_t Start;
        const char* Cut;      // the cells after SET
        const char* Changed;  // keys that change a digit or the sign
        std::uint16_t Written;
    };
    const Case cases[] = {
        {3, 0, false, false, 1234, "234", "^", 235},
        {2, 0, true, false, static_cast<std::uint16_t>(-100), "-00", "C", 0},
        {4, 2, false, false, 12345, "23.45", "<<<v", 1345},
        {3, 0, false, true, 0x1234, "234", "v", 0x233},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cut);
        EntryRig rig(c.Digits, c.Decimals, c.Signed);
        rig.reg.HexBcd = c.Hex;
        rig.panel->Memory().Set(D(100), c.Start);
        rig.Keys("S<>");  // moving the cursor changes no digit
        EXPECT_EQ(rig.Shown().Text, c.Cut);
        EXPECT_TRUE(rig.panel->Press(PanelKey::Ent));  // the buzzer is off: the refusal sounds
        rig.panel->Release(PanelKey::Ent);
        EXPECT_EQ(rig.panel->EntrySlot(), 4);
        EXPECT_EQ(rig.panel->Memory().Get(D(100)), c.Start);
        rig.Keys(c.Changed);
        EXPECT_FALSE(rig.panel->Press(PanelKey::Ent));
        EXPECT_EQ(rig.panel->EntrySlot(), 0);
        EXPECT_EQ(rig.panel->Memory().Get(D(100)), c.Written);
    }
    // A value that fits is written back as it is, unchanged.
    EntryRig fits(3, 0, false);
    fits.panel->Memory().Set(D(100), 999);
    fits.Keys("SE");
    EXPECT_EQ(fits.panel->EntrySlot(), 0);
    EXPECT_EQ(fits.panel->Memory().Get(D(100)), 999);
}

TEST(Entry, LimitsRefuseWithASoundAndEscLeavesTheValue) {
    EntryRig rig(4, 1, true);
    rig.reg.LimitsOn = 1;
    rig.reg.Lower = -50;  // -5.0 as the register's integer
    rig.reg.Upper = 100;  // 10.0
    // Accepted at both ends, refused one past them.
    struct Limit {
        std::int16_t Typed;
        bool Accepted;
    };
    const Limit limits[] = {{-51, false}, {-50, true}, {0, true}, {100, true}, {101, false}};
    for (const Limit& l : limits) {
        rig.panel->Reset();
        rig.panel->Memory().Set(D(100), static_cast<std::uint16_t>(l.Typed));
        rig.Keys("S");
        const std::uint64_t beeps = rig.panel->BeepCount();
        const bool sounded = rig.panel->Press(PanelKey::Ent);
        rig.panel->Release(PanelKey::Ent);
        EXPECT_EQ(sounded, !l.Accepted) << l.Typed;  // the buzzer is off: only a refusal sounds
        EXPECT_EQ(rig.panel->BeepCount(), beeps + (l.Accepted ? 0 : 1));
        EXPECT_EQ(rig.panel->EntrySlot() == 0, l.Accepted) << l.Typed;
        if (!l.Accepted) {
            // Refused: the value is untouched and typing goes on; ESC leaves.
            rig.Keys("C");
            rig.Keys("X");
            EXPECT_EQ(rig.panel->EntrySlot(), 0);
            EXPECT_EQ(static_cast<std::int16_t>(rig.panel->Memory().Get(D(100))), l.Typed);
        }
    }
    // ESC after typing writes nothing.
    rig.panel->Reset();
    rig.panel->Memory().Set(D(100), 30);
    rig.Keys("S^^X");
    EXPECT_EQ(rig.panel->Memory().Get(D(100)), 30);
}

TEST(Entry, SetGoesToTheNextSettableRegisterWithoutWriting) {
    EntryRig rig(3, 0, false);
    Element& second = Put(*rig.project, 1, 9, KindRegister, 2, 4);
    second.Settable = 1;
    second.DeviceNumber = 200;
    second.Digits = 3;
    Put(*rig.project, 1, 6, KindRegister, 10, 2).DeviceNumber = 300;  // not settable: skipped
    rig.panel->ProjectChanged();
    rig.Keys("S");
    EXPECT_EQ(rig.panel->EntrySlot(), 4);
    rig.Keys("^S");
    EXPECT_EQ(rig.panel->EntrySlot(), 9);
    EXPECT_EQ(rig.panel->Memory().Get(D(100)), 0);
    rig.Keys("^^S");
    EXPECT_EQ(rig.panel->EntrySlot(), 4);  // after the last, the first
    EXPECT_EQ(rig.panel->Memory().Get(D(200)), 0);
    rig.Keys("^E");
    EXPECT_EQ(rig.panel->Memory().Get(D(100)), 1);
    // A function key on SET takes it over: no entry at all.
    Element& key = Put(*rig.project, 1, 1, KindFunctionKey, 20, 0);
    key.Key = static_cast<int>(PanelKey::Set);
    rig.Keys("S");
    EXPECT_EQ(rig.panel->EntrySlot(), 0);
}

TEST(Entry, WideAndHexRegisters) {
    // A 32-bit signed register: low word D100, high word D101.
    EntryRig wide(10, 0, true);
    wide.reg.RegisterCount = 1;
    wide.panel->Memory().SetPair(D(100), static_cast<std::uint32_t>(-70000));
    EXPECT_EQ(wide.Shown().Text, "-     70000");
    wide.Keys("S<<<<<^E");
    EXPECT_EQ(static_cast<std::int32_t>(wide.panel->Memory().GetPair(D(100))), -170000);

    // HEX: digits 0..F with wrap, no sign cell to reach, the pattern written.
    EntryRig hex(4, 0, true);
    hex.reg.HexBcd = 1;
    hex.panel->Memory().Set(D(100), 0xFFFE);
    EXPECT_EQ(hex.Shown().Text, " FFFE");
    hex.Keys("S^^<<<v");
    EXPECT_EQ(hex.Shown().Text, " EFF0");
    hex.Keys("E");
    EXPECT_EQ(hex.panel->Memory().Get(D(100)), 0xEFF0);

    // Limits compare a HEX register's integer as it reads it (signed here).
    hex.reg.LimitsOn = 1;
    hex.reg.Lower = -10;
    hex.reg.Upper = 10;
    hex.panel->Memory().Set(D(100), 0xFFFF);  // -1
    hex.Keys("SE");
    EXPECT_EQ(hex.panel->EntrySlot(), 0);
    hex.Keys("S<<<^E");                       // 0x0FFF: far above 10
    EXPECT_EQ(hex.panel->EntrySlot(), 4);
}

TEST(Entry, AWideRegisterAtTheLastWordWritesItsLowWordOnly) {
    EntryRig rig(5, 0, false);
    rig.reg.RegisterCount = 1;
    rig.reg.DeviceNumber = 9000;
    rig.Keys("S^E");
    EXPECT_EQ(rig.panel->Memory().Get(D(9000)), 1);
}

// Without a word after it, a 32-bit register keeps 16 bits: what would not
// read back the same from the low word alone is refused with a sound.
TEST(Entry, AWideRegisterAtTheLastWordHoldsSixteenBits) {
    struct Case {
        int DeviceType, DeviceNumber;
        bool Signed;
        std::uint32_t Start;
        const char* Keys;
        bool Accepted;
        std::uint32_t Held;  // the pair's value afterwards
    };
    const Case cases[] = {
        {0, 9000, false, 65535, "^", false, 65535},           // 65536
        {0, 9000, false, 65534, "^", true, 65535},
        {0, 9000, true, 1, "<<<<<^", false, 1},               // -1
        {1, 9000, false, 65535, "^", false, 65535},           // TV9000
        {0, 8999, false, 65535, "^", true, 65536},            // D9000 takes the high word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DeviceNumber);
        EntryRig rig(5, 0, c.Signed);
        rig.reg.RegisterCount = 1;
        rig.reg.DeviceType = c.DeviceType;
        rig.reg.DeviceNumber = c.DeviceNumber;
        const Device low{c.DeviceType == 0 ? DeviceKind::D : DeviceKind::TV, c.DeviceNumber};
        rig.panel->Memory().SetPair(low, c.Start);
        rig.Keys("S");
        rig.Keys(c.Keys);
        EXPECT_EQ(rig.panel->Press(PanelKey::Ent), !c.Accepted);
        EXPECT_EQ(rig.panel->EntrySlot() == 0, c.Accepted);
        EXPECT_EQ(rig.panel->Memory().GetPair(low), c.Held);
    }
}
