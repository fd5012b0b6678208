/*
 * Draws on a grid stored row by row, one byte per dot. Cover(), Fill() and Invert() cut their
 * rectangle to the grid before writing, because Index() checks nothing; Outline() relies on the
 * check in Set() instead.
 */
#include "lcd/dotpicture.h"

#include <algorithm>

namespace hmi {

DotPicture::DotPicture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      dots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void DotPicture::Cover(const DotPicture& picture, int x, int y) {
    // A 16-dot-wide picture at x = -4 on the LCD fills columns 0 to 11 from its own columns 4 to
    // 15.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + picture.width_, width_), y1 = std::min(y + picture.height_, height_);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) dots_[Index(col, row)] = picture.dots_[picture.Index(col - x, row - y)];
}

void DotPicture::Outline(int x, int y, int width, int height) {
    // Without this, a width of 0 would still light dots at x and x - 1.
    if (width <= 0 || height <= 0) return;
    for (int col = x; col < x + width; ++col) {
        Set(col, y);
        Set(col, y + height - 1);
    }
    for (int row = y; row < y + height; ++row) {
        Set(x, row);
        Set(x + width - 1, row);
    }
}

void DotPicture::Fill(int x, int y, int width, int height, bool lit) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + std::max(width, 0), width_), y1 = std::min(y + std::max(height, 0), height_);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) dots_[Index(col, row)] = lit ? 1 : 0;
}

void DotPicture::Invert(int x, int y, int width, int height) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + std::max(width, 0), width_), y1 = std::min(y + std::max(height, 0), height_);
    // Flipping the lowest bit works because each byte is 0 or 1, which LitCount() relies on as
    // well.
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) dots_[Index(col, row)] ^= 1;
}

int DotPicture::LitCount() const {
    return static_cast<int>(std::count(dots_.begin(), dots_.end(), std::uint8_t{1}));
}

}  // namespace hmi
