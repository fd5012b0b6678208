#include "standardoutput.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <optional>

#include "commands.h"

namespace hmi::tool {

namespace {

// The reason for the first write to standard output that failed.
std::optional<std::string>& FirstFailure() {
    static std::optional<std::string> reason;
    return reason;
}

// Keeps the reason of the call that just failed (errno), unless one is kept.
void KeepFailure(int code) {
    if (!FirstFailure()) FirstFailure() = std::strerror(code);
}

}  // namespace

void PrintOut(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int printed = std::vfprintf(stdout, format, args);
    va_end(args);
    if (printed < 0) KeepFailure(errno);
    NoteWrite(stdout);
}

void WriteOut(const void* bytes, std::size_t size) {
    if (std::fwrite(bytes, 1, size, stdout) != size) KeepFailure(errno);
    NoteWrite(stdout);
}

void NoteWrite(std::FILE* stream) {
    if (stream == stdout && std::ferror(stdout)) KeepFailure(errno);
}

int FinishStandardOutput(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) KeepFailure(errno ? errno : EIO);
    // Closing reports what only the close finds (a file system that writes
    // on close).
    errno = 0;
    if (std::fclose(stdout) != 0) KeepFailure(errno ? errno : EIO);
    if (!FirstFailure()) return status;
    PrintError("写入标准输出失败：" + *FirstFailure());
    return ExitFailure;
}

}  // namespace hmi::tool
