// The window's own place between runs: its size, position and maximised
// state (QMainWindow::saveGeometry), restored at start and brought back onto
// a screen when the place saved lies off every screen there is now.
#pragma once

#include <QList>
#include <QRect>

namespace windowplace {

// Where a window whose frame was saved at `frame` goes on screens whose
// available areas are `screens`: unchanged while enough of its title bar
// lies on one of them to take hold of it; else moved onto the screen
// nearest to it (the first when none is given its place), shrunk to that
// screen where it is larger.
QRect OntoScreens(const QRect& frame, const QList<QRect>& screens);

}  // namespace windowplace
