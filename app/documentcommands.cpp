// The window's side of keeping the user's work: undo and redo, the
// unsaved-changes question, recovery copies, and opening a file from the
// command line, a drop or 最近打开.
#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <algorithm>

#include "app/editwatcher.h"
#include "app/recentfiles.h"
#include "app/recoverystore.h"
#include "app/screenlist.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "app/undohistory.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "projectfile/projectreader.h"

namespace {

constexpr int RecoveryAfterChangeMs = 5000;    // a copy at most this long after the last change
constexpr int RecoveryWhileChangingMs = 60000;  // and at least this often while changes go on

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

QString ModifiedMark() { return QStringLiteral("[*]"); }

// The local ".hmi" file a drag carries, or "".
QString DroppedProjectFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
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
    changeClock_ = std::make_unique<QElapsedTimer>();
    changeClock_->start();
    undo_ = std::make_unique<UndoHistory>(*project_);
    undo_->showChange = [this](int screen, const std::vector<int>& elements) { ShowUndoneStep(screen, elements); };
    connect(undo_.get(), &UndoHistory::modifiedChanged, this, &QWidget::setWindowModified);
    connect(undo_.get(), &UndoHistory::projectChanged, this, &TForm1::ScheduleRecovery);

    EditTimer = new QTimer(this);
    EditTimer->setObjectName(QStringLiteral("EditTimer"));
    EditTimer->setSingleShot(true);
    EditTimer->setInterval(0);
    connect(EditTimer, &QTimer::timeout, this, &TForm1::RecordEditStep);
    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    RecoveryTimer->setSingleShot(true);
    connect(RecoveryTimer, &QTimer::timeout, this, &TForm1::RecoveryTimerTimer);
    watcher_ = new EditWatcher(
        this, EditTimer, [this](const void* key) { undo_->Record(key); }, [this] { undo_->CloseMerge(); });

    EditUndo = EditMenu->addAction(QStringLiteral("撤销"));
    EditUndo->setParent(this);
    EditUndo->setObjectName(QStringLiteral("EditUndo"));
    EditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo = EditMenu->addAction(QStringLiteral("重做"));
    EditRedo->setParent(this);
    EditRedo->setObjectName(QStringLiteral("EditRedo"));
    EditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The keys reach undo and redo also from a text field or the preview's
    // keyboard sink, which would keep them for their own undo.
    watcher_->commandKey = [this](const QKeyEvent& key) {
        const QKeySequence pressed(key.keyCombination());
        for (QAction* action : {EditUndo, EditRedo}) {
            if (!action->shortcuts().contains(pressed)) continue;
            action->trigger();  // does nothing while disabled
            return true;
        }
        return false;
    };
    connect(EditUndo, &QAction::triggered, this, &TForm1::EditUndoClick);
    connect(EditRedo, &QAction::triggered, this, &TForm1::EditRedoClick);
    QUndoStack& stack = undo_->stack();
    const auto updateActions = [this, &stack] {
        EditUndo->setEnabled(stack.canUndo());
        EditUndo->setText(stack.canUndo() ? QStringLiteral("撤销 ") + stack.undoText() : QStringLiteral("撤销"));
        EditRedo->setEnabled(stack.canRedo());
        EditRedo->setText(stack.canRedo() ? QStringLiteral("重做 ") + stack.redoText() : QStringLiteral("重做"));
    };
    connect(&stack, &QUndoStack::indexChanged, this, updateActions);
    connect(&stack, &QUndoStack::cleanChanged, this, updateActions);
    updateActions();

    RecentMenu = new QMenu(QStringLiteral("最近打开"), this);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    if (auto* fileMenu = findChild<QMenu*>(QStringLiteral("FileMenu"))) fileMenu->insertMenu(N8, RecentMenu);
    recent_ = new RecentFiles(
        RecentMenu,
        [this](const QString& path) {
            if (QFileInfo::exists(path)) {
                OpenFile(path);
                return;
            }
            showMessage(QStringLiteral("最近打开"), QStringLiteral("文件已不存在，已从列表中移除：\n%1").arg(path));
            recent_->Remove(path);
        },
        this);

    recovery_ = std::make_unique<RecoveryStore>();

    askUnsavedChanges = [this] {
        QMessageBox box(QMessageBox::Warning, CaptionNoProject(), QStringLiteral("当前项目已修改，是否保存？"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    askRestoreRecovery = [this] {
        const QString file = offeredRecoveryFile_.isEmpty() ? QStringLiteral("未命名文档") : offeredRecoveryFile_;
        QMessageBox box(QMessageBox::Question, CaptionNoProject(),
                        QStringLiteral("上次运行没有正常结束，找到了未保存项目（%1）的恢复副本。\n是否恢复？"
                                       "选择“删除”将删除这份副本。")
                            .arg(file),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("恢复"));
        box.button(QMessageBox::No)->setText(QStringLiteral("删除"));
        return box.exec() == QMessageBox::Yes;
    };

    setAcceptDrops(true);
}

// --- undo and redo ---

void TForm1::RecordEditStep() {
    EditTimer->stop();
    if (!watcher_ || watcher_->pointerHeld()) return;  // a drag is one step, taken at its release
    undo_->Record(watcher_->mergeKey());
}

void TForm1::EditUndoClick() { undo_->Undo(); }
void TForm1::EditRedoClick() { undo_->Redo(); }

// After an undo or redo: the settings controls follow the model, the screen
// the step changed is shown, and the element it changed is selected (none
// when the step was about the screen itself or the element is gone).
void TForm1::ShowUndoneStep(int screen, const std::vector<int>& elements) {
    SettingsToControls();
    const int count = project_->ScreenCount;
    if (count == 0) {
        ShowProjectJustRead(false);
        return;
    }
    const bool screensChanged = StringGrid1->rowCount() != count + 1;
    if (screen < 1 || screen > count) {
        // A settings step keeps the screen shown; a step that added or
        // removed a screen shows the last one.
        if (!screensChanged && state_.CurrentScreen >= 1 && state_.CurrentScreen <= count) return;
        screen = count;
    }
    if (screen == state_.CurrentScreen && !screensChanged && screenList_->selectedRow() == screen) {
        // The screen is on show: only what the step changed is drawn again.
        screenList_->WriteRows();
        GroupBoxPAGE->LoadScreen(screen, project_->screen(screen));
        for (int e : elements) {
            if (project_->screen(screen).element(e).Present != 0) {
                canvas_->ShowElementVisual(e);  // draws it too
            } else {
                canvas_->visual(e)->hide();
            }
        }
    } else {
        SelectScreenRow(screen, true);
    }
    const int element = elements.empty() ? 0 : elements.front();
    const hmi::Element* el = element >= 1 ? &project_->screen(screen).element(element) : nullptr;
    if (el && el->Present != 0 && hmi::IsElementKind(el->Kind)) {
        state_.CurrentElement = element;
        tools_->PresentElement(element);
        FocusKeyboardSink();
    } else {
        state_.CurrentElement = 0;
        canvas_->HideSelectionFrame();
        ShowPanel(hmi::KindNone);
    }
}

// --- the unsaved-changes question ---

bool TForm1::IsModified() {
    RecordEditStep();
    return undo_->IsModified();
}

bool TForm1::MayDiscardChanges() {
    if (!IsModified()) return true;
    switch (askUnsavedChanges()) {
    case QMessageBox::Save:
        if (!hmi::SaveCommandArmsWriteStep(*project_)) {
            showMessage(QStringLiteral("保存"), QStringLiteral("项目中没有画面，无法保存。"));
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
    RecoveryTimer->stop();
    recovery_->Remove();
    QMainWindow::closeEvent(event);
}

void TForm1::ProjectWritten(const QString& path) {
    undo_->MarkSaved();
    RecoveryTimer->stop();
    firstUnsavedChange_ = -1;
    recovery_->Remove();
    recent_->Add(path);
}

void TForm1::ProjectRead(const QString& path, bool readBackForDownload) {
    if (readBackForDownload) {
        // The model now holds what the file keeps, which is what was saved.
        undo_->Absorb();
        undo_->MarkSaved();
        return;
    }
    DocumentReplaced();
    recent_->Add(path);
}

void TForm1::DocumentReplaced() {
    undo_->Reset();
    RecoveryTimer->stop();
    firstUnsavedChange_ = -1;
    recovery_->Remove();
}

// --- opening files ---

bool TForm1::OpenFile(const QString& path) {
    if (state_.DownloadPending || !MayDiscardChanges()) return false;
    const std::string file = path.toUtf8().toStdString();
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

void TForm1::ScheduleRecovery() {
    if (!undo_->IsModified()) {
        // Back where it was saved: nothing to recover.
        RecoveryTimer->stop();
        firstUnsavedChange_ = -1;
        recovery_->Remove();
        return;
    }
    const qint64 now = changeClock_->elapsed();
    if (firstUnsavedChange_ < 0) firstUnsavedChange_ = now;
    const qint64 due = std::min(now + RecoveryAfterChangeMs, firstUnsavedChange_ + RecoveryWhileChangingMs);
    RecoveryTimer->start(static_cast<int>(std::max<qint64>(0, due - now)));
}

void TForm1::RecoveryTimerTimer() {
    RecoveryTimer->stop();
    firstUnsavedChange_ = -1;
    if (!IsModified()) {
        recovery_->Remove();
        return;
    }
    const auto error = recovery_->Write(*project_, state_.FileName, FontDirectories());
    if (error && !recoveryFailureShown_) {
        // Said once a run: the project itself is untouched.
        recoveryFailureShown_ = true;
        showMessage(QStringLiteral("恢复副本"),
                    QStringLiteral("无法写入恢复副本，崩溃时未保存的修改将无法恢复：\n%1\n%2")
                        .arg(FromUtf8(error->File), FromUtf8(error->Reason)));
    }
}

void TForm1::SetRecoveryFolder(const QString& folder) { recovery_ = std::make_unique<RecoveryStore>(folder); }

void TForm1::OfferRecovery() {
    for (const RecoveryStore::LeftOver& copy : recovery_->FindLeftOvers()) {
        offeredRecoveryFile_ = FromUtf8(copy.FileName);
        const bool restore = askRestoreRecovery();
        if (!restore) {
            RecoveryStore::Discard(copy);
            continue;
        }
        hmi::ReadOutcome outcome;
        if (const auto error = hmi::ReadProjectFile(copy.CopyPath.toStdString(), *project_, *image_, &outcome)) {
            showFileError(QStringLiteral("恢复"), error->File, error->Reason);
            continue;  // left where it is, to be looked at
        }
        // The restored project belongs to its original file and is not saved.
        state_.FileName = copy.FileName;
        setWindowTitle(copy.FileName.empty() ? CaptionUnnamed() : CaptionForFile(FromUtf8(copy.FileName)));
        AdoptProjectJustRead(outcome.ImageLength, outcome.PortOutsideList, outcome.SelectFirstScreen);
        undo_->Reset();
        undo_->ForgetSaved();
        // This run's own copy is written before the left-over one goes, so a
        // second crash right after restoring still leaves the work behind.
        if (recovery_->Write(*project_, state_.FileName, FontDirectories()))
            ScheduleRecovery();  // tried again, and said, by the recovery step
        else
            RecoveryStore::Discard(copy);
        return;  // one project at a time; other copies wait for the next start
    }
}
