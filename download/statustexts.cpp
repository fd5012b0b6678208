/*
 * Builds the download status texts as UiText values of context, Chinese source text and arguments.
 * The plain strings are taken from those same values, so the wording and the spaces of a running
 * text are written down once.
 */
#include "download/statustexts.h"

namespace hmi {

namespace {

// Has to equal the context written out in the HMI_TRANSLATE_NOOP marks, as a text is translated by
// its context and source together.
constexpr const char* Context = "DownloadStatus";

}  // namespace

const char* const DownloadDoneText = HMI_TRANSLATE_NOOP("DownloadStatus", "下载完成 100%     ");
const char* const VerifyDoneText = HMI_TRANSLATE_NOOP("DownloadStatus", "核对完成 100%     ");
const char* const LinkFailedText = HMI_TRANSLATE_NOOP("DownloadStatus", "下载通信失败     ");
const char* const CancelledText = HMI_TRANSLATE_NOOP("DownloadStatus", "下载已取消     ");

UiText DownloadRunningStatus(int percentage) {
    return UiText{Context, HMI_TRANSLATE_NOOP("DownloadStatus", "下载中  %1 %     "), {std::to_string(percentage)}};
}

UiText VerifyRunningStatus(int percentage) {
    return UiText{Context, HMI_TRANSLATE_NOOP("DownloadStatus", "核对中  %1 %     "), {std::to_string(percentage)}};
}

UiText StatusText(const char* fixedText) { return UiText{Context, fixedText, {}}; }

std::string DownloadRunningText(int percentage) { return DownloadRunningStatus(percentage).Chinese(); }

std::string VerifyRunningText(int percentage) { return VerifyRunningStatus(percentage).Chinese(); }

}  // namespace hmi
