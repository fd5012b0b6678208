// The enlarged LCD preview: the grid picture Image1, the 48 element visuals
// Led1..Led48 made once, the hidden template pictures and the four-line
// selection frame line1..line4. One LCD cell of 8 x 8 dots is 18 x 18 pixels
// at the opening zoom; the zoom (PreviewZoom) maps cells to pixels at any
// other, and every picture is drawn for the zoom and the screen's device
// pixel ratio rather than enlarged.
//
// Stacking, bottom to top: Image1, the visuals in element-number order, the
// frame. The controls are made in that order and never raised otherwise.
//
// The preview only reads the project: it follows the document's reports
// and redraws the element that changed when it is on the current screen.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "canvas/picturelabel.h"
#include "canvas/previewzoom.h"
#include "model/editorstate.h"
#include "model/project.h"

class Document;
class LcdDotView;
class QFrame;
class QWidget;

class LcdPreview : public QObject {
    Q_OBJECT
public:
    // Where hidden frame lines are moved (they are hidden as well, since a
    // zoomed preview reaches below it).
    static constexpr int HiddenFrameTop = 300;

    // Makes every picture control inside `frame` (GroupBox2), at the
    // opening zoom.
    LcdPreview(QWidget* frame, const Document& document, const hmi::EditorState& state);

    // The mapping between cells and pixels in use.
    const PreviewZoom& zoom() const { return zoom_; }
    // A new zoom or LCD place: Image1, every shown visual, the frame and the
    // marks move, and are drawn again when the cell size or the device
    // pixel ratio changed.
    void SetZoom(const PreviewZoom& zoom);
    // Image1 and every shown visual drawn again at the zoom in use (the dot
    // view switched).
    void Redraw();
    // Device pixels per pixel of the pictures drawn now.
    qreal PictureRatio() const;

    // Hides the 48 visuals and the selection frame.
    void HideAllVisuals();
    // Places visual e at its element's cell (Left at most 403, Top at most
    // 123), shows it and draws it.
    void ShowElementVisual(int e);
    // Gives visual e the picture and size of its element's kind (a
    // register's readout as NormaliseDigits would make it). Slots of no
    // known kind keep their last picture.
    void DrawElementVisual(int e);
    // Element e of the current screen changed: shown and drawn again, or
    // hidden when it is gone; the frame follows when it is around it.
    void ElementChanged(int e);
    // Puts the four frame lines around visual e with its kind's frame size.
    void SetSelectionFrame(int e);
    void HideSelectionFrame();
    // The element the frame is around, 0 when it is hidden.
    int framedElement() const { return framed_; }
    // Marks around the other selected elements of a selection of several
    // (the framed one has the frame); they follow their elements' changes.
    void SetSelectionMarks(const std::vector<int>& elements);
    const std::vector<int>& markedElements() const { return marked_; }
    // The rubber band that selects by area, in the preview frame's pixels.
    void ShowBand(const QRect& area);
    void HideBand();
    // The shown elements whose visuals the area touches, ascending.
    std::vector<int> ElementsTouching(const QRect& area) const;

    // While a dot view is set and on, visuals show the LCD's dots instead.
    void SetDotView(LcdDotView* view) { dotView_ = view; }

    // Visual k serves element number k of the current screen.
    QLabel* visual(int e) const { return visuals_.at(static_cast<std::size_t>(e - 1)); }
    QLabel* image() const { return image_; }
    QFrame* frameLine(int i) const { return lines_.at(static_cast<std::size_t>(i - 1)); }


signals:
    // Mouse events of visual e and of the LCD picture, positions relative
    // to the control.
    void visualPressed(int e, Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers);
    void visualMoved(int e, Qt::MouseButtons buttons, QPoint pos);
    void visualReleased(int e, Qt::MouseButton button, QPoint pos);
    void imagePressed(Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers);
    void imageMoved(Qt::MouseButtons buttons, QPoint pos);
    void imageReleased(Qt::MouseButton button, QPoint pos);
    // The selection frame or the marks were put, moved or hidden.
    void selectionShown();

private:
    const hmi::Element& element(int e) const;
    // Image1's picture for the zoom: the grid, or the dot view's background.
    void showImagePicture();
    // A template picture as the zoom shows it, drawn once per zoom.
    QPixmap zoomed(const QPixmap& opening, const QString& what, const std::function<QImage()>& draw) const;
    QLabel* makeTemplate(const char* name, const QPixmap& picture);
    void placeFrame(int left, int top, int width, int height);
    // Where the frame of element e goes: its visual, with its kind's height.
    QRect frameArea(int e) const;
    void placeMark(int e);

    QWidget* frame_;
    PreviewZoom zoom_;
    qreal drawnRatio_ = 1;  // the device pixel ratio the pictures are drawn for
    const Document& document_;
    const hmi::EditorState& state_;
    int framed_ = 0;
    std::vector<int> marked_;
    std::vector<QFrame*> marks_;  // made as needed, never more than 48
    class QRubberBand* band_ = nullptr;
    PictureLabel* image_;
    std::array<QLabel*, hmi::MaxElements> visuals_{};
    std::array<QFrame*, 4> lines_{};
    LcdDotView* dotView_ = nullptr;

    QPixmap lampPositive_;
    QPixmap lampNegative_;
    std::array<QPixmap, 8> keys_;
    QPixmap barGraph_;
};
