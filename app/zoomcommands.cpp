// 视图 → 放大 (ZoomIn), 缩小 (ZoomOut) and 适合窗口 (Ctrl+0): the preview's
// zoom, also with Ctrl+wheel over the preview. The setting (适合窗口 or a
// chosen step) is remembered through rememberZoom.
#include <QAction>
#include <QMenu>

#include "app/tform1.h"
#include "app/windowstatus.h"
#include "canvas/lcdpreview.h"
#include "canvas/previewscroll.h"

void TForm1::wireZoom() {
    QMenu* view = findChild<QMenu*>(QStringLiteral("ViewMenu"));
    view->addSeparator();
    ViewZoomIn = addMenuAction(view, "ViewZoomIn", tr("放大"));
    // Ctrl+= as well: '+' needs Shift on most keyboards.
    ViewZoomIn->setShortcuts(QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    ViewZoomOut = addMenuAction(view, "ViewZoomOut", tr("缩小"));
    ViewZoomOut->setShortcut(QKeySequence::ZoomOut);
    ViewZoomFit = addMenuAction(view, "ViewZoomFit", tr("适合窗口"));
    ViewZoomFit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ViewZoomFit->setCheckable(true);
    ViewZoomFit->setChecked(true);
    // The tips name the keys, as the menu does.
    const auto tip = [](QAction* action, const QString& what) {
        action->setToolTip(tr("%1 (%2)").arg(what, action->shortcut().toString(QKeySequence::NativeText)));
    };
    tip(ViewZoomIn, tr("放大 LCD 预览"));
    tip(ViewZoomOut, tr("缩小 LCD 预览"));
    tip(ViewZoomFit, tr("LCD 预览适合窗口大小"));
    connect(ViewZoomIn, &QAction::triggered, this, &TForm1::ZoomInClick);
    connect(ViewZoomOut, &QAction::triggered, this, &TForm1::ZoomOutClick);
    connect(ViewZoomFit, &QAction::triggered, this, &TForm1::ZoomFitClick);
    // The zoom in use in the status bar.
    connect(PreviewArea, &PreviewScroll::cellChanged, status_, &WindowStatus::ShowZoom);
    status_->ShowZoom(canvas_->zoom().Cell());
    connect(PreviewArea, &PreviewScroll::zoomChanged, this, [this] {
        ViewZoomFit->setChecked(PreviewArea->IsFit());
        if (rememberZoom) rememberZoom(ZoomSetting());
    });
}

void TForm1::ZoomInClick() { PreviewArea->ZoomIn(); }
void TForm1::ZoomOutClick() { PreviewArea->ZoomOut(); }
void TForm1::ZoomFitClick() {
    PreviewArea->ZoomFit();
    ViewZoomFit->setChecked(true);  // a click on the checked entry leaves it checked
}
void TForm1::SetZoomSetting(int setting) { PreviewArea->SetZoomSetting(setting); }
int TForm1::ZoomSetting() const { return PreviewArea->ZoomSetting(); }
