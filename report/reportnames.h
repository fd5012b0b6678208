// The editor's own words for the project's coded fields, as its lists and
// radio buttons show them, for the report.
#pragma once

#include <QString>

#include "model/project.h"

namespace hmi::report {

QString LinkTypeName(int linkType);       // "RS232<->PLC", "RS422<->PLC"
QString ComPortName(int comPort);         // "COM1" .. "COM8"
QString ScreenSaverName(int screenSaver); // "从不", "1分钟后" .. "1小时后"
QString KeyName(int key);                 // "'ESC' 键" .. "'CLR' 键"
QString CoilModeName(int mode);           // "设定为ON", "设定为OFF", "取反", "瞬时ON"
QString LampLogicName(int mode);          // "正逻辑", "负逻辑"
// A value outside its list: "未选定（-1）" or "无效值（9）".
QString OutsideList(int value);

}  // namespace hmi::report
