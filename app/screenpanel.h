// The screen property panel "画面属性" (GroupBoxPAGE): number, the screens
// reached with the up and down keys, and the description of the current
// screen.
#pragma once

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
