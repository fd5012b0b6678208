#include "download/serialport_qt.h"

#include "download/linesettings.h"
#include "download/portlist.h"
#include "download/portnames.h"
#include "platform/oscalls.h"

namespace hmi {

namespace {

// Fills in what the system knows about why `device` could not be opened.
void DescribeOpenFailure(QSerialPort::SerialPortError error, PortOpenFailure& failure) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError: failure.Kind = PortOpenError::NotFound; break;
        case QSerialPort::PermissionError: failure.Kind = PortOpenError::PermissionDenied; break;
        case QSerialPort::OpenError: failure.Kind = PortOpenError::Busy; break;
        default: failure.Kind = PortOpenError::Other; break;
    }
    // Where ports are device files, the file itself tells more than Qt's
    // error kind.
    const std::optional<platform::DeviceAccess> device = platform::QueryDeviceAccess(failure.Device);
    if (device) {
        if (!device->Exists) {
            failure.Kind = PortOpenError::NotFound;
        } else if (failure.Kind == PortOpenError::PermissionDenied) {
            // Qt reports a port that another program holds (locked, or opened
            // exclusively) as a permission error too: tell them apart by whether
            // this user may open the device at all.
            if (device->UserMayReadWrite) {
                failure.Kind = PortOpenError::Busy;
            } else {
                failure.Group = device->Group;
            }
            failure.User = platform::CurrentUserName();
        }
    }
    if (failure.Kind == PortOpenError::NotFound) failure.Found = ListSerialPorts();
}

}  // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::DataArrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::ErrorOccurred);
}

void QtSerialPort::ErrorOccurred(QSerialPort::SerialPortError error) {
    // A resource error is the device gone (unplugged, or the other side of a
    // pseudo-terminal closed); the port never works again after it. A failed
    // read of a serial device means the same in practice, and Qt would go on
    // reporting it at every event.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!gone || !port_.isOpen() || !lostReason_.empty()) return;
    lostReason_ = port_.errorString().toStdString();
    if (lostReason_.empty()) lostReason_ = "I/O error";
    emit DataArrived();
}

QtSerialPort::~QtSerialPort() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialPort::Open(const std::string& name, PortOpenFailure& failure) {
    if (port_.isOpen()) port_.close();
    lostReason_.clear();
    failure = PortOpenFailure{};
    failure.Device = PortSystemLocation(name);
#ifdef Q_OS_UNIX
    // A bare name opens the device of that name under /dev, as Qt does.
    if (!failure.Device.empty() && failure.Device[0] != '/') failure.Device = "/dev/" + failure.Device;
#endif
    port_.setPortName(QString::fromStdString(failure.Device));
    if (!port_.open(QIODevice::ReadWrite)) {
        failure.Reason = port_.errorString().toStdString();
        DescribeOpenFailure(port_.error(), failure);
        return false;
    }
    return true;
}

bool QtSerialPort::SetLineSettings(const std::string& mode, std::string& reason) {
    const std::optional<LineSettings> settings = ParseLineSettings(mode);
    if (!settings) {
        reason = "invalid mode " + mode;
        return false;
    }
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (settings->Parity) {
        case 'E': parity = QSerialPort::EvenParity; break;
        case 'O': parity = QSerialPort::OddParity; break;
        case 'M': parity = QSerialPort::MarkParity; break;
        case 'S': parity = QSerialPort::SpaceParity; break;
        default: break;
    }
    const bool ok =
        port_.setBaudRate(settings->BaudRate) &&
        port_.setDataBits(static_cast<QSerialPort::DataBits>(settings->DataBits)) &&
        port_.setParity(parity) &&
        port_.setStopBits(settings->StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) reason = port_.errorString().toStdString();
    return ok;
}

void QtSerialPort::Purge() {
    if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
}

void QtSerialPort::PurgeInput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Input);
}

int QtSerialPort::BytesWaiting() {
    if (!port_.isOpen()) return 0;
    // Take in what the driver holds, so that the count does not wait for the
    // event loop's read notification.
    if (platform::DriverInputBytes(port_.handle()) > 0) port_.waitForReadyRead(0);
    return static_cast<int>(port_.bytesAvailable());
}

int QtSerialPort::Read(std::uint8_t* buffer, int count) {
    if (!port_.isOpen()) return 0;
    return static_cast<int>(port_.read(reinterpret_cast<char*>(buffer), count));
}

int QtSerialPort::Write(const std::uint8_t* data, int count) {
    if (!port_.isOpen()) return 0;
    const qint64 queued = port_.write(reinterpret_cast<const char*>(data), count);
    port_.flush();  // hand it to the driver now rather than at the next event
    return static_cast<int>(queued);
}

bool QtSerialPort::OutputDrained() {
    if (!port_.isOpen()) return true;
    if (port_.bytesToWrite() > 0) return false;
    return platform::DriverOutputBytes(port_.handle()) == 0;
}

bool QtSerialPort::Lost(std::string& reason) {
    if (lostReason_.empty()) return false;
    reason = lostReason_;
    return true;
}

void QtSerialPort::Close() {
    if (port_.isOpen()) port_.close();
    lostReason_.clear();
}

}  // namespace hmi
