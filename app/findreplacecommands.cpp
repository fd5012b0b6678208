// 编辑 → 查找 / 替换: the find and replace window, made when first asked
// for, shows each match in the editor: the screen, the element selected, and
// the matched text selected in the field or grid row that shows it.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>

#include "app/screenpanel.h"
#include "app/tform1.h"
#include "canvas/previewscroll.h"
#include "findreplace/findreplacewindow.h"
#include "panels/dynamictextpanel.h"
#include "panels/statictextpanel.h"
#include "widgets/placement.h"

namespace {

constexpr int ValueTextColumn = 1;  // StringGrid2: value, text

void ShowTextMatch(TForm1& window, const hmi::TextMatch& match) {
    const hmi::TextPlace& place = match.Place;
    if (!hmi::TextAt(window.project(), place)) return;  // gone since
    window.ShowPlace(place.Position, place.Element);
    const int start = match.Range.Start, length = match.Range.Length;
    if (place.IsDescription()) {
        window.GroupBoxPAGE->Edit3->setSelection(start, length);
    } else if (place.IsValueText()) {
        QTableWidget* grid = window.GroupBoxDTSTR()->StringGrid2;
        QTableWidgetItem* row = grid->item(place.Value + 1, ValueTextColumn);
        grid->setCurrentItem(row);
        grid->scrollToItem(row, QAbstractItemView::PositionAtCenter);
    } else {
        window.GroupBoxSTR()->STREDIT->setSelection(start, length);
    }
}

// The find window opens beside the preview and the property panel, where
// it covers neither the element nor the field that shows the match.
void PlaceBesidePreview(TForm1& window, FindReplaceWindow& find) {
    const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const QRect avoid = global(window.PreviewArea) | global(window.GroupBoxPAGE);
    const QScreen* screen = window.screen();
    const QRect room = screen ? screen->availableGeometry() : avoid;
    find.move(PlaceBeside(find.frameGeometry().size(), avoid, room));
}

FindReplaceWindow& MakeFindReplace(TForm1& window, Document& document) {
    auto* find = new FindReplaceWindow(document, &window);
    PlaceBesidePreview(window, *find);
    find->showMatch = [&window](const hmi::TextMatch& match) { ShowTextMatch(window, match); };
    find->currentScreen = [&window] { return window.state().CurrentScreen; };
    // The keys work in the find window too.
    find->addAction(window.EditFind);
    find->addAction(window.EditReplace);
    QObject::connect(&document, &Document::changed, find, &FindReplaceWindow::ProjectChanged);
    QObject::connect(&document, &Document::projectReplaced, find, &FindReplaceWindow::ProjectReplaced);
    return *find;
}

}  // namespace

void TForm1::wireFindReplace() {
    EditMenu->addSeparator();
    EditFind = addMenuAction(EditMenu, "EditFind", tr("查找"));
    EditFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    EditReplace = addMenuAction(EditMenu, "EditReplace", tr("替换"));
    EditReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(EditFind, &QAction::triggered, this, &TForm1::FindClick);
    connect(EditReplace, &QAction::triggered, this, &TForm1::ReplaceClick);
}

FindReplaceWindow* TForm1::findReplace() const {
    return findChild<FindReplaceWindow*>(QStringLiteral("FindReplace"), Qt::FindDirectChildrenOnly);
}

void TForm1::FindClick() {
    FindReplaceWindow* find = findReplace();
    (find ? *find : MakeFindReplace(*this, *document_)).ShowFind();
}

void TForm1::ReplaceClick() {
    FindReplaceWindow* find = findReplace();
    (find ? *find : MakeFindReplace(*this, *document_)).ShowReplace();
}
