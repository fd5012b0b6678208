// What each element shows on the panel's LCD, in dots.
//
// Texts (static text, dynamic text value 0) and register readouts come from
// the font data through the glyph lookup of the project writer; a character
// without a glyph shows as an empty box. Lamps, function keys and bar graphs
// are our own dot pictures of their cell sizes.
#pragma once

#include "lcd/dotpicture.h"
#include "model/project.h"
#include "projectfile/fontset.h"

namespace hmi {

struct DotSize {
    int Width = 0;
    int Height = 0;
};

// The dots an element covers from its top-left cell: the size of its preview
// visual at 8 dots per 18 pixels. Texts take 8 dots per byte of the model's
// text, registers 8 per readout cell, both 16 high; lamps and function keys
// 16 x 16; bar graphs Width x Height cells. 0 x 0 for no known kind.
DotSize ElementDotSize(const Element& element);

// The element's own picture, of ElementDotSize. A text shows the characters
// the file keeps (its first 24 bytes), so a longer text stays blank past them.
DotPicture ElementDots(const Element& element, const FontSet& fonts);

// The whole LCD: the elements of the screen in slot order, each
// covering what lies beneath it (as on the preview), starting at dot
// (8 PosX, 8 PosY); dots beyond column 191 or row 63 are cut.
DotPicture ScreenDots(const Screen& screen, const FontSet& fonts);

// The stock pictures, also used on their own by tests.
DotPicture LampDots(bool negativeLogic);  // 16 x 16
DotPicture FunctionKeyDots(int key);      // 16 x 16; a bare key outline for a key outside 0..7
DotPicture BarGraphDots(int widthCells, int heightCells);

}  // namespace hmi
