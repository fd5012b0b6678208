#include "canvas/textdrawing.h"
#include "text/gbktext.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

namespace textdrawing {

namespace {

// Pictures are drawn at 96 dots per inch, so that point sizes come out as
// on the panel editor's usual screen (27 points = 36 pixels).
constexpr int DotsPerMeter96Dpi = 3780;

// A pair that is no character, and a lead byte with nothing after it, show
// as the replacement mark rather than as nothing.
QString DecodeDoubleByte(const char* bytes, int count) {
    const QString character = FromGbk(bytes, static_cast<std::size_t>(count));
    return character.isEmpty() ? QString(QChar::ReplacementCharacter) : character;
}

}  // namespace

std::vector<TextGlyph> LayOutText(const std::string& bytes) {
    std::vector<TextGlyph> glyphs;
    const int n = static_cast<int>(bytes.size());
    for (int i = 0; i < n;) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        const int x = CellPixels * i;
        if (x >= MaxPictureWidth) break;  // nothing of it would be drawn
        if (byte >= 0x80) {
            const int count = i + 1 < n ? 2 : 1;
            glyphs.push_back({DecodeDoubleByte(bytes.data() + i, count), x, DoubleByteTop,
                              DoubleByteSize});
            i += 2;
        } else {
            glyphs.push_back({QString(QChar(byte)), x, SingleByteTop, SingleByteSize});
            i += 1;
        }
    }
    return glyphs;
}

std::vector<TextGlyph> LayOutReadout(const std::vector<char>& cells) {
    std::vector<TextGlyph> glyphs;
    glyphs.reserve(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int x = CellPixels * static_cast<int>(c) + (cells[c] == '.' ? CellPixels / 2 : 0);
        glyphs.push_back({QString(QChar(cells[c])), x, SingleByteTop, SingleByteSize});
    }
    return glyphs;
}

QFont PreviewFont(int pointSize) {
    static const QString family = [] {
        const QString zenHei = QStringLiteral("WenQuanYi Zen Hei");
        return QFontDatabase::families().contains(zenHei) ? zenHei : QFont().family();
    }();
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

QImage DrawGlyphs(const std::vector<TextGlyph>& glyphs, int width) { return DrawGlyphs(glyphs, width, 1, 1); }

QImage DrawGlyphs(const std::vector<TextGlyph>& glyphs, int width, double scale, qreal dpr) {
    const int shown = std::clamp(width, 0, MaxPictureWidth);
    QImage picture(qRound(shown * dpr), qRound(PictureHeight * scale * dpr), QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.setDotsPerMeterX(DotsPerMeter96Dpi);
    picture.setDotsPerMeterY(DotsPerMeter96Dpi);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    const QFont doubleByteFont = PreviewFont(DoubleByteSize);
    const QFont singleByteFont = PreviewFont(SingleByteSize);
    int currentSize = 0;
    for (const TextGlyph& glyph : glyphs) {
        if (glyph.pointSize != currentSize) {
            currentSize = glyph.pointSize;
            painter.setFont(currentSize == DoubleByteSize   ? doubleByteFont
                            : currentSize == SingleByteSize ? singleByteFont
                                                            : PreviewFont(currentSize));
        }
        // The glyph's top-left corner goes to (x, y), as text output on the
        // panel editor's pictures places it; the rest is cut at the edges.
        painter.drawText(QRect(glyph.x, glyph.y, 4 * CellPixels, 3 * PictureHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, glyph.text);
    }
    return picture;
}

}  // namespace textdrawing
