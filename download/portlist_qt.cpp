/*
 * Collects the ports Qt reports into PortInfo records and sorts them by device name.
 */
#include "download/portlist.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace hmi {

std::vector<PortInfo> ListSerialPorts() {
    std::vector<PortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortInfo port;
        // The system location is the full path, such as "/dev/ttyUSB0", where portName would give
        // the bare name.
        port.Device = info.systemLocation().toStdString();
        port.Description = info.description().toStdString();
        if (port.Description.empty()) port.Description = info.manufacturer().toStdString();
        if (info.hasVendorIdentifier()) port.VendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.ProductId = info.productIdentifier();
        ports.push_back(std::move(port));
    }
    // This is plain text order: "/dev/ttyS10" comes before "/dev/ttyS2".
    std::sort(ports.begin(), ports.end(),
              [](const PortInfo& a, const PortInfo& b) { return a.Device < b.Device; });
    return ports;
}

}  // namespace hmi
