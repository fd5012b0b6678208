// The editor's one window. It owns the project and the editor state for the
// whole run, lays out every region, and wires the menus, the screen list,
// the preview, the property panels and the timers that run the file and
// download commands as deferred steps.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/editorstate.h"
#include "model/project.h"
#include "canvas/canvashost.h"
#include "projectfile/filecommands.h"
#include "check/projectcheck.h"
#include "projectfile/imagebuffer.h"

namespace hmi {
class DownloadController;
}

class BarGraphPanel;
class CanvasTools;
class DynamicTextPanel;
class EditWatcher;
class ElementPanel;
class FunctionKeyPanel;
class LampPanel;
class LcdDotView;
class LcdPreview;
class PortComboBox;
class ProblemList;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class RecentFiles;
class RecoveryStore;
class RegisterPanel;
class ScreenList;
class ScreenPanel;
class StaticTextPanel;
class UndoHistory;

class TForm1 : public QMainWindow, public CanvasHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // PanelHost
    hmi::Project& project() override { return *project_; }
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

    // CanvasHost
    // The panel of an element kind (1..6), or nullptr.
    ElementPanel* panelForKind(int kind) const override;
    // Shows the panel of a kind, or the screen panel for KindNone, and hides
    // the other six.
    void ShowPanel(int kind) override;
    void HideAllPanels() override;
    void FocusKeyboardSink() override;

    ScreenList& screenList() { return *screenList_; }
    CanvasTools& canvasTools() { return *tools_; }

    // Screen list and screen panel.
    // Selects a screen row and runs the screen selection; with `force` also
    // when the row is already selected (the file reader selects row 1 so).
    void SelectScreenRow(int row, bool force = false);
    void StringGrid1Click();  // the screen selection for the selected row
    void BitBtn1Click();      // 新建: a screen at the end of the list
    void BitBtn2Click();      // 删除: the last screen
    void BitBtn3Click();      // 确定: the pending screen values

    // Tools, placement, selection, dragging, Delete.
    void SpeedButton1MouseDown();  // 文本
    void SpeedButton2MouseDown();  // 指示灯
    void SpeedButton3MouseDown();  // 寄存器
    void SpeedButton4MouseDown();  // 功能键
    void SpeedButton5MouseDown();  // 棒状图
    void SpeedButton6MouseDown();  // 动态文本
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void IMGMouseDown(int e, Qt::MouseButton button, int x, int y);
    void IMGMouseMove(Qt::MouseButtons buttons, int x, int y);
    void Edit2KeyDown(int key);

    // The settings of the bottom row and the project's settings fields.
    void SettingsFromControls();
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
    // The deferred step that records what the last user input changed as
    // an undo step (EditTimer runs it after each burst of input).
    void RecordEditStep();
    UndoHistory& undoHistory() { return *undo_; }
    // The project differs from what was last saved or opened.
    bool IsModified();
    // Asks the unsaved-changes question when the project is changed; false
    // when the command that asks is to stop.
    bool MayDiscardChanges();
    // Opens a file as 打开 would, without the dialog (command line, drop,
    // 最近打开); asks about unsaved changes first.
    bool OpenFile(const QString& path);
    // At start: offers a recovery copy left by a run that did not end cleanly.
    void OfferRecovery();
    void RecoveryTimerTimer();  // writes the recovery copy
    RecoveryStore& recovery() { return *recovery_; }
    // Where this window keeps its recovery copy and looks for left-over
    // ones (the user's data folder unless set).
    void SetRecoveryFolder(const QString& folder);
    RecentFiles& recentFiles() { return *recent_; }

    // The question "当前项目已修改，是否保存？": QMessageBox::Save, Discard or
    // Cancel. Tests replace it.
    std::function<QMessageBox::StandardButton()> askUnsavedChanges;
    // A recovery copy was found: true restores it, false deletes it.
    std::function<bool()> askRestoreRecovery;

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
    // else the working directory, then the executable's folder.
    std::vector<std::string> FontDirectories() const;
    std::vector<std::string> FontSearchPath;

    // Dot view, project check and picture export (app/lcdcommands.cpp).
    void SetDotView(bool on);  // the check box DotView and 视图 → 点阵显示
    bool IsDotView() const;
    void CheckProjectClick();    // 工具 → 检查项目: checks and shows the list
    void ExportPictureClick();   // 文件 → 导出图片: the current screen's dots as PNG
    // Checks the whole project and shows the result in the list.
    std::vector<hmi::ProjectProblem> RunProjectCheck();
    // The font data of the dot view and the check, loaded when first needed.
    const hmi::FontSet& LcdFonts();
    // Asked before a download of a project with problems; true goes on.
    std::function<bool()> askDownloadDespiteProblems;
    // The PNG file to export to, "" when cancelled.
    std::function<QString()> askPictureFileName;
    // Called with the new choice when the dot view is switched; program
    // start sets it to store the choice.
    std::function<void(bool)> rememberDotView;

    const hmi::ImageBuffer& imageBuffer() const { return *image_; }
    int ImageLength = 0;
    hmi::DownloadController& download() { return *download_; }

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
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QMenu* RecentMenu = nullptr;  // 最近打开

    QToolBar* ToolBar1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    std::array<QToolButton*, 6> SpeedButtons{};  // SpeedButton1..SpeedButton6

    StaticTextPanel* GroupBoxSTR = nullptr;
    DynamicTextPanel* GroupBoxDTSTR = nullptr;
    LampPanel* GroupBoxLed = nullptr;
    RegisterPanel* GroupBoxD = nullptr;
    FunctionKeyPanel* GroupBoxFun = nullptr;
    BarGraphPanel* GroupBoxBANG = nullptr;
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
    QProgressBar* DownloadProgress = nullptr;  // beside the status line
    QToolButton* CancelDownload = nullptr;
    QTimer* EditTimer = nullptr;      // records the last input's change
    QTimer* RecoveryTimer = nullptr;  // writes the recovery copy
    QCheckBox* DotView = nullptr;           // 点阵显示
    QAction* DotViewAction = nullptr;       // 视图 → 点阵显示
    QAction* CheckProjectAction = nullptr;  // 工具 → 检查项目
    QAction* ExportPictureAction = nullptr; // 文件 → 导出图片
    ProblemList* ProblemDock = nullptr;

private:
    void FormCreate();
    void createMenu();
    void createScreenList(QWidget* client);
    void createPreview(QWidget* client);
    void createTools(QWidget* client);
    void createPanels(QWidget* client);
    void createBottomRow(QWidget* client);
    void createTimers();
    void ClearDocument(const QString& caption);
    void showMessage(const QString& title, const QString& text);
    void wireCanvasAndScreens();
    void wireFileAndDownloadCommands(QWidget* client);
    // A project file dialog; the second form for other files.
    QString runFileDialog(bool save);
    QString runFileDialog(bool save, const QString& title, const QString& filter, const QString& suffix);
    void showFileError(const QString& action, const std::string& file, const std::string& reason);
    // After a read: the image length, the settings controls (keepPort, or
    // the remembered port for a file saved for a port beyond COM1..COM8),
    // the screen list and the first screen.
    void AdoptProjectJustRead(int imageLength, bool portOutsideList, bool selectFirstScreen,
                              const QString& keepPort = QString());
    // Fills the screen list and shows the first screen, or nothing.
    void ShowProjectJustRead(bool selectFirstScreen);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wireDocumentSafety();
    void ShowUndoneStep(int screen, const std::vector<int>& elements);
    void ProjectWritten(const QString& path);
    void ProjectRead(const QString& path, bool readBackForDownload);
    void DocumentReplaced();
    void ScheduleRecovery();
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wireLcdCommands(QWidget* client);
    bool downloadDespiteProblems();
    void reviewProblemsOnSave();
    void showProblemPlace(int position, int element);

    std::unique_ptr<hmi::Project> project_;
    hmi::EditorState state_;
    LcdPreview* canvas_ = nullptr;
    std::unique_ptr<CanvasTools> tools_;
    ScreenList* screenList_ = nullptr;
    std::unique_ptr<hmi::ImageBuffer> image_;
    hmi::DownloadController* download_ = nullptr;
    std::unique_ptr<UndoHistory> undo_;
    EditWatcher* watcher_ = nullptr;
    std::unique_ptr<RecoveryStore> recovery_;
    RecentFiles* recent_ = nullptr;
    qint64 firstUnsavedChange_ = -1;  // ms on changeClock_ of the first change not yet in a copy
    std::unique_ptr<class QElapsedTimer> changeClock_;
    QString offeredRecoveryFile_;  // named by the recovery question
    bool recoveryFailureShown_ = false;
    LcdDotView* dotView_ = nullptr;
};

// The window's one instance while it exists.
extern TForm1* Form1;
