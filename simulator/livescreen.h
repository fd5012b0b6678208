// The running panel's LCD: the shown screen's elements with the values the
// simulated memory holds, drawn with the dot view's pictures.
#pragma once

#include "lcd/dotpicture.h"
#include "model/project.h"
#include "projectfile/fontset.h"
#include "simulator/devicememory.h"
#include "simulator/panelruntime.h"

namespace hmi::sim {

// What one element shows with the memory's values: a text its text, a
// dynamic text the text of its register's value (none past 255), a lamp lit
// or not, a register its readout, a bar graph its level. A function key
// shows nothing: on the panel it is a key's meaning, not a picture.
DotPicture LiveElementDots(const Element& element, const DeviceMemory& memory, const FontSet& fonts);

// The whole LCD, 192 x 64 dots: the elements in slot order, each covering
// what lies beneath it as in the dot view; the register being typed into
// inverted but for the cell under the cursor; nothing lit while the screen
// saver has the LCD dark.
DotPicture LiveScreenDots(const PanelRuntime& panel, const FontSet& fonts);

}  // namespace hmi::sim
