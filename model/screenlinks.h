// Where the panel's keys lead. Screens name each other by number, and the
// panel goes to the first screen in list order with that number; a function
// key on the shown screen takes its key over from the key's own meaning.
// Shared by the simulated panel and the printed report.
#pragma once

#include "model/project.h"

namespace hmi {

// The Key values of the ∧ and ∨ keys.
constexpr int UpKey = 1;
constexpr int DownKey = 2;

// The list position of the first screen numbered `number` among the
// project's screens, 0 when none has it.
int ScreenPositionOf(const Project& project, int number);

// The function key that takes panel key `key` (0..7) over on the screen:
// the first in element order that names the key; nullptr when none does.
const Element* FunctionKeyFor(const Screen& screen, int key);

}  // namespace hmi
