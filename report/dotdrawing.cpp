#include "report/dotdrawing.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "lcd/dotimage.h"

namespace hmi::report {

void DrawDots(QPainter& painter, const DotPicture& dots, const QRectF& area) {
    painter.fillRect(area, QColor(LcdBackgroundColour));
    if (dots.Width() <= 0 || dots.Height() <= 0) return;
    const double dotWidth = area.width() / dots.Width();
    const double dotHeight = area.height() / dots.Height();
    // One shape for all lit dots, a rectangle per run of lit dots in a row:
    // filled at once, neighbouring dots show no seam between them.
    QPainterPath lit;
    lit.setFillRule(Qt::WindingFill);
    for (int y = 0; y < dots.Height(); ++y) {
        for (int x = 0; x < dots.Width();) {
            if (!dots.At(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < dots.Width() && dots.At(x, y)) ++x;
            lit.addRect(QRectF(area.x() + start * dotWidth, area.y() + y * dotHeight, (x - start) * dotWidth,
                               dotHeight));
        }
    }
    painter.fillPath(lit, QColor(LcdLitColour));
}

}  // namespace hmi::report
