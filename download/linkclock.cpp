/*
 * Reads the steady clock in whole microseconds; its starting point is arbitrary, so compare
 * readings.
 */
#include "download/linkclock.h"

#include <chrono>

namespace hmi {

std::int64_t SteadyLinkClock::NowMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace hmi
