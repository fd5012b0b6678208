/*
 * Works out the dots of each element and lays them together into the LCD picture. ScreenDots()
 * walks the slots, asks ElementDotOrigin() where an element starts and ElementDots() what it looks
 * like, and lets Cover() cut what sticks out. ElementDotSize() and ElementDots() switch over the
 * same kinds and have to agree, so a new kind belongs in both.
 */
#include "lcd/elementdots.h"

#include <algorithm>

#include "lcd/livedots.h"
#include "lcd/textcharacters.h"
#include "model/projectextent.h"
#include "model/registerreadout.h"

namespace hmi {

namespace {

constexpr int TextHeightDots = 16;
// Widths follow the model's text length; a text longer than any preview
// picture (4096 pixels) is not drawn further.
constexpr int MaxTextBytes = 4096 / 18;

// The width follows bytes, not characters. The limit is 227 bytes, or 1816 dots, and is applied
// before the cast so that a huge length cannot overflow the int.
int TextWidthDots(const std::string& text) {
    return CellDots * static_cast<int>(std::min<std::size_t>(text.size(), MaxTextBytes));
}

// A character the fonts have no glyph for: an empty box in its cell.
void DrawMissingBox(DotPicture& picture, int x, int width) { picture.Outline(x, 1, width - 1, 14); }

void DrawCharacter(DotPicture& picture, const FontSet& fonts, const TextCharacter& character, int x) {
    // Asked before GlyphOf(), so that a glyph is fetched only where there is one. For an 8-dot
    // character the box is 7 dots wide on rows 1 to 14, which keeps neighbouring boxes apart.
    if (!HasGlyph(fonts, character)) {
        DrawMissingBox(picture, x, character.WidthDots());
        return;
    }
    const Glyph glyph = GlyphOf(fonts, character);
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < character.WidthDots(); ++dx)
            if (GlyphDot(glyph, dx, dy)) picture.Set(x + dx, dy);
}

}  // namespace

DotPicture TextDots(const std::string& text, const FontSet& fonts) {
    DotPicture picture(TextWidthDots(text), TextHeightDots);
    // Each character stands at the cell of its first byte: ByteIndex 3 starts at dot column 24.
    // Set() drops dots past the picture's edge.
    for (const TextCharacter& character : TextCharacters(text))
        DrawCharacter(picture, fonts, character, CellDots * character.ByteIndex);
    return picture;
}

DotPicture ReadoutCellDots(const std::vector<char>& cells, const FontSet& fonts) {
    DotPicture picture(CellDots * static_cast<int>(cells.size()), TextHeightDots);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        TextCharacter character;
        // The cast gives 0 to 255 even where char is signed.
        character.First = static_cast<std::uint8_t>(cells[c]);
        DrawCharacter(picture, fonts, character, CellDots * static_cast<int>(c));
    }
    return picture;
}

bool ElementDotOrigin(const Element& element, int& x, int& y) {
    // Positions beyond the last cell show at the last cell, as on the preview.
    const int column = std::min(element.PosX, MaxPosX);
    const int row = std::min(element.PosY, MaxPosY);
    // On false, x and y stay untouched. Slightly negative positions pass: column -1 starts at dot
    // -8, and Cover() cuts the hidden part.
    if (column < -LcdDotColumns || row < -LcdDotRows) return false;
    x = CellDots * column;
    y = CellDots * row;
    return true;
}

DotSize ElementDotSize(const Element& element) {
    switch (element.Kind) {
    case KindText: return {TextWidthDots(element.Text), TextHeightDots};
    case KindDynamicText: return {TextWidthDots(element.ValueTexts[0]), TextHeightDots};
    case KindRegister: return {CellDots * static_cast<int>(ShownReadoutCells(element).size()), TextHeightDots};
    case KindLamp:
    case KindFunctionKey: return {16, 16};
    case KindBarGraph:
        // The same limits as in BarPicture(), so size and picture agree.
        return {CellDots * std::clamp(element.Width, 0, 255), CellDots * std::clamp(element.Height, 0, 255)};
    default: return {};
    }
}

DotPicture ElementDots(const Element& element, const FontSet& fonts) {
    switch (element.Kind) {
    case KindText: return TextDots(element.Text, fonts);
    case KindDynamicText: return TextDots(element.ValueTexts[0], fonts);
    case KindRegister: return ReadoutCellDots(ShownReadoutCells(element), fonts);
    case KindLamp: return LampDots(element.Mode != 0);
    case KindFunctionKey: return FunctionKeyDots(element.Key);
    case KindBarGraph: return BarGraphDots(element.Width, element.Height);
    default: return DotPicture();
    }
}

DotPicture ScreenDots(const Screen& screen, const FontSet& fonts) {
    DotPicture lcd(LcdDotColumns, LcdDotRows);
    // Slots count from 1. Later slots win, since Cover() writes unlit dots too: slot 5 blanks what
    // slot 2 drew beneath it.
    for (int e = 1; e <= MaxElements; ++e) {
        // A slot shows the element its Present names, as the screen list
        // shows it (the slot's own number but for odd files).
        const Element* present = PresentElement(screen, e);
        if (!present) continue;
        const Element& element = *present;
        if (!IsElementKind(element.Kind)) continue;
        int x = 0, y = 0;
        if (!ElementDotOrigin(element, x, y)) continue;
        lcd.Cover(ElementDots(element, fonts), x, y);
    }
    return lcd;
}

}  // namespace hmi
