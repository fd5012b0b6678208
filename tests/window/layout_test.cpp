// The window's layout: every region on the form's place at the opening
// size, what grows and what moves as the window grows, scrolling below the
// form's size, the docks inside the window and their places kept between
// runs, and the find window beside the preview.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include "app/problemlist.h"
#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "canvas/previewscroll.h"
#include "devicetable/devicetabledock.h"
#include "findreplace/findreplacewindow.h"
#include "model/operations.h"
#include "panels/statictextpanel.h"
#include "widgets/placement.h"

namespace {

// A region's rectangle in the client area (the form's coordinates).
QRect InClient(TForm1& w, const char* name) {
    auto* widget = w.findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget) qFatal("control %s not found", name);
    QWidget* client = w.findChild<QWidget*>(QStringLiteral("Client"));
    return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
}

// The regions with their places on the form at the opening size (the
// settings lists 10 pixels left of the form's and the link type's 10
// wider, so that "RS232<->PLC" shows whole).
struct Place {
    const char* name;
    QRect place;
};
const Place FormPlaces[] = {
    {"ToolBar1", {0, 0, 837, 25}},       {"GroupBox1", {0, 32, 217, 489}},   {"StringGrid1", {8, 48, 201, 433}},
    {"BitBtn1", {32, 488, 49, 25}},      {"BitBtn2", {128, 488, 49, 25}},    {"GroupBox2", {224, 32, 449, 169}},
    {"Image1", {232, 48, 433, 145}},     {"GroupBox3", {680, 32, 145, 169}}, {"GroupBoxSTR", {224, 216, 601, 305}},
    {"GroupBoxPAGE", {224, 216, 601, 305}}, {"Label21", {8, 528, 206, 16}}, {"CheckBox7", {392, 520, 80, 25}},
    {"ComboBox11", {542, 520, 81, 25}},  {"ComboBox9", {630, 520, 81, 25}},  {"ComboBox10", {718, 520, 107, 25}},
    {"Edit2", {217, 488, 0, 21}},
};

void ShowAndSettle(TForm1& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::sendPostedEvents();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void formPlacesAtTheOpeningSize() {
        // Made and never shown, then shown: the same places.
        for (const bool shown : {false, true}) {
            TForm1 w;
            w.GroupBoxSTR();  // made when first needed
            if (shown) ShowAndSettle(w);
            QCOMPARE(w.size(), QSize(845, 599));
            for (const Place& p : FormPlaces) QCOMPARE(InClient(w, p.name), p.place);
            QCOMPARE(w.canvas().zoom().Cell(), 18);
            QCOMPARE(w.canvas().image()->pos(), QPoint(8, 16));
            QVERIFY(!w.ClientScroll->horizontalScrollBar()->isVisible());
            QVERIFY(!w.ClientScroll->verticalScrollBar()->isVisible());
        }
    }

    // Larger: the preview grows (its zoom fits), the screen list grows in
    // height, the tools follow the right edge, the panels keep their size
    // centred below the preview and the bottom row follows the bottom.
    void growingTheWindow() {
        TForm1 w;
        ShowAndSettle(w);
        w.resize(1920, 1080);
        QCoreApplication::sendPostedEvents();
        const QSize grown(1920 - 845, 1080 - 599);
        const QRect preview = InClient(w, "PreviewArea");
        QCOMPARE(preview, QRect(224, 32, 449 + grown.width(), 169 + grown.height()));
        QCOMPARE(InClient(w, "GroupBox1"), QRect(0, 32, 217, 489 + grown.height()));
        QCOMPARE(InClient(w, "StringGrid1"), QRect(8, 48, 201, 433 + grown.height()));
        QCOMPARE(InClient(w, "BitBtn2").topLeft(), QPoint(128, 488 + grown.height()));
        QCOMPARE(InClient(w, "GroupBox3"), QRect(680 + grown.width(), 32, 145, 169));
        QCOMPARE(InClient(w, "DotView").left(), 688 + grown.width());
        // The panels and the settings stay centred under the preview; an
        // element panel made in the grown window stands there at once.
        const int centred = grown.width() / 2;
        QCOMPARE(InClient(w, "GroupBoxPAGE"), QRect(224 + centred, 216 + grown.height(), 601, 305));
        w.GroupBoxSTR();
        QCOMPARE(InClient(w, "GroupBoxSTR"), QRect(224 + centred, 216 + grown.height(), 601, 305));
        QCOMPARE(InClient(w, "ComboBox10"), QRect(718 + centred, 520 + grown.height(), 107, 25));
        QCOMPARE(InClient(w, "Label21").top(), 528 + grown.height());

        // 适合窗口: the largest step that fits, centred; never below 2.25.
        const PreviewZoom& zoom = w.canvas().zoom();
        QVERIFY(zoom.Cell() > 18);
        QCOMPARE(zoom.Cell(), PreviewZoom::FitCell(preview.size()));
        QCOMPARE(w.GroupBox2->size(), preview.size());
        const QRect lcd = InClient(w, "Image1");
        QVERIFY(preview.contains(lcd));
        QVERIFY(qAbs((lcd.left() - preview.left()) - (preview.right() - lcd.right())) <= 9);

        // And back: the form's places again.
        w.resize(845, 599);
        QCoreApplication::sendPostedEvents();
        for (const Place& p : FormPlaces) QCOMPARE(InClient(w, p.name), p.place);
    }

    // Smaller than the form, the client scrolls and every control keeps its
    // place and size; the window has a usable minimum.
    void smallerScrolls() {
        TForm1 w;
        w.GroupBoxSTR();
        ShowAndSettle(w);
        w.resize(500, 350);
        QCoreApplication::sendPostedEvents();
        QVERIFY(w.ClientScroll->horizontalScrollBar()->isVisible());
        QVERIFY(w.ClientScroll->verticalScrollBar()->isVisible());
        for (const Place& p : FormPlaces) QCOMPARE(InClient(w, p.name).size(), p.place.size());
        // Scrolled to the end, the last control of the bottom row shows whole.
        for (QScrollBar* bar : {w.ClientScroll->horizontalScrollBar(), w.ClientScroll->verticalScrollBar()})
            bar->setValue(bar->maximum());
        const QRect last = QRect(w.ComboBox10->mapTo(w.ClientScroll->viewport(), QPoint(0, 0)), w.ComboBox10->size());
        QVERIFY(w.ClientScroll->viewport()->rect().contains(last));
        QVERIFY(w.minimumSize().width() >= 300 && w.minimumSize().height() >= 200);
    }

    // The problem list and the device table dock inside the window, beside
    // the form (never over the preview), float and dock again.
    void docksDockInsideTheWindow() {
        TForm1 w;
        w.askUnsavedChanges = [] { return QMessageBox::Discard; };
        ShowAndSettle(w);
        // Near the screen's corner: the window grows towards the screen's middle.
        const QRect room = w.screen()->availableGeometry();
        w.move(room.right() - w.frameGeometry().width() - 10, room.bottom() - w.frameGeometry().height() - 10);
        QVERIFY(!w.ProblemDock && !w.DeviceTable);  // made when first asked for
        w.N5Click();
        w.CheckProjectClick();
        w.DeviceListClick();
        QCoreApplication::sendPostedEvents();
        // The window grew to make room for them: the form does not scroll.
        QVERIFY(w.width() > 845 && w.height() > 599);
        QVERIFY(room.contains(w.frameGeometry()));
        QVERIFY(!w.ClientScroll->horizontalScrollBar()->isVisible());
        QVERIFY(!w.ClientScroll->verticalScrollBar()->isVisible());
        QCOMPARE(w.dockWidgetArea(w.ProblemDock), Qt::BottomDockWidgetArea);
        QCOMPARE(w.dockWidgetArea(w.DeviceTable), Qt::RightDockWidgetArea);
        const QRect preview(w.PreviewArea->mapTo(&w, QPoint(0, 0)), w.PreviewArea->size());
        for (QDockWidget* dock : {static_cast<QDockWidget*>(w.ProblemDock), static_cast<QDockWidget*>(w.DeviceTable)}) {
            QVERIFY(dock->isVisible());
            QVERIFY(!dock->isFloating());
            QVERIFY(dock->features() & QDockWidget::DockWidgetFloatable);
            QVERIFY(!QRect(dock->mapTo(&w, QPoint(0, 0)), dock->size()).intersects(preview));
        }
        w.ProblemDock->setFloating(true);
        QVERIFY(w.ProblemDock->isFloating());
        w.ProblemDock->setFloating(false);
        QCOMPARE(w.dockWidgetArea(w.ProblemDock), Qt::BottomDockWidgetArea);
        w.addDockWidget(Qt::RightDockWidgetArea, w.ProblemDock);
        QCOMPARE(w.dockWidgetArea(w.ProblemDock), Qt::RightDockWidgetArea);
    }

    // Their places are kept between runs, also through a run that never
    // opened them.
    void dockPlacesAreRemembered() {
        QByteArray saved;
        {
            TForm1 first;
            first.rememberWorkspace = [&](const QByteArray& state) { saved = state; };
            first.problemList();
            first.addDockWidget(Qt::RightDockWidgetArea, first.ProblemDock);
            first.deviceTable().setFloating(true);
            first.close();
        }
        QVERIFY(!saved.isEmpty());
        QByteArray again;
        {
            TForm1 second;  // never opens them
            second.RestoreWorkspace(saved);
            second.rememberWorkspace = [&](const QByteArray& state) { again = state; };
            second.close();
        }
        TForm1 third;
        third.RestoreWorkspace(again);
        QCOMPARE(third.dockWidgetArea(&third.problemList()), Qt::RightDockWidgetArea);
        QVERIFY(third.deviceTable().isFloating());
        QVERIFY(!third.ProblemDock->isVisible());  // places, not an open list at start
    }

    void placeBesideAvoidsTheArea_data() {
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("right") << QRect(100, 100, 400, 300) << QRect(0, 0, 1920, 1080) << QPoint(500, 100);
        QTest::newRow("left when the right is off screen") << QRect(500, 100, 400, 300) << QRect(0, 0, 1000, 800)
                                                           << QPoint(200, 100);
        QTest::newRow("below") << QRect(100, 100, 800, 300) << QRect(0, 0, 1000, 800) << QPoint(100, 400);
        QTest::newRow("above") << QRect(100, 150, 800, 600) << QRect(0, 0, 1000, 800) << QPoint(100, 50);
        QTest::newRow("least covered when nothing fits") << QRect(50, 50, 900, 700) << QRect(0, 0, 1000, 800)
                                                         << QPoint(50, 700);
    }
    void placeBesideAvoidsTheArea() {
        QFETCH(QRect, avoid);
        QFETCH(QRect, screen);
        QFETCH(QPoint, corner);
        QCOMPARE(PlaceBeside(QSize(300, 100), avoid, screen), corner);
    }

    // The find window opens beside the preview and the property panel, not
    // over the field that shows the match (the test runs on a screen of
    // 1920 x 1080).
    void findWindowOpensBesideThePreview() {
        TForm1 w;
        w.move(0, 0);
        ShowAndSettle(w);
        w.FindClick();
        FindReplaceWindow* find = w.findReplace();
        QVERIFY(find && find->isVisible());
        const QRect preview(w.PreviewArea->mapToGlobal(QPoint(0, 0)), w.PreviewArea->size());
        const QRect panel(w.GroupBoxSTR()->mapToGlobal(QPoint(0, 0)), w.GroupBoxSTR()->size());
        const QRect placed = find->frameGeometry();
        QVERIFY2(!placed.intersects(preview) && !placed.intersects(panel),
                 qPrintable(QStringLiteral("find window at %1,%2").arg(placed.x()).arg(placed.y())));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
