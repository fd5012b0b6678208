// The port list of the bottom row (ComboBox9). Entries 0..7 are "COM1" ..
// "COM8", the values the project file stores as ComPort. Below them the list
// shows the serial ports found on this machine, refreshed each time it
// opens, and the last port the user typed or picked that is not one of
// COM1..COM8: the project file cannot name such a port (ComPort -1), so the
// editor remembers it itself, across runs.
#pragma once

#include <QComboBox>
#include <QString>
#include <functional>
#include <vector>

#include "download/portinfo.h"

class PortComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int ComEntries = 8;

    explicit PortComboBox(QWidget* parent = nullptr);

    // Refreshes the found ports, then opens the list.
    void showPopup() override;
    // Puts the ports found now, and the remembered port, below COM1..COM8.
    // The chosen or typed text stays as it is.
    void RefreshFoundPorts();
    // Where the found ports come from; tests replace it.
    std::function<std::vector<hmi::PortInfo>()> listPorts;

    // ComPort of the chosen or typed text: 0..7 for "COM1".."COM8", -1 for
    // anything else.
    int ComPortIndex() const;
    // Shows ComPort: its entry for 0..7, otherwise the port other than
    // COM1..COM8 typed or picked last in this run (so undo and redo of a
    // typed port show it again), or else the remembered port.
    void ShowComPort(int comPort);
    // Shows a port other than COM1..COM8, without running any handler.
    void ShowOtherPort(const QString& port);
    // What the download opens: "COM1".."COM8", or the device a found entry
    // or a typed text names ("/dev/ttyUSB0").
    QString ChosenPort() const;
    // The chosen port when it is not one of COM1..COM8, else empty.
    QString OtherPort() const;

    // The remembered port (QSettings), and remembering the chosen one when
    // it is not one of COM1..COM8.
    static QString RememberedPort();
    void RememberChosenPort();

private:
    QString lastOtherText_;  // the last text shown that names no COM entry
};
