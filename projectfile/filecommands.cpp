/*
 * Carries out save, save-as and open as steps that share EditorState. SaveAsCommand leaves the
 * chosen name in SaveAsFileName, and RunWriteStep uses it up and makes it FileName once the file
 * is written. While DownloadPending is set, a successful write arms RunReadStep, which reads the
 * same file back and decides whether the link may start.
 */
#include "projectfile/filecommands.h"

#include <memory>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"

namespace hmi {

const char* const FileDialogFilter = "HMI   files   (*.hmi)";
const char* const FileDialogSuffix = "hmi";

std::string CaptionForFile(const std::string& path) {
    return "\xE6\x96\x87\xE6\x9C\xAC\xE7\xBC\x96\xE8\xBE\x91\xE8\xBD\xAF\xE4\xBB\xB6  \xE3\x80\x90" +
           path + "\xE3\x80\x91";  // 文本编辑软件  【path】
}

bool SaveCommandArmsWriteStep(const Project& project) { return project.ScreenCount >= 1; }

bool SaveAsCommand(const Project& project, EditorState& state, const AskFileName& askSave) {
    if (project.ScreenCount == 0) return false;
    const std::string chosen = askSave();
    // An empty answer leaves SaveAsFileName alone, so a name chosen earlier and not yet written
    // still counts in the result below.
    if (!chosen.empty()) state.SaveAsFileName = chosen;
    return !state.SaveAsFileName.empty() || !state.FileName.empty();
}

const char* const DirectWriteNotice = HMI_TRANSLATE_NOOP(
    "FileMessages",
    "已保存，但文件所在的文件夹不可写，文件是直接改写的，不是原子保存：保存时断电或磁盘已满会使文件不完整。");

WriteStepResult RunWriteStep(const Project& project, EditorState& state,
                             const AskFileName& askSave,
                             const std::vector<std::string>& fontDirs) {
    WriteStepResult result;
    // FileName, the title and the project change only when the file is written.
    std::string path = state.SaveAsFileName.empty() ? state.FileName : state.SaveAsFileName;
    // Emptied before the write is tried, so a chosen name serves one attempt: after a failure the
    // next save goes to FileName again.
    state.SaveAsFileName.clear();
    if (path.empty()) path = askSave();
    if (!path.empty()) {
        SaveReport report;
        result.Error = WriteProjectFile(project, path, fontDirs, &report);
        result.Written = !result.Error;
        if (result.Written) {
            state.FileName = path;
            result.Caption = CaptionForFile(path);
            if (report.DirectWrite) result.Notice = FileErrorFor(path, FileText(DirectWriteNotice));
        }
    }
    // On success the flag stays set, because RunReadStep takes from it that it must not ask for a
    // name. A cancelled dialog counts as not written and ends the download too.
    if (state.DownloadPending) {
        if (result.Written)
            result.ArmReadStep = true;
        else
            state.DownloadPending = false;
    }
    return result;
}

const char* const NoProjectReason =
    HMI_TRANSLATE_NOOP("FileMessages", "这不是项目文件：文件开头没有项目数据，未打开。");

ReadStepResult RunReadStep(Project& project, ImageBuffer& image, EditorState& state,
                           const AskFileName& askOpen) {
    ReadStepResult result;
    const bool download = state.DownloadPending;
    const std::string before = state.FileName;
    if (!download) {
        state.FileName.clear();
        state.FileName = askOpen();
    }
    ReadOutcome outcome;
    if (!state.FileName.empty()) {
        // The reader fills copies, so a failure halfway leaves the caller's project and image
        // whole. The copy starts from the caller's project, not from an empty one.
        Project read = project;
        auto readImage = std::make_unique<ImageBuffer>();
        result.Error = ReadProjectFile(state.FileName, read, *readImage, &outcome);
        if (!result.Error && !outcome.HoldsProject) result.Error = FileErrorFor(state.FileName, FileText(NoProjectReason));
        if (result.Error) {
            if (!download) state.FileName = before;
        } else {
            project = std::move(read);
            image = std::move(*readImage);
            result.Read = true;
            result.Caption = CaptionForFile(state.FileName);
            result.SelectFirstScreen = outcome.SelectFirstScreen;
            result.PortOutsideList = outcome.PortOutsideList;
            result.ImageLength = outcome.ImageLength;
            result.ImageIncomplete = ImageCutOff(outcome);
            result.Lost = outcome.Lost;
        }
    }
    if (download) {
        result.StartLink = result.Read && !result.ImageIncomplete;
        // The model has been replaced by now, so Read and Error are both set here: Read, not a
        // missing Error, tells whether the project changed.
        if (result.Read && result.ImageIncomplete)
            result.Error = FileErrorFor(state.FileName, ImageCutOffText(outcome));
        state.DownloadPending = false;
    }
    return result;
}

}  // namespace hmi
