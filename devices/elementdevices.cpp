/*
 * Works out from an element's kind and fields which PLC devices it uses, and in what role.
 * DevicesOf picks the fields that matter for the kind and leaves the number ranges to BitDeviceOf
 * and WordDeviceOf. An element with fields out of range yields an empty list, not an error.
 */
#include "devices/elementdevices.h"

namespace hmi {

namespace {

DeviceRole CoilRole(int mode) {
    switch (mode) {
    case 0: return DeviceRole::Sets;
    case 1: return DeviceRole::Resets;
    case 2: return DeviceRole::Inverts;
    case 3: return DeviceRole::Holds;
    default: return DeviceRole::NoAction;
    }
}

// Adds one entry for a 16-bit value and two for a 32-bit one, low word first. D100 read wide gives
// D100 as Low and D101 as High; D9000 gives the Low entry alone.
void AddWord(ElementDevices& devices, const Element& element, bool wide, DeviceRole role, bool isProtected) {
    const std::optional<Device> low = WordOf(element);
    if (!low) return;
    if (!wide) {
        devices.Add({*low, role, WordPart::Whole, isProtected});
        return;
    }
    devices.Add({*low, role, WordPart::Low, isProtected});
    // The last word of a kind has no word after it; the panel reads 0 there.
    if (const std::optional<Device> high = NextWord(*low)) devices.Add({*high, role, WordPart::High, isProtected});
}

}  // namespace

// The same DeviceType means different devices here and in WordOf: 0 is M as a bit but D as a word.
// The caller must choose by the element's kind.
std::optional<Device> BitOf(const Element& element) { return BitDeviceOf(element.DeviceType, element.DeviceNumber); }

std::optional<Device> WordOf(const Element& element) { return WordDeviceOf(element.DeviceType, element.DeviceNumber); }

bool IsWide(const Element& element) { return element.RegisterCount == 1; }

ElementDevices DevicesOf(const Element& element) {
    ElementDevices devices;
    switch (element.Kind) {
    case KindLamp:
        if (const std::optional<Device> bit = BitOf(element)) devices.Add({*bit, DeviceRole::Shows});
        break;
    case KindFunctionKey:
        // KeyAction 1 jumps to a screen; any other action does nothing.
        if (element.KeyAction != 0) break;
        // A key takes its password flag from KeyEncrypted, a register from Encrypted.
        if (const std::optional<Device> coil = BitOf(element))
            devices.Add({*coil, CoilRole(element.Mode), WordPart::Whole, element.KeyEncrypted != 0});
        break;
    case KindRegister: {
        // A register that is not settable is never marked protected, even if its Encrypted field
        // is set, since the operator cannot write it.
        const bool settable = element.Settable != 0;
        AddWord(devices, element, IsWide(element), settable ? DeviceRole::Enters : DeviceRole::Shows,
                settable && element.Encrypted != 0);
        break;
    }
    case KindBarGraph: AddWord(devices, element, IsWide(element), DeviceRole::Shows, false); break;
    // Passes false instead of IsWide, so a RegisterCount of 1 in a dynamic text has no effect.
    case KindDynamicText: AddWord(devices, element, false, DeviceRole::Shows, false); break;
    default: break;
    }
    return devices;
}

}  // namespace hmi
