#include "download/statustexts.h"

namespace hmi {

const char* const DownloadDoneText = "下载完成 100%     ";
const char* const VerifyDoneText = "核对完成 100%     ";
const char* const LinkFailedText = "下载通信失败     ";
const char* const CancelledText = "下载已取消     ";

std::string DownloadRunningText(int percentage) {
    return "下载中  " + std::to_string(percentage) + " %     ";
}

std::string VerifyRunningText(int percentage) {
    return "核对中  " + std::to_string(percentage) + " %     ";
}

}  // namespace hmi
