// Values a file may bring that the editor cannot show as they are, put right
// once when a project is read into the editor (open, a download's read-back,
// a restored recovery copy). Showing, drawing and checking then never need to
// change the project. The file reader itself keeps the file's values, so a
// dump still shows a file exactly as it is.
#pragma once

#include "model/project.h"

namespace hmi {

// On every screen position:
//   - a slot whose Present names another slot (only files of other programs
//     do that) frees its slot, and the element it named, which holds the
//     fields the file gave through it, is kept in its own slot; a Present
//     outside 1..48 frees its slot;
//   - an element's PosX above 22 becomes 22 and PosY above 6 becomes 6, the
//     last cell the preview can show;
//   - a register's Digits is brought into 1..10 and not below Decimals.
// Returns how many values were changed.
int CorrectForEditing(Project& project);

// The corrections of one element's values (PosX, PosY, a register's
// Digits), as above; for elements that come in by other ways than a file
// (a paste). Returns how many values were changed.
int CorrectElementForEditing(Element& element);

}  // namespace hmi
