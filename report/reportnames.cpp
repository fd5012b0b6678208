/*
 * Turns the project's integer codes into display texts by using each code as the index into a
 * fixed table. The table-backed functions hand their array and the code to Entry, which checks the
 * range and translates the chosen text. Codes that miss the table go to OutsideList, so a damaged
 * or unset field still prints with its number. The position of a text in its table is the stored
 * code, so entries must not be reordered.
 */
#include "report/reportnames.h"

#include <array>

#include "report/reporttext.h"

namespace hmi::report {

namespace {

// N comes from the table itself, so adding an entry also moves the upper limit. With the two link
// types, 1 gives "RS422<->PLC", 2 gives "无效值（2）" and -1 gives "未选定（-1）".
template <std::size_t N>
QString Entry(const std::array<const char*, N>& entries, int value) {
    if (value < 0 || value >= static_cast<int>(N)) return OutsideList(value);
    // The text is looked up at run time, so Qt's extraction tool can't see it here. The Chinese
    // literals are therefore marked with QT_TRANSLATE_NOOP, and their context must stay "Report"
    // to match this tr().
    return Report::tr(entries[static_cast<std::size_t>(value)]);
}

}  // namespace

QString OutsideList(int value) {
    return value < 0 ? Report::tr("未选定（%1）").arg(value) : Report::tr("无效值（%1）").arg(value);
}

QString LinkTypeName(int linkType) {
    return Entry(std::array<const char*, 2>{"RS232<->PLC", "RS422<->PLC"}, linkType);
}

QString ComPortName(int comPort) {
    // Tested before Entry, which would otherwise give "未选定（-1）" for -1. Ports count from 0, so 7
    // is COM8 and 8 is reported as invalid.
    if (comPort < 0) return Report::tr("无");  // a port outside COM1..COM8 is saved as none
    return Entry(std::array<const char*, 8>{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"},
                 comPort);
}

// The code is a list position, not a number of minutes: 4 means 5 minutes and 10 means one hour.
QString ScreenSaverName(int screenSaver) {
    return Entry(std::array<const char*, 11>{QT_TRANSLATE_NOOP("Report", "从不"),
                                             QT_TRANSLATE_NOOP("Report", "1分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "2分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "3分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "5分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "10分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "15分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "20分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "30分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "45分钟后"),
                                             QT_TRANSLATE_NOOP("Report", "1小时后")},
                 screenSaver);
}

// Same order as PanelKey in simulator/panelkeys.h, 0 for ESC to 7 for CLR.
QString KeyName(int key) {
    return Entry(std::array<const char*, 8>{QT_TRANSLATE_NOOP("Report", "'ESC' 键"),
                                            QT_TRANSLATE_NOOP("Report", "' ↑' 键"),
                                            QT_TRANSLATE_NOOP("Report", "' ↓' 键"),
                                            QT_TRANSLATE_NOOP("Report", "' ←' 键"),
                                            QT_TRANSLATE_NOOP("Report", "' →' 键"),
                                            QT_TRANSLATE_NOOP("Report", "'SET' 键"),
                                            QT_TRANSLATE_NOOP("Report", "'ENT' 键"),
                                            QT_TRANSLATE_NOOP("Report", "'CLR' 键")},
                 key);
}

// The order agrees with the modes PanelRuntime::FunctionKey carries out: 0 sets, 1 clears, 2
// inverts, 3 holds the coil on until the key is released.
QString CoilModeName(int mode) {
    return Entry(std::array<const char*, 4>{QT_TRANSLATE_NOOP("Report", "设定为ON"),
                                            QT_TRANSLATE_NOOP("Report", "设定为OFF"),
                                            QT_TRANSLATE_NOOP("Report", "取反"),
                                            QT_TRANSLATE_NOOP("Report", "瞬时ON")},
                 mode);
}

QString LampLogicName(int mode) {
    return Entry(
        std::array<const char*, 2>{QT_TRANSLATE_NOOP("Report", "正逻辑"), QT_TRANSLATE_NOOP("Report", "负逻辑")}, mode);
}

}  // namespace hmi::report
