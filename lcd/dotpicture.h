// A rectangle of LCD dots, each lit or not: an element's own picture or the
// whole 192 x 64-dot LCD of the panel.
#pragma once

#include <cstdint>
#include <vector>

namespace hmi {

constexpr int LcdDotColumns = 192;
constexpr int LcdDotRows = 64;
constexpr int CellDots = 8;  // a cell of the 24 x 8-cell LCD is 8 x 8 dots

class DotPicture {
public:
    DotPicture() = default;
    // All dots unlit; a negative size counts as 0.
    DotPicture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Dots outside the picture are unlit and cannot be lit.
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && dots_[Index(x, y)] != 0;
    }
    void Set(int x, int y, bool lit = true) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) dots_[Index(x, y)] = lit ? 1 : 0;
    }

    // Lays `picture` over this one with its top-left dot at (x, y): the dots
    // it covers take its dots, lit or not; what falls outside is cut.
    void Cover(const DotPicture& picture, int x, int y);

    // A rectangle's outline, cut at the edges.
    void Outline(int x, int y, int width, int height);
    // A filled rectangle, cut at the edges.
    void Fill(int x, int y, int width, int height, bool lit = true);
    // Every dot of a rectangle turns over (lit to unlit and back), cut at the edges.
    void Invert(int x, int y, int width, int height);

    int LitCount() const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> dots_;
};

}  // namespace hmi
