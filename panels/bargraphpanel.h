// The property panel "棒状图属性" (GroupBoxBANG): the bar's size in cells,
// the register it shows and the values at which it is empty and full.
#pragma once

#include "panels/elementpanel.h"

class HoverGroupBox;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QRadioButton;
class UpDown;

class BarGraphPanel : public ElementPanel {
    Q_OBJECT
public:
    static constexpr int MaxWidthCells = 22;
    static constexpr int MaxHeightCells = 8;
    // Scale fields hold every signed 32-bit value ("-2147483648" included),
    // as the register's limit fields do.
    static constexpr int ScalePositions = 11;

    BarGraphPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;

    // Handlers.
    void MaskEdit21KeyUp(int key);
    void MaskEdit22KeyUp(int key);
    void UpDown21Click();
    void UpDown22Click();
    void GroupBox15MouseMove();
    void MaskEdit21KeyPress();
    void MaskEdit22KeyPress();
    void ComboBox6Change();
    void ComboBox7Change();
    void UpDown19Click();
    void GroupBox17MouseMove();
    void MaskEdit19KeyPress();
    void RadioButton11Click();
    void RadioButton12Clck() { RadioButton11Click(); }
    void CheckBox11Click();
    void GroupBox18MouseMove();
    void UpDown24Click(int direction);
    void UpDown25Click(int direction);
    void MaskEdit24KeyPress();
    void MaskEdit25KeyPress();

    // --- controls ---
    HoverGroupBox* GroupBox15 = nullptr;  // "尺寸"
    MaskEdit* MaskEdit21 = nullptr;       // 宽, in dots
    MaskEdit* MaskEdit22 = nullptr;       // 高, in dots
    UpDown* UpDown21 = nullptr;           // cells 0..22
    UpDown* UpDown22 = nullptr;           // cells 0..8

    HoverGroupBox* GroupBox17 = nullptr;  // "寄存器"
    QComboBox* ComboBox6 = nullptr;
    MaskEdit* MaskEdit19 = nullptr;
    UpDown* UpDown19 = nullptr;
    QComboBox* ComboBox7 = nullptr;

    HoverGroupBox* GroupBox18 = nullptr;  // "显示"
    QRadioButton* RadioButton11 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    MaskEdit* MaskEdit24 = nullptr;  // full scale
    MaskEdit* MaskEdit25 = nullptr;  // zero scale
    UpDown* UpDown24 = nullptr;
    UpDown* UpDown25 = nullptr;

private:
    void createSizeGroup();
    void createRegisterGroup();
    void createDisplayGroup();
    // Enter in a size field: dots typed -> cells within 0..maxCells.
    void takeTypedSize(MaskEdit* edit, int maxCells, bool width);
    // Stores a size in cells and fits the visual and its frame to it.
    void applySize(int cells, bool width);

    bool loading_ = false;  // set while LoadElement fills the controls
};
