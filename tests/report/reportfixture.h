// Projects for the report tests, shared by the hmitool and window suites.
#pragma once

#include <memory>
#include <string>

#include "model/operations.h"
#include "model/project.h"

namespace hmi::test {

// Four screens linked as a small panel would be, every element kind on the
// first. Texts are code page 936 bytes.
//   position 1, screen 1 "主画面":   ∧ 2, ∨ 3, SET jumps to 3, ESC holds X0
//   position 2, screen 2 "报警画面": ∧ 1, ∨ 1 but a function key takes ∨ over
//   position 3, screen 3 "参数设定": ∧ 1, ∨ 9 (no such screen)
//   position 4, screen 7 "孤立画面": ∧ 7, ∨ 7, nothing leads to it
inline std::unique_ptr<Project> ReportFixture() {
    auto project = std::make_unique<Project>();
    project->ScreenCount = 4;
    project->Buzzer = true;
    const auto screen = [&](int p, int number, int up, int down, const char* description) -> Screen& {
        Screen& s = project->screen(p);
        s.ScreenNumber = number;
        s.UpScreen = up;
        s.DownScreen = down;
        s.Description = description;
        return s;
    };
    const auto put = [](Screen& s, int e, ElementKind kind, int x, int y) -> Element& {
        PlaceElement(s, e, kind, x, y);
        return s.element(e);
    };
    Screen& main = screen(1, 1, 2, 3, "\xD6\xF7\xBB\xAD\xC3\xE6");  // 主画面
    put(main, 1, KindText, 0, 0).Text = "\xCE\xC2\xB6\xC8";        // 温度
    Element& reg = put(main, 2, KindRegister, 5, 0);
    reg.DeviceNumber = 100;
    reg.Digits = 5;
    reg.Decimals = 1;
    reg.Signed = 1;
    reg.Settable = 1;
    reg.LimitsOn = 1;
    reg.Lower = -50;
    reg.Upper = 150;
    reg.Encrypted = 1;
    Element& lamp = put(main, 3, KindLamp, 0, 2);
    lamp.DeviceNumber = 10;
    lamp.Mode = 1;
    Element& dynamic = put(main, 4, KindDynamicText, 4, 2);
    dynamic.DeviceType = 1;  // TV5
    dynamic.DeviceNumber = 5;
    dynamic.ValueTexts[0] = "\xCD\xA3\xD6\xB9";    // 停止
    dynamic.ValueTexts[1] = "\xD4\xCB\xD0\xD0";    // 运行
    dynamic.ValueTexts[255] = "\xB9\xCA\xD5\xCF";  // 故障
    Element& jump = put(main, 5, KindFunctionKey, 0, 6);
    jump.Key = 5;  // SET
    jump.KeyAction = 1;
    jump.TargetScreen = 3;
    Element& hold = put(main, 6, KindFunctionKey, 3, 6);
    hold.Key = 0;  // ESC
    hold.DeviceType = 1;  // X0
    hold.Mode = 3;
    Element& bar = put(main, 7, KindBarGraph, 20, 0);
    bar.DeviceNumber = 200;
    bar.RegisterCount = 1;  // D200 and D201
    bar.Width = 3;
    bar.Height = 8;
    bar.Upper = 1000;

    Screen& alarm = screen(2, 2, 1, 1, "\xB1\xA8\xBE\xAF\xBB\xAD\xC3\xE6");  // 报警画面
    put(alarm, 1, KindText, 2, 3).Text = "ALARM \xB1\xA8\xBE\xAF";              // ALARM 报警
    Element& reset = put(alarm, 2, KindFunctionKey, 0, 6);  // ∨ resets M5 instead of leading to 1
    reset.Key = 2;
    reset.DeviceNumber = 5;
    reset.Mode = 1;
    Element& shadowed = put(alarm, 3, KindFunctionKey, 3, 6);  // the same key again: does nothing
    shadowed.Key = 2;
    shadowed.KeyAction = 1;
    shadowed.TargetScreen = 7;
    Screen& settings = screen(3, 3, 1, 9, "\xB2\xCE\xCA\xFD\xC9\xE8\xB6\xA8");  // 参数设定
    put(settings, 1, KindLamp, 10, 3).DeviceNumber = 11;
    screen(4, 7, 7, 7, "\xB9\xC2\xC1\xA2\xBB\xAD\xC3\xE6");  // 孤立画面
    return project;
}

}  // namespace hmi::test
