// The property panel "指示灯属性" (GroupBoxLed): the position group and the
// coil group "线圈" of an indicator lamp: device type, device number and
// logic, which also chooses the lamp's picture.
//
// The handlers write only a current element that is a lamp; another kind
// made current without loading this panel is never written through it.
#pragma once

#include "panels/elementpanel.h"

class HoverGroupBox;
class MaskEdit;
class QComboBox;
class QRadioButton;
class UpDown;

class LampPanel : public ElementPanel {
    Q_OBJECT
public:
    LampPanel(PanelHost& host, QWidget* parent = nullptr);

    // Position fields, device list, device number and logic from element e.
    void LoadElement(int e) override;

    void ComboBox1Change();       // DeviceType := chosen entry (-1 for none)
    void UpDown3Click();          // step of the device number
    void GroupBox6MouseMove();    // commit the typed device number, 0..9000
    void UpDown3MouseMove();      // the same, for the pointer over UpDown3
    void MaskEdit3KeyPress();     // blank guard
    void RadioButton1Click();     // positive logic
    void RadioButton2Click();     // negative logic

    HoverGroupBox* GroupBox6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    MaskEdit* MaskEdit3 = nullptr;
    UpDown* UpDown3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;

private:
    void setLogic(int mode);
};
