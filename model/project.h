// The project document: fixed tables of screens and element slots.
//
// Every screen position 1..40 and every element slot 1..48 exists at all
// times; a screen belongs to the document while its position is at most
// ScreenCount, an element exists while its slot's Present is set. Texts are
// byte strings in code page 936 (GB2312/GBK).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/valuetexts.h"

namespace hmi {

constexpr int MaxScreens = 40;
constexpr int MaxElements = 48;
constexpr int ValueTextCount = 256;
static_assert(ValueTexts::Count == ValueTextCount);
constexpr int TextFieldBytes = 24;  // one LCD line; what the project file keeps
constexpr int MaxDeviceNumber = 9000;
constexpr int MaxPosX = 22;  // cell columns 0..22 of the 24 x 8-cell LCD
constexpr int MaxPosY = 6;   // cell rows 0..6

enum ElementKind : int {
    KindNone = 0,
    KindText = 1,
    KindDynamicText = 2,
    KindLamp = 3,
    KindRegister = 4,
    KindFunctionKey = 5,
    KindBarGraph = 6,
};

bool IsElementKind(int kind);

// One record serves all six kinds; the meaning of a field depends on Kind.
struct Element {
    std::int32_t Present = 0;  // 0, or the slot's own element number
    std::int32_t Kind = KindNone;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int32_t Mode = 0;
    std::int32_t DeviceType = 0;
    std::int32_t DeviceNumber = 0;
    std::int32_t RegisterCount = 0;
    std::int32_t Settable = 0;
    std::int32_t Encrypted = 0;
    std::int32_t LimitsOn = 0;
    std::int32_t Upper = 0;
    std::int32_t Lower = 0;
    std::int32_t Digits = 0;
    std::int32_t Decimals = 0;
    std::int32_t LeadingZeros = 0;
    std::int32_t Signed = 0;
    std::int32_t HexBcd = 0;
    std::int32_t Key = 0;
    std::int32_t KeyAction = 0;
    std::int32_t TargetScreen = 0;
    std::int32_t KeyEncrypted = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string Text;
    hmi::ValueTexts ValueTexts;  // 256 texts, copied cheaply
};

struct Screen {
    std::int32_t ScreenNumber = 0;
    std::int32_t UpScreen = 0;
    std::int32_t DownScreen = 0;
    std::string Description;

    // Element number e (1..48) lives in slot e.
    Element& element(int e) { return Elements.at(static_cast<std::size_t>(e - 1)); }
    const Element& element(int e) const { return Elements.at(static_cast<std::size_t>(e - 1)); }

    std::array<Element, MaxElements> Elements;
};

struct Project {
    std::int32_t ScreenCount = 0;
    std::int32_t LinkType = 0;     // 0 "RS232<->PLC", 1 "RS422<->PLC"; -1 none chosen
    std::int32_t ComPort = 0;      // 0 "COM1" .. 7 "COM8"; -1 none chosen
    std::int32_t ScreenSaver = 3;  // index into the screen-saver list; -1 none chosen
    bool Buzzer = false;

    // Screen position p (1..40).
    Screen& screen(int p) { return Screens.at(static_cast<std::size_t>(p - 1)); }
    const Screen& screen(int p) const { return Screens.at(static_cast<std::size_t>(p - 1)); }

    std::array<Screen, MaxScreens> Screens;
};

}  // namespace hmi
