// The largest project with every element kind: 40 screens of 48 elements,
// the six kinds in turn, each naming its devices (function keys in all four
// coil modes and some jumps, registers of 16 and 32 bits, settable or not),
// the device numbers spread over the range so that sorting has work to do.
#pragma once

#include "../support/fullproject.h"
#include "model/operations.h"
#include "model/project.h"

inline hmi::Project FullMixedProject() {
    hmi::Project project = FullProject();
    const hmi::ElementKind kinds[] = {hmi::KindText,     hmi::KindDynamicText, hmi::KindLamp,
                                      hmi::KindRegister, hmi::KindFunctionKey, hmi::KindBarGraph};
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        hmi::Screen& screen = project.screen(p);
        for (int e = 1; e <= hmi::MaxElements; ++e) {
            const hmi::ElementKind kind = kinds[(e - 1) % 6];
            hmi::Element& el = screen.element(e);
            const std::string text = el.Text;
            hmi::PlaceElement(screen, e, kind, (e * 3) % 23, (e * 5) % 7);
            if (kind == hmi::KindText) el.Text = text;
            const int seed = p * hmi::MaxElements + e;
            el.DeviceNumber = (seed * 37) % 9000;
            switch (kind) {
            case hmi::KindLamp: el.DeviceType = seed % 6; break;
            case hmi::KindFunctionKey:
                el.DeviceType = seed % 6;
                el.Key = seed % 8;
                el.Mode = seed % 4;
                el.KeyAction = seed % 5 == 0 ? 1 : 0;
                el.TargetScreen = p;
                break;
            case hmi::KindRegister:
                el.DeviceType = seed % 3;
                el.RegisterCount = seed % 2;
                el.Settable = seed % 3 == 0;
                break;
            case hmi::KindBarGraph:
            case hmi::KindDynamicText: el.DeviceType = seed % 3; break;
            default: break;
            }
        }
    }
    return project;
}
