// The property panel "动态文本属性" (GroupBoxDTSTR): the register whose value
// (0..255) chooses the text, and the grid StringGrid2 holding one text per
// value. The preview shows the text of value 0.
#pragma once

#include <QPointer>

#include "model/typedtext.h"
#include "panels/elementpanel.h"

class HoverGroupBox;
class MaskEdit;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class UpDown;

class DynamicTextPanel : public ElementPanel {
    Q_OBJECT
public:
    static constexpr int GridRows = 257;  // heading row + one per value 0..255
    // Characters a cell takes, as the static text field: far more than the
    // 24 bytes of an LCD line that the file keeps, and a bound on the width
    // of the value-0 visual.
    static constexpr int MaxTextChars = hmi::TypedTextChars;

    DynamicTextPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;

    // Handlers.
    void ComboBox8Change();
    void UpDown28Click();
    void GroupBox22MouseMove();
    void MaskEdit28KeyPress();
    void RadioButton13Click();
    void RadioButton14Click() { RadioButton13Click(); }
    // Any key released in the grid or in the cell being edited: numbers the
    // value column up to the last text, stores all 256 texts and redraws the
    // value-0 text.
    void StringGrid2KeyUp();

    // The text of value v as the grid holds it now, including what is being
    // typed into a cell that is still open for editing.
    QString GridText(int value) const;

    // --- controls ---
    HoverGroupBox* GroupBox22 = nullptr;  // "寄存器"
    QComboBox* ComboBox8 = nullptr;
    MaskEdit* MaskEdit28 = nullptr;
    UpDown* UpDown28 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QRadioButton* RadioButton14 = nullptr;

    QGroupBox* GroupBox19 = nullptr;  // "显示"
    QTableWidget* StringGrid2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CellEditorDelegate;

    void createRegisterGroup();
    void createGrid();
    // Rows 1..last+1 show their values 0..last, the rows below none.
    void numberValues(int last);
    void setCell(int row, int column, const QString& text);
    // Shows the stored text of a value again in place of a refused one, in
    // the cell and in its open editor.
    void putBack(int value, const QString& stored, const QString& refused);

    // The editor of the cell being edited, and its row.
    QPointer<QLineEdit> cellEditor_;
    int cellEditorRow_ = -1;
    bool loading_ = false;  // set while LoadElement fills the controls
};
