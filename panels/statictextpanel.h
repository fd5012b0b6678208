// The property panel "文本属性" (GroupBoxSTR): the position group and the
// text of a static text element.
//
// Every change of the text field is stored at once as the element's Text
// (code page 936); typing in the field is one undo step until it is left. The field holds at most
// MaxTextChars characters: all of them are stored and drawn (the preview
// shows them running past the LCD's right edge), while the project file
// keeps the first 24 bytes.
#pragma once

#include "model/typedtext.h"
#include "panels/elementpanel.h"

class HoverGroupBox;
class QLabel;
class QLineEdit;

class StaticTextPanel : public ElementPanel {
    Q_OBJECT
public:
    // Bounds the width of the drawn visual (at most 2 bytes, 36 pixels per
    // character); far more than one 24-byte LCD line.
    static constexpr int MaxTextChars = hmi::TypedTextChars;

    StaticTextPanel(PanelHost& host, QWidget* parent = nullptr);

    // Position fields and STREDIT from element e.
    void LoadElement(int e) override;

    // Change of STREDIT: stores the text of the current element when that
    // is a static text. A text that code page 936 cannot hold is
    // reported and the field goes back to the stored text.
    void STREDITChange();

    HoverGroupBox* GroupBox9 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* STREDIT = nullptr;
};
