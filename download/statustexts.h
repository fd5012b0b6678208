// The texts of the download status line (UTF-8), with their exact spaces.
#pragma once

#include <string>

namespace hmi {

std::string DownloadRunningText(int percentage);  // "下载中  " + n + " %     "
std::string VerifyRunningText(int percentage);    // "核对中  " + n + " %     "
extern const char* const DownloadDoneText;        // "下载完成 100%     "
extern const char* const VerifyDoneText;          // "核对完成 100%     "
extern const char* const LinkFailedText;          // "下载通信失败     "
extern const char* const CancelledText;           // "下载已取消     "

}  // namespace hmi
