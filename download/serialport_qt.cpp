#include "download/serialport_qt.h"

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

#include "download/linesettings.h"
#include "download/portlist_qt.h"
#include "download/portnames.h"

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
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(failure.Device.c_str(), &info) != 0) {
        failure.Kind = PortOpenError::NotFound;
    } else if (failure.Kind == PortOpenError::PermissionDenied) {
        // Qt reports a port that another program holds (locked, or opened
        // exclusively) as a permission error too: tell them apart by whether
        // this user may open the device at all.
        if (::access(failure.Device.c_str(), R_OK | W_OK) == 0) {
            failure.Kind = PortOpenError::Busy;
        } else if (const group* g = ::getgrgid(info.st_gid)) {
            failure.Group = g->gr_name;
        }
        if (const passwd* user = ::getpwuid(::geteuid())) failure.User = user->pw_name;
    }
#endif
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
#ifdef Q_OS_UNIX
    // Take in what the driver holds, so that the count does not wait for the
    // event loop's read notification.
    int pending = 0;
    if (::ioctl(static_cast<int>(port_.handle()), FIONREAD, &pending) == 0 && pending > 0) {
        port_.waitForReadyRead(0);
    }
#endif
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
#ifdef Q_OS_UNIX
    int queued = 0;
    if (::ioctl(static_cast<int>(port_.handle()), TIOCOUTQ, &queued) == 0 && queued > 0) {
        return false;
    }
#endif
    return true;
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
