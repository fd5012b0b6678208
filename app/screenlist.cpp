#include "app/screenlist.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "app/screenpanel.h"
#include "canvas/canvashost.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"
#include "panels/gbktext.h"

namespace {

constexpr int NumberColumn = 0;       // fixed, drawn like a heading
constexpr int DescriptionColumn = 1;  // where selection and typing happen

}  // namespace

ScreenList::ScreenList(CanvasHost& host, QTableWidget* grid, ScreenPanel* panel, CanvasTools& tools)
    : QObject(grid), host_(host), grid_(grid), panel_(panel), tools_(tools) {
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

void ScreenList::WriteRows() {
    const hmi::Project& project = host_.project();
    for (int p = 1; p <= project.ScreenCount && p < grid_->rowCount(); ++p) {
        const hmi::Screen& screen = project.screen(p);
        cell(p, NumberColumn)->setText(QString::number(screen.ScreenNumber));
        cell(p, DescriptionColumn)->setText(FromGbk(screen.Description));
    }
}

void ScreenList::CurrentCellChanged(int row, int previousRow) {
    // Moving within a row changes nothing; the heading row is no screen.
    if (row == previousRow || row < 1) return;
    SelectScreen(row);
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
    const int rows = host_.project().ScreenCount + 1;
    if (grid_->rowCount() != rows) {
        // The model's screens changed behind the list (a file was read).
        const QSignalBlocker blocker(grid_);
        grid_->setRowCount(rows);
    }
    if (row < 1 || row >= rows) return;
    if (row == grid_->currentRow() && !force) return;
    {
        const QSignalBlocker blocker(grid_);
        grid_->setCurrentCell(row, DescriptionColumn);
    }
    SelectScreen(row);
}

// The screen selection: the screen becomes current, the preview and the
// property panel are rebuilt from it, and its elements are walked in
// ascending number, each shown, framed and loaded into its panel, so the
// highest-numbered element ends current.
void ScreenList::SelectScreen(int row) {
    hmi::EditorState& state = host_.state();
    state.CurrentScreen = row;
    if (host_.project().ScreenCount > 0) WriteRows();
    if (row == 0) return;

    LcdPreview& canvas = host_.canvas();
    canvas.HideAllVisuals();
    state.CurrentElement = 0;
    host_.ShowPanel(hmi::KindNone);
    hmi::Screen& screen = host_.project().screen(row);
    panel_->LoadScreen(row, screen);

    for (int e = 1; e <= hmi::MaxElements; ++e) {
        // A slot names its element through Present, which is the slot's own
        // number unless a file said otherwise; the element named is shown,
        // as the file reader stored the fields through it too.
        const int k = screen.element(e).Present;
        if (k < 1 || k > hmi::MaxElements) continue;
        state.CurrentElement = k;
        canvas.ShowElementVisual(k);
        host_.FocusKeyboardSink();
        tools_.PresentElement(k);
    }
}

void ScreenList::NewScreen() {
    hmi::Project& project = host_.project();
    if (!hmi::AddScreen(project)) return;  // 40 screens already
    {
        const QSignalBlocker blocker(grid_);
        grid_->setRowCount(project.ScreenCount + 1);
    }
    host_.state().CurrentElement = 0;
    host_.ShowPanel(hmi::KindNone);
    SelectRow(project.ScreenCount, true);
}

void ScreenList::DeleteScreen() {
    hmi::Project& project = host_.project();
    if (!hmi::DeleteScreen(project)) return;  // no screen in the list
    {
        const QSignalBlocker blocker(grid_);
        grid_->setRowCount(project.ScreenCount + 1);
    }
    hmi::EditorState& state = host_.state();
    if (state.CurrentScreen <= project.ScreenCount) return;  // another screen was current

    // The current screen went away: the new last row takes its place, and
    // with no screen left nothing is shown.
    if (project.ScreenCount > 0) {
        SelectRow(project.ScreenCount, true);
        return;
    }
    host_.canvas().HideAllVisuals();
    host_.HideAllPanels();
    state.CurrentScreen = 0;
    state.CurrentElement = 0;
}

void ScreenList::Confirm() {
    hmi::Project& project = host_.project();
    const int p = selectedRow();
    if (project.ScreenCount == 0 || p < 1 || p > project.ScreenCount) return;
    const hmi::EditorState& state = host_.state();
    const std::optional<std::string> description = panel_->CheckConfirm(state, project.screen(p).Description);
    if (!description) return;  // refused, and the user told why
    hmi::ConfirmScreenProperties(project.screen(p), state.PendingScreenNumber, state.PendingUpScreen,
                                 state.PendingDownScreen, *description);
    cell(p, NumberColumn)->setText(QString::number(project.screen(p).ScreenNumber));
    cell(p, DescriptionColumn)->setText(FromGbk(project.screen(p).Description));
}
