// The one mapping between the LCD's cells and the preview's pixels at a
// zoom. A zoom is a whole number of pixels per 8 x 8-dot cell: 18 at the
// opening 2.25 pixels per dot, whole pixels per dot above it, so that cell
// edges (and, above 2.25, dot edges) fall on whole pixels and the pictures
// stay crisp.
//
// The LCD picture Image1 sits at `Origin` in the preview frame (8, 16 at the
// opening zoom) and is 24 cells + 1 pixel wide and 8 cells + 1 pixel high. A
// visual's corner lies one pixel left of and above the corner of its cell.
// Placing, selecting, the band, the drag and the pointer's cell all convert
// through here and nowhere else.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class PreviewZoom {
public:
    static constexpr int OpeningCell = 18;  // 2.25 pixels per dot
    static constexpr int LcdColumns = 24;   // cells across the LCD
    static constexpr int LcdRows = 8;       // cells down the LCD
    // The preview frame's margins around Image1 at every zoom.
    static constexpr int MarginLeft = 8, MarginTop = 16, MarginRight = 8, MarginBottom = 8;

    explicit PreviewZoom(int cell = OpeningCell, QPoint origin = QPoint(MarginLeft, MarginTop));

    int Cell() const { return cell_; }
    QPoint Origin() const { return origin_; }
    double PixelsPerDot() const { return cell_ / 8.0; }
    bool operator==(const PreviewZoom& other) const { return cell_ == other.cell_ && origin_ == other.origin_; }
    bool operator!=(const PreviewZoom& other) const { return !(*this == other); }

    // Image1's place in the frame, and the size of its picture (two rows
    // shorter than the control, as at the opening zoom).
    QRect ImageRect() const;
    QSize GridPictureSize() const;
    // The last pixel column and row of Image1 on which a release places.
    int PlacingRight() const { return LcdColumns * cell_ - 1; }
    int PlacingBottom() const { return LcdRows * cell_ - 1; }

    // The cell under a point of Image1 (relative to it), rounding down.
    QPoint CellAtImagePoint(QPoint onImage) const;
    // The same for a point of the preview frame.
    QPoint CellAtFramePoint(QPoint inFrame) const { return CellAtImagePoint(inFrame - origin_); }

    // A visual's Left and Top for a cell, and their limits when an element
    // is shown (cell x 22, cell y 6).
    int LeftOf(int cellX) const { return origin_.x() - 1 + cell_ * cellX; }
    int TopOf(int cellY) const { return origin_.y() - 1 + cell_ * cellY; }
    int MaxLeft() const;
    int MaxTop() const;
    // The cell of a visual's Left and Top, truncating toward zero.
    int CellOfLeft(int left) const { return (left - (origin_.x() - 1)) / cell_; }
    int CellOfTop(int top) const { return (top - (origin_.y() - 1)) / cell_; }

    // Pixels of a number of cells (bounded: a field read from a file may
    // hold anything and widget sizes are ints).
    int Pixels(long long cells) const;
    // The frame's height for every kind but the bar graph: two cells.
    int FrameHeight() const { return 2 * cell_; }
    // How much the pictures drawn for 18 pixels per cell are enlarged.
    double Scale() const { return cell_ / double(OpeningCell); }

    // The preview frame that holds the LCD and its margins at a cell size.
    static QSize FrameSizeFor(int cell);
    // The zoom steps, smallest first, and the step next to a cell size.
    static const int* Steps(int* count);
    static int StepIn(int cell);
    static int StepOut(int cell);
    // The nearest step to a cell size (a remembered or typed zoom).
    static int NearestStep(int cell);
    // "适合窗口": the largest step whose frame fits `room`, and the opening
    // zoom when none larger does.
    static int FitCell(QSize room);
    // Image1's corner when the LCD at `cell` is centred in a frame of `frame`.
    static QPoint CentredOrigin(int cell, QSize frame);

private:
    int cell_;
    QPoint origin_;
};
