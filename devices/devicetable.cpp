/*
 * Turns a project into one sorted row per device use, and each row into cell texts. A cell is
 * first built as a UiText, which keeps the source text apart from its arguments, and becomes a
 * string only at the end, through the caller's ShowText or as Chinese. The filter searches those
 * same shown strings, so what matches depends on the language the user sees.
 */
#include "devices/devicetable.h"

#include <algorithm>
#include <optional>

namespace hmi {

namespace {

// Changes only the bytes a to z. The bytes of a multi-byte UTF-8 character all lie above that
// range, so Chinese text passes through intact.
std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The context must be the same "DeviceTable" that the HMI_TRANSLATE_NOOP marks use, or a lookup by
// context would not find the text.
UiText Text(const char* source, std::vector<UiArg> args = {}) {
    return UiText{"DeviceTable", source, std::move(args)};
}

// Built in two steps: first the part of a 32-bit value, then the password mark around it. A
// protected low word at D100 gives "32位（高位 D101）" as an argument of "%1，加密", so the inner text can
// be translated by itself.
UiText Note(const DeviceRow& row) {
    std::optional<UiText> word;
    if (row.Part == WordPart::Low) {
        // A low word at the last number of its kind has no high word to name, so its note says
        // only that the value is 32-bit.
        if (const std::optional<Device> high = NextWord(row.Dev))
            word = Text(HMI_TRANSLATE_NOOP("DeviceTable", "32位（高位 %1）"), {DeviceName(*high)});
        else
            word = Text(HMI_TRANSLATE_NOOP("DeviceTable", "32位"));
    } else if (row.Part == WordPart::High) {
        // DevicesOf makes a High part only from NextWord, so the number is at least 1 and the low
        // word is the one just before it.
        word = Text(HMI_TRANSLATE_NOOP("DeviceTable", "32位（低位 %1）"),
                    {DeviceName(Device{row.Dev.Kind, row.Dev.Number - 1})});
    }
    if (!row.Protected) return word ? *word : PlainText({});
    if (!word) return Text(HMI_TRANSLATE_NOOP("DeviceTable", "加密"));
    return Text(HMI_TRANSLATE_NOOP("DeviceTable", "%1，加密"), {*word});
}

std::string Shown(const UiText& text, const ShowText& show) { return show ? show(text) : text.Chinese(); }

}  // namespace

std::vector<DeviceRow> DeviceRows(const Project& project) {
    std::vector<DeviceRow> rows;
    // One element can give two rows here, the low and the high word of a 32-bit value, which
    // differ only in Dev and Part.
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

// Decides which columns DeviceTableText aligns to the right. Screen, position and element hold
// bare numbers; a device name has letters and counts as text.
bool IsNumberColumn(int column) {
    return column == ColumnScreen || column == ColumnPosition || column == ColumnElement;
}

const char* DeviceColumnTitle(int column) {
    switch (column) {
    case ColumnDevice: return HMI_TRANSLATE_NOOP("DeviceTable", "地址");
    case ColumnScreen: return HMI_TRANSLATE_NOOP("DeviceTable", "画面");
    case ColumnPosition: return HMI_TRANSLATE_NOOP("DeviceTable", "位置");
    case ColumnElement: return HMI_TRANSLATE_NOOP("DeviceTable", "元件");
    case ColumnKind: return HMI_TRANSLATE_NOOP("DeviceTable", "类型");
    case ColumnRole: return HMI_TRANSLATE_NOOP("DeviceTable", "用途");
    case ColumnNote: return HMI_TRANSLATE_NOOP("DeviceTable", "说明");
    default: return "";
    }
}

const char* ElementKindName(int kind) {
    switch (kind) {
    case KindText: return HMI_TRANSLATE_NOOP("DeviceTable", "文本");
    case KindDynamicText: return HMI_TRANSLATE_NOOP("DeviceTable", "动态文本");
    case KindLamp: return HMI_TRANSLATE_NOOP("DeviceTable", "指示灯");
    case KindRegister: return HMI_TRANSLATE_NOOP("DeviceTable", "寄存器");
    case KindFunctionKey: return HMI_TRANSLATE_NOOP("DeviceTable", "功能键");
    case KindBarGraph: return HMI_TRANSLATE_NOOP("DeviceTable", "棒状图");
    default: return "";
    }
}

// There is no default case, so the return after the switch serves a value cast from an integer
// outside the enum.
const char* DeviceRoleName(DeviceRole role) {
    switch (role) {
    case DeviceRole::Shows: return HMI_TRANSLATE_NOOP("DeviceTable", "显示");
    case DeviceRole::Enters: return HMI_TRANSLATE_NOOP("DeviceTable", "设定");
    case DeviceRole::Sets: return HMI_TRANSLATE_NOOP("DeviceTable", "置位");
    case DeviceRole::Resets: return HMI_TRANSLATE_NOOP("DeviceTable", "复位");
    case DeviceRole::Inverts: return HMI_TRANSLATE_NOOP("DeviceTable", "取反");
    case DeviceRole::Holds: return HMI_TRANSLATE_NOOP("DeviceTable", "瞬时ON");
    case DeviceRole::NoAction: return HMI_TRANSLATE_NOOP("DeviceTable", "无动作");
    }
    return "";
}

UiText DeviceColumnUiText(int column) { return Text(DeviceColumnTitle(column)); }

// Device names and numbers go out as plain text, with nothing to translate. The kind, the use and
// the note are texts for translation. A column outside the enum gives an empty UiText.
UiText DeviceCellUiText(const DeviceRow& row, int column) {
    switch (column) {
    case ColumnDevice: return PlainText(DeviceName(row.Dev));
    case ColumnScreen: return PlainText(std::to_string(row.ScreenNumber));
    case ColumnPosition: return PlainText(std::to_string(row.Position));
    case ColumnElement: return PlainText(std::to_string(row.Element));
    case ColumnKind: return Text(ElementKindName(row.Kind));
    case ColumnRole: return Text(DeviceRoleName(row.Role));
    case ColumnNote: return Note(row);
    default: return {};
    }
}

std::string DeviceCellText(const DeviceRow& row, int column) { return DeviceCellUiText(row, column).Chinese(); }

std::string DeviceCellText(const DeviceRow& row, int column, const ShowText& show) {
    return Shown(DeviceCellUiText(row, column), show);
}

std::string DeviceColumnText(int column, const ShowText& show) { return Shown(DeviceColumnUiText(column), show); }

// Splits at spaces and tabs, with runs of them counting as one: " d100  置位" gives the words "D100"
// and "置位". Text made only of blanks gives no words, and such a filter lets every row through.
DeviceFilter::DeviceFilter(std::string_view text, ShowText show) : show_(std::move(show)) {
    const std::string upper = UpperAscii(text);
    std::size_t at = 0;
    while (at < upper.size()) {
        const std::size_t start = upper.find_first_not_of(" \t", at);
        if (start == std::string::npos) break;
        std::size_t end = upper.find_first_of(" \t", start);
        // The last word has no blank after it; ending it at the text's size also ends the loop.
        if (end == std::string::npos) end = upper.size();
        words_.push_back(upper.substr(start, end - start));
        at = end;
    }
}

// Every word must occur, but each may be in a different column. Since the note names the other
// word of a 32-bit value, "D101" finds both rows of a value at D100: the high row by its device,
// the low row by its note. The screen, position and element numbers are left out, so a typed
// number is not matched against them.
bool DeviceFilter::Matches(const DeviceRow& row) const {
    if (words_.empty()) return true;
    std::string searched;
    for (int column : {ColumnDevice, ColumnKind, ColumnRole, ColumnNote}) {
        // The cell is raised to upper case like the filter's words; both sides must go through
        // UpperAscii for the search to ignore case.
        searched += UpperAscii(DeviceCellText(row, column, show_));
        searched += '\n';  // no word spans two columns
    }
    return std::all_of(words_.begin(), words_.end(),
                       [&searched](const std::string& word) { return searched.find(word) != std::string::npos; });
}

}  // namespace hmi
