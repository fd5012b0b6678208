// Whether two states of a project give the same file bytes, found without
// writing them: the undo history asks this after every step to tell whether
// the project differs from what was last saved or opened, and a step must
// cost microseconds, not the writing of a whole block.
//
// The comparisons follow the writer field by field: what a field's bytes
// keep (its low 8 or 16 bits, a text's first 24 bytes and the byte after
// them that the glyph lines use), which records an element's kind gives, and
// the screen values the screen sections leave out. A test holds them to the
// writer's bytes.
#pragma once

#include "model/project.h"

namespace hmi {

// The block of a screen position, without what only the block of position 1
// carries for the whole project, comes out the same for both states.
bool SameWrittenScreen(const Screen& a, const Screen& b);

// The parts that concern the whole project come out the same: the screen
// sections (number, up and down of all 40 positions), the descriptions of
// the screens written, the settings line and which blocks are written at all.
bool SameWrittenProjectParts(const Project& a, const Project& b);

// Both projects give the same file (with the same font files).
bool SameWrittenProject(const Project& a, const Project& b);

}  // namespace hmi
