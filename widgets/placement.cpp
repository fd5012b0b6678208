/*
 * Tries four places around the area in order of preference, shifts each onto the screen and
 * measures what it then covers. The shift can push a place back over the area, so the overlap is
 * measured after it.
 */
#include "widgets/placement.h"

#include <algorithm>
#include <climits>

namespace {

// `place` moved as little as possible to lie on `screen` (its top-left
// corner on the screen when it is larger).
QRect OntoScreen(QRect place, QRect screen) {
    // right() is the last pixel inside, hence the + 1: on a screen 0..1919, a width of 400 at 1800
    // moves to 1520. The outer max lets the left edge win when the window is too wide.
    place.moveLeft(std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    return place;
}

long long Covered(const QRect& place, const QRect& avoid) {
    const QRect both = place & avoid;
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QPoint PlaceBeside(QSize size, QRect avoid, QRect screen) {
    const QRect candidates[] = {
        QRect(QPoint(avoid.right() + 1, avoid.top()), size),
        QRect(QPoint(avoid.left() - size.width(), avoid.top()), size),
        QRect(QPoint(avoid.left(), avoid.bottom() + 1), size),
        QRect(QPoint(avoid.left(), avoid.top() - size.height()), size),
    };
    QRect best;
    long long least = LLONG_MAX;
    for (const QRect& candidate : candidates) {
        const QRect place = OntoScreen(candidate, screen);
        const long long covered = Covered(place, avoid);
        if (covered == 0) return place.topLeft();
        // Strictly less, so on a tie the earlier side stays.
        if (covered < least) {
            least = covered;
            best = place;
        }
    }
    return best.topLeft();
}
