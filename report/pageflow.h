// Lays blocks out on the pages of a paged device (a PDF writer or a
// printer) and paints them, each page with a footer: the project's name on
// the left and "第 n 页 / 共 N 页" on the right. Everything is laid out
// first, so the page count is known before the first page is painted.
#pragma once

#include <QPageRanges>
#include <QString>
#include <memory>
#include <optional>

#include "report/reportblocks.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace hmi::report {

// A screen's LCD is drawn at this many millimetres per dot (6 mm per 8-dot
// cell), or smaller on a page too narrow for it.
constexpr double LcdDotMillimetres = 0.75;

namespace flow {
class Flow;
}

// The blocks laid out on the pages of a device's page layout, to be painted
// a page at a time: on the device itself or, for a preview, on any painter
// whose device has the same resolution.
class LaidOutPages {
public:
    LaidOutPages(const Blocks& blocks, const QString& footer, const QPaintDevice& device);
    ~LaidOutPages();
    LaidOutPages(const LaidOutPages&) = delete;
    LaidOutPages& operator=(const LaidOutPages&) = delete;

    int Count() const;
    // The size of a page's area within its margins, in the device's pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Paints page n (1..Count()) with its footer, the top-left corner of the
    // area within the margins at the painter's origin.
    void Paint(QPainter& painter, int n) const;

private:
    std::unique_ptr<flow::Flow> flow_;
    QString footer_;
    int width_;
    int height_;
};

// Paints the blocks on the device's pages within its page layout. Pages
// outside `pages` (when it is not empty) are laid out but not painted, so
// the numbers stay those of the whole report. Returns the number of pages of
// the whole report, or nothing when the device cannot be painted on.
std::optional<int> PaintBlocks(const Blocks& blocks, const QString& footer, QPagedPaintDevice& device,
                               const QPageRanges& pages = {});

}  // namespace hmi::report
