// The screen property panel "画面属性" (GroupBoxPAGE): number, the screens
// reached with the up and down keys, and the description of the current
// screen.
//
// The three numbers reach the model in two steps: moving the pointer over
// the panel takes them from the fields as pending values, and the confirm
// button (wired by the window, as it needs the screen list) stores the
// pending values with the description.
#pragma once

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

    // Fills the fields from the screen at `position`: the number field shows
    // the position (not the stored number). Spin buttons and pending values
    // are left alone.
    void LoadScreen(int position, const hmi::Screen& screen);

    // Handlers.
    void GroupBoxPAGEMouseMove();  // takes the three pending values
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
    PanelHost& host_;
};
