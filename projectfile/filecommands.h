// Save, open and save-as, without the window.
//
// How the window uses this:
//   - "保存" (N8):   if (SaveCommandArmsWriteStep(project)) Timer1->start(20);
//   - "另存为" (N9): if (SaveAsCommand(project, state, askSave)) Timer1->start(20);
//   - "打开" (N6):   Timer5->start(20);
//   - Timer1Timer:  stop Timer1; r = RunWriteStep(project, state, askSave, fontDirs);
//                   then apply r (see WriteStepResult).
//   - Timer5Timer:  stop Timer5; r = RunReadStep(project, image, state, askOpen);
//                   then apply r (see ReadStepResult).
// askSave / askOpen show the save or open dialog (filter FileDialogFilter,
// default suffix "hmi") and return the chosen path as UTF-8, or "" when the
// user cancels. The steps read FileName and DownloadPending when they run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/editorstate.h"
#include "model/project.h"
#include "projectfile/fileerror.h"
#include "projectfile/imagebuffer.h"
#include "projectfile/lostvalues.h"

namespace hmi {

// Returns the path the user chose, or an empty string when cancelled.
using AskFileName = std::function<std::string()>;

extern const char* const FileDialogFilter;  // "HMI   files   (*.hmi)"
extern const char* const FileDialogSuffix;  // "hmi"

// "文本编辑软件  【" + path + "】", UTF-8.
std::string CaptionForFile(const std::string& path);

// What is said after a save that rewrote the file in place, UTF-8.
extern const char* const DirectWriteNotice;

// Save: the write step runs only when the project has a screen.
bool SaveCommandArmsWriteStep(const Project& project);

// Save as: with no screen nothing happens, not even the dialog. Otherwise
// asks for a name (a confirmed name becomes SaveAsFileName, and FileName once
// the write step has written it) and returns true when there is a name to
// write to, that is, the write step is to be armed. A cancelled dialog keeps
// an earlier FileName, so the project is saved there.
bool SaveAsCommand(const Project& project, EditorState& state, const AskFileName& askSave);

struct WriteStepResult {
    bool Written = false;                // the file was written completely
    std::optional<std::string> Caption;  // new window title, when set
    std::optional<FileError> Error;      // show in a message box
    // Saved, but the user should know how: the file was rewritten in place,
    // not atomically (its folder is not writable). Show in a message box.
    std::optional<FileError> Notice;
    bool ArmReadStep = false;            // download goes on: start Timer5
};

// Writes to SaveAsFileName when save-as chose one, else to FileName; asks for
// a name when there is neither (fonts looked up in fontDirs). Only a written
// file sets FileName and the caption. A failed write keeps the earlier file,
// FileName and title, reports the error and ends a pending download.
WriteStepResult RunWriteStep(const Project& project, EditorState& state,
                             const AskFileName& askSave,
                             const std::vector<std::string>& fontDirs);

struct ReadStepResult {
    bool Read = false;                   // the model and image were set from the file
    std::optional<std::string> Caption;  // new window title, when set
    std::optional<FileError> Error;      // show in a message box
    bool SelectFirstScreen = false;      // select screen position 1 (list row 1)
    bool PortOutsideList = false;        // the file was saved for a port beyond COM1..COM8
    int ImageLength = 0;                 // valid when Read
    bool StartLink = false;              // download goes on: arm the port step (Timer4)
    // The file is larger than the image can carry (its end lines lie beyond
    // the first 300,001 bytes): the model holds it all, but a download would
    // send only a cut-off start, so it does not go on (Error says why).
    bool ImageIncomplete = false;
    // Values of the file that did not read back as written (ReadOutcome).
    std::vector<LostValue> Lost;
};

// Without a pending download: empties FileName and asks for a file to open.
// With one: reads back FileName without asking. The file is read into
// `project`, which the caller gives as it wants to start from (the editor:
// a new, empty project), and `image`. A file that cannot be read, or that
// holds no project (it does not begin as every project file does), changes
// neither the caller's project and image (they are only written on
// success) nor the title, and ends the download; FileName is then what it
// was before the step, as the title still shows. A cancelled dialog leaves
// FileName empty. A download of a file too large for the image ends after
// reading, with an error.
ReadStepResult RunReadStep(Project& project, ImageBuffer& image, EditorState& state,
                           const AskFileName& askOpen);

// Why a file that holds no project is not opened (UTF-8).
extern const char* const NoProjectReason;

}  // namespace hmi
