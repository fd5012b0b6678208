// The sections of the report and the words they share (report/ only).
#pragma once

#include <QString>
#include <string>

#include "model/project.h"
#include "report/reportcontent.h"

namespace hmi::report {

void AddTitlePage(const ReportSource& source, Blocks& blocks);
void AddScreenSections(const ReportSource& source, Blocks& blocks);
void AddLinkSection(const Project& project, Blocks& blocks);
void AddDeviceSection(const Project& project, Blocks& blocks);

// A text of the model as the file keeps it (its first 24 bytes), decoded.
QString ModelText(const std::string& bytes);

// Screen position p as the report names a screen everywhere, as the check
// does: by its number, with its list position where the two differ:
// "画面 7", "画面 7（位置 4）".
QString ScreenName(const Project& project, int p);

// A screen named by its number, as the panel finds it (the first in list
// order), with its description: "画面 3（报警）", "画面 7（位置 4，报警）",
// "画面 3", "画面 7（位置 4）", or "画面 9（不存在）".
QString ScreenByNumber(const Project& project, int number);

// What pressing panel key `key` does on screen position p: a function key
// that takes the key over, or else where ∧ and ∨ lead; "" for another key
// without a function key.
QString KeyEffect(const Project& project, int p, int key);

// What a function key does: "跳转至画面 3（报警）", "设定为ON M5", "无动作".
QString FunctionKeyAction(const Project& project, const Element& functionKey);

// The devices an element names, as the device table names them: "D100",
// "D100, D101" for a 32-bit value; "" for none.
QString ElementDeviceNames(const Element& element);

}  // namespace hmi::report
