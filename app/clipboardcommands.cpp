// 编辑 → 剪切 / 复制 / 粘贴 / 全选 on the elements of the current screen, also
// in a context menu on the visuals. The clipboard carries the elements under
// a MIME type of our own and as text in the JSON form `hmitool build` reads.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "app/editkeys.h"
#include "app/tform1.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "clipboard/elementclip.h"
#include "clipboard/pasteplan.h"
#include "model/operations.h"

// Needs EditMenu and editKeys_, which wireDocumentSafety makes, and has to run before
// wireContextMenus, which puts these same actions into its menus. The table holds the addresses of
// the action members because the actions exist only once the loop has made them.
void TForm1::wireClipboard() {
    EditMenu->addSeparator();
    const struct {
        QAction** action;
        const char* name;
        QString caption;
        QKeySequence::StandardKey key;
        void (TForm1::*handler)();
    } commands[] = {
        {&EditCut, "EditCut", tr("剪切"), QKeySequence::Cut, &TForm1::EditCutClick},
        {&EditCopy, "EditCopy", tr("复制"), QKeySequence::Copy, &TForm1::EditCopyClick},
        {&EditPaste, "EditPaste", tr("粘贴"), QKeySequence::Paste, &TForm1::EditPasteClick},
        {&EditSelectAll, "EditSelectAll", tr("全选"), QKeySequence::SelectAll,
         &TForm1::EditSelectAllClick},
    };
    for (const auto& c : commands) {
        QAction* action = addMenuAction(EditMenu, c.name, c.caption);
        action->setShortcut(QKeySequence(c.key));
        connect(action, &QAction::triggered, this, c.handler);
        *c.action = action;
    }
    // From the preview's keyboard sink the keys act on the elements; in a
    // text field they act on its text.
    editKeys_->PassOnFrom(Edit2, {EditCut, EditCopy, EditPaste, EditSelectAll});

}

// With nothing to act on, the clipboard keeps what it had.
void TForm1::EditCopyClick() {
    const std::vector<int> elements = tools_->ActingElements();
    if (elements.empty()) return;
    const hmi::Screen& screen = project().screen(state_.CurrentScreen);
    // The clipboard takes ownership of the data, hence release(): a second owner would delete it
    // again.
    QGuiApplication::clipboard()->setMimeData(hmi::ElementsToMime(screen, elements).release());
}

void TForm1::EditCutClick() {
    const std::vector<int> elements = tools_->ActingElements();
    if (elements.empty()) return;
    // Copied first, while the elements are still in the project. The copy asks for the acting
    // elements anew, so the selection must not change before it.
    EditCopyClick();
    document_->RemoveElements(state_.CurrentScreen, elements, tr("剪切"));
    canvas_->HideSelectionFrame();
    tools_->SelectOnly(0);
    ShowScreenPanel();
}

void TForm1::EditPasteClick() {
    const int p = state_.CurrentScreen;
    if (p < 1 || p > project().ScreenCount) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Stands as the reason when the clipboard gives no data at all and ElementsFromMime is not
    // called to set one.
    QString why = tr("剪贴板中没有元素。");
    const std::optional<hmi::ClipboardElements> clip = data ? hmi::ElementsFromMime(*data, why) : std::nullopt;
    if (!clip) {
        showMessage(tr("粘贴"), why);
        return;
    }
    const std::vector<hmi::Element>& elements = clip->Elements;
    // The plan is made for all the elements before the document is touched, so a paste that does
    // not fit changes nothing. With 3 numbers free and 5 elements, the message names 3 and 5.
    const hmi::PastePlan plan = hmi::PlanPaste(project().screen(p), elements);
    if (!plan.Fits()) {
        showMessage(tr("粘贴"),
                    tr("本画面只剩 %1 个空元件号，粘贴 %2 个元件需要 %2 个，未粘贴。")
                        .arg(plan.FreeNumbers)
                        .arg(elements.size()));
        return;
    }
    std::vector<Document::ElementAfter> pasted;
    // A braced list is evaluated left to right, so Present is read before the element is moved
    // away.
    for (hmi::Element& element : hmi::PlacedElements(elements, plan))
        pasted.push_back({p, element.Present, std::move(element)});
    // The elements go in before their new numbers are selected, as until then those numbers are
    // free places on the screen.
    document_->ChangeMany(tr("粘贴"), pasted);
    tools_->SelectElements(plan.Numbers);
    QStringList notes;
    // An overlap does not stop the paste; it is only told afterwards, in one message with the
    // clipboard's own notes.
    if (plan.Overlaps)
        notes << tr("画面上没有能放下这些元件而不与其他元件重叠的位置，已粘贴在它们原来的位置。");
    if (!clip->Notes().isEmpty()) notes << clip->Notes();
    if (!notes.isEmpty()) showMessage(tr("粘贴"), notes.join(QLatin1Char('\n')));
}

void TForm1::EditSelectAllClick() { tools_->SelectAll(); }
