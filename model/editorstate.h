// Editor state kept beside the project and never saved.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace hmi {

struct GrabPoint {
    int X = 0;
    int Y = 0;
};

struct EditorState {
    int CurrentScreen = 0;   // selected row of the screen list; 0 is the heading row
    int CurrentElement = 0;  // element number on the current screen; 0 none
    // The elements selected on the current screen, ascending; the current
    // element (the one clicked last, whose panel is shown) is one of them
    // while it is selected at all.
    std::vector<int> Selected;
    ElementKind Tool = KindNone;
    std::string FileName;    // UTF-8 path of the project file; empty while there is none
    // Path chosen by save-as for the write step; it becomes FileName only once
    // the file is written, so a failed save-as keeps the earlier name.
    std::string SaveAsFileName;

    // Screen property values taken from the screen panel's fields while the
    // pointer crosses it; only the confirm button moves them into the model.
    int PendingScreenNumber = 0;
    int PendingUpScreen = 0;
    int PendingDownScreen = 0;

    hmi::GrabPoint GrabPoint;
    bool DownloadPending = false;
};

}  // namespace hmi
