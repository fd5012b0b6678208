// The screen property panel "画面属性" (GroupBoxPAGE): number, the screens
// reached with the up and down keys, and the description of the current
// screen.
//
// The three numbers reach the model in two steps: moving the pointer over
// the panel takes them from the fields as pending values, and the confirm
// button (wired by the window, as it needs the screen list) stores the
// pending values with the description.
#pragma once

#include <optional>
#include <string>

#include "model/editorstate.h"
#include "model/project.h"
#include "panels/hovergroupbox.h"

class MaskEdit;
class PanelHost;
class QLineEdit;
class QPushButton;
class UpDown;

class ScreenPanel : public HoverGroupBox {
    Q_OBJECT
public:
    ScreenPanel(PanelHost& host, QWidget* parent = nullptr);

    // The fields New and Close reset: empty description, number 1, up 2, down 1.
    void ResetFields();

    // Fills the fields from a screen: its own number, the ↑ and ↓ screens
    // and the description. The pending values become the numbers shown, so
    // 确定 keeps every number the user did not change (also after the screen
    // moved in the list, and with no pointer over the panel since). Spin
    // buttons are left alone.
    void LoadScreen(const hmi::Screen& screen);

    // What 确定 may store, checked before anything is: the three pending
    // numbers within 0..40, the only screen numbers the project file keeps,
    // and the description within code page 936 and not starting with 览览,
    // which the file would take for the end of the descriptions. Tells the
    // user which field is refused (and puts a description the code page
    // cannot hold back) and returns nothing then; else returns the
    // description's bytes: `stored` itself while the field still shows it,
    // so bytes the user did not edit come back unchanged.
    std::optional<std::string> CheckConfirm(const hmi::EditorState& pending, const std::string& stored);

    // Handlers.
    void GroupBoxPAGEMouseMove();  // takes the three pending values
    // A description typed, pasted or committed into Edit3 that code page 936
    // cannot hold is refused at once, as in the static text field: the
    // field goes back to its text before and the user is told.
    void Edit3Change();
    void UpDown29Click();
    void UpDown26Click();
    void UpDown27Click();
    void MaskEdit29KeyPress();
    void MaskEdit26KeyPress();
    void MaskEdit27KeyPress();

    QLineEdit* Edit3 = nullptr;
    MaskEdit* MaskEdit29 = nullptr;
    MaskEdit* MaskEdit26 = nullptr;
    MaskEdit* MaskEdit27 = nullptr;
    UpDown* UpDown29 = nullptr;
    UpDown* UpDown26 = nullptr;
    UpDown* UpDown27 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void showDescription(const QString& text);

    PanelHost& host_;
    QString acceptedDescription_;  // Edit3's text before the edit under way
};
