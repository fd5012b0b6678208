/*
 * Keeps one label per element slot, a selection frame and marks in step with the current screen of
 * the document. An element first gets a place, then a picture: ShowElementVisual moves the label
 * and hands over to DrawElementVisual, which sets the size that the frame, the marks and the
 * band's hit test measure, so a label is drawn before anything is put around it. Pictures depend
 * on the cell size and the device pixel ratio; SetZoom compares both with those in use and either
 * moves the labels or draws them again. framed_ and marked_ hold what is outlined, and mouse
 * events leave as signals without changing either.
 */
#include "canvas/lcdpreview.h"

#include <QFrame>
#include <QLabel>
#include <QPixmapCache>
#include <QRubberBand>
#include <algorithm>
#include <utility>

#include "canvas/dotview.h"
#include "canvas/picturelabel.h"
#include "canvas/templatepictures.h"
#include "canvas/textdrawing.h"
#include "document/document.h"
#include "model/registerreadout.h"

namespace {

// Pictures drawn for a zoom stay below this many device pixels across and
// down; a larger bar graph (far past the LCD) shows its template stretched.
constexpr int MaxDrawnPixels = 4096;

}  // namespace

LcdPreview::LcdPreview(QWidget* frame, const Document& document, const hmi::EditorState& state)
    : QObject(frame), frame_(frame), document_(document), state_(state) {
    drawnRatio_ = PictureRatio();
    // A screen's pictures at a large zoom take some megabytes; they stay
    // cached, so that going back to a screen or zoom draws nothing again.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 32 * 1024));
    // Children stack in the order they are made, so this label has to come before the visuals and
    // the frame lines.
    image_ = new PictureLabel(frame_);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(zoom_.ImageRect());
    // No dot view is set yet at this point, so the first picture is the grid.
    showImagePicture();
    connect(image_, &PictureLabel::mousePressed, this, &LcdPreview::imagePressed);
    connect(image_, &PictureLabel::mouseMoved, this, &LcdPreview::imageMoved);
    connect(image_, &PictureLabel::mouseReleased, this, &LcdPreview::imageReleased);
    // The visuals show one screen at a time. A change on another screen needs no drawing now,
    // since its visuals are drawn from the document when that screen is shown.
    connect(&document, &Document::elementChanged, this, [this](int position, int e) {
        if (position == state_.CurrentScreen) ElementChanged(e);
    });

    QPalette opaqueWhite = frame_->palette();
    opaqueWhite.setColor(QPalette::Window, Qt::white);
    for (int k = 1; k <= hmi::MaxElements; ++k) {
        auto* visual = new PictureLabel(frame_);
        visual->setObjectName(QStringLiteral("Led%1").arg(k));
        visual->setPalette(opaqueWhite);
        visual->setAutoFillBackground(true);  // visuals hide the grid beneath them
        visual->hide();
        // k is captured by value, so each label goes on reporting its own element number after the
        // loop has ended.
        connect(visual, &PictureLabel::mousePressed, this,
                [this, k](Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers) {
                    emit visualPressed(k, button, pos, modifiers);
                });
        connect(visual, &PictureLabel::mouseMoved, this,
                [this, k](Qt::MouseButtons buttons, QPoint pos) { emit visualMoved(k, buttons, pos); });
        connect(visual, &PictureLabel::mouseReleased, this,
                [this, k](Qt::MouseButton button, QPoint pos) { emit visualReleased(k, button, pos); });
        visuals_[static_cast<std::size_t>(k - 1)] = visual;
    }

    QPalette black = frame_->palette();
    black.setColor(QPalette::Window, Qt::black);
    // The lines are made after all the visuals and so lie above them.
    for (int i = 1; i <= 4; ++i) {
        auto* line = new QFrame(frame_);
        line->setObjectName(QStringLiteral("line%1").arg(i));
        line->setPalette(black);
        line->setAutoFillBackground(true);
        // A press on the frame reaches the visual beneath it.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setGeometry(0, HiddenFrameTop, 1, 1);
        line->hide();
        lines_[static_cast<std::size_t>(i - 1)] = line;
    }

    // The templates are hidden controls of the preview frame; visuals show
    // copies of their pictures.
    makeTemplate("StrPT", QPixmap::fromImage(templatepictures::BlankText()));
    // The members keep the pictures at the opening size; zoomed() hands them out unchanged at the
    // opening zoom and has others drawn for the rest.
    lampPositive_ = makeTemplate("led_zheng", QPixmap::fromImage(templatepictures::Lamp(false)))->pixmap();
    lampNegative_ = makeTemplate("led_fu", QPixmap::fromImage(templatepictures::Lamp(true)))->pixmap();
    for (int key = 0; key < 8; ++key) {
        keys_[static_cast<std::size_t>(key)] =
            makeTemplate(templatepictures::FunctionKeyName(key),
                         QPixmap::fromImage(templatepictures::FunctionKey(key)))
                ->pixmap();
    }
    barGraph_ = makeTemplate("led_bang", QPixmap::fromImage(templatepictures::BarGraph()))->pixmap();
}

// The label belongs to frame_ as its Qt parent and is deleted with it; callers take only its
// pixmap.
QLabel* LcdPreview::makeTemplate(const char* name, const QPixmap& picture) {
    auto* label = new QLabel(frame_);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->resize(picture.size());
    label->hide();
    return label;
}

// Read from the widget on every call, because the ratio changes when the window moves to a screen
// with another scale. drawnRatio_ remembers the one the pictures were made for.
qreal LcdPreview::PictureRatio() const { return frame_->devicePixelRatioF(); }

void LcdPreview::showImagePicture() {
    const qreal ratio = PictureRatio();
    if (dotView_ && dotView_->IsOn()) {
        image_->setPixmap(dotView_->LcdPicture());
    } else if (zoom_.Cell() == PreviewZoom::OpeningCell && ratio == 1) {
        // Drawn on the first use and kept for the life of the program, so returning to the opening
        // zoom costs nothing.
        static const QPixmap opening = QPixmap::fromImage(templatepictures::LcdGrid());
        image_->setPixmap(opening);
    } else {
        image_->setPixmap(QPixmap::fromImage(templatepictures::LcdGrid(zoom_.Cell(), ratio)));
    }
}

// Both comparisons with the old zoom have to be made before zoom_ is replaced. A changed device
// pixel ratio counts as a new size even when the cell stays the same, because the pictures would
// otherwise be scaled and blurred.
void LcdPreview::SetZoom(const PreviewZoom& zoom) {
    const bool sameSize = zoom.Cell() == zoom_.Cell() && PictureRatio() == drawnRatio_;
    const QPoint shift = zoom.Origin() - zoom_.Origin();
    zoom_ = zoom;
    image_->setGeometry(zoom_.ImageRect());
    // The dot view reads its geometry back from zoom(), so it is told only after zoom_ holds the
    // new mapping.
    if (dotView_) dotView_->ZoomChanged();
    // The band's rectangle is in pixels of the old zoom and would cover other cells now.
    HideBand();
    if (sameSize) {
        // Only the LCD's place changed (the room grew by less than a zoom
        // step): everything moves, nothing is drawn again.
        for (QLabel* v : visuals_)
            if (v->isVisibleTo(frame_)) v->move(v->pos() + shift);
    } else {
        drawnRatio_ = PictureRatio();
        showImagePicture();
        for (int e = 1; e <= hmi::MaxElements; ++e)
            if (visual(e)->isVisibleTo(frame_)) ShowElementVisual(e);
    }
    // The frame and marks take their places from the visuals, so they follow once those have moved
    // or been resized.
    if (framed_ != 0) SetSelectionFrame(framed_);
    // A copy goes in because SetSelectionMarks clears marked_ before it reads its argument.
    SetSelectionMarks(std::vector<int>(marked_));
}

void LcdPreview::Redraw() {
    // No real ratio is 0, so SetZoom finds a difference and takes the drawing branch although the
    // zoom is the same.
    drawnRatio_ = 0;
    SetZoom(zoom_);
}

// `draw` runs only when the cache has no picture under the key. The key holds `what`, the cell and
// the ratio, for example hmi-led_fu-36-2, so anything else the drawing depends on has to be part
// of `what`, as the bar graph does with its size. Qt may drop a cached picture at any time; it is
// then drawn again.
QPixmap LcdPreview::zoomed(const QPixmap& opening, const QString& what, const std::function<QImage()>& draw) const {
    const qreal ratio = PictureRatio();
    if (zoom_.Cell() == PreviewZoom::OpeningCell && ratio == 1) return opening;
    const QString key = QStringLiteral("hmi-%1-%2-%3").arg(what).arg(zoom_.Cell()).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(draw());
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// The reference points into the document and is looked up anew on each call; CurrentScreen has to
// be a valid screen number.
const hmi::Element& LcdPreview::element(int e) const {
    return document_.project().screen(state_.CurrentScreen).element(e);
}

void LcdPreview::HideAllVisuals() {
    for (QLabel* v : visuals_) v->hide();
    HideSelectionFrame();
    SetSelectionMarks({});
}

void LcdPreview::ShowElementVisual(int e) {
    const hmi::Element& el = element(e);
    // Negative positions are not limited; the bounds only keep the
    // arithmetic within int for any stored value.
    const int cellX = std::clamp(el.PosX, -(1 << 16), hmi::MaxPosX + 1);
    const int cellY = std::clamp(el.PosY, -(1 << 16), hmi::MaxPosY + 1);
    // Only the right and bottom are limited: at the opening zoom a left edge beyond 403 becomes
    // 403, while a negative cell stays left of the picture.
    const int left = std::min(zoom_.LeftOf(cellX), zoom_.MaxLeft());
    const int top = std::min(zoom_.TopOf(cellY), zoom_.MaxTop());
    QLabel* v = visual(e);
    v->move(left, top);
    v->show();
    DrawElementVisual(e);
}

// Numbers out of range are dropped first, since visual() throws for them. The visual is then shown
// before its frame or mark is placed, because both are measured from its new position and size.
void LcdPreview::ElementChanged(int e) {
    if (e < 1 || e > hmi::MaxElements || state_.CurrentScreen < 1 || state_.CurrentScreen > hmi::MaxScreens) return;
    const bool marked = std::find(marked_.begin(), marked_.end(), e) != marked_.end();
    if (element(e).Present != 0) {
        ShowElementVisual(e);
        if (framed_ == e) SetSelectionFrame(e);
        if (marked) placeMark(e);
    } else {
        visual(e)->hide();
        if (framed_ == e) HideSelectionFrame();
        if (marked) {
            // Works on a copy for SetSelectionMarks, which deals the mark widgets out again from
            // the start: with 2, 5 and 9 marked and 5 gone, the first mark stays on 2, the second
            // moves to 9 and the third is hidden.
            std::vector<int> rest = marked_;
            rest.erase(std::find(rest.begin(), rest.end(), e));
            SetSelectionMarks(rest);
        }
    }
}

void LcdPreview::DrawElementVisual(int e) {
    const hmi::Element& el = element(e);
    QLabel* v = visual(e);
    // The dot view draws every kind the same size from the LCD's dots.
    if (dotView_ && dotView_->IsOn() && hmi::IsElementKind(el.Kind)) {
        dotView_->DrawVisual(*v, el);
        return;
    }
    // Drawing characters costs most of showing a screen; a picture drawn
    // once is kept (in Qt's pixmap cache, bounded) under what it shows, so
    // switching back and forth between screens draws no character again.
    const qreal ratio = PictureRatio();
    const PreviewZoom& zoom = zoom_;
    // The key carries all that shapes the picture: the layout letter, width, cell, ratio and the
    // bytes of the content. At the opening zoom and ratio 1, "Hello" is 5 cells or 90 pixels wide
    // and gets hmi-t-90-18-1-48656c6c6f. Hex keeps bytes that are not valid text distinct. Fixed
    // and dynamic texts share the letter t and thus their pictures; readouts are laid out
    // differently and need their own.
    auto showDrawn = [v, ratio, &zoom](char what, const std::string& content, auto layOut, long long cells) {
        const int width = zoom.Pixels(cells);
        const QString key =
            QStringLiteral("hmi-%1-%2-%3-%4-").arg(QLatin1Char(what)).arg(width).arg(zoom.Cell()).arg(ratio) +
            QString::fromLatin1(QByteArray::fromStdString(content).toHex());
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap::fromImage(textdrawing::DrawGlyphs(layOut(), width, zoom.Scale(), ratio));
            QPixmapCache::insert(key, picture);
        }
        // A slot that held a bar graph before still has scaling on, which would stretch the
        // characters.
        v->setScaledContents(false);
        v->setPixmap(picture);
        v->resize(width, zoom.FrameHeight());
    };
    auto showTemplate = [v](const QPixmap& picture, bool stretched, int width, int height) {
        v->setScaledContents(stretched);
        v->setPixmap(picture);
        v->resize(width, height);
    };

    const int twoCells = zoom_.Pixels(2);
    switch (el.Kind) {
    case hmi::KindText:
        showDrawn('t', el.Text, [&] { return textdrawing::LayOutText(el.Text); },
                  static_cast<long long>(el.Text.size()));
        break;
    case hmi::KindDynamicText: {
        const std::string& text = std::as_const(el.ValueTexts)[0];  // reading shares the table
        showDrawn('t', text, [&] { return textdrawing::LayOutText(text); }, static_cast<long long>(text.size()));
        break;
    }
    case hmi::KindRegister: {
        const std::vector<char> cells = hmi::ShownReadoutCells(el);
        showDrawn('r', std::string(cells.begin(), cells.end()), [&] { return textdrawing::LayOutReadout(cells); },
                  static_cast<long long>(cells.size()));
        break;
    }
    case hmi::KindLamp: {
        const bool negative = el.Mode != 0;
        const QString name = negative ? QStringLiteral("led_fu") : QStringLiteral("led_zheng");
        const QPixmap picture = zoomed(negative ? lampNegative_ : lampPositive_, name,
                                       [&] { return templatepictures::Lamp(negative, zoom_.Scale(), ratio); });
        showTemplate(picture, false, twoCells, twoCells);
        break;
    }
    case hmi::KindFunctionKey:
        // A key outside 0 to 7 has no picture: the label keeps the one it had but still takes the
        // two-cell size below.
        if (el.Key >= 0 && el.Key < 8) {
            const int key = el.Key;
            const QString name = QString::fromLatin1(templatepictures::FunctionKeyName(key));
            v->setPixmap(zoomed(keys_[static_cast<std::size_t>(key)], name,
                                [&] { return templatepictures::FunctionKey(key, zoom_.Scale(), ratio); }));
        }
        v->setScaledContents(false);
        v->resize(twoCells, twoCells);
        break;
    case hmi::KindBarGraph: {
        // Drawn at the visual's size, so that stretching it changes nothing.
        const QSize size(zoom_.Pixels(el.Width), zoom_.Pixels(el.Height));
        const bool opening = zoom_.Cell() == PreviewZoom::OpeningCell && ratio == 1;
        // Measured in device pixels: at 36 pixels a cell and a ratio of 2, a width of 56 cells
        // gives 4032 and is drawn, 57 cells give 4104 and show the stretched template.
        const bool huge = std::max(size.width(), size.height()) * ratio > MaxDrawnPixels;
        const QPixmap picture =
            opening || huge || size.isEmpty()
                ? barGraph_
                : zoomed(barGraph_, QStringLiteral("led_bang-%1x%2").arg(size.width()).arg(size.height()),
                         [&] { return templatepictures::BarGraph(size, ratio); });
        showTemplate(picture, true, size.width(), size.height());
        break;
    }
    default:
        break;  // no kind: the visual keeps what it had
    }
}

QRect LcdPreview::frameArea(int e) const {
    const QLabel* v = visual(e);
    // Only a bar graph has a height of its own; every other kind is framed at the zoom's fixed
    // height, whatever its label measures.
    const int height = element(e).Kind == hmi::KindBarGraph ? v->height() : zoom_.FrameHeight();
    return QRect(v->x(), v->y(), v->width(), height);
}

void LcdPreview::SetSelectionFrame(int e) {
    framed_ = e;
    const QRect area = frameArea(e);
    placeFrame(area.x(), area.y(), area.width(), area.height());
    // The framed element needs no mark of its own.
    if (std::find(marked_.begin(), marked_.end(), e) != marked_.end()) SetSelectionMarks(marked_);
    emit selectionShown();
}

void LcdPreview::SetSelectionMarks(const std::vector<int>& elements) {
    marked_.clear();
    // The framed element is left out here, so framed_ has to be up to date before the marks are
    // set. Numbers without a visual are dropped.
    for (int e : elements)
        if (e != framed_ && e >= 1 && e <= hmi::MaxElements) marked_.push_back(e);
    // Mark widgets are never deleted: the pool grows to the largest selection so far, and the loop
    // below hides those not needed.
    while (marks_.size() < marked_.size()) {
        auto* mark = new QFrame(frame_);
        mark->setObjectName(QStringLiteral("SelectionMark%1").arg(marks_.size() + 1));
        mark->setFrameShape(QFrame::Box);
        mark->setFrameShadow(QFrame::Plain);
        mark->setStyleSheet(QStringLiteral("QFrame { border: 1px dashed black; background: transparent; }"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the visual beneath
        mark->stackUnder(lines_[0]);
        marks_.push_back(mark);
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (i < marked_.size()) {
            placeMark(marked_[i]);
        } else {
            marks_[i]->hide();
        }
    }
    emit selectionShown();
}

// marks_[i] belongs to marked_[i], so the position found in one list picks the widget in the
// other. An element that is not marked is ignored.
void LcdPreview::placeMark(int e) {
    const auto it = std::find(marked_.begin(), marked_.end(), e);
    if (it == marked_.end()) return;
    QFrame* mark = marks_[static_cast<std::size_t>(it - marked_.begin())];
    const QRect area = frameArea(e);
    // One pixel more each way puts the right and bottom borders where placeFrame puts its lines,
    // just past the visual's last column and row.
    mark->setGeometry(area.x(), area.y(), area.width() + 1, area.height() + 1);
    mark->show();
    mark->raise();
    // Raising the mark put it above the frame, so the lines go back on top.
    for (QFrame* line : lines_) line->raise();
}

void LcdPreview::ShowBand(const QRect& area) {
    if (!band_) {
        band_ = new QRubberBand(QRubberBand::Rectangle, frame_);
        band_->setObjectName(QStringLiteral("SelectionBand"));
    }
    // A band drawn up or to the left has a negative size until it is normalized.
    band_->setGeometry(area.normalized());
    band_->show();
    band_->raise();
}

void LcdPreview::HideBand() {
    if (band_) band_->hide();
}

std::vector<int> LcdPreview::ElementsTouching(const QRect& area) const {
    std::vector<int> touched;
    const QRect band = area.normalized();
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        const QLabel* v = visual(e);
        // Asks whether the label is shown within the frame, not on the screen, so the answer holds
        // even while the window itself is hidden.
        if (!v->isVisibleTo(frame_)) continue;
        // A text with no characters still takes its cell.
        const QRect place(v->pos(), QSize(std::max(v->width(), zoom_.Cell()), std::max(v->height(), 1)));
        if (place.intersects(band)) touched.push_back(e);
    }
    return touched;
}

void LcdPreview::HideSelectionFrame() {
    // 0 stands for no framed element, so later changes and zooms leave the lines hidden.
    framed_ = 0;
    for (QFrame* line : lines_) {
        line->move(line->x(), HiddenFrameTop);
        line->hide();
    }
    emit selectionShown();
}

// The top and left lines cover the area's first row and column, the other two lie just outside it:
// for an area at (7, 15) of 36 by 36, the bottom line is at y 51 and the right one at x 43.
void LcdPreview::placeFrame(int left, int top, int width, int height) {
    lines_[0]->setGeometry(left, top, width, 1);
    lines_[1]->setGeometry(left, top + height, width, 1);
    lines_[2]->setGeometry(left, top, 1, height);
    lines_[3]->setGeometry(left + width, top, 1, height);
    for (QFrame* line : lines_) line->show();
}
