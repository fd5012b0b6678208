// The texts of the download status line, with their exact spaces: the
// Chinese (UTF-8) as hmitool prints it, and as texts the editor translates.
#pragma once

#include <string>

#include "text/uitext.h"

namespace hmi {

std::string DownloadRunningText(int percentage);  // "下载中  " + n + " %     "
std::string VerifyRunningText(int percentage);    // "核对中  " + n + " %     "
extern const char* const DownloadDoneText;        // "下载完成 100%     "
extern const char* const VerifyDoneText;          // "核对完成 100%     "
extern const char* const LinkFailedText;          // "下载通信失败     "
extern const char* const CancelledText;           // "下载已取消     "

UiText DownloadRunningStatus(int percentage);
UiText VerifyRunningStatus(int percentage);
// One of the fixed texts above as a text to translate.
UiText StatusText(const char* fixedText);

}  // namespace hmi
