// Standard output of the commands. What they print there goes through these,
// which keep the system's reason for the first write that did not arrive (a
// full disk, a closed pipe); at the end FinishStandardOutput flushes and
// closes standard output, so that a command never exits 0 on output that was
// lost.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace hmi::tool {

// printf to standard output.
void PrintOut(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
void WriteOut(const void* bytes, std::size_t size);
inline void WriteOut(const std::string& text) { WriteOut(text.data(), text.size()); }

// After a write of the caller's own to stream: when that was standard output
// and it failed, its reason is kept.
void NoteWrite(std::FILE* stream);

// Flushes and closes standard output. Returns status when everything
// printed arrived, else prints "hmitool: 写入标准输出失败：<reason>" on
// stderr and returns ExitFailure.
int FinishStandardOutput(int status);

}  // namespace hmi::tool
