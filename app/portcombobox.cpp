/*
 * Lets one combo box hold both the fixed COM entries and ports named by free text. The text in the
 * field, not the current index, decides what is chosen: ComPortIndex compares it with the leading
 * entries, and ChosenPort and OtherPort build on that answer. Opening the list rebuilds what
 * stands after those entries. A port outside them lives on in lastOtherText_ during the run, and
 * in QSettings once RememberChosenPort has stored it.
 */
#include "app/portcombobox.h"

#include <QAbstractItemView>
#include <QSettings>
#include <QSignalBlocker>

#include "download/portlist.h"

namespace {

const char* const RememberedPortKey = "download/otherPort";

// The editor's own settings, apart from any project.
const char* const SettingsOrganization = "HmiEditor";
const char* const SettingsApplication = "hmi-editor";

}  // namespace

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent), listPorts(hmi::ListSerialPorts) {
    // The project keeps such a port only as ComPort -1; the text itself
    // lives here.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty() && ComPortIndex() < 0) lastOtherText_ = text;
    });
}

void PortComboBox::showPopup() {
    RefreshFoundPorts();
    // The list is wider than the field: device paths and descriptions are long.
    view()->setMinimumWidth(qMax(width(), view()->sizeHintForColumn(0) + 24));
    QComboBox::showPopup();
}

void PortComboBox::RefreshFoundPorts() {
    // Removing and adding items moves the current index and text; unblocked, the constructor's
    // handler would take these passing values for a choice.
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    const int index = currentIndex();
    while (count() > ComEntries) removeItem(count() - 1);
    QStringList devices;
    for (const hmi::PortInfo& port : listPorts ? listPorts() : std::vector<hmi::PortInfo>{}) {
        const QString device = QString::fromStdString(port.Device);
        addItem(QString::fromStdString(hmi::PortListEntryText(port)), device);
        devices << device;
    }
    const QString remembered = RememberedPort();
    // The remembered value is a device name, so it is compared with the devices, not with the
    // entry texts.
    if (!remembered.isEmpty() && !devices.contains(remembered)) addItem(remembered, remembered);
    // Text typed over COM3 can leave index 2 behind, so the index counts only while its entry
    // still matches. Otherwise setEditText comes last, putting the user's text back even when its
    // port has gone from the list.
    if (index >= 0 && index < ComEntries && text == itemText(index)) {
        setCurrentIndex(index);
    } else {
        const int found = findText(text);
        if (found >= 0) setCurrentIndex(found);
        setEditText(text);
    }
}

int PortComboBox::ComPortIndex() const {
    const QString text = currentText();
    for (int i = 0; i < ComEntries && i < count(); ++i)
        if (itemText(i) == text) return i;
    return -1;
}

void PortComboBox::ShowComPort(int comPort) {
    if (comPort >= 0 && comPort < ComEntries && comPort < count()) {
        setCurrentIndex(comPort);
        return;
    }
    ShowOtherPort(lastOtherText_.isEmpty() ? RememberedPort() : lastOtherText_);
}

void PortComboBox::ShowOtherPort(const QString& port) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(port);
    // The blocker also silences the constructor's handler, so the text is noted here.
    if (!port.isEmpty()) lastOtherText_ = port;
}

QString PortComboBox::ChosenPort() const {
    const int com = ComPortIndex();
    if (com >= 0) return itemText(com);
    return QString::fromStdString(hmi::PortDeviceOfEntryText(currentText().toStdString()));
}

QString PortComboBox::OtherPort() const { return ComPortIndex() >= 0 ? QString() : ChosenPort(); }

QString PortComboBox::RememberedPort() {
    QSettings settings{QString::fromLatin1(SettingsOrganization), QString::fromLatin1(SettingsApplication)};
    return settings.value(QLatin1String(RememberedPortKey)).toString();
}

void PortComboBox::RememberChosenPort() {
    const QString other = OtherPort();
    // Choosing COM3 makes other empty, so the port remembered before stays.
    if (other.isEmpty() || other == RememberedPort()) return;
    QSettings settings{QString::fromLatin1(SettingsOrganization), QString::fromLatin1(SettingsApplication)};
    settings.setValue(QLatin1String(RememberedPortKey), other);
}
