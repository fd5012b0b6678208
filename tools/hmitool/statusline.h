// The download's status texts on a console: on a terminal one line that is
// rewritten in place, elsewhere (a pipe, a log file) one plain line each.
#pragma once

#include <cstdio>
#include <string>

namespace hmi::tool {

class StatusLine {
public:
    StatusLine(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}

    // Shows a new status text.
    void Show(const std::string& text);
    // Ends the updating line, so that what follows starts on a line of its own.
    void Finish();

private:
    std::FILE* out_;
    bool terminal_;
    bool open_ = false;  // a rewritten line is on the terminal and not ended
};

}  // namespace hmi::tool
