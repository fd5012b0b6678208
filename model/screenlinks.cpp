/*
 * Finds where a screen number or a panel key leads by a linear search in which the first match
 * wins.
 */
#include "model/screenlinks.h"

#include "model/projectextent.h"

namespace hmi {

int ScreenPositionOf(const Project& project, int number) {
    const int written = WrittenScreens(project);
    for (int p = 1; p <= written; ++p)
        if (project.screen(p).ScreenNumber == number) return p;
    return 0;
}

const Element* FunctionKeyFor(const Screen& screen, int key) {
    for (int slot = 1; slot <= MaxElements; ++slot) {
        // Skips free slots; the element returned is the one Present names.
        const Element* element = PresentElement(screen, slot);
        if (element && element->Kind == KindFunctionKey && element->Key == key) return element;
    }
    return nullptr;
}

}  // namespace hmi
