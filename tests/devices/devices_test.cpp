// Device names and the devices each element names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "devices/elementdevices.h"
#include "model/operations.h"

using namespace hmi;

// Parsing accepts either case and leading zeros, and DeviceName gives back the canonical form:
// cv0012 becomes CV12. Numbers end at 9000, so S9000 is valid and D9001 is not. The second half
// goes from the type codes stored in elements to devices, where the same code means different
// things for bits and words.
TEST(Devices, NamesAndTheirDevices) {
    struct Case {
        const char* Name;
        bool Valid;
        DeviceKind Kind;
        int Number;
        const char* Canonical;
    };
    const Case cases[] = {
        {"M10", true, DeviceKind::M, 10, "M10"},     {"x0", true, DeviceKind::X, 0, "X0"},
        {"Y7", true, DeviceKind::Y, 7, "Y7"},        {"S9000", true, DeviceKind::S, 9000, "S9000"},
        {"T5", true, DeviceKind::T, 5, "T5"},        {"C5", true, DeviceKind::C, 5, "C5"},
        {"D100", true, DeviceKind::D, 100, "D100"},  {"TV5", true, DeviceKind::TV, 5, "TV5"},
        {"cv0012", true, DeviceKind::CV, 12, "CV12"},
        {"D9001", false, {}, 0, ""},  {"M", false, {}, 0, ""},   {"TV", false, {}, 0, ""},
        {"M-1", false, {}, 0, ""},    {"Q1", false, {}, 0, ""},  {"D1.5", false, {}, 0, ""},
        {"M 10", false, {}, 0, ""},   {"D12345", false, {}, 0, ""}, {"", false, {}, 0, ""},
        {"C16", true, DeviceKind::C, 16, "C16"},  // the bit C16, never the word type's name
    };
    for (const Case& c : cases) {
        const std::optional<Device> device = ParseDevice(c.Name);
        ASSERT_EQ(device.has_value(), c.Valid) << c.Name;
        // An invalid name yields no device, so there is nothing further to compare.
        if (!device) continue;
        EXPECT_EQ(device->Kind, c.Kind) << c.Name;
        EXPECT_EQ(device->Number, c.Number) << c.Name;
        EXPECT_EQ(DeviceName(*device), c.Canonical);
    }
    // Element fields: bits M X Y S T C, words D TV CV; out of range nothing.
    EXPECT_EQ(DeviceName(*BitDeviceOf(5, 3)), "C3");
    // The type is an index into D, TV, CV, so 1 is TV; as a bit type, 1 would be X.
    EXPECT_EQ(DeviceName(*WordDeviceOf(1, 3)), "TV3");
    EXPECT_FALSE(BitDeviceOf(6, 0));
    EXPECT_FALSE(BitDeviceOf(-1, 0));
    EXPECT_FALSE(WordDeviceOf(3, 0));
    EXPECT_FALSE(WordDeviceOf(0, 9001));
    // D9000 is the last word, so a 32-bit value starting there has no high word to name.
    EXPECT_FALSE(NextWord(Device{DeviceKind::D, 9000}));
}

// Lamps and function keys read DeviceType as a bit type; registers, bar graphs and dynamic texts
// read it as a word type. A 32-bit value at D7 names D7 as low and D8 as high word, but at D9000
// only the low word. Protection comes from KeyEncrypted for keys and from Encrypted for registers,
// where it counts only if the register is settable: the "register" row is encrypted yet gets no P.
TEST(ElementDevices, EachKindAndModeNamesItsDevicesAndSaysWhatItDoesWithThem) {
    struct Case {
        const char* What;
        ElementKind Kind;
        int DeviceType, DeviceNumber, Mode, KeyAction, RegisterCount, Settable, Encrypted, KeyEncrypted;
        std::vector<std::string> Devices;  // name, role and part of each: "D100 Enters Low P" (P: protected)
    };
    const Case cases[] = {
        {"text", KindText, 0, 5, 0, 0, 0, 0, 0, 0, {}},
        {"lamp", KindLamp, 1, 5, 1, 0, 0, 0, 0, 0, {"X5 Shows Whole"}},
        {"set", KindFunctionKey, 0, 1, 0, 0, 0, 0, 0, 0, {"M1 Sets Whole"}},
        {"reset", KindFunctionKey, 2, 1, 1, 0, 0, 0, 0, 0, {"Y1 Resets Whole"}},
        {"invert", KindFunctionKey, 4, 1, 2, 0, 0, 0, 0, 1, {"T1 Inverts Whole P"}},
        {"hold", KindFunctionKey, 5, 1, 3, 0, 0, 0, 0, 0, {"C1 Holds Whole"}},
        {"unknown mode", KindFunctionKey, 3, 1, 4, 0, 0, 0, 0, 0, {"S1 NoAction Whole"}},
        {"jump", KindFunctionKey, 0, 1, 0, 1, 0, 0, 0, 0, {}},
        {"other action", KindFunctionKey, 0, 1, 0, 2, 0, 0, 0, 0, {}},
        {"register", KindRegister, 0, 7, 0, 0, 0, 0, 1, 0, {"D7 Shows Whole"}},
        {"settable", KindRegister, 1, 7, 0, 0, 0, 1, 0, 0, {"TV7 Enters Whole"}},
        {"settable 加密", KindRegister, 2, 7, 0, 0, 0, 1, 1, 0, {"CV7 Enters Whole P"}},
        {"32-bit", KindRegister, 0, 7, 0, 0, 1, 0, 0, 0, {"D7 Shows Low", "D8 Shows High"}},
        {"32-bit at the end", KindRegister, 0, 9000, 0, 0, 1, 0, 0, 0, {"D9000 Shows Low"}},
        {"bar", KindBarGraph, 0, 7, 0, 0, 0, 0, 0, 0, {"D7 Shows Whole"}},
        {"32-bit bar", KindBarGraph, 1, 7, 0, 0, 1, 0, 0, 0, {"TV7 Shows Low", "TV8 Shows High"}},
        {"dynamic text", KindDynamicText, 2, 7, 0, 0, 1, 0, 0, 0, {"CV7 Shows Whole"}},
        {"bit type out of range", KindLamp, 6, 1, 0, 0, 0, 0, 0, 0, {}},
        {"word type out of range", KindRegister, 3, 1, 0, 0, 0, 0, 0, 0, {}},
        {"number out of range", KindRegister, 0, -1, 0, 0, 0, 0, 0, 0, {}},
        {"unknown kind", static_cast<ElementKind>(9), 0, 1, 0, 0, 0, 0, 0, 0, {}},
    };
    // Both name lists are indexed by the enum value, so their order must match the declarations of
    // the role and part enums. An enumerator added in the middle would shift the names, and one
    // added at the end would read past the array.
    const char* roles[] = {"Shows", "Enters", "Sets", "Resets", "Inverts", "Holds", "NoAction"};
    const char* parts[] = {"Whole", "Low", "High"};
    for (const Case& c : cases) {
        Element element;
        element.Present = 1;
        element.Kind = c.Kind;
        element.DeviceType = c.DeviceType;
        element.DeviceNumber = c.DeviceNumber;
        element.Mode = c.Mode;
        element.KeyAction = c.KeyAction;
        element.RegisterCount = c.RegisterCount;
        element.Settable = c.Settable;
        element.Encrypted = c.Encrypted;
        element.KeyEncrypted = c.KeyEncrypted;
        std::vector<std::string> named;
        for (const ElementDevice& d : DevicesOf(element))
            named.push_back(DeviceName(d.Dev) + " " + roles[static_cast<int>(d.Role)] + " " +
                            parts[static_cast<int>(d.Part)] + (d.Protected ? " P" : ""));
        // Comparing whole lists also catches a surplus device and a high word listed before the
        // low one.
        EXPECT_EQ(named, c.Devices) << c.What;
    }
}

// The elements are placed out of order on purpose, screen 2 first and element 9 before 3, so the
// expected list shows that the walk follows positions and not the order of placing.
TEST(ElementDevices, TheWalkCoversWrittenScreensAndExistingElementsInOrder) {
    auto owned = std::make_unique<Project>();  // a large table: on the heap
    Project& project = *owned;
    project.ScreenCount = 2;
    PlaceElement(project.screen(2), 5, KindLamp, 0, 0);
    project.screen(2).element(5).DeviceNumber = 1;
    PlaceElement(project.screen(1), 9, KindLamp, 0, 0);
    project.screen(1).element(9).DeviceNumber = 2;
    PlaceElement(project.screen(1), 3, KindLamp, 0, 0);
    project.screen(1).element(3).DeviceNumber = 3;
    // Only Kind is set here and Present stays 0, so the walk must skip the slot.
    project.screen(1).element(4).Kind = KindLamp;  // a free slot with a kind
    PlaceElement(project.screen(3), 1, KindLamp, 0, 0);  // past ScreenCount

    std::vector<std::string> visited;
    ForEachElementDevice(project, [&](int p, int e, const Element& element, const ElementDevice& d) {
        // Comparing addresses shows that the callback receives the project's own element and not a
        // copy.
        EXPECT_EQ(&element, &project.screen(p).element(e));
        visited.push_back(std::to_string(p) + "/" + std::to_string(e) + " " + DeviceName(d.Dev));
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"1/3 M3", "1/9 M2", "2/5 M1"}));

    // With the count past the table the walk stops at screen 40. It now finds 4 devices: the three
    // from before and the lamp on screen 3, which the larger count brings in.
    project.ScreenCount = 41;  // a table never reads past its 40 screens
    int count = 0;
    ForEachElementDevice(project, [&](int, int, const Element&, const ElementDevice&) { ++count; });
    EXPECT_EQ(count, 4);
}
