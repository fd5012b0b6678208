#include "statusline.h"

#include "standardoutput.h"

namespace hmi::tool {

void StatusLine::Show(const std::string& text) {
    if (terminal_) {
        // Back to the start of the line, the new text, the rest cleared.
        std::fprintf(out_, "\r%s\x1b[K", text.c_str());
        open_ = true;
    } else {
        std::fprintf(out_, "%s\n", text.c_str());
    }
    std::fflush(out_);
    NoteWrite(out_);
}

void StatusLine::Finish() {
    if (!open_) return;
    std::fputc('\n', out_);
    std::fflush(out_);
    NoteWrite(out_);
    open_ = false;
}

}  // namespace hmi::tool
