// The property panel "寄存器属性" (GroupBoxD): the position group, the
// register group "寄存器" (which register, how many, whether the operator
// may set it, its limits and protection) and the display group "显示"
// (digits, decimals, leading zeros, sign, decimal or HEX/BCD).
//
// Enabling rules kept at all times: 上下限 and 加密 are usable exactly while
// 设定 is checked; the limit fields and their step buttons exactly while
// both 设定 and 上下限 are; 有符号数 exactly while 十进制 is chosen. Greying a
// control out keeps its value.
//
// The handlers write only a current element that is a register.
#pragma once

#include <functional>

#include "panels/elementpanel.h"
#include "panels/updown.h"

class HoverGroupBox;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QRadioButton;

class RegisterPanel : public ElementPanel {
    Q_OBJECT
public:
    // Limit fields hold every signed 32-bit value ("-2147483648" included).
    static constexpr int LimitPositions = 11;
    // Where the limit step buttons start and go back to, far from the ends
    // of their range where they would stop reporting clicks.
    static constexpr int LimitStepHome = 4000;

    RegisterPanel(PanelHost& host, QWidget* parent = nullptr);

    // Every control from element e.
    void LoadElement(int e) override;

    void ComboBox2Change();       // DeviceType := chosen entry (-1 for none)
    void ComboBox3Change();       // RegisterCount := chosen entry
    void UpDown8Click();          // step of the register number
    void GroupBox10MouseMove();   // commit register number, upper and lower limit
    void CheckBox1Click();        // 设定
    void CheckBox2Click();        // 上下限
    void CheckBox3Click();        // 加密
    void UpDown10Click(UpDown::Direction direction);  // upper limit +-1, unbounded
    void UpDown11Click(UpDown::Direction direction);  // lower limit +-1, unbounded
    void GroupBox11MouseMove();   // realign the digits/decimals buttons with their fields
    void UpDown12Click();         // digits step
    void UpDown13Click();         // decimals step
    void CheckBox4Click();        // 先导'0'
    void CheckBox6Click();        // 有符号数
    void RadioButton3Click();     // 十进制
    void RadioButton4Click();     // HEX/BCD
    void MaskEdit8KeyPress();     // blank guards
    void MaskEdit9KeyPress();
    void MaskEdit10KeyPress();
    void MaskEdit11KeyPress();
    void MaskEdit14KeyPress();

    HoverGroupBox* GroupBox10 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    MaskEdit* MaskEdit8 = nullptr;
    UpDown* UpDown8 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    MaskEdit* MaskEdit9 = nullptr;
    UpDown* UpDown10 = nullptr;
    MaskEdit* MaskEdit10 = nullptr;
    UpDown* UpDown11 = nullptr;

    HoverGroupBox* GroupBox11 = nullptr;
    MaskEdit* MaskEdit11 = nullptr;
    UpDown* UpDown12 = nullptr;
    MaskEdit* MaskEdit14 = nullptr;
    UpDown* UpDown13 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;

private:
    void createRegisterGroup();
    void createDisplayGroup();
    // Applies the enabling rules to the check boxes and limit controls.
    void updateEnabling();
    // The digits and decimals fields and their buttons.
    void showDigits(int digits, int decimals);
    // Commits a change of digits or decimals with Digits brought into 1..10
    // and not below Decimals; the fields show what is stored.
    void editDigits(const std::function<void(hmi::Element&)>& change);
};
