// Where the editor and the tools look for the font files "hzk16" and "asc16"
// when no folder is named: the working folder first, so a user's own files of
// the same layout win; then the executable's folder (a build tree, or a copy
// of the programs with their fonts beside them); then the installed data
// folder relative to the executable, so an install under any prefix works.
#pragma once

#include <string>
#include <vector>

namespace hmi {

// The folders to search, in order, for a process working in workingFolder
// whose executable lies in executableFolder. The installed data folder is
// "../share/hmi-editor" from the programs for the usual bin/ and share/
// layout (the build works it out from the install folders).
std::vector<std::string> FontFolders(const std::string& workingFolder, const std::string& executableFolder);

// The same for this process (needs a QCoreApplication for the executable's
// folder).
std::vector<std::string> DefaultFontFolders();

}  // namespace hmi
