// The user's hand on the preview: arming a tool, placing a new element with
// a release on the LCD picture, selecting an element by pressing its
// visual, dragging it cell by cell, removing it with Delete, and the shared
// step that puts an element on show (drawn, framed, its panel loaded).
#pragma once

#include <QPoint>
#include <Qt>

#include "model/project.h"


class CanvasHost;

class CanvasTools {
public:
    static constexpr int LcdRight = 431;   // last pixel column of the LCD picture that places
    static constexpr int LcdBottom = 143;  // last pixel row that places
    static constexpr int DeleteKey = Qt::Key_Delete;

    explicit CanvasTools(CanvasHost& host);

    // Press on a tool button: arms the kind while a screen of the list is current.
    void ArmTool(hmi::ElementKind kind);
    // Press on the LCD picture: with no tool armed, deselects and shows the
    // screen panel. The frame stays where it is.
    void ImageMouseDown();
    // Release on the LCD picture at (x, y) relative to it: places a new
    // element of the armed kind; disarms the tool in every case.
    void ImageMouseUp(int x, int y);
    // Press on visual k with `button` at (x, y) inside it.
    void VisualMouseDown(int k, Qt::MouseButton button, int x, int y);
    // Move over the pressed visual with `buttons` held at (x, y) inside it.
    // A drag is one undo step.
    void VisualMouseMove(Qt::MouseButtons buttons, int x, int y);
    // Release over the pressed visual: the drag ends.
    void VisualMouseUp();
    // Key down in the keyboard sink.
    void KeyDown(int key);

private:
    const hmi::Screen& screen();

    CanvasHost& host_;
    const int dragKey_ = 0;  // the merge key of drags
};
