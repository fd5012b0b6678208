// hmitool render FILE.hmi [--screen N] [--scale K] -o OUT.png [--fonts DIR]
#pragma once

#include "commands.h"

namespace hmi::tool {

// Writes the LCD dots of screen position N as a PNG file at K pixels per dot
// (default 4); without --screen every screen p as OUT-p.png. Needs no display.
int RunRender(const Args& args);

// The file of screen position p when every screen is written: "out.png" gives
// "out-1.png", a name without ".png" gets "-1.png".
std::string NumberedPngName(const std::string& out, int position);

}  // namespace hmi::tool
