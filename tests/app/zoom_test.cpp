// The preview's zoom: one mapping of cells to pixels for placing,
// selecting, the band, the drag cell by cell and the pointer's cell, at
// several zooms; 视图 → 放大 / 缩小 / 适合窗口 and Ctrl+wheel; the setting
// remembered; the pictures drawn for the zoom.
#include <QAction>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>

#include "app/windowstatus.h"
#include "canvas/canvastools.h"
#include "canvas/previewscroll.h"
#include "formdriver.h"
#include "model/operations.h"

namespace {

void OneScreen(FormDriver& d) {
    d.newProject();
    d.addScreen();
}

// The cell sizes the mapping is tried at: below, at and above the opening
// zoom.
const int Zooms[] = {12, 18, 24, 40, 96};

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void stepsAndFit() {
        QCOMPARE(PreviewZoom::FrameSizeFor(18), QSize(449, 169));
        QCOMPARE(PreviewZoom::FitCell(QSize(449, 169)), 18);
        QCOMPARE(PreviewZoom::FitCell(QSize(200, 100)), 18);  // never below the opening zoom
        QCOMPARE(PreviewZoom::FitCell(QSize(24 * 24 + 17, 8 * 24 + 25)), 24);
        QCOMPARE(PreviewZoom::FitCell(QSize(24 * 24 + 16, 2000)), 18);
        QCOMPARE(PreviewZoom::FitCell(QSize(1500, 400)), 40);  // the height decides
        QCOMPARE(PreviewZoom::StepIn(18), 24);
        QCOMPARE(PreviewZoom::StepOut(18), 16);
        QCOMPARE(PreviewZoom::StepOut(8), 8);
        QCOMPARE(PreviewZoom::StepIn(96), 96);
        QCOMPARE(PreviewZoom::NearestStep(30), 32);
        QCOMPARE(PreviewZoom::CentredOrigin(18, QSize(449, 169)), QPoint(8, 16));
        QCOMPARE(PreviewZoom::CentredOrigin(18, QSize(459, 179)), QPoint(13, 21));
        const PreviewZoom opening;
        QCOMPARE(opening.ImageRect(), QRect(8, 16, 433, 145));
        QCOMPARE(opening.GridPictureSize(), QSize(433, 143));
        QCOMPARE(QPoint(opening.MaxLeft(), opening.MaxTop()), QPoint(403, 123));
        QCOMPARE(opening.CellAtImagePoint(QPoint(431, 143)), QPoint(23, 7));
        QCOMPARE(opening.CellAtImagePoint(QPoint(-1, 0)), QPoint(-1, 0));
        QCOMPARE(opening.CellOfLeft(6), 0);  // a little left of cell 0 truncates to it
    }

    // Placing, a release past the LCD, and the visual's place and size at
    // each zoom.
    void placingAtEveryZoom() {
        for (const int cell : Zooms) {
            FormDriver d;
            OneScreen(d);
            d.w.SetZoomSetting(cell);
            const PreviewZoom& zoom = d.w.canvas().zoom();
            QCOMPARE(zoom.Cell(), cell);
            QCOMPARE(d.image()->geometry(), zoom.ImageRect());
            QCOMPARE(d.image()->size(), QSize(24 * cell + 1, 8 * cell + 1));

            d.place("SpeedButton2", QPoint(3 * cell + cell - 1, 2 * cell));  // lamp at cell (3, 2)
            QCOMPARE(QPoint(d.element(1).PosX, d.element(1).PosY), QPoint(3, 2));
            QCOMPARE(d.visual(1)->geometry(), QRect(zoom.LeftOf(3), zoom.TopOf(2), 2 * cell, 2 * cell));
            QCOMPARE(d.frame(), d.visual(1)->geometry());
            d.place("SpeedButton1", QPoint(zoom.PlacingRight(), zoom.PlacingBottom()));  // cell (23, 7): shown at 22, 6
            QCOMPARE(QPoint(d.element(2).PosX, d.element(2).PosY), QPoint(22, 6));
            QCOMPARE(d.visual(2)->size(), QSize(6 * cell, 2 * cell));  // "文字串"
            d.place("SpeedButton1", QPoint(zoom.PlacingRight() + 1, 0));  // off the LCD: nothing
            QCOMPARE(d.screen(1).element(3).Present, 0);
            QCOMPARE(d.state().Tool, hmi::KindNone);
        }
    }

    // Dragging moves cell by cell at every zoom, truncating toward zero a
    // little left of cell 0, and the band selects what it touches.
    void draggingAndBandAtEveryZoom() {
        for (const int cell : Zooms) {
            FormDriver d;
            OneScreen(d);
            d.w.SetZoomSetting(cell);
            const PreviewZoom& zoom = d.w.canvas().zoom();
            d.place("SpeedButton2", QPoint(cell, cell));  // lamp 1 at (1, 1)
            d.place("SpeedButton4", QPoint(10 * cell, 4 * cell));  // key 2 at (10, 4)

            const QPoint grab(cell / 2, cell / 2);
            d.pressVisual(1, grab);
            d.dragVisualTo(1, QPoint(zoom.LeftOf(7) + grab.x() + cell - 1, zoom.TopOf(3) + grab.y()));
            QCOMPARE(QPoint(d.element(1).PosX, d.element(1).PosY), QPoint(7, 3));
            QCOMPARE(d.visual(1)->pos(), QPoint(zoom.LeftOf(7), zoom.TopOf(3)));
            d.dragVisualTo(1, QPoint(zoom.LeftOf(0) - cell / 2 + grab.x(), zoom.TopOf(3) + grab.y()));
            QCOMPARE(d.element(1).PosX, 0);
            d.releaseVisual(1, grab);

            // A band from above the LCD's first cell to the key's cell.
            d.send(d.image(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(1, 1));
            d.send(d.image(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(10 * cell + 2, 4 * cell + 2));
            d.send(d.image(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(10 * cell + 2, 4 * cell + 2));
            QCOMPARE(d.state().Selected, std::vector<int>({1, 2}));
        }
    }

    // Changing the zoom keeps what is shown: elements, frame and marks
    // follow to their cells; the undo history is not touched.
    void zoomingKeepsTheScreen() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton3", QPoint(40, 40));
        d.place("SpeedButton5", QPoint(200, 20));
        d.w.canvasTools().SelectAll();
        const int steps = d.w.document().undoStack().count();
        for (const int cell : Zooms) {
            d.w.SetZoomSetting(cell);
            const PreviewZoom& zoom = d.w.canvas().zoom();
            QCOMPARE(d.visual(1)->geometry(), QRect(zoom.LeftOf(2), zoom.TopOf(2), 5 * cell, 2 * cell));
            QCOMPARE(d.visual(2)->size(), QSize(2 * cell, 6 * cell));
            QCOMPARE(d.frame().topLeft(), d.visual(d.state().CurrentElement)->pos());
            QCOMPARE(d.visual(1)->pixmap().deviceIndependentSize().toSize(), QSize(5 * cell, 2 * cell));
        }
        QCOMPARE(d.w.document().undoStack().count(), steps);
    }

    // A room a little larger (less than a zoom step) only moves the LCD to
    // its middle: the pictures are not drawn again.
    void aLargerRoomMovesWithoutDrawing() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton1", QPoint(40, 40));
        const QPoint before = d.visual(1)->pos();
        const qint64 picture = d.visual(1)->pixmap().cacheKey();
        d.w.PreviewArea->resize(449 + 20, 169 + 6);
        d.w.PreviewArea->Relayout();
        QCOMPARE(d.w.canvas().zoom().Cell(), 18);
        QCOMPARE(d.image()->pos(), QPoint(8 + 10, 16 + 3));
        QCOMPARE(d.visual(1)->pos(), before + QPoint(10, 3));
        QCOMPARE(d.frame().topLeft(), d.visual(1)->pos());
        QCOMPARE(d.visual(1)->pixmap().cacheKey(), picture);
        // Placing there maps through the moved LCD.
        d.place("SpeedButton2", QPoint(18 * 5, 18 * 2));
        QCOMPARE(d.visual(2)->pos(), QPoint(d.image()->x() - 1 + 18 * 5, d.image()->y() - 1 + 18 * 2));
    }

    void menuWheelAndSetting() {
        FormDriver d;
        QList<int> remembered;
        d.w.rememberZoom = [&](int setting) { remembered << setting; };
        QCOMPARE(d.w.ZoomSetting(), 0);  // 适合窗口
        QVERIFY(d.w.ViewZoomFit->isChecked());
        QCOMPARE(d.w.ViewZoomIn->shortcut(), QKeySequence(QKeySequence::ZoomIn));
        QCOMPARE(d.w.ViewZoomOut->shortcut(), QKeySequence(QKeySequence::ZoomOut));
        QCOMPARE(d.w.ViewZoomFit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

        d.w.ViewZoomIn->trigger();
        QCOMPARE(d.w.canvas().zoom().Cell(), 24);
        QVERIFY(!d.w.ViewZoomFit->isChecked());
        d.w.ViewZoomOut->trigger();
        d.w.ViewZoomOut->trigger();
        QCOMPARE(d.w.canvas().zoom().Cell(), 16);
        // Zoomed past its room, the preview scrolls.
        for (int i = 0; i < 3; ++i) d.w.ViewZoomIn->trigger();
        QCOMPARE(d.w.canvas().zoom().Cell(), 32);
        QVERIFY(d.w.GroupBox2->width() > d.w.PreviewArea->viewport()->width());

        // Ctrl+wheel over the LCD; the wheel alone scrolls.
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWidget* target = d.w.PreviewArea->viewport();
            QWheelEvent event(QPointF(20, 20), target->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &event);
        };
        wheel(120, Qt::ControlModifier);
        QCOMPARE(d.w.canvas().zoom().Cell(), 40);
        wheel(-120, Qt::ControlModifier);
        QCOMPARE(d.w.canvas().zoom().Cell(), 32);
        wheel(-120, Qt::NoModifier);
        QCOMPARE(d.w.canvas().zoom().Cell(), 32);

        d.w.ViewZoomFit->trigger();
        QCOMPARE(d.w.canvas().zoom().Cell(), 18);
        QVERIFY(d.w.ViewZoomFit->isChecked());
        QCOMPARE(d.w.GroupBox2->size(), QSize(449, 169));
        QCOMPARE(remembered, QList<int>({24, 18, 16, 18, 24, 32, 40, 32, 0}));

        // A remembered setting comes back; one that is no step, as the nearest.
        d.w.SetZoomSetting(39);
        QCOMPARE(d.w.canvas().zoom().Cell(), 40);
        QCOMPARE(d.w.ZoomSetting(), 40);
    }

    // The place under the pointer in the status bar, in dots as the panels
    // show positions and then the cell, at the zoom in use.
    void pointerCellInTheStatusBar() {
        FormDriver d;
        OneScreen(d);
        d.place("SpeedButton2", QPoint(0, 0));
        for (const int cell : {18, 40}) {
            d.w.SetZoomSetting(cell);
            QLabel* shown = d.w.status().cellLabel();
            d.send(d.image(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(10 * cell + 1, 3 * cell + cell - 1));
            QCOMPARE(shown->text(), QStringLiteral("X: 80  Y: 24  (10, 3)"));
            // Over a visual: the cell under the pointer, not the visual's.
            d.send(d.visual(1), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(cell + 2, 2));
            QCOMPARE(shown->text(), QStringLiteral("X: 8  Y: 0  (1, 0)"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(d.visual(1), &leave);
            QVERIFY(shown->text().isEmpty());
        }
    }

    // The zoom in use in the status bar, as a percentage of one pixel per
    // dot, following every way the zoom changes.
    void zoomInTheStatusBar() {
        FormDriver d;
        QLabel* shown = d.w.status().zoomLabel();
        d.w.SetZoomSetting(32);
        QCOMPARE(shown->text(), QStringLiteral("400 %"));
        d.w.ZoomInClick();
        QCOMPARE(shown->text(), WindowStatus::ZoomText(d.w.canvas().zoom().Cell()));
        QVERIFY(shown->text() != QStringLiteral("400 %"));
        d.w.ZoomFitClick();
        QCOMPARE(shown->text(), WindowStatus::ZoomText(d.w.canvas().zoom().Cell()));
        QCOMPARE(WindowStatus::ZoomText(18), QStringLiteral("225 %"));
        QCOMPARE(WindowStatus::ZoomText(96), QStringLiteral("1200 %"));
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
