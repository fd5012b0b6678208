// The preview: LCD picture, the visual pool and templates, drawing each
// kind, register readouts and the selection frame.
#include <QtTest>

#include "formdriver.h"
#include "model/operations.h"

namespace {

// A screen with one element of `kind` in slot e at cell (x, y), selected as
// the current screen. The document takes any values an edit gives it.
const hmi::Element& Prepare(FormDriver& d, int e, hmi::ElementKind kind, int x = 0, int y = 0) {
    // The order matters: PlaceElement addresses screen 1, so that screen has to be added to the
    // new project first.
    d.newProject();
    d.addScreen();
    d.w.document().PlaceElement(1, e, kind, x, y);
    // The result refers to the element inside the document, so a test that keeps it can read the
    // stored values after showing or editing the element.
    return d.screen(1).element(e);
}

}  // namespace

// Checks the preview by driving the canvas and reading back the labels and lines it moves. Each
// test function builds its own FormDriver, so no project, visual or frame carries over from one
// test or data row to the next. The data functions hold expected pixels, written out as numbers so
// that they do not depend on the canvas's own arithmetic.
class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void previewControls() {
        FormDriver d;
        QWidget* preview = d.find("GroupBox2");
        QCOMPARE(d.image()->parentWidget(), preview);
        // Positions are in GroupBox2's coordinates. The picture starts at (8, 16), while the
        // visual of cell (0, 0) starts at (7, 15), one pixel up and to the left of it.
        QCOMPARE(d.image()->geometry(), QRect(8, 16, 433, 145));
        QCOMPARE(d.image()->pixmap().size(), QSize(433, 143));
        for (int e = 1; e <= 48; ++e) {
            // A new form has a label for each of the 48 element slots, all hidden until an element
            // is shown.
            QCOMPARE(d.visual(e)->parentWidget(), preview);
            QVERIFY(!d.shown(d.visual(e)));
        }
        // The slots end at 48; a 49th label would have no element in the loops here.
        QVERIFY(!preview->findChild<QWidget*>(QStringLiteral("Led49")));

        struct Template { const char* name; QSize size; };
        // Hidden labels that hold the pictures for the visuals; drawingEachKind compares a
        // visual's pixmap with them. At 38 x 40 the key and lamp pictures are larger than the 36 x
        // 36 visual that shows them.
        const Template templates[] = {
            {"StrPT", {534, 40}},    {"led_zheng", {38, 40}}, {"led_fu", {38, 40}},   {"led_esc", {38, 40}},
            {"led_up", {38, 40}},    {"led_down", {38, 40}},  {"led_left", {38, 40}}, {"led_right", {38, 40}},
            {"led_set", {38, 40}},   {"led_ent", {38, 40}},   {"led_clr", {38, 40}},  {"led_bang", {38, 107}},
        };
        for (const Template& t : templates) {
            auto* label = d.find<QLabel>(t.name);
            QCOMPARE(label->parentWidget(), preview);
            QVERIFY(!d.shown(label));
            QCOMPARE(label->pixmap().size(), t.size);
        }
    }

    // Image1 at the bottom, then the visuals by element number, the frame on top.
    void stackingOrder() {
        FormDriver d;
        QWidget* preview = d.find("GroupBox2");
        QList<QWidget*> order;
        // Qt keeps child widgets in stacking order, the lowest first, so a higher index in this
        // list means nearer the top.
        for (QObject* child : preview->children())
            if (auto* widget = qobject_cast<QWidget*>(child)) order << widget;
        int previous = order.indexOf(d.image());
        // indexOf gives -1 for a widget that is not found. Without this check a missing picture
        // would let the first comparison in the loop pass.
        QVERIFY(previous >= 0);
        for (int e = 1; e <= 48; ++e) {
            const int index = order.indexOf(d.visual(e));
            QVERIFY(index > previous);
            previous = index;
        }
        // After the loop, previous is the index of visual 48, the topmost one, so passing it puts
        // a line above every visual.
        for (const char* line : {"line1", "line2", "line3", "line4"}) QVERIFY(order.indexOf(d.find(line)) > previous);
    }

    // Showing limits where the visual goes, never the stored position.
    void showingLimitsThePosition_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("corner");
        // A cell is 18 pixels: x = 7 + 18 * column and y = 15 + 18 * row. The lamp is 36 pixels
        // wide and high, so it stops at column 22 and row 6: 7 + 396 = 403 and 15 + 108 = 123.
        QTest::newRow("origin") << 0 << 0 << QPoint(7, 15);
        QTest::newRow("last cell") << 22 << 6 << QPoint(403, 123);
        QTest::newRow("beyond") << 23 << 7 << QPoint(403, 123);
        QTest::newRow("far beyond") << 255 << 255 << QPoint(403, 123);
        // Only the upper end is limited: column -2 gives 7 - 36 = -29, partly outside the preview.
        QTest::newRow("negative kept") << -2 << 1 << QPoint(-29, 33);
    }
    void showingLimitsThePosition() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, corner);
        FormDriver d;
        const hmi::Element& el = Prepare(d, 4, hmi::KindLamp, x, y);
        // Counted after Prepare, whose own edits may be on the stack, so that a difference can
        // only come from showing the visual.
        const int steps = d.w.document().undoStack().count();
        d.w.canvas().ShowElementVisual(4);
        QCOMPARE(d.visual(4)->pos(), corner);
        QVERIFY(d.shown(d.visual(4)));
        QCOMPARE(QPoint(el.PosX, el.PosY), QPoint(x, y));
        QCOMPARE(d.w.document().undoStack().count(), steps);
    }

    void drawingEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("number");  // Mode of a lamp, Key of a function key
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QString>("picture");  // template shown, "" when drawn on
        QTest::addColumn<bool>("stretched");
        // Text takes 18 pixels per byte, not per character: the six bytes here give 108, and the
        // two letters plus two bytes of the next row give 72.
        QTest::newRow("text") << int(hmi::KindText) << QByteArray("\xCE\xC4\xD7\xD6\xB4\xAE") << 0
                              << QSize(108, 36) << QSize(108, 36) << "" << false;
        QTest::newRow("mixed text") << int(hmi::KindText) << QByteArray("AB\xCE\xC4") << 0 << QSize(72, 36)
                                    << QSize(72, 36) << "" << false;
        QTest::newRow("empty text") << int(hmi::KindText) << QByteArray() << 0 << QSize(0, 36) << QSize(0, 36)
                                    << "" << false;
        QTest::newRow("long text") << int(hmi::KindText) << QByteArray(30, 'x') << 0 << QSize(540, 36)
                                   << QSize(540, 36) << "" << false;
        QTest::newRow("dynamic text") << int(hmi::KindDynamicText) << QByteArray("ON") << 0 << QSize(36, 36)
                                      << QSize(36, 36) << "" << false;
        QTest::newRow("lamp positive") << int(hmi::KindLamp) << QByteArray() << 0 << QSize(36, 36)
                                       << QSize(36, 36) << "led_zheng" << false;
        QTest::newRow("lamp negative") << int(hmi::KindLamp) << QByteArray() << 1 << QSize(36, 36)
                                       << QSize(36, 36) << "led_fu" << false;
        // Key picks the picture, counting from 0 in the order of the templates in previewControls:
        // 0 is esc, 3 is left, 7 is clr.
        QTest::newRow("key esc") << int(hmi::KindFunctionKey) << QByteArray() << 0 << QSize(36, 36)
                                 << QSize(36, 36) << "led_esc" << false;
        QTest::newRow("key left") << int(hmi::KindFunctionKey) << QByteArray() << 3 << QSize(36, 36)
                                  << QSize(36, 36) << "led_left" << false;
        QTest::newRow("key clr") << int(hmi::KindFunctionKey) << QByteArray() << 7 << QSize(36, 36)
                                 << QSize(36, 36) << "led_clr" << false;
        // For a bar graph the number is the Height in cells, 6 * 18 = 108. Its picture is 107 high
        // and is stretched to fit, the only kind here with scaled contents.
        QTest::newRow("bar graph") << int(hmi::KindBarGraph) << QByteArray() << 6 << QSize(36, 108)
                                   << QSize(36, 108) << "led_bang" << true;
        QTest::newRow("flat bar graph") << int(hmi::KindBarGraph) << QByteArray() << 0 << QSize(36, 0)
                                        << QSize(36, 0) << "led_bang" << true;
    }
    void drawingEachKind() {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(int, number);
        QFETCH(QSize, size);
        QFETCH(QSize, frame);
        QFETCH(QString, picture);
        QFETCH(bool, stretched);
        FormDriver d;
        Prepare(d, 3, hmi::ElementKind(kind), 1, 2);
        // One number serves several kinds, so Mode and Key are both set whatever the kind. Height
        // is set for bar graphs alone; the other kinds keep the height they were placed with.
        d.editElement(1, 3, [&](hmi::Element& el) {
            el.Text = text.toStdString();
            el.ValueTexts[0] = text.toStdString();
            el.Mode = number;
            el.Key = number;
            if (kind == hmi::KindBarGraph) el.Height = number;
        });
        d.w.canvas().ShowElementVisual(3);
        d.w.canvas().SetSelectionFrame(3);
        QLabel* v = d.visual(3);
        QCOMPARE(v->size(), size);
        QCOMPARE(v->hasScaledContents(), stretched);
        QCOMPARE(d.frame(), QRect(v->pos(), frame));
        // The lower and right lines lie just past the visual. A lamp at cell (1, 2) has its corner
        // at (25, 51), so line2 is at y = 51 + 36 = 87 and line4 at x = 25 + 36 = 61.
        QCOMPARE(d.find("line2")->geometry(), QRect(v->x(), v->y() + frame.height(), frame.width(), 1));
        QCOMPARE(d.find("line4")->geometry(), QRect(v->x() + frame.width(), v->y(), 1, frame.height()));
        if (!picture.isEmpty()) {
            // The pixmap is the unscaled template even when stretched, since the label does the
            // scaling when it paints. That is why the flat bar graph, with no height, still
            // matches.
            const QImage expected = d.find<QLabel>(picture.toLatin1().constData())->pixmap().toImage();
            // An empty text is left out: a pixmap of zero width is null and reports 0 x 0, not the
            // label's 0 x 36.
            QCOMPARE(v->pixmap().toImage(), expected);
        } else if (size.width() > 0) {
            QCOMPARE(v->pixmap().size(), size);
        }
    }

    // A register's visual is sized by the readout's cells, with Digits as
    // NormaliseDigits would make them; the stored Digits stay as they are.
    void registerReadouts_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("width");
        // The width is 18 pixels per character of the readout: the digits, one for the point if
        // there are decimals, one for a leading 0 if all digits are decimals, and one for the
        // sign. For -123.45 that is 5 + 1 + 1 = 7 cells, 126 pixels.
        QTest::newRow("new register 12345") << 5 << 0 << false << 90;
        QTest::newRow("123.45") << 5 << 2 << false << 108;
        QTest::newRow("-123.45") << 5 << 2 << true << 126;
        QTest::newRow("0.12") << 2 << 2 << false << 72;
        QTest::newRow("-0.12") << 2 << 2 << true << 90;
        QTest::newRow("ten digits") << 10 << 0 << false << 180;
        QTest::newRow("digits 0 shows 1") << 0 << 0 << false << 18;
        // Without that many decimals the digits stop at 10; with 12 decimals, further down, all 12
        // are kept: 12 + 2 for "0." = 14 cells, 252 pixels.
        QTest::newRow("digits 12 shows 10") << 12 << 0 << false << 180;
        QTest::newRow("digits 12 with 3 decimals") << 12 << 3 << false << 198;
        // Digits are raised to the number of decimals: five digits and "0." make 7 cells.
        QTest::newRow("3 digits 5 decimals shows 5") << 3 << 5 << false << 126;
        QTest::newRow("signed digits 0") << 0 << 0 << true << 36;
        QTest::newRow("12 decimals keep 12 digits") << 12 << 12 << false << 252;
        // Digits stop at 255, and "0." brings the readout to 257 cells.
        QTest::newRow("file junk stays bounded") << 300 << 300 << false << 18 * 257;
        // Negative decimals widen the readout: 162 / 18 = 9 cells, which is 4 + 5.
        QTest::newRow("negative decimals") << 4 << -5 << false << 162;
    }
    void registerReadouts() {
        QFETCH(int, digits);
        QFETCH(int, decimals);
        QFETCH(bool, isSigned);
        QFETCH(int, width);
        FormDriver d;
        const hmi::Element& el = Prepare(d, 1, hmi::KindRegister);
        d.editElement(1, 1, [&](hmi::Element& edited) {
            edited.Digits = digits;
            edited.Decimals = decimals;
            edited.Signed = isSigned ? 1 : 0;
        });
        d.w.canvas().ShowElementVisual(1);
        d.w.canvas().SetSelectionFrame(1);
        // The stored value has to come through unchanged, also where the width was worked out from
        // a limited one.
        QCOMPARE(el.Digits, digits);
        QCOMPARE(d.visual(1)->size(), QSize(width, 36));
        QCOMPARE(d.frame().size(), QSize(width, 36));
    }

    void hidingAll() {
        FormDriver d;
        Prepare(d, 1, hmi::KindLamp);
        d.w.document().PlaceElement(1, 2, hmi::KindText, 3, 3);
        d.w.canvas().ShowElementVisual(1);
        d.w.canvas().ShowElementVisual(2);
        d.w.canvas().SetSelectionFrame(2);
        // Makes sure the frame was there, or the check after HideAllVisuals would prove nothing.
        QVERIFY(!d.frameHidden());
        d.w.canvas().HideAllVisuals();
        QVERIFY(!d.shown(d.visual(1)) && !d.shown(d.visual(2)));
        QVERIFY(d.frameHidden());
        // The hidden frame's line is also moved away, to y = 300, well below the picture, which
        // ends at 16 + 145 = 161.
        QCOMPARE(d.find("line1")->y(), 300);
    }
};

// Supplies main() with the application object that widgets need, and runs the private slots in
// turn, those with a _data partner once per row.
QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
