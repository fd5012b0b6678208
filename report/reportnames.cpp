#include "report/reportnames.h"

#include <array>

namespace hmi::report {

namespace {

template <std::size_t N>
QString Entry(const std::array<const char*, N>& entries, int value) {
    if (value < 0 || value >= static_cast<int>(N)) return OutsideList(value);
    return QString::fromUtf8(entries[static_cast<std::size_t>(value)]);
}

}  // namespace

QString OutsideList(int value) {
    return value < 0 ? QStringLiteral("未选定（%1）").arg(value) : QStringLiteral("无效值（%1）").arg(value);
}

QString LinkTypeName(int linkType) {
    return Entry(std::array<const char*, 2>{"RS232<->PLC", "RS422<->PLC"}, linkType);
}

QString ComPortName(int comPort) {
    if (comPort < 0) return QStringLiteral("无");  // a port outside COM1..COM8 is saved as none
    return Entry(std::array<const char*, 8>{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"},
                 comPort);
}

QString ScreenSaverName(int screenSaver) {
    return Entry(std::array<const char*, 11>{"从不", "1分钟后", "2分钟后", "3分钟后", "5分钟后", "10分钟后",
                                             "15分钟后", "20分钟后", "30分钟后", "45分钟后", "1小时后"},
                 screenSaver);
}

QString KeyName(int key) {
    return Entry(std::array<const char*, 8>{"'ESC' 键", "' ↑' 键", "' ↓' 键", "' ←' 键", "' →' 键", "'SET' 键",
                                            "'ENT' 键", "'CLR' 键"},
                 key);
}

QString CoilModeName(int mode) {
    return Entry(std::array<const char*, 4>{"设定为ON", "设定为OFF", "取反", "瞬时ON"}, mode);
}

QString LampLogicName(int mode) { return Entry(std::array<const char*, 2>{"正逻辑", "负逻辑"}, mode); }

}  // namespace hmi::report
