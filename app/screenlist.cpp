#include "app/screenlist.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "app/screenpanel.h"
#include "app/tform1.h"
#include "text/gbktext.h"

namespace {

constexpr int NumberColumn = 0;       // fixed, drawn like a heading
constexpr int DescriptionColumn = 1;  // where selection and typing happen

}  // namespace

ScreenList::ScreenList(TForm1& window, QTableWidget* grid, ScreenPanel* panel)
    : QObject(grid), window_(window), grid_(grid), panel_(panel) {
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { CurrentCellChanged(row, previousRow); });
    // A click runs the screen selection also on the row already selected,
    // which gives the user the screen's last element and panel back.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });
    grid_->viewport()->installEventFilter(this);
    // The number column is fixed: the list never scrolls sideways, also not
    // when selecting a description cell would bring its far edge into view.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* sideways = grid_->horizontalScrollBar();
    connect(sideways, &QScrollBar::valueChanged, this, [sideways](int value) {
        if (value != 0) sideways->setValue(0);
    });

    Document& document = window_.document();
    connect(&document, &Document::screenChanged, this, &ScreenList::ScreenFieldsChanged);
    connect(&document, &Document::screenCountChanged, this, &ScreenList::SyncRowCount);
    connect(&document, &Document::screensRearranged, this, &ScreenList::WriteRows);
}

// Cells drawn like a heading take no clicks and no keyboard cursor.
static void MakeFixed(QTableWidgetItem* item, const QPalette& palette) {
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(palette.button());
    item->setForeground(palette.buttonText());
}

QTableWidgetItem* ScreenList::cell(int row, int column) {
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        if (column == NumberColumn || row == 0) MakeFixed(item, grid_->palette());
        grid_->setItem(row, column, item);
    }
    return item;
}

void ScreenList::PrepareHeading() {
    for (int column : {NumberColumn, DescriptionColumn}) MakeFixed(cell(0, column), grid_->palette());
}

int ScreenList::selectedRow() const {
    const int row = grid_->currentRow();
    return row >= 1 && row < grid_->rowCount() ? row : 0;
}

void ScreenList::SyncRowCount() {
    const int rows = window_.project().ScreenCount + 1;
    if (grid_->rowCount() == rows) return;
    const QSignalBlocker blocker(grid_);
    grid_->setRowCount(rows);
    WriteRows();
}

void ScreenList::WriteRows() {
    for (int p = 1; p <= window_.project().ScreenCount && p < grid_->rowCount(); ++p) WriteRow(p);
}

void ScreenList::WriteRow(int p) {
    if (p < 1 || p > window_.project().ScreenCount || p >= grid_->rowCount()) return;
    const hmi::Screen& screen = window_.project().screen(p);
    const QString number = QString::number(screen.ScreenNumber);
    const QString description = FromGbk(screen.Description);
    if (cell(p, NumberColumn)->text() != number) cell(p, NumberColumn)->setText(number);
    if (cell(p, DescriptionColumn)->text() != description) cell(p, DescriptionColumn)->setText(description);
}

void ScreenList::ScreenFieldsChanged(int p) {
    WriteRow(p);
    // The panel shows what 确定 would store: after 替换, undo or redo it
    // shows the screen as it is now, so 确定 cannot write back the old texts.
    if (p == window_.state().CurrentScreen && p <= window_.project().ScreenCount)
        panel_->LoadScreen(window_.project().screen(p));
}

void ScreenList::CurrentCellChanged(int row, int previousRow) {
    // Moving within a row changes nothing; the heading row is no screen.
    if (row == previousRow || row < 1) return;
    window_.ShowScreen(row);
    selectedSincePress_ = true;
}

bool ScreenList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) selectedSincePress_ = false;
    return QObject::eventFilter(watched, event);
}

void ScreenList::RowClicked(int row) {
    // A click that moved the selection has run it already.
    if (selectedSincePress_ || row != selectedRow()) return;
    SelectRow(row, true);
}

void ScreenList::SelectRow(int row, bool force) {
    SyncRowCount();  // the project's screens may have changed behind the list (a file was read)
    if (row < 1 || row >= grid_->rowCount()) return;
    if (row == grid_->currentRow() && !force) return;
    {
        const QSignalBlocker blocker(grid_);
        grid_->setCurrentCell(row, DescriptionColumn);
    }
    window_.ShowScreen(row);
}

void ScreenList::NewScreen() {
    if (!window_.document().AddScreen()) return;  // 40 screens already
    window_.state().CurrentElement = 0;
    window_.ShowScreenPanel();
    SelectRow(window_.project().ScreenCount, true);
}

void ScreenList::DeleteScreen() {
    if (!window_.document().DeleteScreen()) return;  // no screen in the list
    const int count = window_.project().ScreenCount;
    hmi::EditorState& state = window_.state();
    if (state.CurrentScreen <= count) return;  // another screen was current

    // The current screen went away: the new last row takes its place, and
    // with no screen left nothing is shown.
    if (count > 0)
        SelectRow(count, true);
    else
        window_.ShowScreen(0);
}

void ScreenList::Confirm() {
    const hmi::Project& project = window_.project();
    const int p = selectedRow();
    if (project.ScreenCount == 0 || p < 1 || p > project.ScreenCount) return;
    const hmi::EditorState& state = window_.state();
    std::optional<std::string> description = panel_->CheckConfirm(state, project.screen(p).Description);
    if (!description) return;  // refused, and the user told why
    window_.document().ConfirmScreen(
        p, {state.PendingScreenNumber, state.PendingUpScreen, state.PendingDownScreen, std::move(*description)});
}
