/*
 * Turns dots into RGB images and PNG files. DotImage() looks up the dot under each pixel, which
 * allows fractional scales, while LcdImage() paints whole squares and is the one used for files.
 * The functions that take a screen get its dots from ScreenDots() and pass them on. Saving encodes
 * the PNG in memory first, so an encoding failure returns before the target path is written.
 */
#include "lcd/dotimage.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "lcd/elementdots.h"
#include "projectfile/filename.h"
#include "projectfile/savefile.h"

namespace hmi {

QImage DotImage(const DotPicture& dots, int width, int height, DotScale scale, int lcdRight, int lcdBottom,
                QRgb offLcd) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    // A width or height of 0 or less ends here with a null image, which callers have to expect.
    if (image.isNull()) return image;
    // Dot column of each pixel column, worked out once.
    std::vector<int> columnDot(static_cast<std::size_t>(image.width()));
    // Rounds down, and the wide product cannot overflow. At 9/4, pixels 0 to 2 show dot 0, 3 and 4
    // dot 1, 5 and 6 dot 2, 7 and 8 dot 3. scale.Pixels must not be 0.
    for (int px = 0; px < image.width(); ++px)
        columnDot[static_cast<std::size_t>(px)] = static_cast<int>(static_cast<long long>(px) * scale.Dots / scale.Pixels);
    for (int py = 0; py < image.height(); ++py) {
        const int dy = static_cast<int>(static_cast<long long>(py) * scale.Dots / scale.Pixels);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            const int dx = columnDot[static_cast<std::size_t>(px)];
            // On the LCD but outside `dots`, At() gives unlit and so the background colour.
            if (dx >= lcdRight || dy >= lcdBottom) line[px] = offLcd;
            else line[px] = dots.At(dx, dy) ? LcdLitColour : LcdBackgroundColour;
        }
    }
    return image;
}

QImage ScreenImage(const Screen& screen, const FontSet& fonts, int pixelsPerDot) {
    return LcdImage(ScreenDots(screen, fonts), pixelsPerDot);
}

QImage LcdImage(const DotPicture& lcd, int pixelsPerDot) {
    // Whole pixels per dot: each dot row is drawn once and copied to the
    // K pixel rows it covers (the simulator redraws this on every key).
    const int k = std::clamp(pixelsPerDot, 1, 64);
    QImage image(LcdDotColumns * k, LcdDotRows * k, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const auto rowBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
    for (int dy = 0; dy < LcdDotRows; ++dy) {
        auto* first = reinterpret_cast<QRgb*>(image.scanLine(dy * k));
        for (int dx = 0; dx < LcdDotColumns; ++dx)
            std::fill_n(first + dx * k, k, lcd.At(dx, dy) ? LcdLitColour : LcdBackgroundColour);
        // For k = 3, dot row 5 is drawn on pixel row 15 and copied to 16 and 17; for k = 1 nothing
        // is copied.
        for (int copy = 1; copy < k; ++copy) std::memcpy(image.scanLine(dy * k + copy), first, rowBytes);
    }
    return image;
}

std::optional<FileError> SaveScreenPng(const Screen& screen, const FontSet& fonts, int pixelsPerDot,
                                       const QString& path) {
    return SaveLcdPng(ScreenDots(screen, fonts), pixelsPerDot, path);
}

std::optional<FileError> SaveLcdPng(const DotPicture& lcd, int pixelsPerDot, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(LcdImage(lcd, pixelsPerDot))) return FileError{FileNameBytes(path), writer.errorString().toStdString()};
    return SaveFileContents(FileNameBytes(path), std::vector<std::uint8_t>(png.begin(), png.end()));
}

}  // namespace hmi
