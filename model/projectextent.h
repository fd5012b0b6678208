// What of the fixed tables belongs to the document: the screens up to
// ScreenCount and, on a screen, the elements the slots name through Present.
#pragma once

#include "model/project.h"

namespace hmi {

// Screens that belong to the document: positions 1..ScreenCount, never past the table.
inline int WrittenScreens(const Project& project) {
    if (project.ScreenCount < 0) return 0;
    return project.ScreenCount > MaxScreens ? MaxScreens : project.ScreenCount;
}

// The element a slot names through Present, or nullptr for a free slot or a
// Present outside 1..48 (the slot's own number but for odd files).
inline const Element* PresentElement(const Screen& screen, int slot) {
    const int present = screen.element(slot).Present;
    if (present < 1 || present > MaxElements) return nullptr;
    return &screen.element(present);
}

}  // namespace hmi
