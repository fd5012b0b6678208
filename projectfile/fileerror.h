// A file that could not be read or written, and why.
#pragma once

#include <string>
#include <utility>

#include "text/uitext.h"

namespace hmi {

struct FileError {
    std::string File;    // path as given (UTF-8)
    std::string Reason;  // the system's reason, e.g. "No such file or directory", or the program's in Chinese
    UiText ReasonText{}; // the program's reason to translate; empty for the system's

    std::string Message() const { return File + ": " + Reason; }
    // The reason to show: ReasonText, or Reason as it is.
    UiText Why() const { return ReasonText.Empty() ? PlainText(Reason) : ReasonText; }
};

// An error for the program's own reason.
inline FileError FileErrorFor(std::string file, UiText reason) {
    std::string chinese = reason.Chinese();
    return FileError{std::move(file), std::move(chinese), std::move(reason)};
}

// A text of the file commands (the "FileMessages" context).
inline UiText FileText(const char* source, std::vector<UiArg> args = {}) {
    return UiText{"FileMessages", source, std::move(args)};
}

}  // namespace hmi
