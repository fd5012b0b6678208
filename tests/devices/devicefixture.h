// A small project that names devices in every way an element can, with the
// device table it gives; shared by the core, hmitool and window tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/operations.h"
#include "model/project.h"

namespace hmi::test {

// Screen position 1 is numbered 7, position 2 numbered 3; position 3 lies
// past ScreenCount. Kinds and modes as the comments say.
inline std::unique_ptr<Project> DeviceFixture() {
    auto project = std::make_unique<Project>();
    project->ScreenCount = 2;
    auto put = [&](int p, int e, ElementKind kind, int type, int number) -> Element& {
        PlaceElement(project->screen(p), e, kind, (e % 4) * 6, (e / 4) * 2 % 7);
        Element& element = project->screen(p).element(e);
        element.DeviceType = type;
        element.DeviceNumber = number;
        return element;
    };
    project->screen(1).ScreenNumber = 7;
    put(1, 1, KindText, 0, 0);                                         // a text names no device
    put(1, 2, KindLamp, 2, 7);                                         // Y7
    put(1, 3, KindFunctionKey, 0, 10).Mode = 0;                        // sets M10
    put(1, 4, KindFunctionKey, 0, 2).Mode = 1;                         // resets M2
    Element& invert = put(1, 5, KindFunctionKey, 0, 10);               // inverts M10, 加密
    invert.Mode = 2;
    invert.KeyEncrypted = 1;
    put(1, 6, KindFunctionKey, 1, 0).Mode = 3;                         // holds X0
    Element& jump = put(1, 7, KindFunctionKey, 0, 11);                 // a jump: its coil is a left-over
    jump.KeyAction = 1;
    jump.TargetScreen = 3;
    put(1, 8, KindFunctionKey, 3, 3).Mode = 7;                         // S3, a mode the panel does not know

    project->screen(2).ScreenNumber = 3;
    Element& wide = put(2, 1, KindRegister, 0, 100);                   // D100 + D101, entered, 加密
    wide.RegisterCount = 1;
    wide.Settable = 1;
    wide.Encrypted = 1;
    put(2, 2, KindRegister, 0, 2);                                     // D2, shown
    put(2, 3, KindDynamicText, 1, 5).RegisterCount = 1;                // TV5: a dynamic text reads one word
    put(2, 4, KindBarGraph, 2, 9000).RegisterCount = 1;                // CV9000: no word after it
    put(2, 5, KindLamp, 4, 4);                                         // the timer contact T4
    put(2, 6, KindLamp, 5, 5);                                         // the counter contact C5
    put(2, 7, KindLamp, 0, 9001);                                      // no such device
    put(2, 9, KindRegister, 0, 10);                                    // D10
    put(2, 20, KindLamp, 0, 50);
    RemoveElement(project->screen(2), 20);                             // a free slot keeps old fields
    project->screen(2).element(20).DeviceNumber = 50;

    project->screen(3).ScreenNumber = 9;
    put(3, 1, KindLamp, 0, 99);                                        // past ScreenCount
    return project;
}

// The fixture's table, one line of column texts per row.
inline std::vector<std::vector<std::string>> DeviceFixtureTable() {
    return {
        {"M2", "7", "1", "4", "功能键", "复位", ""},
        {"M10", "7", "1", "3", "功能键", "置位", ""},
        {"M10", "7", "1", "5", "功能键", "取反", "加密"},
        {"X0", "7", "1", "6", "功能键", "瞬时ON", ""},
        {"Y7", "7", "1", "2", "指示灯", "显示", ""},
        {"S3", "7", "1", "8", "功能键", "无动作", ""},
        {"T4", "3", "2", "5", "指示灯", "显示", ""},
        {"C5", "3", "2", "6", "指示灯", "显示", ""},
        {"D2", "3", "2", "2", "寄存器", "显示", ""},
        {"D10", "3", "2", "9", "寄存器", "显示", ""},
        {"D100", "3", "2", "1", "寄存器", "设定", "32位（高位 D101），加密"},
        {"D101", "3", "2", "1", "寄存器", "设定", "32位（低位 D100），加密"},
        {"TV5", "3", "2", "3", "动态文本", "显示", ""},
        {"CV9000", "3", "2", "4", "棒状图", "显示", "32位"},
    };
}

}  // namespace hmi::test
