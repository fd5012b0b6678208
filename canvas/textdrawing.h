// Drawing texts and register readouts onto element pictures.
//
// A text is a code page 936 byte string laid out one byte per 18-pixel cell:
// a byte of 0x80 or more and the byte after it form one double-width
// character, drawn at 27 points with its top at y -4; any other byte is one
// character at 22 points with its top at y 4.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

struct TextGlyph {
    QString text;   // the character as Unicode
    int x = 0;      // left edge in the picture
    int y = 0;      // top edge in the picture
    int pointSize = 0;

    bool operator==(const TextGlyph& other) const {
        return text == other.text && x == other.x && y == other.y && pointSize == other.pointSize;
    }
};

namespace textdrawing {

constexpr int CellPixels = 18;
constexpr int PictureHeight = 36;
constexpr int DoubleByteSize = 27;
constexpr int SingleByteSize = 22;
constexpr int DoubleByteTop = -4;
constexpr int SingleByteTop = 4;
// Pictures are drawn no wider than this; a visual wider than its picture
// shows white past its end (far beyond the preview's visible area).
constexpr int MaxPictureWidth = 4096;

// The characters of a text and where they go. A lead byte at the end of the
// text, with no byte after it, is drawn on its own.
std::vector<TextGlyph> LayOutText(const std::string& bytes);

// The cells of a register readout ('-', digits, '.'): one character per
// cell at 22 points, the point 9 pixels into its cell.
std::vector<TextGlyph> LayOutReadout(const std::vector<char>& cells);

// A white picture `width` pixels wide (at most MaxPictureWidth) and 36
// high with the glyphs drawn in black.
QImage DrawGlyphs(const std::vector<TextGlyph>& glyphs, int width);
// The same enlarged `scale` times (glyph places and point sizes as laid out
// for 18-pixel cells) at `dpr` device pixels per pixel; `width` is in
// enlarged pixels, the height 36 * scale.
QImage DrawGlyphs(const std::vector<TextGlyph>& glyphs, int width, double scale, qreal dpr);

// The face used for preview texts at a point size: the CJK-capable
// WenQuanYi Zen Hei when installed, otherwise the default face.
QFont PreviewFont(int pointSize);

}  // namespace textdrawing
