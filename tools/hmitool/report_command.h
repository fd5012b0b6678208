// hmitool report FILE.hmi -o OUT.pdf [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Writes the project's report (the window's 导出 PDF…) as a PDF file: a
// title page, a section per screen with its LCD dots, the screens' links and
// the device table. Needs a QGuiApplication, which runs without a display on
// the offscreen platform.
int RunReport(const Args& args);

}  // namespace hmi::tool
