// Where a window goes beside an area it must not cover (the find window
// beside the preview and the field that shows its match): pure geometry in
// screen pixels, so it is tested without a display.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of `size` on `screen` beside `avoid`:
// right of it, else left, else below, else above, each aligned with
// `avoid`'s near corner and moved onto the screen; the first of those that
// lies wholly on the screen without covering `avoid`, else the one that
// covers least of it.
QPoint PlaceBeside(QSize size, QRect avoid, QRect screen);
