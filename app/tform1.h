// The editor's one window. It owns the document (and through it the
// project) and the editor state for the whole run, and wires the menus, the
// screen list, the preview, the property panels and the timers that run the
// file and download commands as deferred steps. The client area's layout is
// in windowlayout.cpp, the docks in docks.cpp, the status bar in
// windowstatus.*, the tools in toolcommands.cpp, the zoom in
// zoomcommands.cpp.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/translations.h"
#include "model/editorstate.h"
#include "model/project.h"
#include "canvas/canvashost.h"
#include "document/document.h"
#include "panels/panelhost.h"
#include "projectfile/filecommands.h"
#include "check/incrementalcheck.h"
#include "check/projectcheck.h"
#include "projectfile/imagebuffer.h"

namespace hmi {
class DownloadController;
}
namespace hmi::report {
struct ReportSource;
}

class BarGraphPanel;
class CanvasTools;
class DeviceTableDock;
class DynamicTextPanel;
class EditKeys;
class ElementPanel;
class FindReplaceWindow;
class FormLayout;
class FunctionKeyPanel;
class LampPanel;
class LcdDotView;
class LcdPreview;
class PortComboBox;
class PreviewScroll;
class ProblemList;
class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class RecentFiles;
class RecoveryStore;
class RegisterPanel;
class ScreenList;
class ScreenPanel;
class SimulatorWindow;
class StaticTextPanel;
class WindowStatus;

class TForm1 : public QMainWindow, public CanvasHost, public PanelHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The document and the project it owns, read-only; every change goes
    // through the document's edits.
    Document& document() override { return *document_; }
    const hmi::Project& project() const { return document_->project(); }
    hmi::EditorState& state() override { return state_; }
    LcdPreview& canvas() override { return *canvas_; }
    void reportError(const QString& message) override;

    // Where message boxes go. Tests replace it to collect the messages
    // instead of showing boxes.
    std::function<void(const QString& title, const QString& text)> messageSink;

    // The caption texts of the three document states.
    static QString CaptionNoProject();
    static QString CaptionUnnamed();
    static QString CaptionForFile(const QString& path);

    // The panel of an element kind (1..6), made when first asked for, or
    // nullptr for other kinds.
    ElementPanel* panelForKind(int kind);
    // The panel of a kind when it has been made, else nullptr.
    ElementPanel* madePanel(int kind) const;
    // Shows the panel of a kind, or the screen panel for KindNone, and hides
    // the other six.
    void ShowPanel(int kind);
    void HideAllPanels();
    // CanvasHost
    void PresentElement(int e) override;
    void ShowScreenPanel() override { ShowPanel(hmi::KindNone); }
    void FocusKeyboardSink() override;

    ScreenList& screenList() { return *screenList_; }
    CanvasTools& canvasTools() { return *tools_; }

    // Screen list and screen panel.
    // Selects a screen row and runs the screen selection; with `force` also
    // when the row is already selected (the file reader selects row 1 so).
    void SelectScreenRow(int row, bool force = false);
    // Shows screen position p and selects element e there as a left press
    // on its visual does (e 0: the screen itself, its panel shown).
    void ShowPlace(int position, int element);
    // The screen selection: screen position p becomes current, the preview
    // and the property panel are rebuilt from it, and its highest-numbered
    // element ends current, framed and loaded into its panel.
    void ShowScreen(int p);
    void StringGrid1Click();  // the screen selection for the selected row
    void BitBtn1Click();      // 新建: a screen at the end of the list
    void BitBtn2Click();      // 删除: the last screen
    void BitBtn3Click();      // 确定: the pending screen values
    // Screen commands on the selected row (app/screencommands.cpp).
    void ScreenInsertClick();
    void ScreenDuplicateClick();
    void ScreenMoveUpClick();
    void ScreenMoveDownClick();
    void ScreenDeleteClick();
    void UpdateScreenCommands();

    // Tools, placement, selection, dragging, Delete.
    void SpeedButton1MouseDown();  // 文本
    void SpeedButton2MouseDown();  // 指示灯
    void SpeedButton3MouseDown();  // 寄存器
    void SpeedButton4MouseDown();  // 功能键
    void SpeedButton5MouseDown();  // 棒状图
    void SpeedButton6MouseDown();  // 动态文本
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void IMGMouseDown(int e, Qt::MouseButton button, int x, int y,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void IMGMouseMove(Qt::MouseButtons buttons, int x, int y);
    void IMGMouseUp();
    void Edit2KeyDown(int key);
    // Esc: the armed tool is disarmed.
    void DisarmTool();
    // The tool buttons show the armed tool (checked), the cursor over the
    // preview shows it too, and the status bar the selected element.
    void SyncTools();
    void ShowSelectionStatus();
    WindowStatus& status() { return *status_; }

    // 视图 → 放大, 缩小, 适合窗口 and Ctrl+wheel over the preview
    // (app/zoomcommands.cpp). The zoom setting is 0 for 适合窗口, else the
    // pixels per LCD cell.
    void ZoomInClick();
    void ZoomOutClick();
    void ZoomFitClick();
    void SetZoomSetting(int setting);
    int ZoomSetting() const;
    // Called with the new setting when the zoom is changed; program start
    // sets it to store the setting.
    std::function<void(int)> rememberZoom;
    QAction* ViewZoomIn = nullptr;
    QAction* ViewZoomOut = nullptr;
    QAction* ViewZoomFit = nullptr;

    // 视图 → 语言 → 中文 / English (app/languagecommands.cpp): the language
    // chosen last is checked. Choosing the other one remembers it and offers
    // to restart the program, which takes it into effect: a yes closes the
    // window as 退出 does (asking about unsaved changes; a cancel there
    // cancels the restart) and starts the program again with the project's
    // file. Program start sets rememberLanguage; tests replace the others.
    void ChooseLanguage(translations::Language language);
    std::function<void(translations::Language)> rememberLanguage;
    std::function<bool()> askRestartForLanguage;
    std::function<void(const QString& file)> restartProgram;
    QAction* ViewLanguageChinese = nullptr;
    QAction* ViewLanguageEnglish = nullptr;

    // The docks' places (app/docks.cpp): restored from a state saved by an
    // earlier run (docks made later take their place when made), and the
    // state to save, with every dock in it.
    void RestoreWorkspace(const QByteArray& state);
    QByteArray WorkspaceState();
    // Called with the state when the window closes; program start sets it.
    std::function<void(const QByteArray&)> rememberWorkspace;
    // The window's size, position and maximised state (app/windowplace.cpp):
    // restored from a run before, brought onto a screen when that place lies
    // off every screen; the place to save; and where it goes when the window
    // closes (program start sets it).
    void RestoreWindowPlace(const QByteArray& place);
    QByteArray WindowPlace() const;
    std::function<void(const QByteArray&)> rememberWindowPlace;

    // The settings of the bottom row and the project's settings fields.
    void SettingsFromControls(Document::MergeKey key = nullptr);
    void SettingsToControls();

    // Menu commands.
    void N5Click();   // 新建
    void N7Click();   // 关闭
    void N10Click();  // 退出
    void N4Click();   // 关于

    // File and download commands: each only arms its step's timer.
    void N6Click();   // 打开
    void N8Click();   // 保存
    void N9Click();   // 另存为
    void N11Click();  // 下载数据
    void Timer1Timer();  // the write step
    void Timer5Timer();  // the read step
    // The write step's work, also run at once by the unsaved-changes
    // question; true when the file was written.
    bool WriteStep();
    // The read step's work with the file name from `ask`; true when read.
    bool ReadStep(const hmi::AskFileName& ask);

    // --- undo, unsaved changes, recovery, opening files (documentcommands.cpp) ---
    void EditUndoClick();  // 撤销
    void EditRedoClick();  // 重做
    // The clipboard on the selected elements (app/clipboardcommands.cpp).
    void EditCutClick();
    void EditCopyClick();
    void EditPasteClick();
    void EditSelectAllClick();
    // The project differs from what was last saved or opened.
    bool IsModified() const { return document_->IsModified(); }
    // Asks the unsaved-changes question when the project is changed; false
    // when the command that asks is to stop.
    bool MayDiscardChanges();
    // Opens a file as 打开 would, without the dialog (command line, drop,
    // 最近打开); asks about unsaved changes first.
    bool OpenFile(const QString& path);
    // At start: offers a recovery copy left by a run that did not end cleanly.
    void OfferRecovery();
    // Writes the recovery copy (from a snapshot, on a worker thread); the
    // timer runs it at most 5 s after the first change not yet in a copy.
    void RecoveryTimerTimer();
    RecoveryStore& recovery() { return *recovery_; }
    // Where this window keeps its recovery copy and looks for left-over
    // ones (the user's data folder unless set).
    void SetRecoveryFolder(const QString& folder);
    RecentFiles& recentFiles() { return *recent_; }

    // The question "当前项目已修改，是否保存？": QMessageBox::Save, Discard or
    // Cancel. Tests replace it.
    std::function<QMessageBox::StandardButton()> askUnsavedChanges;
    // A recovery copy of the project of `file` ("" for an unnamed one) was
    // found: restore it, delete it, or keep it and ask again next time.
    enum class RecoveryAnswer { Restore, Delete, Keep };
    std::function<RecoveryAnswer(const QString& file)> askRestoreRecovery;

    // Every caption carries the modified mark's placeholder, which Qt shows
    // as "*" while the project is changed; the caption as read is the text
    // of the document state alone.
    void setWindowTitle(const QString& caption);
    QString windowTitle() const;

    // The file dialogs, returning the chosen path or "" when cancelled.
    // Tests replace them.
    std::function<QString()> askSaveFileName;
    std::function<QString()> askOpenFileName;
    // Folders searched for "hzk16" and "asc16": FontSearchPath when set,
    // else hmi::DefaultFontFolders() (working folder, beside the program,
    // the installed data folder).
    std::vector<std::string> FontDirectories() const;
    std::vector<std::string> FontSearchPath;

    // Dot view, project check and picture export (app/lcdcommands.cpp).
    void SetDotView(bool on);  // the check box DotView and 视图 → 点阵显示
    bool IsDotView() const;
    void CheckProjectClick();    // 工具 → 检查项目: checks and shows the list
    // While the list is shown, it follows the changes of the project: the
    // timer runs this step a moment after the last change, and only what
    // changed is checked again.
    void CheckTimerTimer();
    void ExportPictureClick();   // 文件 → 导出图片: the current screen's dots as PNG
    // Checks the whole project and shows the result in the list.
    std::vector<hmi::ProjectProblem> RunProjectCheck();
    // The problem list, made when first needed.
    ProblemList& problemList();
    // The font data of the dot view and the check, loaded when first needed.
    const hmi::FontSet& LcdFonts();

    // 工具 → 模拟运行 (F5): the project on a simulated panel, in a window of
    // its own that follows every change (app/simulatorcommands.cpp).
    void SimulateClick();
    // The simulator window, made by the first SimulateClick; nullptr before.
    SimulatorWindow* simulator() const { return simulator_; }
    // Asked before a download of a project with problems; true goes on.
    std::function<bool()> askDownloadDespiteProblems;
    // The PNG file to export to, "" when cancelled.
    std::function<QString(const QString& proposed)> askPictureFileName;
    // Called with the new choice when the dot view is switched; program
    // start sets it to store the choice.
    std::function<void(bool)> rememberDotView;

    const hmi::ImageBuffer& imageBuffer() const { return *image_; }
    int ImageLength = 0;
    hmi::DownloadController& download() { return *download_; }

    // 编辑 → 查找 (Ctrl+F) and 替换 (Ctrl+H): one find and replace window,
    // made when first asked for, over the texts of every screen; it follows
    // every change of the document (app/findreplacecommands.cpp).
    // wireFindReplace is run once, by the constructor.
    void wireFindReplace();
    void FindClick();
    void ReplaceClick();
    FindReplaceWindow* findReplace() const;  // nullptr before the first
    QAction* EditFind = nullptr;
    QAction* EditReplace = nullptr;

    // --- controls, named as the user interface names them ---
    QMenuBar* MainMenu1 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N8 = nullptr;
    QAction* N7 = nullptr;
    QAction* N9 = nullptr;
    QAction* N11 = nullptr;
    QAction* N10 = nullptr;
    QAction* N12 = nullptr;
    QAction* N4 = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ToolsMenu = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QAction* EditCut = nullptr;        // 剪切
    QAction* EditCopy = nullptr;       // 复制
    QAction* EditPaste = nullptr;      // 粘贴
    QAction* EditSelectAll = nullptr;  // 全选
    QMenu* VisualMenu = nullptr;       // the context menu of the visuals
    QMenu* LcdMenu = nullptr;          // the context menu of the empty LCD
    QAction* ElementDelete = nullptr;      // 删除, on the visuals' menu
    QAction* ElementProperties = nullptr;  // 属性, on the visuals' menu: the element's panel
    // Shows a context menu at a point of the screen without waiting for it
    // (app/contextmenus.cpp); tests replace it to take the menu.
    std::function<void(QMenu* menu, QPoint global)> showContextMenu;
    QMenu* ScreenMenu = nullptr;       // 编辑 → 画面, also the screen list's context menu
    QAction* ScreenInsert = nullptr;     // 插入画面
    QAction* ScreenDuplicate = nullptr;  // 复制画面
    QAction* ScreenMoveUp = nullptr;     // 上移
    QAction* ScreenMoveDown = nullptr;   // 下移
    QAction* ScreenDelete = nullptr;     // 删除所选画面
    QMenu* RecentMenu = nullptr;  // 最近打开

    QToolBar* ToolBar1 = nullptr;
    QScrollArea* ClientScroll = nullptr;  // around the form: scrolls when the window is smaller
    PreviewScroll* PreviewArea = nullptr;  // around GroupBox2: scrolls when zoomed past its room
    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    std::array<QToolButton*, 6> SpeedButtons{};  // SpeedButton1..SpeedButton6

    // The six element panels are made when first needed (the window opens
    // sooner); each accessor makes its panel then.
    StaticTextPanel* GroupBoxSTR();
    DynamicTextPanel* GroupBoxDTSTR();
    LampPanel* GroupBoxLed();
    RegisterPanel* GroupBoxD();
    FunctionKeyPanel* GroupBoxFun();
    BarGraphPanel* GroupBoxBANG();
    ScreenPanel* GroupBoxPAGE = nullptr;

    QLabel* Label21 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QLabel* Label22 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    PortComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

    QTimer* Timer1 = nullptr;  // write step
    QTimer* Timer2 = nullptr;  // poll step
    QTimer* Timer3 = nullptr;  // send step
    QTimer* Timer4 = nullptr;  // port step
    QTimer* Timer5 = nullptr;  // read step
    QTimer* Timer6 = nullptr;  // wake step
    QProgressBar* DownloadProgress = nullptr;  // in the status bar during a transfer
    QToolButton* CancelDownload = nullptr;  // in the status bar during a transfer
    QAction* ToolDisarm = nullptr;          // Esc while a tool is armed
    QTimer* RecoveryTimer = nullptr;  // writes the recovery copy
    QCheckBox* DotView = nullptr;           // 点阵显示
    QAction* DotViewAction = nullptr;       // 视图 → 点阵显示
    QAction* CheckProjectAction = nullptr;  // 工具 → 检查项目
    QAction* ExportPictureAction = nullptr; // 文件 → 导出图片
    QAction* SimulateAction = nullptr;      // 工具 → 模拟运行
    ProblemList* ProblemDock = nullptr;  // made when first needed (problemList())
    QTimer* CheckTimer = nullptr;  // checks again what changed, while the list is shown

    // 工具 → 地址表: every use of a PLC device in a dock that follows the
    // document; 导出 writes the rows shown as CSV (app/devicetablecommands.cpp).
    void DeviceListClick();
    void DeviceExportClick();
    // The CSV file to export to, "" when cancelled.
    std::function<QString(const QString& proposed)> askDeviceCsvFileName;
    QAction* DeviceListAction = nullptr;
    DeviceTableDock* DeviceTable = nullptr;  // made when first needed (deviceTable())
    DeviceTableDock& deviceTable();

    // 文件 → 打印… (Ctrl+P), 打印预览 and 导出 PDF…: the project as a document
    // laid out by report/, on the window's printer, whose page set-up the
    // dialogs keep for the run (app/reportcommands.cpp).
    void PrintClick();
    void PrintPreviewClick();
    void ExportPdfClick();
    // The PDF file to export to, "" when cancelled.
    std::function<QString(const QString& proposed)> askPdfFileName;
    // The print dialog on the printer; true prints. Tests replace it.
    std::function<bool(QPrinter& printer)> askPrintSettings;
    // The print preview of the report on the printer's page set-up
    // (ReportPreview), which prints from there through PrintClick. Tests
    // replace it.
    std::function<void(QPrinter& printer, const hmi::report::ReportSource& source)> showPrintPreview;
    QAction* PrintAction = nullptr;
    QAction* PrintPreviewAction = nullptr;
    QAction* ExportPdfAction = nullptr;

private:
    void wireDeviceTable();
    void wireReport();
    QPrinter& printer();
    hmi::report::ReportSource reportSource();
    std::shared_ptr<QPrinter> printer_;  // made when first needed
    void FormCreate();
    void createMenu();
    // An action at the end of `menu` (a menu or the menu bar), owned by the
    // window and named, so the window finds every command by its name.
    QAction* addMenuAction(QWidget* menu, const char* name, const QString& caption);
    QWidget* createClient();
    void createScreenList(QWidget* client);
    void createPreview(QWidget* client);
    void createTools(QWidget* client);
    void createPanels(QWidget* client);
    ElementPanel* createElementPanel(int kind);
    std::array<ElementPanel*, 7> elementPanels_{};  // by kind; [0] unused
    void createBottomRow(QWidget* client);
    void createStatusBar();
    void wireTools();
    void wireZoom();
    void wireLanguage();
    void armTool(hmi::ElementKind kind);
    // A dock of this window: placed where it was last (or by default to the
    // right of the form), hidden until shown.
    void adoptDock(QDockWidget* dock, Qt::DockWidgetArea area, int defaultSize);
    // Shows a dock, docked or floating as it was, with room for the form.
    void showDock(QDockWidget* dock);
    void RememberWorkspace();
    void RememberWindowPlace();
    void createTimers();
    void ClearDocument(const QString& caption);
    void wireDocument();
    // The document's reports, for what the preview does not follow itself.
    void DocumentElementChanged(int position, int e);
    void DocumentSettingsChanged();
    void showMessage(const QString& title, const QString& text);
    void wireScreens();
    void wireFileAndDownloadCommands();
    // A project file dialog; the second form for other files.
    QString runFileDialog(bool save);
    QString runFileDialog(bool save, const QString& title, const QString& filter, const QString& suffix,
                          const QString& proposed = QString());
    // Where an export's dialog starts: beside the project, named after it.
    QString proposedExportPath(const QString& tail, const QString& extension) const;
    void showFileError(const QString& action, const std::string& file, const std::string& reason);
    // Whether an export's file is the open project's own file (by any name
    // that leads to it); then says so under `action`, and nothing is to be
    // written.
    bool exportOntoProject(const QString& action, const QString& path);
    // A project just read becomes the document: a file saved for a port
    // beyond COM1..COM8 keeps ComPort -1 and shows keepPort, or else the
    // remembered port; then the screen list and the first screen are shown
    // and the user is told of values that had to be corrected; values the
    // file did not give back as written are listed by the project check,
    // shown at once.
    void AdoptProjectJustRead(hmi::Project project, Document::Origin origin, bool portOutsideList,
                              std::vector<hmi::LostValue> lost, const QString& keepPort = QString());
    // Fills the screen list and shows the first screen, or nothing.
    void ShowProjectJustRead();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wireDocumentSafety();
    void ShowUndoneStep(int screen, const QList<int>& elements);
    void ProjectWritten(const QString& path);
    void ProjectReplaced(Document::Origin origin, int corrected);
    void ScheduleRecovery();
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wireLcdCommands(QWidget* client);
    void wireSimulator();
    void wireClipboard();
    void wireContextMenus();
    void wireScreenCommands();
    int selectedScreen() const;
    void ShowScreenAfterCommand(int p);
    bool downloadDespiteProblems();
    void reviewProblemsOnSave();


    Document* document_ = nullptr;
    hmi::EditorState state_;
    int panelElement_ = 0;  // the element the shown element panel is loaded from; 0 for none
    bool settingsFromControls_ = false;  // the bottom row is storing its settings
    bool screensRearranged_ = false;     // a step moved screen records: the shown one may be another
    LcdPreview* canvas_ = nullptr;
    FormLayout* clientLayout_ = nullptr;
    WindowStatus* status_ = nullptr;
    std::unique_ptr<CanvasTools> tools_;
    ScreenList* screenList_ = nullptr;
    std::unique_ptr<hmi::ImageBuffer> image_;
    hmi::DownloadController* download_ = nullptr;
    EditKeys* editKeys_ = nullptr;
    std::unique_ptr<RecoveryStore> recovery_;
    RecentFiles* recent_ = nullptr;
    bool recoveryFailureShown_ = false;
    LcdDotView* dotView_ = nullptr;
    hmi::IncrementalCheck check_;
    SimulatorWindow* simulator_ = nullptr;
};

// The window's one instance while it exists.
extern TForm1* Form1;
