// Where pasted elements go on a screen: the lowest free element numbers, in
// the order the elements came, and their own cells, or, when those are taken
// by elements already there, the first place the whole group fits, rows from
// the top and cells from the left.
#pragma once

#include <vector>

#include "model/project.h"

namespace hmi {

struct PastePlan {
    // Enough free numbers: Numbers holds one per element; else it is empty
    // and FreeNumbers says how many there are.
    std::vector<int> Numbers;
    int FreeNumbers = 0;
    // How far the group moves from its own cells.
    int Dx = 0;
    int Dy = 0;
    // No place of the LCD took the group without covering an element
    // already there: it goes to its own cells all the same.
    bool Overlaps = false;

    bool Fits() const { return !Numbers.empty(); }
};

PastePlan PlanPaste(const Screen& screen, const std::vector<Element>& elements);

// The elements as the paste would write them: numbers and cells of the plan.
std::vector<Element> PlacedElements(const std::vector<Element>& elements, const PastePlan& plan);

}  // namespace hmi
