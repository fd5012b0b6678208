// The window's side of keeping the user's work: undo and redo, the
// unsaved-changes question, recovery copies, and opening a file from the
// command line, a drop or 最近打开.
#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <utility>

#include "app/accesskeys.h"
#include "app/editkeys.h"
#include "app/recentfiles.h"
#include "app/screenlist.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "projectfile/filename.h"
#include "projectfile/projectreader.h"
#include "recovery/recoverystore.h"
#include "text/translated.h"

namespace {

// A copy at most this long after the first change not yet in a copy.
constexpr int RecoveryDelayMs = 5000;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

QString ModifiedMark() { return QStringLiteral("[*]"); }

// The local file a URL names, its name as the system's bytes: a file
// manager percent-encodes the bytes of a name that is no UTF-8, which
// QUrl::toLocalFile would take for UTF-8 and lose.
QString LocalFileOf(const QUrl& url) {
#ifdef Q_OS_WIN
    return url.toLocalFile();
#else
    if (!url.host().isEmpty()) return url.toLocalFile();
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return hmi::FileNameText(bytes.toStdString());
#endif
}

// The local ".hmi" file a drag carries, or "".
QString DroppedProjectFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = LocalFileOf(url);
        if (QFileInfo(path).suffix().compare(QLatin1String("hmi"), Qt::CaseInsensitive) == 0) return path;
    }
    return QString();
}

}  // namespace

void TForm1::setWindowTitle(const QString& caption) { QMainWindow::setWindowTitle(caption + ModifiedMark()); }

QString TForm1::windowTitle() const {
    QString caption = QMainWindow::windowTitle();
    if (caption.endsWith(ModifiedMark())) caption.chop(ModifiedMark().size());
    return caption;
}

void TForm1::wireDocumentSafety() {
    connect(document_, &Document::modifiedChanged, this, &QWidget::setWindowModified);
    connect(document_, &Document::changed, this, &TForm1::ScheduleRecovery);
    connect(document_, &Document::stepReplayed, this, &TForm1::ShowUndoneStep);
    connect(document_, &Document::projectReplaced, this, &TForm1::ProjectReplaced);
    connect(document_, &Document::screensRearranged, this, [this] { screensRearranged_ = true; });

    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    RecoveryTimer->setSingleShot(true);
    RecoveryTimer->setInterval(RecoveryDelayMs);
    connect(RecoveryTimer, &QTimer::timeout, this, &TForm1::RecoveryTimerTimer);

    EditUndo = addMenuAction(EditMenu, "EditUndo", tr("撤销"));
    EditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo = addMenuAction(EditMenu, "EditRedo", tr("重做"));
    EditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editKeys_ = new EditKeys(this, *document_, {EditUndo, EditRedo});
    connect(EditUndo, &QAction::triggered, this, &TForm1::EditUndoClick);
    connect(EditRedo, &QAction::triggered, this, &TForm1::EditRedoClick);
    QUndoStack& stack = document_->undoStack();
    const auto updateActions = [this, &stack] {
        EditUndo->setEnabled(stack.canUndo());
        EditUndo->setText(stack.canUndo() ? tr("撤销 %1").arg(stack.undoText()) : tr("撤销"));
        accesskeys::Apply(EditUndo);
        EditRedo->setEnabled(stack.canRedo());
        EditRedo->setText(stack.canRedo() ? tr("重做 %1").arg(stack.redoText()) : tr("重做"));
        accesskeys::Apply(EditRedo);
    };
    connect(&stack, &QUndoStack::indexChanged, this, updateActions);
    connect(&stack, &QUndoStack::cleanChanged, this, updateActions);
    connect(&stack, &QUndoStack::undoTextChanged, this, updateActions);
    updateActions();

    RecentMenu = new QMenu(tr("最近打开"), this);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    if (auto* fileMenu = findChild<QMenu*>(QStringLiteral("FileMenu"))) fileMenu->insertMenu(N8, RecentMenu);
    recent_ = new RecentFiles(
        RecentMenu,
        [this](const QString& path) {
            if (hmi::FileExists(hmi::FileNameBytes(path))) {
                OpenFile(path);
                return;
            }
            showMessage(tr("最近打开"), tr("文件已不存在，已从列表中移除：\n%1").arg(path));
            recent_->Remove(path);
        },
        this);

    SetRecoveryFolder(RecoveryStore::DefaultFolder());

    askUnsavedChanges = [this] {
        QMessageBox box(QMessageBox::Warning, CaptionNoProject(), tr("当前项目已修改，是否保存？"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.button(QMessageBox::Save)->setText(tr("保存"));
        box.button(QMessageBox::Discard)->setText(tr("不保存"));
        box.button(QMessageBox::Cancel)->setText(tr("取消"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    askRestoreRecovery = [this](const QString& file) {
        QMessageBox box(QMessageBox::Question, CaptionNoProject(),
                        tr("上次运行没有正常结束，找到了未保存项目（%1）的恢复副本。\n是否恢复？"
                                       "选择“删除”将删除这份副本；选择“以后再说”保留副本，下次启动时再问。")
                            .arg(file.isEmpty() ? tr("未命名文档") : file),
                        QMessageBox::NoButton, this);
        QPushButton* restore = box.addButton(tr("恢复"), QMessageBox::AcceptRole);
        QPushButton* remove = box.addButton(tr("删除"), QMessageBox::DestructiveRole);
        QPushButton* keep = box.addButton(tr("以后再说"), QMessageBox::RejectRole);
        box.setDefaultButton(restore);
        box.setEscapeButton(keep);  // Esc and closing the box keep the copy
        box.exec();
        if (box.clickedButton() == restore) return RecoveryAnswer::Restore;
        if (box.clickedButton() == remove) return RecoveryAnswer::Delete;
        return RecoveryAnswer::Keep;
    };

    setAcceptDrops(true);
}

// --- undo and redo ---

void TForm1::EditUndoClick() { document_->Undo(); }
void TForm1::EditRedoClick() { document_->Redo(); }

// After an undo or redo: the screen the step changed is shown, and the
// element it changed is selected (none when the step was about the screen
// itself or the element is gone). The preview has drawn the change already.
void TForm1::ShowUndoneStep(int screen, const QList<int>& elements) {
    const bool rearranged = std::exchange(screensRearranged_, false);
    const int count = project().ScreenCount;
    screenList_->SyncRowCount();
    if (count == 0) {
        ShowProjectJustRead();
        return;
    }
    if (screen < 1 || screen > count) {
        // A settings step keeps the screen shown.
        const bool shown = state_.CurrentScreen >= 1 && state_.CurrentScreen <= count;
        if (shown && screenList_->selectedRow() == state_.CurrentScreen) return;
        screen = count;
    }
    if (screen == state_.CurrentScreen && screenList_->selectedRow() == screen && !rearranged) {
        GroupBoxPAGE->LoadScreen(project().screen(screen));
    } else {
        SelectScreenRow(screen, true);
    }
    const int element = elements.isEmpty() ? 0 : elements.front();
    const hmi::Element* el = element >= 1 ? &project().screen(screen).element(element) : nullptr;
    // The elements the step changed are selected again.
    std::vector<int> present;
    for (int e : elements) {
        const hmi::Element& changed = project().screen(screen).element(e);
        if (changed.Present != 0 && hmi::IsElementKind(changed.Kind)) present.push_back(e);
    }
    if (el && el->Present != 0 && hmi::IsElementKind(el->Kind)) {
        tools_->SelectElements(present, element);
    } else {
        tools_->SelectOnly(0);
        canvas_->HideSelectionFrame();
        ShowScreenPanel();
    }
}

// --- the unsaved-changes question ---

bool TForm1::MayDiscardChanges() {
    if (!IsModified()) return true;
    switch (askUnsavedChanges()) {
    case QMessageBox::Save:
        if (!hmi::SaveCommandArmsWriteStep(project())) {
            showMessage(tr("保存"), tr("项目中没有画面，无法保存。"));
            return false;
        }
        // Goes on only when the file was written (not after a cancelled
        // dialog or a failed write).
        return WriteStep();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    // A clean end: the recovery copy and this run's lock go.
    RecoveryTimer->stop();
    recovery_->Finish();
    RememberWindowPlace();
    RememberWorkspace();
    QMainWindow::closeEvent(event);
}

void TForm1::ProjectWritten(const QString& path) {
    document_->MarkSaved();
    RecoveryTimer->stop();
    recovery_->Remove();
    recent_->Add(path);
}

void TForm1::ProjectReplaced(Document::Origin origin, int corrected) {
    if (origin != Document::Origin::Restored) {
        // What the file holds needs no copy (values corrected on reading
        // get one once the recovery step runs).
        RecoveryTimer->stop();
        recovery_->Remove();
    }
    if (corrected > 0)
        showMessage(origin == Document::Origin::ReadBack   ? tr("下载数据")
                    : origin == Document::Origin::Restored ? tr("恢复副本")
                                                           : tr("打开"),
                    tr("文件中有 %n 个数值超出编辑器能显示的范围（例如超出屏幕的位置、"
                       "位数不在 1..10 的寄存器），已更正。项目因此标为已修改，保存后文件中即为更正后的数值。",
                       nullptr, corrected));
    ScheduleRecovery();
}

// --- opening files ---

bool TForm1::OpenFile(const QString& path) {
    if (state_.DownloadPending || !MayDiscardChanges()) return false;
    // The name is kept whole, so it means the same file from any folder
    // (a recovery copy restored in another working folder).
    const std::string file = hmi::AbsoluteFileName(hmi::FileNameBytes(path));
    return ReadStep([file] { return file; });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProjectFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = DroppedProjectFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has finished, so the file manager is not held up by
    // the question or a message.
    QMetaObject::invokeMethod(this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
}

// --- recovery ---

// A copy is due at most RecoveryDelayMs after the first change not yet in a
// copy: later changes do not put it off.
void TForm1::ScheduleRecovery() {
    if (!RecoveryTimer->isActive()) RecoveryTimer->start();
}

void TForm1::RecoveryTimerTimer() {
    RecoveryTimer->stop();
    if (!IsModified()) {
        recovery_->Remove();  // back where it was saved: nothing to recover
        return;
    }
    // The snapshot costs a copy of the project (texts share their tables);
    // the copy is serialised and written on the store's worker thread.
    recovery_->WriteInBackground(project(), state_.FileName);
}

void TForm1::SetRecoveryFolder(const QString& folder) {
    recovery_ = std::make_unique<RecoveryStore>(folder);
    connect(recovery_.get(), &RecoveryStore::writeFailed, this, [this](const QString& file, const QString& reason) {
        if (recoveryFailureShown_) return;
        // Said once a run: the project itself is untouched.
        recoveryFailureShown_ = true;
        showMessage(tr("恢复副本"),
                    tr("无法写入恢复副本，崩溃时未保存的修改将无法恢复：\n%1\n%2").arg(file, reason));
    });
}

void TForm1::OfferRecovery() {
    std::vector<RecoveryStore::LeftOver> copies = recovery_->TakeLeftOvers();
    for (RecoveryStore::LeftOver& copy : copies) {
        // The copy's lock is held while the question is open, so no other
        // editor offers the same copy.
        const RecoveryAnswer answer = askRestoreRecovery(FromUtf8(copy.FileName));
        if (answer == RecoveryAnswer::Keep) {
            copy.Lock.reset();  // asked again next time
            continue;
        }
        if (answer == RecoveryAnswer::Delete) {
            RecoveryStore::Discard(copy);
            continue;
        }
        hmi::Project restored;
        hmi::ImageBuffer image;
        hmi::ReadOutcome outcome;
        if (const auto error = hmi::ReadProjectFile(copy.CopyPath.toStdString(), restored, image, &outcome)) {
            showFileError(tr("恢复"), error->File, hmi::TranslatedUtf8(error->Why()));
            continue;  // left where it is, to be looked at
        }
        // The restored project belongs to its original file and is not saved.
        state_.FileName = copy.FileName;
        setWindowTitle(copy.FileName.empty() ? CaptionUnnamed() : CaptionForFile(FromUtf8(copy.FileName)));
        AdoptProjectJustRead(std::move(restored), Document::Origin::Restored, outcome.PortOutsideList, outcome.Lost);
        // This run's own copy is written before the left-over one goes, so a
        // second crash right after restoring still leaves the work behind.
        if (const auto error = recovery_->WriteNow(project(), state_.FileName)) {
            showFileError(tr("恢复副本"), error->File, hmi::TranslatedUtf8(error->Why()));
            copy.Lock.reset();  // the left-over copy stays until this run has one
        } else {
            RecoveryStore::Discard(copy);
        }
        return;  // one project at a time; other copies wait for the next start
    }
}
