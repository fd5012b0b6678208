/*
 * Builds the user's messages for a port that cannot be opened, is lost, gets no right answer or
 * refuses its line settings. Each starts as a UiText holding a source text and its arguments, and
 * the Message functions take the Chinese of the matching Text function. An open failure is
 * composed in layers: port and device, the system's reason, then advice chosen by the kind of
 * failure.
 */
#include "download/openfailure.h"

namespace hmi {

namespace {

UiText Msg(const char* source, std::vector<UiArg> args = {}) {
    // Keep this context equal to the one that the HMI_TRANSLATE_NOOP calls below name beside each
    // text.
    return UiText{"DownloadMessages", source, std::move(args)};
}

// "COM1（/dev/ttyS0）" when the name opens a device of another name.
std::string PortAndDevice(const std::string& portName, const std::string& device) {
    if (device.empty() || device == portName) return portName;
    return portName + "（" + device + "）";
}

UiText FoundPortsText(const PortOpenFailure& failure) {
    if (failure.Found.empty())
        return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "本机没有找到任何串口，请检查串口线或 USB 转换器是否已连接。"));
    std::string list;
    // Every entry begins with a line break, so the first port already stands below the heading.
    for (const PortInfo& port : failure.Found) list += "\n  " + PortListEntryText(port);
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "本机找到的串口：%1"), {list});
}

UiText Advice(const std::string& portName, const PortOpenFailure& failure) {
    // Without a known device the advice names the port as the user chose it.
    const std::string device = failure.Device.empty() ? portName : failure.Device;
    switch (failure.Kind) {
    case PortOpenError::PermissionDenied: {
        // The command must stay usable when group or user is unknown: dialout is the usual group
        // of serial devices on many Linux systems, and the shell fills in $USER.
        const std::string group = failure.Group.empty() ? "dialout" : failure.Group;
        const std::string user = failure.User.empty() ? "$USER" : failure.User;
        return Msg(HMI_TRANSLATE_NOOP("DownloadMessages",
                                      "没有使用 %1 的权限。该设备属于用户组 %2，当前用户必须是该组的成员：\n"
                                      "  sudo usermod -aG %2 %3\n然后注销并重新登录，再重新下载。"),
                   {device, group, user});
    }
    case PortOpenError::Busy:
        return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "该串口正被另一个程序占用或已被锁定。请关闭使用它的程序"
                                                          "（例如串口终端或另一个下载），再重新下载。"));
    case PortOpenError::NotFound:
        return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "没有这个设备。请在端口列表中选择存在的串口。\n%1"),
                   {FoundPortsText(failure)});
    // Nothing specific is known here, so control leaves the switch for the general advice at the
    // end.
    case PortOpenError::Other:
        break;
    }
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "请检查端口名称和连接后重新下载。"));
}

}  // namespace

UiText OpenFailureText(const std::string& portName, const PortOpenFailure& failure) {
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "无法打开串口 %1：%2\n%3"),
               {PortAndDevice(portName, failure.Device), failure.Reason, Advice(portName, failure)});
}

std::string OpenFailureMessage(const std::string& portName, const PortOpenFailure& failure) {
    return OpenFailureText(portName, failure).Chinese();
}

UiText PortLostText(const std::string& portName, const std::string& reason) {
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages",
                                  "串口 %1 在下载中断开：%2\n请检查串口线或 USB 转换器，然后重新下载。"),
               {portName, reason});
}

std::string PortLostMessage(const std::string& portName, const std::string& reason) {
    return PortLostText(portName, reason).Chinese();
}

// The 21 in the text stands for DownloadLink::MaxMisses (20) plus one; it is not derived from it,
// so change both together.
UiText NoAnswerText(const std::string& portName) {
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages",
                                  "串口 %1 上的面板没有正确应答（同一数据块 21 次未得到回应）。\n请检查面板是否上电、"
                                  "串口线是否连接、链接方式和端口是否选对，然后重新下载。"),
               {portName});
}

std::string NoAnswerMessage(const std::string& portName) { return NoAnswerText(portName).Chinese(); }

UiText LineSettingsFailedText(const std::string& portName, const std::string& mode, const std::string& reason) {
    return Msg(HMI_TRANSLATE_NOOP("DownloadMessages", "无法设置串口 %1（%2）：%3"), {portName, mode, reason});
}

}  // namespace hmi
