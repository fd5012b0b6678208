// The property panel "功能键属性" (GroupBoxFun): which of the panel's eight
// keys the element stands for, and its action on that screen, either an
// operation on a PLC coil or a jump to another screen.
#pragma once

#include "panels/elementpanel.h"

class HoverGroupBox;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QRadioButton;
class UpDown;

class FunctionKeyPanel : public ElementPanel {
    Q_OBJECT
public:
    // The jump target is kept in one byte of the project file, where some
    // values above 99 cannot be read back; the two-digit field and its
    // up-down button stay within what the file keeps intact.
    static constexpr int MaxTargetScreen = 99;

    FunctionKeyPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;

    // Handlers.
    void ComboBox4Change();
    void RadioButton7Click();
    void RadioButton8Click() { RadioButton7Click(); }
    void ComboBox5Change();
    void RadioButton5Click();
    void RadioButton6Click() { RadioButton5Click(); }
    void RadioButton9Click() { RadioButton5Click(); }
    void RadioButton10Click() { RadioButton5Click(); }
    void UpDown18Click();
    void GroupBox14MouseMove();
    void UpDown15Click();
    void GroupBox4MouseMove();
    void MaskEdit18KeyPress();
    void MaskEdit15KeyPress();
    void CheckBox5Click();

    // --- controls ---
    QGroupBox* GroupBox13 = nullptr;  // "功能"
    QComboBox* ComboBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;  // "加密", never shown
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;

    HoverGroupBox* GroupBox14 = nullptr;  // "线圈"
    QComboBox* ComboBox5 = nullptr;
    MaskEdit* MaskEdit18 = nullptr;
    UpDown* UpDown18 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton10 = nullptr;

    HoverGroupBox* GroupBox4 = nullptr;  // "画面"
    MaskEdit* MaskEdit15 = nullptr;
    UpDown* UpDown15 = nullptr;

private:
    void createFunctionGroup();
    void createCoilGroup();
    void createScreenGroup();
    // Shows the group of the chosen action and hides the other.
    void showActionGroup();
    // The four coil operations in the order of their codes 0..3.
    QRadioButton* operationButton(int mode) const;

    bool loading_ = false;  // set while LoadElement fills the controls
};
