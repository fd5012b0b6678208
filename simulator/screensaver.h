// The screen-saver delay a project's ScreenSaver setting chooses.
#pragma once

#include <cstdint>

namespace hmi::sim {

// Milliseconds without a key before the LCD goes dark, for the entries of
// the editor's list: 0 never, then 1, 2, 3, 5, 10, 15, 20, 30 and 45
// minutes and an hour. 0 (never) for a setting outside the list.
std::int64_t ScreenSaverDelayMs(int setting);

}  // namespace hmi::sim
