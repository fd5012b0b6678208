#include "download/serialport_qt.h"

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

#include "download/linesettings.h"
#include "download/portnames.h"

namespace hmi {

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::DataArrived);
}

QtSerialPort::~QtSerialPort() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialPort::Open(const std::string& name, std::string& reason) {
    if (port_.isOpen()) port_.close();
    port_.setPortName(QString::fromStdString(PortSystemLocation(name)));
    if (!port_.open(QIODevice::ReadWrite)) {
        reason = port_.errorString().toStdString();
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

void QtSerialPort::Close() {
    if (port_.isOpen()) port_.close();
}

}  // namespace hmi
