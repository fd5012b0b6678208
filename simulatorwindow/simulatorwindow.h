// 模拟运行: the project running on a simulated panel, in a window of its own
// beside the editor. The LCD (SimLcd, 4 pixels per dot), the eight keys as
// buttons that act on press and release (also from the PC keyboard: Esc,
// the arrows, Enter for ENT, Space for SET, Backspace for CLR), the shown
// screen (SimScreen), the PLC memory (SimMemory) with a field to add a
// device by name (SimAddDevice) and 重置 (SimReset).
//
// The window only reads the project. Whoever owns it calls ProjectChanged()
// after each change; while the window is open the LCD and the memory table
// follow at once, and a closed window catches up when it shows again.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "model/project.h"
#include "projectfile/fontset.h"
#include "simulator/panelruntime.h"

class MemoryTable;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    using FontSource = std::function<const hmi::FontSet&()>;

    // A top-level window, also when given a parent (it then closes with it).
    SimulatorWindow(const hmi::Project& project, FontSource fonts, QWidget* parent = nullptr);
    ~SimulatorWindow() override;

    hmi::sim::PanelRuntime& panel() { return panel_; }
    QPushButton* keyButton(hmi::sim::PanelKey key) const;

    // The panel's buzzer (the PC's beep by default).
    std::function<void()> beep;
    // Where messages go (title, text): a bad device name, a refused value.
    std::function<void(const QString&, const QString&)> messageSink;

    // How often the window's timer moves the screen saver's clock.
    static constexpr int ClockTickMs = 250;

public slots:
    // The project changed: shown screen, entry, memory rows and LCD follow.
    void ProjectChanged();
    // 重置: screen 1 again, the memory cleared.
    void Reset();
    // The screen saver's step: `ms` pass on the panel's clock. The window's
    // timer calls it with the time since its last tick.
    void AdvanceClock(qint64 ms);
    void PressKey(hmi::sim::PanelKey key);
    void ReleaseKey(hmi::sim::PanelKey key);
    // Adds a row for a device named like "D250"; false (and a message) for
    // a name that is not a device.
    bool AddDevice(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createKeys();
    QWidget* createMemory();
    void redraw();
    void showProject();
    void panelChanged();
    void showMessage(const QString& title, const QString& text);
    void clockTick();
    bool keysGoToPanel() const;

    const hmi::Project& project_;
    FontSource fonts_;
    hmi::sim::PanelRuntime panel_;
    QLabel* note_ = nullptr;
    QLabel* screenLabel_ = nullptr;
    QLabel* lcd_ = nullptr;
    std::array<QPushButton*, hmi::sim::PanelKeyCount> keys_{};
    MemoryTable* memory_ = nullptr;
    QLineEdit* addDevice_ = nullptr;
    QPushButton* reset_ = nullptr;
    QTimer* clock_ = nullptr;
    // Once closed, the window leaves its table and LCD as they are while the
    // project changes, and brings them up to date when it shows again.
    bool sized_ = false;  // given its first size
    bool closed_ = false;
    bool outOfDate_ = false;
    QElapsedTimer sinceTick_;
};
