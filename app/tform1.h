// The editor's one window. It owns the project and the editor state for the
// whole run, lays out every region, and wires the menus, the screen list,
// the preview, the property panels and the timers that run the file and
// download commands as deferred steps.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "model/editorstate.h"
#include "model/project.h"
#include "panels/panelhost.h"

class BarGraphPanel;
class DynamicTextPanel;
class ElementPanel;
class FunctionKeyPanel;
class LampPanel;
class LcdPreview;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class RegisterPanel;
class ScreenPanel;
class StaticTextPanel;

class TForm1 : public QMainWindow, public PanelHost {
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

    // The panel of an element kind (1..6), or nullptr.
    ElementPanel* panelForKind(int kind) const;
    // Shows the panel of a kind, or the screen panel for KindNone, and hides
    // the other six.
    void ShowPanel(int kind);
    void HideAllPanels();

    // The settings of the bottom row and the project's settings fields.
    void SettingsFromControls();
    void SettingsToControls();

    // Menu commands.
    void N5Click();   // 新建
    void N7Click();   // 关闭
    void N10Click();  // 退出
    void N4Click();   // 关于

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
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

    QTimer* Timer1 = nullptr;  // write step
    QTimer* Timer2 = nullptr;  // poll step
    QTimer* Timer3 = nullptr;  // send step
    QTimer* Timer4 = nullptr;  // port step
    QTimer* Timer5 = nullptr;  // read step
    QTimer* Timer6 = nullptr;  // wake step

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

    std::unique_ptr<hmi::Project> project_;
    hmi::EditorState state_;
    LcdPreview* canvas_ = nullptr;
};

// The window's one instance while it exists.
extern TForm1* Form1;
