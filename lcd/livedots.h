// Element pictures from live content, for the simulated panel: the same
// drawing as the editor's dot view (elementdots.h), which keeps showing its
// sample values, but with the text, readout cells, lamp state and bar level
// the running panel would show.
#pragma once

#include <string>
#include <vector>

#include "lcd/dotpicture.h"
#include "model/project.h"
#include "projectfile/fontset.h"

namespace hmi {

// A text's bytes as the panel shows them: 8 dots per byte, 16 high; a
// character without a glyph shows as an empty box.
DotPicture TextDots(const std::string& text, const FontSet& fonts);

// One-byte characters, one per 8 x 16-dot cell (a register readout).
DotPicture ReadoutCellDots(const std::vector<char>& cells, const FontSet& fonts);

// A lamp as it shows its state: lit a filled disc, unlit a ring (16 x 16).
DotPicture LampStateDots(bool lit);

// A bar graph of the dot view's drawing, filled from the bottom to `level`
// (0..1, clamped) of its height.
DotPicture BarGraphLevelDots(int widthCells, int heightCells, double level);

// Where an element's picture starts on the LCD, as the dot view places it:
// (8 PosX, 8 PosY) with positions past the last cell at the last cell.
// False when the element lies wholly off the LCD.
bool ElementDotOrigin(const Element& element, int& x, int& y);

}  // namespace hmi
