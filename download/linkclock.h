// The time source of the download link; tests give it a clock they move.
#pragma once

#include <cstdint>

namespace hmi {

class LinkClock {
public:
    virtual ~LinkClock() = default;
    // Microseconds on a monotonic clock.
    virtual std::int64_t NowMicros() const = 0;
};

// The process's steady clock.
class SteadyLinkClock : public LinkClock {
public:
    std::int64_t NowMicros() const override;
};

}  // namespace hmi
