// The tool buttons and the preview's mouse and keys: each event goes to the
// canvas tools, and afterwards the window shows what they left: the armed
// tool's button checked (one at a time), the cursor over the preview, the
// selected element in the status bar, and "请先新建画面" when a tool or a
// click on the LCD finds no screen. Esc disarms the tool.
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "app/formlayout.h"
#include "app/tform1.h"
#include "app/windowstatus.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"

namespace {

// The hint of a tool chosen while there is no screen to place it on.
QString NoScreenHint() { return TForm1::tr("请先新建画面"); }

}  // namespace

void TForm1::createTools(QWidget* client) {
    GroupBox3 = new QGroupBox(client);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    clientLayout_->addRegion(GroupBox3, QRect(680, 32, 145, 169), FormLayout::FollowRight);

    // Two lines where a language needs them: the buttons are narrow.
    // The tip names the kind and what a click on the LCD then does.
    struct Tool { const char* name; QString caption; QString tip; };
    const Tool tools[6] = {
        {"SpeedButton1", tr("文本"), tr("文本：再点击 LCD 的一格，在那里放置一段固定的文字")},
        {"SpeedButton2", tr("指示灯"), tr("指示灯：再点击 LCD 的一格，在那里放置显示 PLC 位通断的指示灯")},
        {"SpeedButton3", tr("寄存器"), tr("寄存器：再点击 LCD 的一格，在那里放置显示（或输入）PLC 寄存器数值的元件")},
        {"SpeedButton4", tr("功能键"), tr("功能键：再点击 LCD 的一格，在那里放置给面板按键指定动作的元件")},
        {"SpeedButton5", tr("棒状图"), tr("棒状图：再点击 LCD 的一格，在那里放置随寄存器数值伸缩的棒状图")},
        {"SpeedButton6", tr("动态文本"), tr("动态文本：再点击 LCD 的一格，在那里放置按寄存器数值显示不同文字的元件")},
    };
    // Laid out two to a row: text and dynamic text first, as the kinds pair up.
    const int order[6] = {0, 5, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        const Tool& t = tools[order[i]];
        auto* button = new QToolButton(GroupBox3);
        button->setObjectName(QString::fromLatin1(t.name));
        button->setText(t.caption);
        button->setToolTip(t.tip);
        button->setGeometry(8 + (i % 2) * 66, 16 + (i / 2) * 48, 62, 40);
        button->setFocusPolicy(Qt::NoFocus);
        // Checked while its tool is armed; the window, not the click, says so.
        button->setCheckable(true);
        SpeedButtons[static_cast<std::size_t>(order[i])] = button;
    }

    ToolDisarm = new QAction(tr("取消工具"), this);
    ToolDisarm->setObjectName(QStringLiteral("ToolDisarm"));
    ToolDisarm->setShortcut(QKeySequence(Qt::Key_Escape));
    ToolDisarm->setEnabled(false);  // Esc is the fields' own while no tool is armed
    addAction(ToolDisarm);
    connect(ToolDisarm, &QAction::triggered, this, &TForm1::DisarmTool);
}

void TForm1::wireTools() {
    void (TForm1::*const toolHandlers[6])() = {
        &TForm1::SpeedButton1MouseDown, &TForm1::SpeedButton2MouseDown, &TForm1::SpeedButton3MouseDown,
        &TForm1::SpeedButton4MouseDown, &TForm1::SpeedButton5MouseDown, &TForm1::SpeedButton6MouseDown,
    };
    for (std::size_t i = 0; i < SpeedButtons.size(); ++i) {
        connect(SpeedButtons[i], &QToolButton::pressed, this, toolHandlers[i]);
        // A click toggles the button; what it shows is the armed tool.
        connect(SpeedButtons[i], &QToolButton::clicked, this, &TForm1::SyncTools);
    }

    connect(canvas_, &LcdPreview::imagePressed, this,
            [this](Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers) {
                Image1MouseDown(button, pos.x(), pos.y());
            });
    connect(canvas_, &LcdPreview::imageMoved, this,
            [this](Qt::MouseButtons buttons, QPoint pos) { tools_->ImageMouseMove(buttons, pos.x(), pos.y()); });
    connect(canvas_, &LcdPreview::imageReleased, this,
            [this](Qt::MouseButton button, QPoint pos) { Image1MouseUp(button, pos.x(), pos.y()); });
    connect(canvas_, &LcdPreview::visualPressed, this,
            [this](int e, Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers) {
                IMGMouseDown(e, button, pos.x(), pos.y(), modifiers);
            });
    connect(canvas_, &LcdPreview::visualMoved, this,
            [this](int, Qt::MouseButtons buttons, QPoint pos) { IMGMouseMove(buttons, pos.x(), pos.y()); });
    connect(canvas_, &LcdPreview::visualReleased, this, [this] { IMGMouseUp(); });
    // Every change of the selection moves the frame or the marks.
    connect(canvas_, &LcdPreview::selectionShown, this, &TForm1::ShowSelectionStatus);
    Edit2->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::KeyPress)
        Edit2KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::armTool(hmi::ElementKind kind) {
    tools_->ArmTool(kind);
    if (state_.Tool == hmi::KindNone) status_->ShowHint(NoScreenHint());
    SyncTools();
}

void TForm1::SpeedButton1MouseDown() { armTool(hmi::KindText); }
void TForm1::SpeedButton2MouseDown() { armTool(hmi::KindLamp); }
void TForm1::SpeedButton3MouseDown() { armTool(hmi::KindRegister); }
void TForm1::SpeedButton4MouseDown() { armTool(hmi::KindFunctionKey); }
void TForm1::SpeedButton5MouseDown() { armTool(hmi::KindBarGraph); }
void TForm1::SpeedButton6MouseDown() { armTool(hmi::KindDynamicText); }

void TForm1::DisarmTool() {
    state_.Tool = hmi::KindNone;
    SyncTools();
}

void TForm1::Image1MouseDown(Qt::MouseButton, int x, int y) {
    tools_->ImageMouseDown(x, y);
    SyncTools();
}

void TForm1::Image1MouseUp(Qt::MouseButton, int x, int y) {
    // A click with a tool armed that finds no screen (the list emptied since)
    // says why nothing is placed; so does any click while the list is empty.
    const bool armed = state_.Tool != hmi::KindNone;
    tools_->ImageMouseUp(x, y);
    if (!hasCurrentScreen() && (armed || project().ScreenCount == 0)) status_->ShowHint(NoScreenHint());
    SyncTools();
}

void TForm1::IMGMouseDown(int e, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers) {
    tools_->VisualMouseDown(e, button, x, y, modifiers);
    SyncTools();
}

void TForm1::IMGMouseMove(Qt::MouseButtons buttons, int x, int y) { tools_->VisualMouseMove(buttons, x, y); }
void TForm1::IMGMouseUp() { tools_->VisualMouseUp(); }

void TForm1::Edit2KeyDown(int key) {
    tools_->KeyDown(key);
    SyncTools();
}

void TForm1::SyncTools() {
    const hmi::ElementKind armed = state_.Tool;
    const hmi::ElementKind kinds[6] = {hmi::KindText,         hmi::KindLamp,     hmi::KindRegister,
                                       hmi::KindFunctionKey, hmi::KindBarGraph, hmi::KindDynamicText};
    for (std::size_t i = 0; i < SpeedButtons.size(); ++i) SpeedButtons[i]->setChecked(kinds[i] == armed);
    ToolDisarm->setEnabled(armed != hmi::KindNone);
    // Over the preview a cross shows that a click places.
    if (armed != hmi::KindNone)
        GroupBox2->setCursor(Qt::CrossCursor);
    else
        GroupBox2->unsetCursor();
    ShowSelectionStatus();
}

void TForm1::ShowSelectionStatus() {
    const int e = state_.CurrentElement;
    const bool shown = e >= 1 && e <= hmi::MaxElements && hasCurrentScreen() &&
                       project().screen(state_.CurrentScreen).element(e).Present != 0;
    const int kind = shown ? project().screen(state_.CurrentScreen).element(e).Kind : hmi::KindNone;
    status_->ShowSelection(shown ? e : 0, kind, static_cast<int>(state_.Selected.size()));
}
