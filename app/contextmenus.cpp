// The right-click menus of the preview, on the window's own actions: on an
// element 剪切 / 复制 / 粘贴 / 删除 / 属性, on the empty LCD 粘贴 / 全选 and
// the zoom. A right press makes the element under it current (the visuals'
// rule), so the commands act on it, or on the selection it belongs to.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/accesskeys.h"
#include "app/tform1.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"

void TForm1::wireContextMenus() {
    showContextMenu = [](QMenu* menu, QPoint global) { menu->popup(global); };

    ElementDelete = new QAction(tr("删除"), this);
    ElementDelete->setObjectName(QStringLiteral("ElementDelete"));
    connect(ElementDelete, &QAction::triggered, this, [this] { tools_->KeyDown(CanvasTools::DeleteKey); });
    ElementProperties = new QAction(tr("属性"), this);
    ElementProperties->setObjectName(QStringLiteral("ElementProperties"));
    // The element right-clicked alone, its panel shown, as a click selects it.
    connect(ElementProperties, &QAction::triggered, this, [this] {
        const int e = state_.CurrentElement;
        if (e >= 1 && e <= hmi::MaxElements && state_.CurrentScreen >= 1 &&
            project().screen(state_.CurrentScreen).element(e).Present != 0)
            ShowPlace(state_.CurrentScreen, e);
    });
    for (QAction* action : {ElementDelete, ElementProperties}) accesskeys::Apply(action);

    VisualMenu = new QMenu(this);
    VisualMenu->setObjectName(QStringLiteral("VisualMenu"));
    VisualMenu->addActions({EditCut, EditCopy, EditPaste});
    VisualMenu->addSeparator();
    VisualMenu->addAction(ElementDelete);
    VisualMenu->addSeparator();
    VisualMenu->addAction(ElementProperties);
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        QLabel* visual = canvas_->visual(e);
        visual->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(visual, &QWidget::customContextMenuRequested, this, [this, visual](QPoint at) {
            if (showContextMenu) showContextMenu(VisualMenu, visual->mapToGlobal(at));
        });
    }

    LcdMenu = new QMenu(this);
    LcdMenu->setObjectName(QStringLiteral("LcdMenu"));
    LcdMenu->addActions({EditPaste, EditSelectAll});
    LcdMenu->addSeparator();
    LcdMenu->addActions({ViewZoomIn, ViewZoomOut, ViewZoomFit});
    QLabel* image = canvas_->image();
    image->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image, &QWidget::customContextMenuRequested, this, [this, image](QPoint at) {
        if (showContextMenu) showContextMenu(LcdMenu, image->mapToGlobal(at));
    });
}
