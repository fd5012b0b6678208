/*
 * Chooses element numbers and one common shift for a group of elements about to be pasted on a
 * screen. PlanPaste only reads the screen and the elements and returns a plan; PlacedElements then
 * applies that plan to copies, so neither step changes its input. The plan moves the whole group
 * by the same Dx and Dy, which keeps the elements' places relative to each other.
 */
#include "clipboard/pasteplan.h"

#include <algorithm>

#include "lcd/dotpicture.h"
#include "lcd/elementdots.h"

namespace hmi {

namespace {

// The cells an element covers from its cell, at least its own cell.
struct CellBox {
    int X = 0, Y = 0, Width = 1, Height = 1;

    // The right and bottom edges are exclusive: a box at X 0 with Width 2 covers cells 0 and 1, so
    // it does not overlap one that starts at X 2.
    bool Overlaps(const CellBox& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height &&
               other.Y < Y + Height;
    }
};

// Dots round up to whole cells, so a single dot reaching into the next cell takes that cell as
// well.
CellBox BoxOf(const Element& element) {
    const DotSize size = ElementDotSize(element);
    return {element.PosX, element.PosY, std::max(1, (size.Width + CellDots - 1) / CellDots),
            std::max(1, (size.Height + CellDots - 1) / CellDots)};
}

}  // namespace

PastePlan PlanPaste(const Screen& screen, const std::vector<Element>& elements) {
    PastePlan plan;
    for (int e = 1; e <= MaxElements; ++e)
        if (screen.element(e).Present == 0) ++plan.FreeNumbers;
    // Numbers stays empty on this return, which is what makes Fits() false; FreeNumbers is already
    // counted for the caller to report.
    if (elements.empty() || static_cast<int>(elements.size()) > plan.FreeNumbers) return plan;
    for (int e = 1; e <= MaxElements && plan.Numbers.size() < elements.size(); ++e)
        if (screen.element(e).Present == 0) plan.Numbers.push_back(e);

    std::vector<CellBox> taken;
    for (int e = 1; e <= MaxElements; ++e)
        if (screen.element(e).Present != 0 && IsElementKind(screen.element(e).Kind))
            taken.push_back(BoxOf(screen.element(e)));
    std::vector<CellBox> group;
    // These bound the starting cells only, not the widths and heights. They begin at the opposite
    // extremes so that the first element replaces them.
    int left = MaxPosX, top = MaxPosY, right = 0, bottom = 0;
    for (const Element& element : elements) {
        group.push_back(BoxOf(element));
        left = std::min(left, element.PosX);
        top = std::min(top, element.PosY);
        right = std::max(right, element.PosX);
        bottom = std::max(bottom, element.PosY);
    }
    // Tests for overlap with elements already on the screen only. Pasted elements that overlap
    // each other do not count, nor does a box that runs past the last cell.
    const auto fits = [&](int dx, int dy) {
        for (CellBox box : group) {
            box.X += dx;
            box.Y += dy;
            for (const CellBox& other : taken)
                if (box.Overlaps(other)) return false;
        }
        return true;
    };
    if (fits(0, 0)) return plan;
    // The group's top-left cell tried at every cell where all of it keeps
    // to the cells an element may start in.
    for (int y = 0; y + (bottom - top) <= MaxPosY; ++y) {
        // With left 3 and right 5 the group spans 2, so x runs from 0 to MaxPosX - 2 and the shift
        // x - left starts at -3.
        for (int x = 0; x + (right - left) <= MaxPosX; ++x) {
            if (!fits(x - left, y - top)) continue;
            plan.Dx = x - left;
            plan.Dy = y - top;
            return plan;
        }
    }
    // Dx and Dy are still 0 here, so the group keeps its own cells.
    plan.Overlaps = true;
    return plan;
}

std::vector<Element> PlacedElements(const std::vector<Element>& elements, const PastePlan& plan) {
    std::vector<Element> placed;
    // Bounded by both lists, so a plan without numbers gives no elements.
    for (std::size_t i = 0; i < elements.size() && i < plan.Numbers.size(); ++i) {
        Element element = elements[i];
        element.Present = plan.Numbers[i];
        element.PosX += plan.Dx;
        element.PosY += plan.Dy;
        placed.push_back(std::move(element));
    }
    return placed;
}

}  // namespace hmi
