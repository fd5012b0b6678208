// LCD dots on a page: each lit dot a square of the dot view's colours, drawn
// as vector shapes so that the picture stays sharp at any zoom and on any
// printer.
#pragma once

#include <QRectF>

#include "lcd/dotpicture.h"

class QPainter;

namespace hmi::report {

// Fills `area` with the LCD's background and the lit dots of `dots` on it,
// the picture stretched over the whole area.
void DrawDots(QPainter& painter, const DotPicture& dots, const QRectF& area);

}  // namespace hmi::report
