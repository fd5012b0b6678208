#include "model/readcorrections.h"

#include "model/registerreadout.h"

namespace hmi {

namespace {

// The reader stores a slot's fields through the element its Present names,
// so the elements that hold data are exactly those some slot names; each is
// kept in its own slot and every other slot is free.
int CorrectPresent(Screen& screen) {
    bool named[MaxElements + 1] = {};
    for (const Element& slot : screen.Elements)
        if (slot.Present >= 1 && slot.Present <= MaxElements) named[slot.Present] = true;
    int corrected = 0;
    for (int e = 1; e <= MaxElements; ++e) {
        const int present = named[e] ? e : 0;
        if (screen.element(e).Present == present) continue;
        screen.element(e).Present = present;
        ++corrected;
    }
    return corrected;
}

}  // namespace

int CorrectElementForEditing(Element& el) {
    int corrected = 0;
    if (el.PosX > MaxPosX) {
        el.PosX = MaxPosX;
        ++corrected;
    }
    if (el.PosY > MaxPosY) {
        el.PosY = MaxPosY;
        ++corrected;
    }
    if (el.Kind == KindRegister && NormaliseDigits(el)) ++corrected;
    return corrected;
}

int CorrectForEditing(Project& project) {
    int corrected = 0;
    for (Screen& screen : project.Screens) {
        corrected += CorrectPresent(screen);
        for (int e = 1; e <= MaxElements; ++e)
            if (screen.element(e).Present == e) corrected += CorrectElementForEditing(screen.element(e));
    }
    return corrected;
}

}  // namespace hmi
