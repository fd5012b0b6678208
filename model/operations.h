// Operations that change the project model.
#pragma once

#include <string>

#include "model/project.h"

namespace hmi {

// New and Close: no screens, every slot free, every screen numbered 1 with an
// empty description. Up/down targets, settings and the other element fields
// keep their values.
void ClearProject(Project& project);

// The smallest free element number of the screen, or 0 when all 48 are used.
int AllocateElementNumber(const Screen& screen);

// Sets the fields a newly placed element of the kind starts with.
void ApplyKindDefaults(Element& element, ElementKind kind);

// Makes slot e an element of the kind at the cell, with the kind's defaults.
void PlaceElement(Screen& screen, int e, ElementKind kind, int posX, int posY);

// Frees slot e: Present, Kind, Mode, DeviceType, DeviceNumber become 0 and all
// texts empty; the other fields keep their values.
void RemoveElement(Screen& screen, int e);

}  // namespace hmi
