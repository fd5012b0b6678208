/*
 * Converts between LCD cells and preview pixels at one zoom, and picks zooms from a fixed
 * ascending table. The cell size and origin given to the constructor feed the instance
 * conversions; the static functions need no instance. A caller picks a cell size, sizes the frame
 * for it, centres the origin in that frame and builds the mapping from both.
 */
#include "canvas/previewzoom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/project.h"

namespace {

// 1, 1.5, 2, 2.25 (the opening zoom), then whole pixels per dot.
constexpr int ZoomSteps[] = {8, 12, 16, 18, 24, 32, 40, 48, 56, 64, 80, 96};
constexpr int StepCount = static_cast<int>(std::size(ZoomSteps));

// Division rounding toward negative infinity: a point left of or above the
// LCD is in a negative cell, never in cell 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// The cell size is kept at 1 or more because the conversions divide by it.
PreviewZoom::PreviewZoom(int cell, QPoint origin) : cell_(std::max(cell, 1)), origin_(origin) {}

QRect PreviewZoom::ImageRect() const {
    return QRect(origin_, QSize(LcdColumns * cell_ + 1, LcdRows * cell_ + 1));
}

QSize PreviewZoom::GridPictureSize() const { return QSize(LcdColumns * cell_ + 1, LcdRows * cell_ - 1); }

// With 18-pixel cells, x = -1 gives cell -1 and x = 18 gives cell 1.
QPoint PreviewZoom::CellAtImagePoint(QPoint onImage) const {
    return QPoint(FloorDiv(onImage.x(), cell_), FloorDiv(onImage.y(), cell_));
}

int PreviewZoom::MaxLeft() const { return LeftOf(hmi::MaxPosX); }
int PreviewZoom::MaxTop() const { return TopOf(hmi::MaxPosY); }

int PreviewZoom::Pixels(long long cells) const {
    return static_cast<int>(std::clamp(cells * cell_, 0LL, 1LL << 20));
}

QSize PreviewZoom::FrameSizeFor(int cell) {
    return QSize(MarginLeft + LcdColumns * cell + 1 + MarginRight, MarginTop + LcdRows * cell + 1 + MarginBottom);
}

const int* PreviewZoom::Steps(int* count) {
    *count = StepCount;
    return ZoomSteps;
}

int PreviewZoom::StepIn(int cell) {
    for (int step : ZoomSteps)
        if (step > cell) return step;
    return ZoomSteps[StepCount - 1];
}

int PreviewZoom::StepOut(int cell) {
    for (int i = StepCount - 1; i >= 0; --i)
        if (ZoomSteps[i] < cell) return ZoomSteps[i];
    return ZoomSteps[0];
}

// A tie goes to the smaller step, since min_element keeps the first minimum: 21 is 3 away from
// both 18 and 24 and gives 18.
int PreviewZoom::NearestStep(int cell) {
    return *std::min_element(std::begin(ZoomSteps), std::end(ZoomSteps),
                             [cell](int a, int b) { return std::abs(a - cell) < std::abs(b - cell); });
}

int PreviewZoom::FitCell(QSize room) {
    int fit = OpeningCell;
    for (int step : ZoomSteps) {
        const QSize frame = FrameSizeFor(step);
        // Starting from the opening step means smaller steps are never picked, even when the room
        // is too small. A room of 600 x 300 gives 24, whose frame is 593 x 217.
        if (step > fit && frame.width() <= room.width() && frame.height() <= room.height()) fit = step;
    }
    return fit;
}

QPoint PreviewZoom::CentredOrigin(int cell, QSize frame) {
    const QSize needed = FrameSizeFor(cell);
    return QPoint(MarginLeft + std::max(0, frame.width() - needed.width()) / 2,
                  MarginTop + std::max(0, frame.height() - needed.height()) / 2);
}
