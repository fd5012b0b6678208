// The window's file and download commands: the menu items arm one-shot
// timers, and the write and read steps run in the timers' events.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "app/exportnames.h"
#include "app/portcombobox.h"
#include "app/recentfiles.h"
#include "app/screenlist.h"
#include "app/tform1.h"
#include "app/windowstatus.h"
#include "canvas/lcdpreview.h"
#include "download/downloadcontroller.h"
#include "platform/oscalls.h"
#include "projectfile/filecommands.h"
#include "projectfile/filename.h"
#include "projectfile/fontfolders.h"
#include "text/translated.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

}  // namespace

void TForm1::wireFileAndDownloadCommands() {
    image_ = std::make_unique<hmi::ImageBuffer>();

    askSaveFileName = [this] { return runFileDialog(true); };
    askOpenFileName = [this] { return runFileDialog(false); };

    for (QTimer* t : {Timer1, Timer5}) t->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer5, &QTimer::timeout, this, &TForm1::Timer5Timer);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(N8, &QAction::triggered, this, &TForm1::N8Click);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(N11, &QAction::triggered, this, &TForm1::N11Click);

    // Progress of a transfer, with the time left, in the status bar, and a
    // way to stop it.
    DownloadProgress = new QProgressBar(statusBar());
    DownloadProgress->setObjectName(QStringLiteral("DownloadProgress"));
    DownloadProgress->setMinimumWidth(160);
    statusBar()->addWidget(DownloadProgress);
    DownloadProgress->hide();
    download_ = new hmi::DownloadController(Timer4, Timer3, Timer6, Timer2, Label21, DownloadProgress,
                                            this, nullptr, nullptr, this);
    download_->SetMessageSink([this](const QString& text) { showMessage(tr("下载数据"), text); });
    QAction* cancel = download_->CancelAction();
    cancel->setParent(this);
    cancel->setObjectName(QStringLiteral("CancelDownloadAction"));
    if (auto* fileMenu = findChild<QMenu*>(QStringLiteral("FileMenu"))) fileMenu->insertAction(N10, cancel);
    CancelDownload = new QToolButton(statusBar());
    CancelDownload->setObjectName(QStringLiteral("CancelDownload"));
    CancelDownload->setDefaultAction(cancel);
    CancelDownload->setToolButtonStyle(Qt::ToolButtonTextOnly);
    CancelDownload->setToolTip(cancel->text());
    statusBar()->addWidget(CancelDownload);
    connect(download_, &hmi::DownloadController::TransferFinished, DownloadProgress, &QWidget::hide);
    // A failed transfer names the port and the reason in the status bar (the
    // message box comes through the message sink).
    connect(download_, &hmi::DownloadController::TransferFailed, this,
            [this](const QString& port, const QString& reason) {
                status_->ShowHint(reason.contains(port) ? tr("下载失败：%1").arg(reason)
                                                        : tr("下载失败（%1）：%2").arg(port, reason));
            });
    connect(cancel, &QAction::changed, this, [this, cancel] {
        CancelDownload->setVisible(cancel->isEnabled());
        if (cancel->isEnabled()) DownloadProgress->show();
    });
    CancelDownload->setVisible(cancel->isEnabled());
}

std::vector<std::string> TForm1::FontDirectories() const {
    if (!FontSearchPath.empty()) return FontSearchPath;
    return hmi::DefaultFontFolders();
}

QString TForm1::runFileDialog(bool save) {
    return runFileDialog(save, QString(), QString::fromLatin1(hmi::FileDialogFilter),
                         QString::fromLatin1(hmi::FileDialogSuffix));
}

QString TForm1::runFileDialog(bool save, const QString& title, const QString& filter, const QString& suffix,
                              const QString& proposed) {
    QFileDialog dialog(this, title);
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Replacing an existing file asks first, and only existing files open.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QString TForm1::proposedExportPath(const QString& tail, const QString& extension) const {
    return ProposedExportPath(hmi::FileNameText(state_.FileName), tr("未命名"), tail, extension);
}

void TForm1::showFileError(const QString& action, const std::string& file, const std::string& reason) {
    showMessage(action, QStringLiteral("%1\n%2").arg(FromUtf8(file), FromUtf8(reason)));
}

bool TForm1::exportOntoProject(const QString& action, const QString& path) {
    const std::string file = hmi::FileNameBytes(path);
    if (state_.FileName.empty() || !hmi::platform::IsSameFile(file, state_.FileName)) return false;
    showFileError(action, file,
                  tr("这是当前打开的项目文件，不能导出到这里。没有写入任何文件，项目文件保持原样。").toStdString());
    return true;
}

void TForm1::N8Click() {
    if (!hmi::SaveCommandArmsWriteStep(project())) return;
    reviewProblemsOnSave();
    Timer1->start();
}

void TForm1::N9Click() {
    const hmi::AskFileName ask = [this] { return hmi::FileNameBytes(askSaveFileName()); };
    if (!hmi::SaveAsCommand(project(), state_, ask)) return;
    reviewProblemsOnSave();
    Timer1->start();
}

void TForm1::N6Click() {
    if (MayDiscardChanges()) Timer5->start();
}

void TForm1::N11Click() {
    // Only a project that has a file can be downloaded.
    const QString title = windowTitle();
    if (title == CaptionUnnamed() || title == CaptionNoProject()) return;
    if (download_->RefuseIfRunning()) return;
    if (!downloadDespiteProblems()) return;
    state_.DownloadPending = true;
    Timer1->start();
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    WriteStep();
}

bool TForm1::WriteStep() {
    ComboBox9->RememberChosenPort();  // a port beyond COM1..COM8 the file cannot name
    const hmi::AskFileName ask = [this] { return hmi::FileNameBytes(askSaveFileName()); };
    const hmi::WriteStepResult r = hmi::RunWriteStep(project(), state_, ask, FontDirectories());
    if (r.Caption) setWindowTitle(CaptionForFile(FromUtf8(state_.FileName)));
    if (r.Error) showFileError(tr("保存"), r.Error->File, hmi::TranslatedUtf8(r.Error->Why()));
    if (r.Notice) showFileError(tr("保存"), r.Notice->File, hmi::TranslatedUtf8(r.Notice->Why()));
    if (r.Written) ProjectWritten(hmi::FileNameText(state_.FileName));
    // A save of its own says so; one for a download goes on to the transfer,
    // whose progress the status bar shows.
    if (r.Written && !r.ArmReadStep)
        status_->ShowDone(tr("已保存 %1").arg(QFileInfo(hmi::FileNameText(state_.FileName)).fileName()));
    if (r.ArmReadStep) Timer5->start();
    return r.Written;
}

void TForm1::Timer5Timer() {
    Timer5->stop();
    ReadStep([this] {
        // Kept whole, as every stored file name is.
        const QString chosen = askOpenFileName();
        return chosen.isEmpty() ? std::string() : hmi::AbsoluteFileName(hmi::FileNameBytes(chosen));
    });
}

bool TForm1::ReadStep(const hmi::AskFileName& ask) {
    const bool download = state_.DownloadPending;
    // The file cannot name a port other than COM1..COM8 (it keeps ComPort
    // -1): such a port stays chosen through the download's read-back.
    const QString otherPort = download ? ComboBox9->OtherPort() : QString();
    // Nothing of the project shown before survives into the one read.
    hmi::Project read;
    const hmi::ReadStepResult r = hmi::RunReadStep(read, *image_, state_, ask);
    if (r.Error) showFileError(tr("打开"), r.Error->File, hmi::TranslatedUtf8(r.Error->Why()));
    if (r.Read) {
        if (r.Caption) setWindowTitle(CaptionForFile(FromUtf8(state_.FileName)));
        ImageLength = r.ImageLength;
        AdoptProjectJustRead(std::move(read), download ? Document::Origin::ReadBack : Document::Origin::Opened,
                             r.PortOutsideList, r.Lost, otherPort);
        if (!download) recent_->Add(hmi::FileNameText(state_.FileName));
    }
    if (r.StartLink) download_->Start(*image_, ImageLength, ComboBox9->ChosenPort());
    return r.Read;
}

void TForm1::AdoptProjectJustRead(hmi::Project project, Document::Origin origin, bool portOutsideList,
                                  std::vector<hmi::LostValue> lost, const QString& keepPort) {
    // A file saved for a port beyond COM1..COM8 reads as COM1; show the port
    // it was saved for (the one still chosen, or the one the editor
    // remembers), so a download goes where it went before.
    const QString port = !keepPort.isEmpty() ? keepPort
                         : portOutsideList   ? PortComboBox::RememberedPort()
                                             : QString();
    if (!port.isEmpty()) project.ComPort = -1;
    const bool valuesLost = !lost.empty();
    check_.SetLostOnReading(std::move(lost));
    document_->Replace(std::move(project), origin);
    SettingsToControls();
    if (!port.isEmpty()) ComboBox9->ShowOtherPort(port);
    ShowProjectJustRead();
    // Values lost on reading are shown at once, as problems are after a save.
    if (valuesLost) reviewProblemsOnSave();
}

void TForm1::ShowProjectJustRead() {
    screenList_->SyncRowCount();
    // The reader selects screen position 1, also when it was selected already;
    // a file without screens leaves nothing to show.
    if (project().ScreenCount >= 1)
        SelectScreenRow(1, true);
    else
        ShowScreen(0);
}
