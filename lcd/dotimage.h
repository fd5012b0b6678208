// LCD dots as a picture: lit dots dark on the LCD's background colour, each
// dot a square of a given scale. Used for the preview's dot view and for PNG
// files; needs no display.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <optional>
#include <string>

#include "lcd/dotpicture.h"
#include "model/project.h"
#include "projectfile/fileerror.h"
#include "projectfile/fontset.h"

namespace hmi {

constexpr QRgb LcdBackgroundColour = qRgb(0xC4, 0xD6, 0xA0);
constexpr QRgb LcdLitColour = qRgb(0x1E, 0x2A, 0x1E);

// Scale as a fraction of pixels per dot: 9/4 on the preview (18 pixels per
// 8-dot cell), K/1 for a PNG file.
struct DotScale {
    int Pixels = 1;
    int Dots = 1;
};

constexpr DotScale PreviewDotScale{9, 4};

// A width x height picture of `dots` at `scale`, its top-left pixel on the
// picture's top-left dot. Pixels over dot columns at or beyond `lcdRight` or
// rows at or beyond `lcdBottom` (counted from the picture's origin) lie off
// the LCD and take `offLcd`.
QImage DotImage(const DotPicture& dots, int width, int height, DotScale scale, int lcdRight, int lcdBottom,
                QRgb offLcd);

// The whole LCD of a screen at `pixelsPerDot`: 192 K x 64 K pixels.
QImage ScreenImage(const Screen& screen, const FontSet& fonts, int pixelsPerDot);
// The same for LCD dots already drawn (the simulator's live LCD).
QImage LcdImage(const DotPicture& lcd, int pixelsPerDot);

// Writes the screen's LCD as a PNG file, the way project files are saved:
// complete or not at all (path as projectfile/filename.h holds a name).
std::optional<FileError> SaveScreenPng(const Screen& screen, const FontSet& fonts, int pixelsPerDot,
                                       const QString& path);
std::optional<FileError> SaveLcdPng(const DotPicture& lcd, int pixelsPerDot, const QString& path);

}  // namespace hmi
