// The device table: one row per use of a PLC device by an element, for the
// editor's 地址表 and `hmitool devices`.
//
// Rows come from the shared walker (devices/elementdevices.h), so the table
// names and counts devices exactly as the simulator does: bits M X Y S T C,
// words D, TV (a timer's value) and CV (a counter's value). A 32-bit value
// gives two rows, one for each word, each saying which word it is and
// naming the other, so that filtering for either word finds the element.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/elementdevices.h"
#include "model/project.h"
#include "text/uitext.h"

namespace hmi {

struct DeviceRow {
    Device Dev;
    int Position = 0;      // the screen's position in the list, 1..40
    int ScreenNumber = 0;  // the screen's own number
    int Element = 0;       // 1..48
    int Kind = KindNone;
    DeviceRole Role = DeviceRole::Shows;
    WordPart Part = WordPart::Whole;
    bool Protected = false;

    friend bool operator==(const DeviceRow& a, const DeviceRow& b) {
        return a.Dev == b.Dev && a.Position == b.Position && a.ScreenNumber == b.ScreenNumber &&
               a.Element == b.Element && a.Kind == b.Kind && a.Role == b.Role && a.Part == b.Part &&
               a.Protected == b.Protected;
    }
    friend bool operator!=(const DeviceRow& a, const DeviceRow& b) { return !(a == b); }
};

// Every use of a device on the project's screens, sorted by device (kinds
// in the order M X Y S T C D TV CV, then numbers), then screen position,
// then element number.
std::vector<DeviceRow> DeviceRows(const Project& project);

// The columns, the same in the dock, the CSV and the plain text.
enum DeviceColumn : int {
    ColumnDevice,    // 地址: "D100"
    ColumnScreen,    // 画面: the screen number
    ColumnPosition,  // 位置: the position in the screen list
    ColumnElement,   // 元件
    ColumnKind,      // 类型: 动态文本, 指示灯, ...
    ColumnRole,      // 用途: 显示, 设定, 置位, 复位, 取反, 瞬时ON
    ColumnNote,      // 说明: "32位（高位 D101）", "加密"
    DeviceColumnCount
};
bool IsNumberColumn(int column);

// UTF-8 Chinese texts.
const char* DeviceColumnTitle(int column);
std::string DeviceCellText(const DeviceRow& row, int column);
const char* ElementKindName(int kind);  // "" for no known kind
const char* DeviceRoleName(DeviceRole role);

// The same as texts to translate (devices and numbers stay as they are).
UiText DeviceColumnUiText(int column);
UiText DeviceCellUiText(const DeviceRow& row, int column);

// How a text is shown to the user, as UTF-8 (the editor: translated); an
// empty function shows the Chinese.
using ShowText = std::function<std::string(const UiText&)>;
std::string DeviceColumnText(int column, const ShowText& show);
std::string DeviceCellText(const DeviceRow& row, int column, const ShowText& show);

// What the filter field takes: words separated by blanks, each of which
// must occur in the row's device, kind, use or note as `show` shows them
// (letters in either case: "d10" finds D10, D100 and D1000). No words:
// every row.
class DeviceFilter {
public:
    DeviceFilter() = default;
    explicit DeviceFilter(std::string_view text, ShowText show = {});
    bool Empty() const { return words_.empty(); }
    bool Matches(const DeviceRow& row) const;

private:
    std::vector<std::string> words_;  // upper case
    ShowText show_;
};

}  // namespace hmi
