// The user's hand on the preview: arming a tool, placing a new element with
// a release on the LCD picture, selecting elements (a press on a visual,
// Ctrl+press to add or take away, a band drawn on the empty picture, all of
// the screen), dragging and nudging the selection cell by cell as one block,
// and removing it with Delete.
#pragma once

#include <QPoint>
#include <Qt>
#include <vector>

#include "model/project.h"

class CanvasHost;

class CanvasTools {
public:
    static constexpr int DeleteKey = Qt::Key_Delete;

    explicit CanvasTools(CanvasHost& host);

    // Press on a tool button: arms the kind while a screen of the list is current.
    void ArmTool(hmi::ElementKind kind);
    // Press on the LCD picture at (x, y) relative to it: with no tool armed,
    // deselects, shows the screen panel and starts a selecting band. The
    // frame stays where it is.
    void ImageMouseDown(int x = 0, int y = 0);
    // Move over the LCD picture with `buttons` held: the band follows.
    void ImageMouseMove(Qt::MouseButtons buttons, int x, int y);
    // Release on the LCD picture at (x, y) relative to it: a band selects the
    // elements it touches; otherwise places a new element of the armed kind.
    // Disarms the tool in every case.
    void ImageMouseUp(int x, int y);
    // Press on visual k with `button` at (x, y) inside it. With Ctrl the
    // element joins the selection or leaves it.
    void VisualMouseDown(int k, Qt::MouseButton button, int x, int y,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Move over the pressed visual with `buttons` held at (x, y) inside it:
    // the selection moves as one block. A drag is one undo step.
    void VisualMouseMove(Qt::MouseButtons buttons, int x, int y);
    // Release over the pressed visual: the drag ends.
    void VisualMouseUp();
    // Key down in the keyboard sink: Delete removes the selection, the
    // arrows move it by one cell.
    void KeyDown(int key);

    // Selecting, also for the window's commands.
    void SelectOnly(int e);                  // e alone (0: nothing)
    // The elements selected, `current` (the last one when 0 or not among
    // them) shown in its panel and framed.
    void SelectElements(const std::vector<int>& elements, int current = 0);
    void SelectAll();                        // every element of the screen
    // The elements a command acts on: the selection when the current element
    // is in it, else the current element alone (made current by a right
    // press), else none.
    std::vector<int> ActingElements() const;

    // Moves the elements by whole cells as one block, no further than the
    // LCD's cells allow every one of them; false when they cannot move.
    bool MoveBlock(const std::vector<int>& elements, int dx, int dy, const void* mergeKey);

private:
    const hmi::Screen& screen();
    // Frame around the current element, marks around the other selected ones.
    void showSelection();

    CanvasHost& host_;
    const int dragKey_ = 0;  // the merge key of drags
    bool banding_ = false;
    QPoint bandStart_;
};
