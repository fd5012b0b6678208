/*
 * Puts a simulated panel behind ordinary widgets: the constructor builds the key block, the LCD
 * label and the memory table around one panel_, whose memory the table edits in place. Key buttons
 * and PC keys meet in PressKey and ReleaseKey, which pass the key to panel_ and then have the
 * table and the LCD read its state again. A timer that runs while the window is shown feeds real
 * elapsed time into the panel for its screen saver. The widgets keep no panel state of their own,
 * so whatever changes panel_ has to be followed by redraw() or it stays unseen.
 */
#include "simulatorwindow/simulatorwindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "lcd/dotimage.h"
#include "simulator/deviceuse.h"
#include "simulator/livescreen.h"
#include "simulatorwindow/memorytable.h"
#include "widgets/messages.h"
#include "text/gbktext.h"

using hmi::sim::PanelKey;

namespace {

// Sets both the fixed size of the LCD label and the scale of the picture drawn into it, so the two
// fit exactly.
constexpr int PixelsPerDot = 4;

// Ties one panel key to its button. The order of the table is free, since buttons are stored by
// the value of Key, but a key that PanelKeyOf can return needs an entry here: the key events use
// its button without a null check.
struct KeyLook {
    PanelKey Key;
    const char* Name;     // objectName
    const char* Caption;
    const char* PcKey;    // for the tool tip, translated
    int Row, Column;      // in the key block
};

// The keys as on the panel: the arrows as a cross, the others beside them.
const KeyLook Keys[] = {
    {PanelKey::Esc, "SimKeyEsc", "ESC", "Esc", 0, 0},
    {PanelKey::Up, "SimKeyUp", "↑", "↑", 0, 2},
    {PanelKey::Left, "SimKeyLeft", "←", "←", 1, 1},
    {PanelKey::Down, "SimKeyDown", "↓", "↓", 1, 2},
    {PanelKey::Right, "SimKeyRight", "→", "→", 1, 3},
    {PanelKey::Set, "SimKeySet", "SET", QT_TRANSLATE_NOOP("SimulatorWindow", "空格"), 0, 4},
    {PanelKey::Ent, "SimKeyEnt", "ENT", "Enter", 1, 4},
    {PanelKey::Clr, "SimKeyClr", "CLR", "Backspace", 1, 0},
};

// Both Enter keys, main block and keypad, give Ent. Without a value the event is left to QWidget.
std::optional<PanelKey> PanelKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape: return PanelKey::Esc;
    case Qt::Key_Up: return PanelKey::Up;
    case Qt::Key_Down: return PanelKey::Down;
    case Qt::Key_Left: return PanelKey::Left;
    case Qt::Key_Right: return PanelKey::Right;
    case Qt::Key_Space: return PanelKey::Set;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PanelKey::Ent;
    case Qt::Key_Backspace: return PanelKey::Clr;
    default: return std::nullopt;
    }
}

}  // namespace

// The project is held by reference and must outlive the window. The order matters: createMemory()
// sets memory_, which SetUsedDevices needs, and redraw() needs both labels and calls fonts_ at
// once, so an empty font source would throw here.
SimulatorWindow::SimulatorWindow(const hmi::Project& project, FontSource fonts, QWidget* parent)
    : QWidget(parent, Qt::Window), project_(project), fonts_(std::move(fonts)), panel_(project) {
    setObjectName(QStringLiteral("SimulatorWindow"));
    setWindowTitle(tr("模拟运行"));
    beep = [] { QApplication::beep(); };

    note_ = new QLabel(tr("按我们对面板行为的理解模拟：画面切换、功能键、寄存器输入、屏幕保护和蜂鸣器。"
                                      "实际面板的细节可能不同，请以实机为准。"),
                       this);
    note_->setObjectName(QStringLiteral("SimNote"));
    note_->setWordWrap(true);

    screenLabel_ = new QLabel(this);
    screenLabel_->setObjectName(QStringLiteral("SimScreen"));

    lcd_ = new QLabel(this);
    lcd_->setObjectName(QStringLiteral("SimLcd"));
    lcd_->setFixedSize(hmi::LcdDotColumns * PixelsPerDot, hmi::LcdDotRows * PixelsPerDot);
    lcd_->setFocusPolicy(Qt::StrongFocus);  // the PC keys reach the panel while the LCD has the focus
    lcd_->setToolTip(tr("单击液晶屏后可用键盘：Esc、方向键、Enter = ENT、空格 = SET、Backspace = CLR"));

    auto* panelColumn = new QVBoxLayout;
    panelColumn->addWidget(screenLabel_);
    panelColumn->addWidget(lcd_);
    panelColumn->addWidget(createKeys());
    panelColumn->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(panelColumn);
    columns->addWidget(createMemory(), 1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(note_);
    outer->addLayout(columns);

    // Only prepared here; showEvent starts it.
    clock_ = new QTimer(this);
    clock_->setInterval(ClockTickMs);
    connect(clock_, &QTimer::timeout, this, &SimulatorWindow::clockTick);

    memory_->SetUsedDevices(hmi::sim::UsedDevices(project_));
    redraw();
    lcd_->setFocus();
}

SimulatorWindow::~SimulatorWindow() = default;

QWidget* SimulatorWindow::createKeys() {
    auto* block = new QWidget(this);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const KeyLook& look : Keys) {
        auto* button = new QPushButton(QString::fromUtf8(look.Caption), block);
        button->setObjectName(QString::fromLatin1(look.Name));
        button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the panel
        button->setToolTip(tr("键盘：%1").arg(tr(look.PcKey)));
        button->setMinimumSize(56, 36);
        grid->addWidget(button, look.Row, look.Column);
        // The lambdas keep their own copy of the key.
        const PanelKey key = look.Key;
        connect(button, &QPushButton::pressed, this, [this, key] { PressKey(key); });
        connect(button, &QPushButton::released, this, [this, key] { ReleaseKey(key); });
        keys_[static_cast<std::size_t>(key)] = button;
    }
    return block;
}

// The table gets the panel's own memory by reference, so a value edited there needs no copying to
// panel_, just a redraw of the LCD.
QWidget* SimulatorWindow::createMemory() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("PLC 软元件（双击修改数值）"), box));
    memory_ = new MemoryTable(panel_.Memory(), box);
    memory_->refuse = [this](const QString& title, const QString& text) { showMessage(title, text); };
    connect(memory_, &MemoryTable::valueEdited, this, [this] {
        memory_->RefreshValues();  // a pair's word may show in another row too
        redraw();
    });
    column->addWidget(memory_, 1);

    auto* addRow = new QHBoxLayout;
    addDevice_ = new QLineEdit(box);
    addDevice_->setObjectName(QStringLiteral("SimAddDevice"));
    addDevice_->setPlaceholderText(tr("软元件，如 D250"));
    // Never narrower than its hint, whatever room the window has.
    addDevice_->setMinimumWidth(addDevice_->fontMetrics().horizontalAdvance(addDevice_->placeholderText()) + 16);
    auto* addButton = new QPushButton(tr("添加"), box);
    addButton->setObjectName(QStringLiteral("SimAddDeviceButton"));
    reset_ = new QPushButton(tr("重置"), box);
    reset_->setObjectName(QStringLiteral("SimReset"));
    reset_->setToolTip(tr("回到第 1 个画面，清除所有软元件"));
    // Clicking them leaves the keyboard with the panel (Space is SET, not a click).
    addButton->setFocusPolicy(Qt::NoFocus);
    reset_->setFocusPolicy(Qt::NoFocus);
    addRow->addWidget(addDevice_, 1);
    addRow->addWidget(addButton);
    addRow->addStretch(1);
    addRow->addWidget(reset_);
    column->addLayout(addRow);

    // The field is cleared only on success, so a mistyped name stays there to be corrected.
    const auto add = [this] {
        if (AddDevice(addDevice_->text())) addDevice_->clear();
    };
    connect(addDevice_, &QLineEdit::returnPressed, this, add);
    connect(addButton, &QPushButton::clicked, this, add);
    connect(reset_, &QPushButton::clicked, this, &SimulatorWindow::Reset);
    return box;
}

// Gives nullptr for a value outside the key range instead of reading past the array.
QPushButton* SimulatorWindow::keyButton(PanelKey key) const {
    const int k = static_cast<int>(key);
    return k >= 0 && k < hmi::sim::PanelKeyCount ? keys_[static_cast<std::size_t>(k)] : nullptr;
}

// The panel follows the project even while the window is hidden; only the table and the LCD wait,
// marked by outOfDate_. Before the first show closed_ is still false, so they are updated at once.
void SimulatorWindow::ProjectChanged() {
    panel_.ProjectChanged();
    if (closed_) {
        outOfDate_ = true;
        return;
    }
    showProject();
}

void SimulatorWindow::showProject() {
    outOfDate_ = false;
    memory_->SetUsedDevices(hmi::sim::UsedDevices(project_));
    redraw();
}

// RefreshValues is enough for the table, as a reset changes values and not which devices the
// project uses.
void SimulatorWindow::Reset() {
    panel_.Reset();
    memory_->RefreshValues();
    redraw();
}

// Redraws only when the screen saver starts or ends, which spares drawing the LCD about four times
// a second for nothing.
void SimulatorWindow::AdvanceClock(qint64 ms) {
    const bool wasDark = panel_.IsDark();
    panel_.Advance(ms);
    if (panel_.IsDark() != wasDark) redraw();
}

// The panel decides whether a press sounds the buzzer, through Press's result; beep may be empty,
// for silence.
void SimulatorWindow::PressKey(PanelKey key) {
    if (panel_.Press(key) && beep) beep();
    panelChanged();
}

void SimulatorWindow::ReleaseKey(PanelKey key) {
    panel_.Release(key);
    panelChanged();
}

// Spaces around the name are ignored, so " D250 " is read as D250, while the message quotes the
// text as it was typed.
bool SimulatorWindow::AddDevice(const QString& name) {
    const std::optional<hmi::Device> device = hmi::ParseDevice(name.trimmed().toStdString());
    if (!device) {
        showMessage(tr("模拟运行"),
                    tr("“%1”不是软元件名。位：M、X、Y、S、T、C，字：D、TV（定时器当前值）、CV（计数器当前值），"
                                   "编号 0..9000，例如 M10、D250。")
                        .arg(name));
        return false;
    }
    memory_->AddDevice(*device);
    return true;
}

void SimulatorWindow::panelChanged() {
    memory_->RefreshValues();
    redraw();
}

// Asks fonts_ for the font set at each call, so a changed set shows at the next redraw. The
// screen's description is GBK bytes and is converted for the label; with no screen to show, the
// label says so.
void SimulatorWindow::redraw() {
    const hmi::DotPicture dots = hmi::sim::LiveScreenDots(panel_, fonts_());
    lcd_->setPixmap(QPixmap::fromImage(hmi::LcdImage(dots, PixelsPerDot)));
    const hmi::Screen* screen = panel_.ShownScreen();
    QString text = screen ? tr("画面 %1：%2").arg(screen->ScreenNumber).arg(FromGbk(screen->Description))
                          : tr("项目中没有画面");
    if (panel_.IsDark()) text = tr("%1（屏幕保护，按任一键唤醒）").arg(text);
    screenLabel_->setText(text);
}

void SimulatorWindow::showMessage(const QString& title, const QString& text) {
    ShowMessage(this, messageSink, title, text);
}

bool SimulatorWindow::keysGoToPanel() const {
    // Not while typing into the memory table or the device field, whose
    // Enter, arrows and Backspace are their own.
    const QWidget* focus = focusWidget();
    return !focus || focus == lcd_ || focus == this;
}

// Reached when the focused child does not take the key itself. setDown only makes the button look
// pressed and emits no pressed signal, so the explicit PressKey is the single press the panel
// gets.
void SimulatorWindow::keyPressEvent(QKeyEvent* event) {
    const std::optional<PanelKey> key = PanelKeyOf(event->key());
    if (!key || !keysGoToPanel()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return;  // a held key is one press
    keyButton(*key)->setDown(true);
    PressKey(*key);
}

// Unlike a press, a release is not checked for focus, so a key pressed on the LCD is still let go
// if the focus has moved in the meantime.
void SimulatorWindow::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<PanelKey> key = PanelKeyOf(event->key());
    if (!key) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat can send releases while the key is still held; acting on them would end the
    // press too early.
    if (event->isAutoRepeat()) return;
    keyButton(*key)->setDown(false);
    ReleaseKey(*key);
}

void SimulatorWindow::showEvent(QShowEvent* event) {
    if (!sized_ && screen()) {
        // As large as its contents want, as far as the screen allows (Qt's
        // own first size stops at two thirds of the screen, which squeezes
        // the memory table and the device field on a laptop's screen).
        sized_ = true;
        // The title bar and borders count against the screen too: with 1920 x 1040 available and a
        // frame of 16 x 39, the contents get at most 1904 x 1001. The minimum size is applied last
        // and wins over that limit.
        const QSize frame = frameGeometry().size() - size();
        resize(sizeHint().boundedTo(screen()->availableGeometry().size() - frame).expandedTo(minimumSizeHint()));
    }
    closed_ = false;
    if (outOfDate_) showProject();
    QWidget::showEvent(event);
    // Measuring starts anew at each show, so the time spent hidden does not count towards the
    // screen saver.
    sinceTick_.start();
    clock_->start();
}

void SimulatorWindow::hideEvent(QHideEvent* event) {
    closed_ = true;
    clock_->stop();
    QWidget::hideEvent(event);
}

// restart() returns the milliseconds since the last tick and begins the next span in one step, so
// a late tick loses no time: one that comes after 400 ms advances the panel by 400, not by
// ClockTickMs.
void SimulatorWindow::clockTick() { AdvanceClock(sinceTick_.restart()); }
