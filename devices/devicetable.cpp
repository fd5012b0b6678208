#include "devices/devicetable.h"

#include <algorithm>

namespace hmi {

namespace {

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string Note(const DeviceRow& row) {
    std::string note;
    if (row.Part == WordPart::Low) {
        note = "32位";
        if (const std::optional<Device> high = NextWord(row.Dev)) note += "（高位 " + DeviceName(*high) + "）";
    } else if (row.Part == WordPart::High) {
        note = "32位（低位 " + DeviceName(Device{row.Dev.Kind, row.Dev.Number - 1}) + "）";
    }
    if (row.Protected) note += note.empty() ? "加密" : "，加密";
    return note;
}

}  // namespace

std::vector<DeviceRow> DeviceRows(const Project& project) {
    std::vector<DeviceRow> rows;
    ForEachElementDevice(project, [&](int position, int number, const Element& element, const ElementDevice& use) {
        DeviceRow row;
        row.Dev = use.Dev;
        row.Position = position;
        row.ScreenNumber = project.screen(position).ScreenNumber;
        row.Element = number;
        row.Kind = element.Kind;
        row.Role = use.Role;
        row.Part = use.Part;
        row.Protected = use.Protected;
        rows.push_back(row);
    });
    // The walk goes in screen and element order, which a stable sort keeps
    // within each device.
    std::stable_sort(rows.begin(), rows.end(), [](const DeviceRow& a, const DeviceRow& b) { return a.Dev < b.Dev; });
    return rows;
}

bool IsNumberColumn(int column) {
    return column == ColumnScreen || column == ColumnPosition || column == ColumnElement;
}

const char* DeviceColumnTitle(int column) {
    switch (column) {
    case ColumnDevice: return "地址";
    case ColumnScreen: return "画面";
    case ColumnPosition: return "位置";
    case ColumnElement: return "元件";
    case ColumnKind: return "类型";
    case ColumnRole: return "用途";
    case ColumnNote: return "说明";
    default: return "";
    }
}

const char* ElementKindName(int kind) {
    switch (kind) {
    case KindText: return "文本";
    case KindDynamicText: return "动态文本";
    case KindLamp: return "指示灯";
    case KindRegister: return "寄存器";
    case KindFunctionKey: return "功能键";
    case KindBarGraph: return "棒状图";
    default: return "";
    }
}

const char* DeviceRoleName(DeviceRole role) {
    switch (role) {
    case DeviceRole::Shows: return "显示";
    case DeviceRole::Enters: return "设定";
    case DeviceRole::Sets: return "置位";
    case DeviceRole::Resets: return "复位";
    case DeviceRole::Inverts: return "取反";
    case DeviceRole::Holds: return "瞬时ON";
    case DeviceRole::NoAction: return "无动作";
    }
    return "";
}

std::string DeviceCellText(const DeviceRow& row, int column) {
    switch (column) {
    case ColumnDevice: return DeviceName(row.Dev);
    case ColumnScreen: return std::to_string(row.ScreenNumber);
    case ColumnPosition: return std::to_string(row.Position);
    case ColumnElement: return std::to_string(row.Element);
    case ColumnKind: return ElementKindName(row.Kind);
    case ColumnRole: return DeviceRoleName(row.Role);
    case ColumnNote: return Note(row);
    default: return {};
    }
}

DeviceFilter::DeviceFilter(std::string_view text) {
    const std::string upper = UpperAscii(text);
    std::size_t at = 0;
    while (at < upper.size()) {
        const std::size_t start = upper.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        std::size_t end = upper.find_first_of(" \t", start);
        if (end == std::string::npos) end = upper.size();
        words_.push_back(upper.substr(start, end - start));
        at = end;
    }
}

bool DeviceFilter::Matches(const DeviceRow& row) const {
    if (words_.empty()) return true;
    std::string searched;
    for (int column : {ColumnDevice, ColumnKind, ColumnRole, ColumnNote}) {
        searched += UpperAscii(DeviceCellText(row, column));
        searched += '\n';  // no word spans two columns
    }
    return std::all_of(words_.begin(), words_.end(),
                       [&searched](const std::string& word) { return searched.find(word) != std::string::npos; });
}

}  // namespace hmi
