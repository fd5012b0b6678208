// The preview's dot view: the LCD's own 192 x 64 dots instead of window
// fonts. Each visual keeps its name, size and position and shows its
// element's dots at the preview's zoom (2.25 pixels per dot at the opening
// one), drawn at the screen's device pixels, lit dots dark on the LCD's
// background; two strips along the LCD's right and bottom edges hide what
// lies beyond the last dot column and row, as the panel cuts it.
#pragma once

#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fontset.h"

class LcdPreview;
class QLabel;
class QWidget;

class LcdDotView : public QObject {
    Q_OBJECT
public:
    using FontFolders = std::function<std::vector<std::string>()>;

    // Works on `preview`, whose visuals it draws while switched on; the
    // fonts come from the folders `fontFolders` names when first needed.
    LcdDotView(LcdPreview& preview, FontFolders fontFolders);

    bool IsOn() const { return on_; }
    // Switches the view and redraws the LCD picture and every shown visual.
    void SetOn(bool on);

    // Draws visual v as the dot picture of `element`, in the size the
    // preview gives it.
    void DrawVisual(QLabel& v, const hmi::Element& element);
    // Image1's picture while the view is on: the LCD's background.
    QPixmap LcdPicture() const;
    // The preview's zoom changed: the edge strips follow the LCD.
    void ZoomChanged();

    // The font data, loaded once; a file that could not be read is tried
    // again after Reload.
    const hmi::FontSet& Fonts();
    void Reload();

private:
    LcdPreview& preview_;
    FontFolders fontFolders_;
    bool on_ = false;
    bool loaded_ = false;
    hmi::FontSet fonts_;
    std::array<QWidget*, 2> edgeCovers_{};
};
