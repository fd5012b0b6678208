// Lays blocks out on the pages of a paged device (a PDF writer or a
// printer) and paints them, each page with a footer: the project's name on
// the left and "第 n 页 / 共 N 页" on the right. Everything is laid out
// first, so the page count is known before the first page is painted.
#pragma once

#include <QPageRanges>
#include <QString>
#include <optional>

#include "report/reportblocks.h"

class QPagedPaintDevice;

namespace hmi::report {

// A screen's LCD is drawn at this many millimetres per dot (6 mm per 8-dot
// cell), or smaller on a page too narrow for it.
constexpr double LcdDotMillimetres = 0.75;

// Paints the blocks on the device's pages within its page layout. Pages
// outside `pages` (when it is not empty) are laid out but not painted, so
// the numbers stay those of the whole report. Returns the number of pages of
// the whole report, or nothing when the device cannot be painted on.
std::optional<int> PaintBlocks(const Blocks& blocks, const QString& footer, QPagedPaintDevice& device,
                               const QPageRanges& pages = {});

}  // namespace hmi::report
