// 编辑 → 画面 and the screen list's context menu: a screen inserted before
// the selected row, a copy of it after it, moving it up or down, and
// deleting it (the 删除 button keeps removing the last row). Screen links are
// numbers, so they go on pointing at the same screens when rows move.
#include <QAction>
#include <QMenu>
#include <QTableWidget>

#include "app/screenlist.h"
#include "app/tform1.h"

void TForm1::wireScreenCommands() {
    ScreenMenu = EditMenu->addMenu(tr("画面"));
    ScreenMenu->setObjectName(QStringLiteral("ScreenMenu"));
    const struct {
        QAction** action;
        const char* name;
        QString caption;
        void (TForm1::*handler)();
    } commands[] = {
        {&ScreenInsert, "ScreenInsert", tr("插入画面"), &TForm1::ScreenInsertClick},
        {&ScreenDuplicate, "ScreenDuplicate", tr("复制画面"), &TForm1::ScreenDuplicateClick},
        {&ScreenMoveUp, "ScreenMoveUp", tr("上移"), &TForm1::ScreenMoveUpClick},
        {&ScreenMoveDown, "ScreenMoveDown", tr("下移"), &TForm1::ScreenMoveDownClick},
        {&ScreenDelete, "ScreenDelete", tr("删除所选画面"), &TForm1::ScreenDeleteClick},
    };
    for (const auto& c : commands) {
        QAction* action = addMenuAction(ScreenMenu, c.name, c.caption);
        connect(action, &QAction::triggered, this, c.handler);
        *c.action = action;
    }
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // The row under the pointer is the one the commands act on.
        const int row = StringGrid1->rowAt(at.y());
        if (row >= 1 && row <= project().ScreenCount) SelectScreenRow(row);
        ScreenMenu->popup(StringGrid1->viewport()->mapToGlobal(at));
    });
    // Which commands can act follows the list.
    connect(ScreenMenu, &QMenu::aboutToShow, this, &TForm1::UpdateScreenCommands);
    connect(document_, &Document::changed, this, &TForm1::UpdateScreenCommands);
    UpdateScreenCommands();
}

int TForm1::selectedScreen() const {
    const int p = screenList_->selectedRow();
    return p >= 1 && p <= project().ScreenCount ? p : 0;
}

void TForm1::UpdateScreenCommands() {
    if (!ScreenInsert) return;  // not made yet
    const int p = selectedScreen();
    const int count = project().ScreenCount;
    const bool room = count < hmi::MaxScreens;
    ScreenInsert->setEnabled(room && (p >= 1 || count == 0));
    ScreenDuplicate->setEnabled(room && p >= 1);
    ScreenMoveUp->setEnabled(p > 1);
    ScreenMoveDown->setEnabled(p >= 1 && p < count);
    ScreenDelete->setEnabled(p >= 1);
}

// The screen a command made or moved is shown, its row selected.
void TForm1::ShowScreenAfterCommand(int p) {
    screensRearranged_ = false;
    screenList_->SyncRowCount();
    screenList_->WriteRows();
    if (p >= 1 && p <= project().ScreenCount)
        SelectScreenRow(p, true);
    else
        ShowScreen(0);
}

void TForm1::ScreenInsertClick() {
    const int p = project().ScreenCount == 0 ? 1 : selectedScreen();
    if (p >= 1 && document_->InsertScreen(p)) ShowScreenAfterCommand(p);
}

void TForm1::ScreenDuplicateClick() {
    const int p = selectedScreen();
    if (p >= 1 && document_->DuplicateScreen(p)) ShowScreenAfterCommand(p + 1);
}

void TForm1::ScreenMoveUpClick() {
    const int p = selectedScreen();
    if (p >= 1 && document_->MoveScreen(p, -1)) ShowScreenAfterCommand(p - 1);
}

void TForm1::ScreenMoveDownClick() {
    const int p = selectedScreen();
    if (p >= 1 && document_->MoveScreen(p, 1)) ShowScreenAfterCommand(p + 1);
}

void TForm1::ScreenDeleteClick() {
    const int p = selectedScreen();
    if (p >= 1 && document_->DeleteScreenAt(p)) ShowScreenAfterCommand(std::min(p, project().ScreenCount));
}
