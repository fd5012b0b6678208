#include "app/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/editkeys.h"
#include "app/portcombobox.h"
#include "app/screenlist.h"
#include "app/screenpanel.h"
#include "canvas/canvastools.h"
#include "canvas/lcdpreview.h"
#include "download/downloadcontroller.h"
#include "model/operations.h"
#include "model/projectcompare.h"
#include "panels/bargraphpanel.h"
#include "panels/dynamictextpanel.h"
#include "panels/functionkeypanel.h"
#include "panels/lamppanel.h"
#include "panels/panelcontrols.h"
#include "panels/registerpanel.h"
#include "panels/statictextpanel.h"
#include "recovery/recoverystore.h"
#include "widgets/messages.h"

TForm1* Form1 = nullptr;

namespace {

const QPoint kPanelPlace(224, 216);

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), document_(new Document(this)) {
    Form1 = this;
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(CaptionNoProject());
    resize(845, 599);
    // The layout is in fixed pixels, sized for a small dialog font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);

    createMenu();
    ToolBar1 = new QToolBar(client);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, 837, 25);
    createScreenList(client);
    createPreview(client);
    createTools(client);
    createPanels(client);
    createBottomRow(client);
    createTimers();
    FormCreate();
    wireDocument();
    wireCanvasAndScreens();
    wireFileAndDownloadCommands(client);
    wireDocumentSafety();
    wireClipboard();
    wireLcdCommands(client);
    wireSimulator();
    wireFindReplace();
    wireScreenCommands();
    wireDeviceTable();
    wireReport();
}

TForm1::~TForm1() {
    // Keys seen while the widgets go reach no command.
    delete editKeys_;
    editKeys_ = nullptr;
    // A running transfer stops and its port closes while the timers and
    // widgets it uses still exist.
    delete download_;
    download_ = nullptr;
    // The screen list acts on the tools and the model, which go before the
    // child widgets do; it must not react to the grid being torn down.
    delete screenList_;
    screenList_ = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

QString TForm1::CaptionNoProject() { return QStringLiteral("文本编辑软件"); }
QString TForm1::CaptionUnnamed() { return QStringLiteral("文本编辑软件  【未命名文档】"); }
QString TForm1::CaptionForFile(const QString& path) {
    return QStringLiteral("文本编辑软件  【") + path + QStringLiteral("】");
}

QAction* TForm1::addMenuAction(QWidget* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

void TForm1::createMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = MainMenu1->addMenu(QStringLiteral("文件"));
    file->setObjectName(QStringLiteral("FileMenu"));
    N5 = addMenuAction(file, "N5", QStringLiteral("新建"));
    N6 = addMenuAction(file, "N6", QStringLiteral("打开"));
    N8 = addMenuAction(file, "N8", QStringLiteral("保存"));
    N7 = addMenuAction(file, "N7", QStringLiteral("关闭"));
    N9 = addMenuAction(file, "N9", QStringLiteral("另存为"));
    N11 = addMenuAction(file, "N11", QStringLiteral("下载数据"));
    N10 = addMenuAction(file, "N10", QStringLiteral("退出"));

    EditMenu = MainMenu1->addMenu(QStringLiteral("编辑"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));

    ToolsMenu = MainMenu1->addMenu(QStringLiteral("工具"));
    ToolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    N12 = addMenuAction(ToolsMenu, "N12", QStringLiteral("报警列表"));

    // "关于" is a menu title that acts by itself.
    N4 = addMenuAction(MainMenu1, "N4", QStringLiteral("关于"));

    // The usual keys; Delete stays with the preview's keyboard sink.
    N5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    N6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    N8->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N9->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    N10->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N10, &QAction::triggered, this, &TForm1::N10Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::createScreenList(QWidget* client) {
    GroupBox1 = new QGroupBox(QStringLiteral("画面"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 32, 217, 489);

    // Rows and columns come once the headers are hidden: a table measures
    // its visible headers' sections whenever their count changes.
    StringGrid1 = new QTableWidget(GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(8, 16, 201, 433);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->setColumnCount(2);
    StringGrid1->setRowCount(1);
    StringGrid1->setShowGrid(true);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);

    BitBtn1 = new QPushButton(QStringLiteral("新建"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(32, 456, 49, 25);
    BitBtn2 = new QPushButton(QStringLiteral("删除"), GroupBox1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(128, 456, 49, 25);
}

void TForm1::createPreview(QWidget* client) {
    GroupBox2 = new QGroupBox(QStringLiteral("屏幕"), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(224, 32, 449, 169);
    canvas_ = new LcdPreview(GroupBox2, *document_, state_);
}

void TForm1::createTools(QWidget* client) {
    GroupBox3 = new QGroupBox(client);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(680, 32, 145, 169);

    struct Tool { const char* name; QString caption; };
    const Tool tools[6] = {
        {"SpeedButton1", QStringLiteral("文本")},   {"SpeedButton2", QStringLiteral("指示灯")},
        {"SpeedButton3", QStringLiteral("寄存器")}, {"SpeedButton4", QStringLiteral("功能键")},
        {"SpeedButton5", QStringLiteral("棒状图")}, {"SpeedButton6", QStringLiteral("动态文本")},
    };
    // Laid out two to a row: text and dynamic text first, as the kinds pair up.
    const int order[6] = {0, 5, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        const Tool& t = tools[order[i]];
        auto* button = new QToolButton(GroupBox3);
        button->setObjectName(QString::fromLatin1(t.name));
        button->setText(t.caption);
        button->setGeometry(8 + (i % 2) * 66, 16 + (i / 2) * 48, 62, 40);
        button->setFocusPolicy(Qt::NoFocus);
        SpeedButtons[static_cast<std::size_t>(order[i])] = button;
    }
}

void TForm1::createPanels(QWidget* client) {
    GroupBoxSTR = new StaticTextPanel(*this, client);
    GroupBoxDTSTR = new DynamicTextPanel(*this, client);
    GroupBoxLed = new LampPanel(*this, client);
    GroupBoxD = new RegisterPanel(*this, client);
    GroupBoxFun = new FunctionKeyPanel(*this, client);
    GroupBoxBANG = new BarGraphPanel(*this, client);
    GroupBoxPAGE = new ScreenPanel(*this, client);
    for (QGroupBox* panel : std::initializer_list<QGroupBox*>{
             GroupBoxSTR, GroupBoxDTSTR, GroupBoxLed, GroupBoxD, GroupBoxFun, GroupBoxBANG,
             GroupBoxPAGE}) {
        panel->setGeometry(kPanelPlace.x(), kPanelPlace.y(), 601, 305);
        panel->hide();
    }
}

void TForm1::createBottomRow(QWidget* client) {
    Label21 = new QLabel(client);
    Label21->setObjectName(QStringLiteral("Label21"));
    Label21->setGeometry(8, 528, 206, 16);

    CheckBox7 = new QCheckBox(QStringLiteral("蜂鸣器"), client);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setGeometry(392, 520, 80, 25);

    Label22 = new QLabel(QStringLiteral("屏幕保护      "), client);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->move(480, 524);

    auto makeList = [](QComboBox* list, const char* name, int x, int width) {
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(x, 520, width, 25);  // placed first, so it is not sized to fit
        list->setEditable(true);  // the edit field also accepts typed text
        list->setInsertPolicy(QComboBox::NoInsert);
    };
    makeList(ComboBox11 = new QComboBox(client), "ComboBox11", 552, 81);
    makeList(ComboBox9 = new PortComboBox(client), "ComboBox9", 640, 81);
    makeList(ComboBox10 = new QComboBox(client), "ComboBox10", 728, 97);

    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Edit2 = new QLineEdit(client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(217, 488, 0, 21);
}

void TForm1::createTimers() {
    struct Spec { QTimer** timer; const char* name; int interval; };
    const Spec timers[] = {
        {&Timer1, "Timer1", 20}, {&Timer2, "Timer2", 80}, {&Timer3, "Timer3", 10},
        {&Timer4, "Timer4", 20}, {&Timer5, "Timer5", 20}, {&Timer6, "Timer6", 100},
    };
    for (const Spec& s : timers) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(s.name));
        timer->setInterval(s.interval);
        *s.timer = timer;
    }
}

// The creation handler: the state, the lists and their chosen entries.
void TForm1::FormCreate() {
    state_.CurrentElement = 0;
    state_.Tool = hmi::KindNone;
    state_.CurrentScreen = 0;
    Label21->clear();

    StringGrid1->setColumnWidth(0, 50);
    StringGrid1->setColumnWidth(1, 145);
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("画面")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("描述")));

    for (int n = 1; n <= 8; ++n) ComboBox9->addItem(QStringLiteral("COM%1").arg(n));
    ComboBox10->addItems({QStringLiteral("RS232<->PLC"), QStringLiteral("RS422<->PLC")});
    ComboBox11->addItems({QStringLiteral("从不"), QStringLiteral("1分钟后"), QStringLiteral("2分钟后"),
                          QStringLiteral("3分钟后"), QStringLiteral("5分钟后"), QStringLiteral("10分钟后"),
                          QStringLiteral("15分钟后"), QStringLiteral("20分钟后"), QStringLiteral("30分钟后"),
                          QStringLiteral("45分钟后"), QStringLiteral("1小时后")});
    SettingsToControls();

    // The settings controls hold the panel-wide settings; each change is a
    // step of the document, typing into a list's field one step until the
    // field is left.
    // A port picked from the list is remembered at once, a typed one when
    // the project is written.
    connect(ComboBox9, &QComboBox::activated, ComboBox9, &PortComboBox::RememberChosenPort);
    for (QComboBox* list : {static_cast<QComboBox*>(ComboBox9), ComboBox10, ComboBox11}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { SettingsFromControls(); });
        connect(list, &QComboBox::editTextChanged, this, [this, list] { SettingsFromControls(list); });
    }
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { SettingsFromControls(); });
}

void TForm1::SettingsFromControls(Document::MergeKey key) {
    hmi::ProjectHeader settings = hmi::HeaderOf(project());
    settings.ComPort = ComboBox9->ComPortIndex();
    // A typed text that names no entry chooses none (-1), whatever entry
    // was chosen before. (The port list has its own rule: a typed device
    // path is the port's name.)
    settings.LinkType = ChosenEntry(ComboBox10);
    settings.ScreenSaver = ChosenEntry(ComboBox11);
    settings.Buzzer = CheckBox7->isChecked();
    settingsFromControls_ = true;
    document_->ChangeSettings(settings, key);
    settingsFromControls_ = false;
}

void TForm1::SettingsToControls() {
    const QSignalBlocker b9(ComboBox9), b10(ComboBox10), b11(ComboBox11), b7(CheckBox7);
    ComboBox9->ShowComPort(project().ComPort);
    ComboBox10->setCurrentIndex(project().LinkType);
    ComboBox11->setCurrentIndex(project().ScreenSaver);
    CheckBox7->setChecked(project().Buzzer);
}

void TForm1::DocumentSettingsChanged() {
    // The bottom row shows the settings it did not store itself (undo, redo).
    if (!settingsFromControls_) SettingsToControls();
}

ElementPanel* TForm1::panelForKind(int kind) const {
    switch (kind) {
    case hmi::KindText: return GroupBoxSTR;
    case hmi::KindDynamicText: return GroupBoxDTSTR;
    case hmi::KindLamp: return GroupBoxLed;
    case hmi::KindRegister: return GroupBoxD;
    case hmi::KindFunctionKey: return GroupBoxFun;
    case hmi::KindBarGraph: return GroupBoxBANG;
    default: return nullptr;
    }
}

void TForm1::HideAllPanels() {
    for (int kind = hmi::KindText; kind <= hmi::KindBarGraph; ++kind) panelForKind(kind)->hide();
    GroupBoxPAGE->hide();
    panelElement_ = 0;
}

void TForm1::ShowPanel(int kind) {
    QWidget* shown = panelForKind(kind);
    if (!shown) panelElement_ = 0;
    if (!shown) shown = GroupBoxPAGE;
    for (int k = hmi::KindText; k <= hmi::KindBarGraph; ++k)
        if (panelForKind(k) != shown) panelForKind(k)->hide();
    if (GroupBoxPAGE != shown) GroupBoxPAGE->hide();
    shown->move(kPanelPlace);
    shown->show();
}

void TForm1::ClearDocument(const QString& caption) {
    StringGrid1->setRowCount(1);
    state_.FileName.clear();
    state_.SaveAsFileName.clear();
    canvas_->HideAllVisuals();
    setWindowTitle(caption);
    for (int i = 1; i <= 4; ++i) {
        QWidget* line = canvas_->frameLine(i);
        line->move(line->x(), 200);
    }
    HideAllPanels();
    GroupBoxPAGE->ResetFields();
    hmi::Project cleared = project();
    hmi::ClearProject(cleared);
    document_->Replace(std::move(cleared), Document::Origin::New);
}

void TForm1::N5Click() {
    if (MayDiscardChanges()) ClearDocument(CaptionUnnamed());
}

void TForm1::N7Click() {
    if (MayDiscardChanges()) ClearDocument(CaptionNoProject());
}

void TForm1::N10Click() {
    // Closing asks about unsaved changes; a running transfer simply stops.
    if (close()) QApplication::quit();
}

void TForm1::N4Click() {
    showMessage(QStringLiteral("KESTRA V1.0 "),
                QStringLiteral("HMI 文本屏画面编辑器，由 HmiEditor 开源项目制作。"));
}

void TForm1::reportError(const QString& message) { showMessage(QStringLiteral("错误"), message); }

void TForm1::showMessage(const QString& title, const QString& text) { ShowMessage(this, messageSink, title, text); }

// --- screen list, tools and preview ---

void TForm1::wireDocument() {
    connect(document_, &Document::elementChanged, this, &TForm1::DocumentElementChanged);
    connect(document_, &Document::settingsChanged, this, &TForm1::DocumentSettingsChanged);
}

void TForm1::wireCanvasAndScreens() {
    tools_ = std::make_unique<CanvasTools>(*this);
    screenList_ = new ScreenList(*this, StringGrid1, GroupBoxPAGE);
    screenList_->PrepareHeading();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(GroupBoxPAGE->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

    void (TForm1::*const toolHandlers[6])() = {
        &TForm1::SpeedButton1MouseDown, &TForm1::SpeedButton2MouseDown, &TForm1::SpeedButton3MouseDown,
        &TForm1::SpeedButton4MouseDown, &TForm1::SpeedButton5MouseDown, &TForm1::SpeedButton6MouseDown,
    };
    for (std::size_t i = 0; i < SpeedButtons.size(); ++i)
        connect(SpeedButtons[i], &QToolButton::pressed, this, toolHandlers[i]);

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
    Edit2->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::KeyPress)
        Edit2KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FocusKeyboardSink() { Edit2->setFocus(Qt::OtherFocusReason); }

void TForm1::SelectScreenRow(int row, bool force) { screenList_->SelectRow(row, force); }
void TForm1::StringGrid1Click() { screenList_->SelectRow(screenList_->selectedRow(), true); }
void TForm1::BitBtn1Click() { screenList_->NewScreen(); }
void TForm1::BitBtn2Click() { screenList_->DeleteScreen(); }
void TForm1::BitBtn3Click() { screenList_->Confirm(); }

void TForm1::SpeedButton1MouseDown() { tools_->ArmTool(hmi::KindText); }
void TForm1::SpeedButton2MouseDown() { tools_->ArmTool(hmi::KindLamp); }
void TForm1::SpeedButton3MouseDown() { tools_->ArmTool(hmi::KindRegister); }
void TForm1::SpeedButton4MouseDown() { tools_->ArmTool(hmi::KindFunctionKey); }
void TForm1::SpeedButton5MouseDown() { tools_->ArmTool(hmi::KindBarGraph); }
void TForm1::SpeedButton6MouseDown() { tools_->ArmTool(hmi::KindDynamicText); }

void TForm1::Image1MouseDown(Qt::MouseButton, int x, int y) { tools_->ImageMouseDown(x, y); }
void TForm1::Image1MouseUp(Qt::MouseButton, int x, int y) { tools_->ImageMouseUp(x, y); }
void TForm1::IMGMouseDown(int e, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers modifiers) {
    tools_->VisualMouseDown(e, button, x, y, modifiers);
}
void TForm1::IMGMouseMove(Qt::MouseButtons buttons, int x, int y) { tools_->VisualMouseMove(buttons, x, y); }
void TForm1::IMGMouseUp() { tools_->VisualMouseUp(); }
void TForm1::Edit2KeyDown(int key) { tools_->KeyDown(key); }
