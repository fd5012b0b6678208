#include "app/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

#include "app/tform1.h"

namespace windowplace {

namespace {

// The strip at the frame's top where the title bar is, and how much of it
// must be on a screen for the window to be dragged from there.
constexpr int TitleHeight = 24;
constexpr int MinimumHold = 64;

// How far a rectangle's centre is from a screen (0 inside it).
long long Distance(const QRect& screen, const QPoint& point) {
    const int dx = std::max({screen.left() - point.x(), 0, point.x() - screen.right()});
    const int dy = std::max({screen.top() - point.y(), 0, point.y() - screen.bottom()});
    return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
}

}  // namespace

QRect OntoScreens(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame;
    const QRect title(frame.left(), frame.top(), frame.width(), std::min(TitleHeight, frame.height()));
    for (const QRect& screen : screens) {
        const QRect held = title.intersected(screen);
        if (held.width() >= std::min(MinimumHold, frame.width()) && held.height() > 0) return frame;
    }
    const QRect* nearest = &screens.front();
    long long best = LLONG_MAX;
    for (const QRect& screen : screens) {
        const long long d = Distance(screen, frame.center());
        if (d < best) {
            best = d;
            nearest = &screen;
        }
    }
    QRect placed(frame.topLeft(), frame.size().boundedTo(nearest->size()));
    placed.moveLeft(std::clamp(placed.left(), nearest->left(), nearest->right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), nearest->top(), nearest->bottom() + 1 - placed.height()));
    return placed;
}

}  // namespace windowplace

void TForm1::RestoreWindowPlace(const QByteArray& place) {
    if (place.isEmpty() || !restoreGeometry(place)) return;
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
    // A maximised window fills the screen it is shown on; a normal one
    // comes back where it was saved, or onto a screen. (The frame around the
    // client area is known once the window is shown; the client area stands
    // for it.)
    if (isMaximized() || isFullScreen()) return;
    const QRect placed = windowplace::OntoScreens(geometry(), screens);
    if (placed != geometry()) setGeometry(placed);
}

QByteArray TForm1::WindowPlace() const { return saveGeometry(); }

void TForm1::RememberWindowPlace() {
    if (rememberWindowPlace) rememberWindowPlace(WindowPlace());
}
