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

#include "app/accesskeys.h"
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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), document_(new Document(this)) {
    Form1 = this;
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(CaptionNoProject());
    resize(845, 599);
    // The form is in fixed pixels, sized for a small dialog font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    createMenu();
    QWidget* client = createClient();
    createScreenList(client);
    createPreview(client);
    createTools(client);
    createPanels(client);
    createBottomRow(client);
    createTimers();
    createStatusBar();
    FormCreate();
    wireDocument();
    wireScreens();
    wireTools();
    wireFileAndDownloadCommands();
    wireDocumentSafety();
    wireClipboard();
    wireLcdCommands(client);
    wireZoom();
    wireLanguage();
    wireSimulator();
    wireFindReplace();
    wireScreenCommands();
    wireDeviceTable();
    wireReport();
    wireContextMenus();
    // Every menu is complete now: each title and item gets its key.
    accesskeys::ApplyAll(MainMenu1);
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

QString TForm1::CaptionNoProject() { return tr("文本编辑软件"); }
QString TForm1::CaptionUnnamed() { return tr("文本编辑软件  【未命名文档】"); }
QString TForm1::CaptionForFile(const QString& path) {
    return tr("文本编辑软件  【%1】").arg(path);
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

    QMenu* file = MainMenu1->addMenu(tr("文件"));
    file->setObjectName(QStringLiteral("FileMenu"));
    N5 = addMenuAction(file, "N5", tr("新建"));
    N6 = addMenuAction(file, "N6", tr("打开"));
    N8 = addMenuAction(file, "N8", tr("保存"));
    N7 = addMenuAction(file, "N7", tr("关闭"));
    N9 = addMenuAction(file, "N9", tr("另存为"));
    N11 = addMenuAction(file, "N11", tr("下载数据"));
    N10 = addMenuAction(file, "N10", tr("退出"));

    EditMenu = MainMenu1->addMenu(tr("编辑"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));

    ToolsMenu = MainMenu1->addMenu(tr("工具"));
    ToolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    N12 = addMenuAction(ToolsMenu, "N12", tr("报警列表"));

    // "关于" is a menu title that acts by itself.
    N4 = addMenuAction(MainMenu1, "N4", tr("关于"));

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

    // The number column is narrower than the form's 50 pixels, so that the
    // description column (145) shows a description of 12 characters whole
    // beside the scroll bar.
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->setColumnWidth(1, 145);
    // The number column's heading is the screen list's own: narrow.
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QCoreApplication::translate("ScreenList", "画面")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(tr("描述")));

    for (int n = 1; n <= 8; ++n) ComboBox9->addItem(QStringLiteral("COM%1").arg(n));
    ComboBox10->addItems({QStringLiteral("RS232<->PLC"), QStringLiteral("RS422<->PLC")});
    // Typed in either language, a delay names its entry.
    AddTranslatedChoices(ComboBox11, "TForm1",
                         {QT_TRANSLATE_NOOP("TForm1", "从不"), QT_TRANSLATE_NOOP("TForm1", "1分钟后"),
                          QT_TRANSLATE_NOOP("TForm1", "2分钟后"), QT_TRANSLATE_NOOP("TForm1", "3分钟后"),
                          QT_TRANSLATE_NOOP("TForm1", "5分钟后"), QT_TRANSLATE_NOOP("TForm1", "10分钟后"),
                          QT_TRANSLATE_NOOP("TForm1", "15分钟后"), QT_TRANSLATE_NOOP("TForm1", "20分钟后"),
                          QT_TRANSLATE_NOOP("TForm1", "30分钟后"), QT_TRANSLATE_NOOP("TForm1", "45分钟后"),
                          QT_TRANSLATE_NOOP("TForm1", "1小时后")});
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

ElementPanel* TForm1::madePanel(int kind) const {
    return kind >= hmi::KindText && kind <= hmi::KindBarGraph ? elementPanels_[static_cast<std::size_t>(kind)]
                                                               : nullptr;
}

ElementPanel* TForm1::panelForKind(int kind) {
    if (kind < hmi::KindText || kind > hmi::KindBarGraph) return nullptr;
    ElementPanel*& panel = elementPanels_[static_cast<std::size_t>(kind)];
    if (!panel) panel = createElementPanel(kind);
    return panel;
}

StaticTextPanel* TForm1::GroupBoxSTR() { return static_cast<StaticTextPanel*>(panelForKind(hmi::KindText)); }
DynamicTextPanel* TForm1::GroupBoxDTSTR() {
    return static_cast<DynamicTextPanel*>(panelForKind(hmi::KindDynamicText));
}
LampPanel* TForm1::GroupBoxLed() { return static_cast<LampPanel*>(panelForKind(hmi::KindLamp)); }
RegisterPanel* TForm1::GroupBoxD() { return static_cast<RegisterPanel*>(panelForKind(hmi::KindRegister)); }
FunctionKeyPanel* TForm1::GroupBoxFun() {
    return static_cast<FunctionKeyPanel*>(panelForKind(hmi::KindFunctionKey));
}
BarGraphPanel* TForm1::GroupBoxBANG() { return static_cast<BarGraphPanel*>(panelForKind(hmi::KindBarGraph)); }

void TForm1::HideAllPanels() {
    for (ElementPanel* panel : elementPanels_)
        if (panel) panel->hide();
    GroupBoxPAGE->hide();
    panelElement_ = 0;
}

void TForm1::ShowPanel(int kind) {
    QWidget* shown = panelForKind(kind);
    if (!shown) panelElement_ = 0;
    if (!shown) shown = GroupBoxPAGE;
    for (ElementPanel* panel : elementPanels_)
        if (panel && panel != shown) panel->hide();
    if (GroupBoxPAGE != shown) GroupBoxPAGE->hide();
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
                tr("HMI 文本屏画面编辑器，由 HmiEditor 开源项目制作。"));
}

void TForm1::reportError(const QString& message) { showMessage(tr("错误"), message); }

void TForm1::showMessage(const QString& title, const QString& text) { ShowMessage(this, messageSink, title, text); }

// --- screen list, tools and preview ---

void TForm1::wireDocument() {
    connect(document_, &Document::elementChanged, this, &TForm1::DocumentElementChanged);
    connect(document_, &Document::settingsChanged, this, &TForm1::DocumentSettingsChanged);
}

void TForm1::wireScreens() {
    tools_ = std::make_unique<CanvasTools>(*this);
    screenList_ = new ScreenList(*this, StringGrid1, GroupBoxPAGE);
    screenList_->PrepareHeading();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(GroupBoxPAGE->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
}

void TForm1::FocusKeyboardSink() { Edit2->setFocus(Qt::OtherFocusReason); }

void TForm1::SelectScreenRow(int row, bool force) { screenList_->SelectRow(row, force); }
void TForm1::StringGrid1Click() { screenList_->SelectRow(screenList_->selectedRow(), true); }
void TForm1::BitBtn1Click() { screenList_->NewScreen(); }
void TForm1::BitBtn2Click() { screenList_->DeleteScreen(); }
void TForm1::BitBtn3Click() { screenList_->Confirm(); }
