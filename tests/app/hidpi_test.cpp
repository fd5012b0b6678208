// At a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2) both views of
// the preview draw at device pixels: every picture has twice the pixels of
// its size, and a one-pixel line is two device pixels of full black, not a
// blurred enlargement.
#include <QtTest>

#include "canvas/dotview.h"
#include "formdriver.h"

namespace {

// The picture's device pixels match its size at the ratio.
void DrawnAtDevicePixels(const QLabel* label, qreal ratio) {
    const QPixmap picture = label->pixmap();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), (QSizeF(picture.deviceIndependentSize()) * ratio).toSize());
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAtDevicePixels() {
        FormDriver d;
        const qreal ratio = d.w.GroupBox2->devicePixelRatioF();
        QCOMPARE(ratio, 2.0);
        d.newProject();
        d.addScreen();
        d.w.FontSearchPath = {HMI_FONT_DIR};
        d.place("SpeedButton1", QPoint(0, 0));
        d.place("SpeedButton2", QPoint(0, 40));
        d.place("SpeedButton5", QPoint(100, 0));
        for (const bool dots : {false, true}) {
            d.w.SetDotView(dots);
            for (const int cell : {18, 24, 40}) {
                d.w.SetZoomSetting(cell);
                DrawnAtDevicePixels(d.image(), ratio);
                QCOMPARE(d.image()->pixmap().deviceIndependentSize().toSize(),
                         d.w.canvas().zoom().GridPictureSize());
                for (int e = 1; e <= 3; ++e) DrawnAtDevicePixels(d.visual(e), ratio);
                // The text and the bar graph are drawn at their visual's size (a
                // lamp shows the top left of its larger template).
                for (int e : {1, 3})
                    QCOMPARE(d.visual(e)->pixmap().deviceIndependentSize().toSize(), d.visual(e)->size());
            }
        }
    }

    // The grid's black top row is two device rows of pure black, the row
    // below pure white: drawn, not scaled up.
    void gridLinesAreCrisp() {
        FormDriver d;
        const QImage grid = d.image()->pixmap().toImage();
        for (int x : {0, 100, 860}) {
            QCOMPARE(grid.pixel(x, 0), qRgb(0, 0, 0));
            QCOMPARE(grid.pixel(x, 1), qRgb(0, 0, 0));
            QCOMPARE(grid.pixel(x, 2), qRgb(255, 255, 255));
        }
        // The first grey column, one pixel wide at x 35: device columns 70 and 71.
        QCOMPARE(grid.pixel(69, 10), qRgb(255, 255, 255));
        QCOMPARE(grid.pixel(70, 10), qRgb(192, 192, 192));
        QCOMPARE(grid.pixel(71, 10), qRgb(192, 192, 192));
        QCOMPARE(grid.pixel(72, 10), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
