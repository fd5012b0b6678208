// A file that could not be read or written, and why.
#pragma once

#include <string>

namespace hmi {

struct FileError {
    std::string File;    // path as given (UTF-8)
    std::string Reason;  // the system's reason, e.g. "No such file or directory"

    std::string Message() const { return File + ": " + Reason; }
};

}  // namespace hmi
