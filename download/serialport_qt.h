// The serial port of the PC through Qt's serial port module: drives real
// ports on Linux (including USB adapters and pseudo-terminals) and Windows.
#pragma once

#include <QObject>
#include <QSerialPort>

#include "download/serialport.h"

namespace hmi {

class QtSerialPort : public QObject, public SerialPort {
    Q_OBJECT

public:
    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool Open(const std::string& name, PortOpenFailure& failure) override;
    // The port never blocks (reads take only bytes already waiting, writes
    // are queued), so time-outs are kept for the caller but change nothing.
    PortTimeouts GetTimeouts() override { return timeouts_; }
    void SetTimeouts(const PortTimeouts& timeouts) override { timeouts_ = timeouts; }
    bool SetLineSettings(const std::string& mode, std::string& reason) override;
    void Purge() override;
    void PurgeInput() override;
    int BytesWaiting() override;
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* data, int count) override;
    bool OutputDrained() override;
    bool Lost(std::string& reason) override;
    void Close() override;

signals:
    // Bytes have come in, or the port has stopped working. Emitted from
    // inside the port's own calls too, so connect it queued when the
    // receiver calls back into the port.
    void DataArrived();

private:
    void ErrorOccurred(QSerialPort::SerialPortError error);

    QSerialPort port_;
    PortTimeouts timeouts_;
    std::string lostReason_;  // set when the open port failed for good
};

}  // namespace hmi
