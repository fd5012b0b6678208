// The dot pictures of lamps, function keys and bar graphs, drawn for the
// panel's resolution: one-dot lines, and letters of a 3 x 5-dot face.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "lcd/elementdots.h"
#include "lcd/livedots.h"

namespace hmi {

namespace {

DotPicture FromRows(const char* const rows[16]) {
    DotPicture picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 && rows[y][x]; ++x) picture.Set(x, y, rows[y][x] == '#');
    return picture;
}

const char* const kRing[16] = {
    "......####......", "....##....##....", "...#........#...", "..#..........#..",
    ".#...##.......#.", ".#..#.........#.", "#..#...........#", "#..#...........#",
    "#..............#", "#..............#", ".#............#.", ".#............#.",
    "..#..........#..", "...#........#...", "....##....##....", "......####......",
};

const char* const kDisc[16] = {
    "......####......", "....########....", "...##########...", "..############..",
    ".#####..#######.", ".####.#########.", "####.###########", "####.###########",
    "################", "################", ".##############.", ".##############.",
    "..############..", "...##########...", "....########....", "......####......",
};

// A key: a rectangle with cut corners.
const char* const kKey[16] = {
    ".##############.", "#..............#", "#..............#", "#..............#",
    "#..............#", "#..............#", "#..............#", "#..............#",
    "#..............#", "#..............#", "#..............#", "#..............#",
    "#..............#", "#..............#", "#..............#", ".##############.",
};

// Letters of the key captions, 3 dots wide and 5 high.
struct Letter {
    char Name;
    const char* Rows[5];
};
const Letter kLetters[] = {
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'N', {"#.#", "###", "###", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
};

// Three letters side by side, one dot apart, from dot column 3 on row 6.
void DrawCaption(DotPicture& picture, const char* caption) {
    for (int i = 0; i < 3; ++i) {
        const Letter* letter = std::find_if(std::begin(kLetters), std::end(kLetters),
                                            [&](const Letter& l) { return l.Name == caption[i]; });
        if (letter == std::end(kLetters)) continue;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (letter->Rows[y][x] == '#') picture.Set(3 + 4 * i + x, 6 + y);
    }
}

// A filled triangle pointing up, down, left or right, its tip at the key's
// middle side, four rows deep.
enum class Pointing { Up, Down, Left, Right };
void DrawTriangle(DotPicture& picture, Pointing way) {
    for (int depth = 0; depth < 5; ++depth) {
        for (int k = -depth; k <= depth + 1; ++k) {
            const int along = 7 + k;  // across the pointing direction, centred on 7.5
            const int step = 5 + depth;  // rows 5..9 from the tip
            switch (way) {
            case Pointing::Up: picture.Set(along, step); break;
            case Pointing::Down: picture.Set(along, 15 - step); break;
            case Pointing::Left: picture.Set(step, along); break;
            case Pointing::Right: picture.Set(15 - step, along); break;
            }
        }
    }
}

// The bar with its lowest `filledRows` dot rows filled (a height of
// 8 heightCells dots). The scale, the outline and the fill as the dot view draws them.
DotPicture BarPicture(int widthCells, int heightCells, int filledRows) {
    const int width = CellDots * std::clamp(widthCells, 0, 255);
    const int height = CellDots * std::clamp(heightCells, 0, 255);
    DotPicture picture(width, height);
    if (width == 0 || height == 0) return picture;
    // A scale of three ticks left of the bar, when the bar leaves room for it.
    int barLeft = 0;
    if (width >= 8) {
        picture.Fill(0, 0, 1, height);
        for (int tick : {0, (height - 1) / 2, height - 1}) picture.Fill(0, tick, 2, 1);
        barLeft = 3;
    }
    picture.Outline(barLeft, 0, width - barLeft, height);
    const int filled = std::clamp(filledRows, 0, height);
    picture.Fill(barLeft, height - filled, width - barLeft, filled);
    return picture;
}

}  // namespace

DotPicture LampDots(bool negativeLogic) { return FromRows(negativeLogic ? kDisc : kRing); }

DotPicture LampStateDots(bool lit) { return FromRows(lit ? kDisc : kRing); }

DotPicture FunctionKeyDots(int key) {
    if (key == 7) {  // CLR: a round key
        DotPicture picture = FromRows(kRing);
        // The ring's highlight gives way to the caption.
        picture.Fill(3, 4, 10, 4, false);
        DrawCaption(picture, "CLR");
        return picture;
    }
    DotPicture picture = FromRows(kKey);
    switch (key) {
    case 0: DrawCaption(picture, "ESC"); break;
    case 1: DrawTriangle(picture, Pointing::Up); break;
    case 2: DrawTriangle(picture, Pointing::Down); break;
    case 3: DrawTriangle(picture, Pointing::Left); break;
    case 4: DrawTriangle(picture, Pointing::Right); break;
    case 5: DrawCaption(picture, "SET"); break;
    case 6: DrawCaption(picture, "ENT"); break;
    default: break;
    }
    return picture;
}

DotPicture BarGraphDots(int widthCells, int heightCells) {
    // The sample value: the lower third full.
    return BarPicture(widthCells, heightCells, CellDots * std::clamp(heightCells, 0, 255) / 3);
}

DotPicture BarGraphLevelDots(int widthCells, int heightCells, double level) {
    const double clamped = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0);
    const int height = CellDots * std::clamp(heightCells, 0, 255);
    return BarPicture(widthCells, heightCells, static_cast<int>(std::lround(clamped * height)));
}

}  // namespace hmi
