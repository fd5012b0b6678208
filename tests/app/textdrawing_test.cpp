// Text and readout layout, glyph drawing and the stock pictures.
#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

#include "canvas/templatepictures.h"
#include "canvas/textdrawing.h"

namespace {

// Leftmost and rightmost columns with a dark pixel, (-1, -1) when none.
QPair<int, int> InkColumns(const QImage& picture, int fromX, int toX) {
    // Both stay -1 until a dark pixel turns up, so a blank range gives (-1, -1). The range is half
    // open, from fromX up to but not including toX, and is cut at the picture's right edge.
    // Results are picture columns, not offsets from fromX.
    int first = -1, last = -1;
    for (int x = fromX; x < toX && x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                // One dark pixel settles the column, and this leaves only the inner loop, so the
                // scan goes on to the next column.
                break;
            }
    return {first, last};
}

// Counts rows from the first dark one to the last, with any blank rows between them: ink in rows 3
// to 30 gives 28. A blank picture gives 0.
int InkHeight(const QImage& picture) {
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

class TextDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds parallel lists with one entry per expected glyph. layOutText() indexes them
    // all by the position in characters, so their lengths must agree.
    void layOutText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("ys");
        QTest::addColumn<QList<int>>("sizes");
        // A single-byte letter advances 18 pixels and a two-byte character 36, so A, B and the
        // character start at 0, 18 and 36. Letters sit at y 4 in 22 points, characters at y -4 in
        // 27.
        QTest::newRow("two letters and a character")
            << QByteArray("AB\xCE\xC4") << QStringList{"A", "B", QStringLiteral("文")} << QList<int>{0, 18, 36}
            << QList<int>{4, 4, -4} << QList<int>{22, 22, 27};
        QTest::newRow("new text default")
            << QByteArray("\xCE\xC4\xD7\xD6\xB4\xAE")
            << QStringList{QStringLiteral("文"), QStringLiteral("字"), QStringLiteral("串")}
            << QList<int>{0, 36, 72} << QList<int>{-4, -4, -4} << QList<int>{27, 27, 27};
        // The literal is split before the 7 because a hex escape takes in every hex digit that
        // follows, and would read the digit as part of \xA1.
        QTest::newRow("character then digit")
            << QByteArray("\xB0\xA1" "7") << QStringList{QStringLiteral("啊"), "7"} << QList<int>{0, 36}
            << QList<int>{-4, 4} << QList<int>{27, 22};
        QTest::newRow("empty") << QByteArray() << QStringList{} << QList<int>{} << QList<int>{} << QList<int>{};
    }
    void layOutText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, characters);
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, ys);
        QFETCH(QList<int>, sizes);
        const std::vector<TextGlyph> glyphs = textdrawing::LayOutText(bytes.toStdString());
        // QCOMPARE returns from the slot on a mismatch, so the loop below cannot index past the
        // end of glyphs.
        QCOMPARE(int(glyphs.size()), characters.size());
        for (int i = 0; i < characters.size(); ++i) {
            const TextGlyph& g = glyphs[std::size_t(i)];
            QCOMPARE(g.text, characters[i]);
            QCOMPARE(g.x, xs[i]);
            QCOMPARE(g.y, ys[i]);
            QCOMPARE(g.pointSize, sizes[i]);
        }
    }

    // A lead byte with nothing after it is one character of its own, drawn
    // large at its cell, and the layout stops there.
    void loneTrailingLeadByte() {
        const std::vector<TextGlyph> glyphs = textdrawing::LayOutText(std::string("A\xCE"));
        QCOMPARE(int(glyphs.size()), 2);
        QCOMPARE(glyphs[1].x, 18);
        QCOMPARE(glyphs[1].y, -4);
        QCOMPARE(glyphs[1].pointSize, 27);
        QCOMPARE(glyphs[1].text, QString(QChar::ReplacementCharacter));
        // The large glyph starts at 18, and a full 36-pixel cell would end at 54. The picture
        // still keeps the width passed in.
        const QImage picture = textdrawing::DrawGlyphs(glyphs, 36);
        QCOMPARE(picture.size(), QSize(36, 36));
    }

    void layOutReadoutPutsThePointHalfIntoItsCell() {
        const std::vector<TextGlyph> glyphs = textdrawing::LayOutReadout({'-', '1', '.', '2'});
        QCOMPARE(int(glyphs.size()), 4);
        // The point's cell starts at 2 * 18 = 36 and the point is shifted by half a cell, 9. The
        // next digit is back on the grid at 3 * 18 = 54, so the shift does not carry over.
        const int expectedX[] = {0, 18, 36 + 9, 54};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(glyphs[std::size_t(i)].x, expectedX[i]);
            QCOMPARE(glyphs[std::size_t(i)].y, 4);
            QCOMPARE(glyphs[std::size_t(i)].pointSize, 22);
        }
        QCOMPARE(glyphs[2].text, QStringLiteral("."));
    }

    // Chinese characters draw as themselves: the face has them, two
    // different characters give different ink, and each stays in its two cells.
    void chineseCharactersDrawAsCharacters() {
        // Asks the font itself for the character. Without this, a missing glyph would show up only
        // as a confusing failure in the ink checks below.
        QVERIFY(QFontMetrics(textdrawing::PreviewFont(27)).inFontUcs4(0x6587));  // 文
        const QImage wen = textdrawing::DrawGlyphs(textdrawing::LayOutText("\xCE\xC4"), 36);
        const QImage zi = textdrawing::DrawGlyphs(textdrawing::LayOutText("\xD7\xD6"), 36);
        QVERIFY(wen != zi);
        // 27 points at 96 dots per inch: a character about 36 pixels tall,
        // much taller than a 22-point letter.
        QVERIFY(InkHeight(wen) >= 24);

        // The letters own columns 0 to 17 and 18 to 35, and the character 36 to 71, so each range
        // is scanned separately.
        const QImage mixed = textdrawing::DrawGlyphs(textdrawing::LayOutText("II\xCE\xC4"), 72);
        QCOMPARE(mixed.size(), QSize(72, 36));
        const auto first = InkColumns(mixed, 0, 18);
        const auto second = InkColumns(mixed, 18, 36);
        const auto chinese = InkColumns(mixed, 36, 72);
        QVERIFY(first.first >= 0 && first.second < 18);
        QVERIFY(second.first >= 18 && second.second < 36);
        // A spread of 18 means at least 19 inked columns, more than one letter cell could hold.
        QVERIFY(chinese.first >= 36 && chinese.second - chinese.first >= 18);
    }

    void pictureWidthIsBounded() {
        const std::string huge(100000, 'A');
        // Asks for 1,800,000 pixels, so the width must come from the limit and not from the
        // argument.
        const QImage picture = textdrawing::DrawGlyphs(textdrawing::LayOutText(huge), 18 * 100000);
        QCOMPARE(picture.width(), textdrawing::MaxPictureWidth);
        QVERIFY(int(textdrawing::LayOutText(huge).size()) <= textdrawing::MaxPictureWidth / 18 + 1);
    }

    void lcdGridPixels() {
        const QImage grid = templatepictures::LcdGrid();
        QCOMPARE(grid.size(), QSize(433, 143));
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(192, 192, 192);
        struct Case { int x, y; QRgb colour; };
        // The points pin the grid lines: grey columns at 35, 71, 395 and 431, one less than a
        // multiple of 36, and grey rows at 36 and 108. Row 0 is black up to 431, and column 432
        // stays white even there.
        const Case cases[] = {
            {0, 0, black},    {431, 0, black},  {432, 0, white},  {35, 0, black},   {1, 1, white},
            {0, 36, grey},    {431, 108, grey}, {432, 36, white}, {35, 1, grey},    {431, 142, grey},
            {71, 100, grey},  {36, 37, white},  {34, 35, white},  {432, 142, white}, {395, 10, grey},
        };
        // The mask drops the alpha byte, so only red, green and blue are compared.
        for (const Case& c : cases) QCOMPARE(grid.pixel(c.x, c.y) & 0xFFFFFF, c.colour & 0xFFFFFF);
    }

    void templatePictures() {
        QCOMPARE(templatepictures::BlankText().size(), QSize(534, 40));
        QCOMPARE(templatepictures::BarGraph().size(), QSize(38, 107));
        const QImage ring = templatepictures::Lamp(false);
        const QImage disc = templatepictures::Lamp(true);
        QCOMPARE(ring.size(), QSize(38, 40));
        QVERIFY(qGray(ring.pixel(3, 19)) < 128 && qGray(ring.pixel(34, 19)) < 128);  // the ring
        QVERIFY(qGray(ring.pixel(24, 24)) > 128);                                     // open inside
        QVERIFY(qGray(disc.pixel(24, 24)) < 128);                                     // filled
        // Dark pixels at 3 and 34 span 34 - 3 + 1 = 32 columns.
        QVERIFY(qGray(ring.pixel(1, 19)) > 128 && qGray(ring.pixel(36, 19)) > 128);   // 32 across
        for (int key = 0; key < 8; ++key) {
            const QImage picture = templatepictures::FunctionKey(key);
            QCOMPARE(picture.size(), QSize(38, 40));
            // Comparing with lower keys only covers each of the 28 pairs once.
            for (int other = 0; other < key; ++other) QVERIFY(picture != templatepictures::FunctionKey(other));
        }
        // Keys run from 0 to 7, and the first number past them gives a null picture.
        QVERIFY(templatepictures::FunctionKey(8).isNull());
        const QImage bar = templatepictures::BarGraph();
        QVERIFY(qGray(bar.pixel(20, 90)) < 128);  // lower third filled
        QVERIFY(qGray(bar.pixel(20, 40)) > 128);  // above it empty
    }
};

QTEST_MAIN(TextDrawingTest)
#include "textdrawing_test.moc"
