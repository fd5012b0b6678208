// The enlarged LCD preview: the grid picture Image1, the 48 element visuals
// Led1..Led48 made once, and the four-line selection frame line1..line4.
// One LCD cell of 8 x 8 dots is 18 x 18 pixels.
#pragma once

#include <QObject>
#include <array>

#include "model/editorstate.h"
#include "model/project.h"

class QFrame;
class QLabel;
class QWidget;

class LcdPreview : public QObject {
    Q_OBJECT
public:
    static constexpr int CellPixels = 18;
    static constexpr int VisualOffsetX = 7;   // Left = 18 * x + 7
    static constexpr int VisualOffsetY = 15;  // Top = 18 * y + 15
    static constexpr int MaxLeft = 403;       // cell x 22
    static constexpr int MaxTop = 123;        // cell y 6

    // Makes every picture control inside `frame` (GroupBox2).
    LcdPreview(QWidget* frame, hmi::Project& project, hmi::EditorState& state);

    void HideAllVisuals();
    void ShowElementVisual(int e);
    void DrawElementVisual(int e);
    void SetSelectionFrame(int e);
    void HideSelectionFrame();

    // Visual k serves element number k of the current screen.
    QLabel* visual(int e) const { return visuals_.at(static_cast<std::size_t>(e - 1)); }
    QLabel* image() const { return image_; }
    QFrame* frameLine(int i) const { return lines_.at(static_cast<std::size_t>(i - 1)); }

private:
    hmi::Element& element(int e);
    void placeFrame(int left, int top, int width, int height);

    QWidget* frame_;
    hmi::Project& project_;
    hmi::EditorState& state_;
    QLabel* image_;
    std::array<QLabel*, hmi::MaxElements> visuals_{};
    std::array<QFrame*, 4> lines_{};
};
