/*
 * Loads a regular file into memory under a size limit. ReadRegularFile judges the file by its kind
 * and size, opens it, has ReadAll collect the contents, and closes it. The bytes gather in a local
 * vector that is swapped into the caller's only after success.
 */
#include "projectfile/readfile.h"

#include <algorithm>

#include "platform/oscalls.h"

namespace hmi {

namespace {

using platform::FileKind;

// A negative size means the size is not known, and the message then names the limit alone.
UiText TooLarge(std::int64_t size, std::int64_t maxBytes) {
    if (size < 0)
        return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件过大，超过可读取的上限 %1 字节"), {std::to_string(maxBytes)});
    return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件过大（%1 字节），超过可读取的上限 %2 字节"),
                    {std::to_string(size), std::to_string(maxBytes)});
}

// Reads the open file to its end, never more than maxBytes.
std::optional<FileError> ReadAll(const std::string& path, platform::FileHandle file, std::int64_t maxBytes,
                                 std::vector<std::uint8_t>& data) {
    char chunk[65536];
    for (;;) {
        std::size_t got = 0;
        if (auto error = platform::ReadFromFile(file, chunk, sizeof chunk, got)) return FileError{path, *error};
        if (got == 0) return std::nullopt;
        // The size may grow while reading.
        if (static_cast<std::int64_t>(data.size() + got) > maxBytes) return FileErrorFor(path, TooLarge(-1, maxBytes));
        // Reached only while the total stays within the limit; a file of exactly maxBytes is
        // accepted.
        data.insert(data.end(), chunk, chunk + got);
    }
}

}  // namespace

std::optional<FileError> ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                         std::int64_t maxBytes) {
    // Checked before opening: opening a FIFO would wait for a writer, and a
    // device such as /dev/zero never ends.
    const platform::FileFacts facts = platform::LookAtFile(path);
    if (facts.Kind == FileKind::Folder) return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "这是一个文件夹，不是文件")));
    if (facts.Kind == FileKind::Other)
        return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "不是普通文件（设备、管道或套接字），无法读取")));
    if (facts.Kind == FileKind::Regular && facts.Size > maxBytes) return FileErrorFor(path, TooLarge(facts.Size, maxBytes));

    platform::FileHandle file{};
    // A missing file is not refused above, so the reason for it comes from this call.
    if (auto error = platform::OpenToRead(path, file)) return FileError{path, *error};
    std::vector<std::uint8_t> data;
    // Only a hint for the allocation. The clamp keeps a negative size from turning into a huge
    // unsigned one.
    data.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(facts.Size, 0, maxBytes)));
    const std::optional<FileError> failed = ReadAll(path, file, maxBytes, data);
    // Closed before the result is tested, so a failed read releases the handle too.
    platform::CloseFile(file);
    if (failed) return failed;
    bytes.swap(data);
    return std::nullopt;
}

}  // namespace hmi
