// The project check kept up to date as the project changes: each screen's
// problems and its block's size in the file are kept until that screen
// changes, so a change is checked again only where it was made.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "check/projectcheck.h"

namespace hmi {

class IncrementalCheck {
public:
    // An element of screen position p changed.
    void ElementChanged(int p);
    // A screen's number, links or description, the screen count or the
    // settings changed: links and numbers used twice may change on every
    // screen, and the block of position 1 carries them all.
    void ScreensChanged();
    // Anything may have changed (a new project, other fonts).
    void Reset();
    // The values the file just read did not give back as written (the
    // reader's notes); listed first until other notes, or none, are given.
    void SetLostOnReading(std::vector<LostValue> lost) { lostOnReading_ = std::move(lost); }
    const std::vector<LostValue>& LostOnReading() const { return lostOnReading_; }

    // The problems of the project as CheckProject gives them, after those
    // lost on reading, checking again what changed since the last call.
    std::vector<ProjectProblem> Problems(const Project& project, const FontSet& fonts);

    // Screens checked again by the last call of Problems.
    int screensChecked() const { return screensChecked_; }

private:
    std::array<std::optional<std::vector<ProjectProblem>>, MaxScreens + 1> screens_;
    std::array<std::optional<std::size_t>, MaxScreens + 1> blockBytes_;
    int screensChecked_ = 0;
    std::vector<LostValue> lostOnReading_;
};

}  // namespace hmi
