/*
 * Caches each screen's problems and written size by position, where an empty optional means the
 * value must be computed again. The change notices only empty entries; Problems refills those it
 * needs and joins them with the project-wide check. A change that is not notified leaves stale
 * results.
 */
#include "check/incrementalcheck.h"

#include "model/projectextent.h"
#include "projectfile/projectwriter.h"

namespace hmi {

void IncrementalCheck::ElementChanged(int p) {
    if (p < 1 || p > MaxScreens) return;
    screens_[static_cast<std::size_t>(p)].reset();
    blockBytes_[static_cast<std::size_t>(p)].reset();
}

void IncrementalCheck::ScreensChanged() {
    for (auto& screen : screens_) screen.reset();
    blockBytes_[1].reset();
}

void IncrementalCheck::Reset() {
    for (auto& screen : screens_) screen.reset();
    for (auto& bytes : blockBytes_) bytes.reset();
}

std::vector<ProjectProblem> IncrementalCheck::Problems(const Project& project, const FontSet& fonts) {
    screensChecked_ = 0;
    std::vector<std::vector<ProjectProblem>> screens;
    std::size_t fileBytes = 48;  // the end lines
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (!screens_[i]) {
            screens_[i] = CheckScreen(project, p, fonts);
            ++screensChecked_;
        }
        if (!blockBytes_[i]) blockBytes_[i] = WrittenBlockBytes(project, p, fonts);
        screens.push_back(*screens_[i]);
        fileBytes += *blockBytes_[i];
    }
    // The project-wide check is not cached and needs the total size, so it runs after the loop on
    // every call.
    return WithLostOnReading(lostOnReading_, MergeProblems(CheckProjectWide(project, fileBytes, fonts), screens));
}

}  // namespace hmi
