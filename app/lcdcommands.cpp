// The window's dot view, project check and picture export: the check box
// "点阵显示" beside the tools and its 视图 menu entry, 工具 → 检查项目 with its
// list, the check before save and download, and 文件 → 导出图片.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

#include "app/formlayout.h"
#include "app/problemlist.h"
#include "app/screenlist.h"
#include "app/tform1.h"
#include "app/windowstatus.h"
#include "canvas/canvastools.h"
#include "canvas/dotview.h"
#include "canvas/lcdpreview.h"
#include "lcd/dotimage.h"
#include "text/translated.h"

namespace {

constexpr int ExportPixelsPerDot = 4;

}  // namespace

void TForm1::wireLcdCommands(QWidget* client) {
    dotView_ = new LcdDotView(*canvas_, [this] { return FontDirectories(); });
    canvas_->SetDotView(dotView_);

    DotView = new QCheckBox(tr("点阵显示"), client);
    DotView->setObjectName(QStringLiteral("DotView"));
    // Below the tools, moving right with them.
    clientLayout_->addRegion(DotView, QRect(688, 202, 130, 16), FormLayout::FollowRight);
    DotView->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the Delete sink

    QMenu* view = new QMenu(tr("视图"), this);
    view->setObjectName(QStringLiteral("ViewMenu"));
    DotViewAction = view->addAction(tr("点阵显示"));
    DotViewAction->setObjectName(QStringLiteral("DotViewAction"));
    DotViewAction->setCheckable(true);
    QMenu* tools = findChild<QMenu*>(QStringLiteral("ToolsMenu"));
    MainMenu1->insertMenu(tools ? tools->menuAction() : N4, view);
    connect(DotView, &QCheckBox::toggled, this, &TForm1::SetDotView);
    connect(DotViewAction, &QAction::toggled, this, &TForm1::SetDotView);

    CheckProjectAction = new QAction(tr("检查项目"), this);
    CheckProjectAction->setObjectName(QStringLiteral("CheckProjectAction"));
    if (tools) tools->addAction(CheckProjectAction);
    connect(CheckProjectAction, &QAction::triggered, this, &TForm1::CheckProjectClick);

    ExportPictureAction = new QAction(tr("导出图片"), this);
    ExportPictureAction->setObjectName(QStringLiteral("ExportPictureAction"));
    if (auto* file = findChild<QMenu*>(QStringLiteral("FileMenu"))) file->insertAction(N10, ExportPictureAction);
    connect(ExportPictureAction, &QAction::triggered, this, &TForm1::ExportPictureClick);

    CheckTimer = new QTimer(this);
    CheckTimer->setObjectName(QStringLiteral("CheckTimer"));
    CheckTimer->setSingleShot(true);
    CheckTimer->setInterval(300);
    connect(CheckTimer, &QTimer::timeout, this, &TForm1::CheckTimerTimer);
    connect(document_, &Document::elementChanged, this, [this](int p) { check_.ElementChanged(p); });
    connect(document_, &Document::screenChanged, this, [this] { check_.ScreensChanged(); });
    connect(document_, &Document::screenCountChanged, this, [this] { check_.ScreensChanged(); });
    connect(document_, &Document::settingsChanged, this, [this] { check_.ScreensChanged(); });
    connect(document_, &Document::projectReplaced, this, [this](Document::Origin origin) {
        check_.Reset();
        if (origin == Document::Origin::New) check_.SetLostOnReading({});  // a project read sets its own
    });
    connect(document_, &Document::changed, this, [this] {
        if (ProblemDock && ProblemDock->isVisible()) CheckTimer->start();
    });

    askDownloadDespiteProblems = [this] {
        const int count = problemList().table()->rowCount();
        return QMessageBox::question(this, tr("下载数据"),
                                     tr("项目有 %n 个问题（见“检查项目”列表）。仍然下载吗？", nullptr, count)) ==
               QMessageBox::Yes;
    };
    askPictureFileName = [this](const QString& proposed) {
        return runFileDialog(true, tr("导出图片"), QStringLiteral("PNG   (*.png)"), QStringLiteral("png"), proposed);
    };
}

bool TForm1::IsDotView() const { return dotView_->IsOn(); }

void TForm1::SetDotView(bool on) {
    const QSignalBlocker boxBlocker(DotView), actionBlocker(DotViewAction);
    DotView->setChecked(on);
    DotViewAction->setChecked(on);
    if (on == dotView_->IsOn()) return;
    dotView_->SetOn(on);
    if (rememberDotView) rememberDotView(on);
}

const hmi::FontSet& TForm1::LcdFonts() { return dotView_->Fonts(); }

std::vector<hmi::ProjectProblem> TForm1::RunProjectCheck() {
    CheckTimer->stop();
    dotView_->Reload();  // font files may have been put in place since
    check_.Reset();
    std::vector<hmi::ProjectProblem> problems = check_.Problems(project(), LcdFonts());
    problemList().SetProblems(problems, project());
    return problems;
}

void TForm1::CheckTimerTimer() {
    CheckTimer->stop();
    if (ProblemDock && ProblemDock->isVisible())
        ProblemDock->SetProblems(check_.Problems(project(), LcdFonts()), project());
}

void TForm1::CheckProjectClick() {
    RunProjectCheck();
    // Asked for: the list comes to the front and takes the keyboard.
    ProblemDock->setAttribute(Qt::WA_ShowWithoutActivating, false);
    showDock(ProblemDock);
    ProblemDock->activateWindow();
    ProblemDock->table()->setFocus(Qt::OtherFocusReason);
}

// Problems do not stop a save; the list shows them without taking the
// keyboard from the field or the preview the user is working in (window
// systems activate a newly shown window unless told not to).
void TForm1::reviewProblemsOnSave() {
    if (RunProjectCheck().empty()) return;
    ProblemDock->setAttribute(Qt::WA_ShowWithoutActivating, true);
    QWidget* typing = QApplication::focusWidget();
    showDock(ProblemDock);
    if (typing && QApplication::focusWidget() != typing) typing->setFocus(Qt::OtherFocusReason);
}

bool TForm1::downloadDespiteProblems() {
    if (RunProjectCheck().empty()) return true;
    showDock(ProblemDock);
    return askDownloadDespiteProblems && askDownloadDespiteProblems();
}

void TForm1::ExportPictureClick() {
    const int p = state_.CurrentScreen;
    if (p < 1 || p > project().ScreenCount) return;
    // Named after the screen's own number, as the list shows it.
    const QString proposed =
        proposedExportPath(tr("画面%1").arg(project().screen(p).ScreenNumber), QStringLiteral("png"));
    const QString path = askPictureFileName ? askPictureFileName(proposed) : QString();
    if (path.isEmpty() || exportOntoProject(tr("导出图片"), path)) return;
    if (auto err = hmi::SaveScreenPng(project().screen(p), LcdFonts(), ExportPixelsPerDot, path)) {
        showFileError(tr("导出图片"), err->File, hmi::TranslatedUtf8(err->Why()));
        return;
    }
    status_->ShowDone(tr("已导出 %1").arg(QFileInfo(path).fileName()));
}
