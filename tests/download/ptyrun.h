// Runs the real port layer and link on a Qt event loop with real timers
// until the transfer ends (or a generous guard time runs out).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "download/downloadlink.h"

namespace hmi::test {

struct PtyRunResult {
    std::optional<LinkOutcome> outcome;
    std::vector<std::string> statuses;
    std::vector<std::chrono::steady_clock::time_point> statusTimes;
    std::vector<std::string> errors;
    bool portClosed = false;
};

// Makes sure a QCoreApplication exists.
void EnsureCoreApplication();

// With `downloadPassOnly`, the transfer is cancelled once the download pass is
// complete.
PtyRunResult RunLinkOnEventLoop(const std::vector<std::uint8_t>& image, int imageLength,
                                const std::string& portName, int guardMs = 60000,
                                bool downloadPassOnly = false);

}  // namespace hmi::test
