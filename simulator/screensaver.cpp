/*
 * Looks the delay up in a table of minutes by the setting's index; setting 4 gives 300000 ms.
 */
#include "simulator/screensaver.h"

namespace hmi::sim {

std::int64_t ScreenSaverDelayMs(int setting) {
    static const int Minutes[] = {0, 1, 2, 3, 5, 10, 15, 20, 30, 45, 60};
    if (setting < 0 || setting >= static_cast<int>(sizeof Minutes / sizeof Minutes[0])) return 0;
    return static_cast<std::int64_t>(Minutes[setting]) * 60 * 1000;
}

}  // namespace hmi::sim
