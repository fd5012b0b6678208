// The screen list StringGrid1: row p shows screen position p (its number in
// the fixed column 0, its description in column 1). Selecting a row has the
// window show that screen. Screens are added and removed through the
// document, whose reports keep the rows and the screen panel in step.
//
// The heading row and column 0 cannot be selected.
#pragma once

#include <QObject>

class QTableWidget;
class QTableWidgetItem;
class ScreenPanel;
class TForm1;

class ScreenList : public QObject {
    Q_OBJECT
public:
    ScreenList(TForm1& window, QTableWidget* grid, ScreenPanel* panel);

    // Gives the heading row its look and makes it unselectable. Run once the
    // heading texts are in place.
    void PrepareHeading();

    // Selects a row and runs the screen selection for it. A row that is
    // already selected runs it again only when forced.
    void SelectRow(int row, bool force = false);
    // The selected row, 0 when no screen row is selected.
    int selectedRow() const;

    // Rows 1..ScreenCount, and each row's cells, from the project.
    void SyncRowCount();
    void WriteRows();
    void WriteRow(int p);
    // A screen's own fields changed: its row, and the screen panel when it
    // shows that screen.
    void ScreenFieldsChanged(int p);

    void NewScreen();     // 新建
    void DeleteScreen();  // 删除
    void Confirm();       // 确定 of the screen panel

    // A click on a row: the screen selection runs for it, also when the row
    // was selected already.
    void RowClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CurrentCellChanged(int row, int previousRow);
    QTableWidgetItem* cell(int row, int column);

    TForm1& window_;
    QTableWidget* grid_;
    ScreenPanel* panel_;
    bool selectedSincePress_ = false;  // the press of the click under way moved the selection
};
