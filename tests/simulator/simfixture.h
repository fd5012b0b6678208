// Small projects and readable fonts for the simulator tests.
#pragma once

#include <memory>
#include <string>

#include "lcd/dotpicture.h"
#include "model/project.h"
#include "projectfile/fontset.h"

namespace hmi::test {

// Fonts whose one-byte glyph of character c carries c itself in its top dot
// row and nothing else, so the LCD can be read back as text.
FontSet CodeFonts();

// A project of `screens` screens, screen p numbered p, its ↑/↓ links 0 (no screen).
std::unique_ptr<Project> ScreensProject(int screens);

// Places an element of the kind at the cell with the editor's defaults.
Element& Put(Project& project, int position, int slot, ElementKind kind, int posX, int posY);

// Two screens numbered 5 ("主画面") and 6 whose ↑/↓ lead to each other. Screen 5
// holds element 2, a signed register D100 of four digits with one decimal at
// cell (1, 0), settable and "加密"; element 3, a lamp on M10 at cell (0, 4);
// element 4, the ENT key acting on M10 in `keyMode`. The screen saver is 1 minute.
std::unique_ptr<Project> LinkedScreensProject(int keyMode);

// What the LCD shows in `count` cells from cell (column, row), read through
// CodeFonts: one character per cell ('?' for an empty cell), and '^' under
// each cell drawn inverted.
struct CellText {
    std::string Text;
    std::string Inverted;  // '^' under an inverted cell, '.' otherwise
};
CellText ReadCells(const DotPicture& lcd, int column, int row, int count);

// Whether a rectangle of the LCD equals a picture placed at (x, y).
bool ShowsAt(const DotPicture& lcd, const DotPicture& picture, int x, int y);

}  // namespace hmi::test
