#include "download/openfailure.h"

namespace hmi {

namespace {

// "COM1（/dev/ttyS0）" when the name opens a device of another name.
std::string PortAndDevice(const std::string& portName, const std::string& device) {
    if (device.empty() || device == portName) return portName;
    return portName + "（" + device + "）";
}

std::string FoundPortsText(const PortOpenFailure& failure) {
    if (failure.Found.empty()) return "本机没有找到任何串口，请检查串口线或 USB 转换器是否已连接。";
    std::string text = "本机找到的串口：";
    for (const PortInfo& port : failure.Found) text += "\n  " + PortListEntryText(port);
    return text;
}

}  // namespace

std::string OpenFailureMessage(const std::string& portName, const PortOpenFailure& failure) {
    const std::string port = PortAndDevice(portName, failure.Device);
    const std::string device = failure.Device.empty() ? portName : failure.Device;
    std::string text = "无法打开串口 " + port + "：" + failure.Reason + "\n";
    switch (failure.Kind) {
        case PortOpenError::PermissionDenied: {
            const std::string group = failure.Group.empty() ? "dialout" : failure.Group;
            const std::string user = failure.User.empty() ? "$USER" : failure.User;
            text += "没有使用 " + device + " 的权限。该设备属于用户组 " + group +
                    "，当前用户必须是该组的成员：\n  sudo usermod -aG " + group + " " + user +
                    "\n然后注销并重新登录，再重新下载。";
            break;
        }
        case PortOpenError::Busy:
            text += "该串口正被另一个程序占用或已被锁定。请关闭使用它的程序（例如串口终端或另一个下载），再重新下载。";
            break;
        case PortOpenError::NotFound:
            text += "没有这个设备。请在端口列表中选择存在的串口。\n" + FoundPortsText(failure);
            break;
        case PortOpenError::Other:
            text += "请检查端口名称和连接后重新下载。";
            break;
    }
    return text;
}

std::string PortLostMessage(const std::string& portName, const std::string& reason) {
    return "串口 " + portName + " 在下载中断开：" + reason +
           "\n请检查串口线或 USB 转换器，然后重新下载。";
}

std::string NoAnswerMessage(const std::string& portName) {
    return "串口 " + portName + " 上的面板没有正确应答（同一数据块 21 次未得到回应）。" +
           "\n请检查面板是否上电、串口线是否连接、链接方式和端口是否选对，然后重新下载。";
}

}  // namespace hmi
