#include "projectfile/readfile.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>

namespace hmi {

namespace {

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

UiText TooLarge(std::int64_t size, std::int64_t maxBytes) {
    if (size < 0)
        return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件过大，超过可读取的上限 %1 字节"), {std::to_string(maxBytes)});
    return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件过大（%1 字节），超过可读取的上限 %2 字节"),
                    {std::to_string(size), std::to_string(maxBytes)});
}

}  // namespace

std::optional<FileError> ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                         std::int64_t maxBytes) {
    const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    // Checked before opening: opening a FIFO would wait for a writer, and a
    // device such as /dev/zero never ends.
    const QFileInfo info(name);
    if (info.exists() && info.isDir()) return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "这是一个文件夹，不是文件")));
    if (info.exists() && !info.isFile())
        return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "不是普通文件（设备、管道或套接字），无法读取")));
    if (info.exists() && info.size() > maxBytes) return FileErrorFor(path, TooLarge(info.size(), maxBytes));

    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return FileError{path, ToUtf8(file.errorString())};
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(std::max<qint64>(0, std::min<qint64>(file.size(), maxBytes))));
    // The size may grow while reading: never take more than maxBytes.
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) return FileError{path, ToUtf8(file.errorString())};
        if (n == 0) break;
        if (static_cast<std::int64_t>(data.size()) + n > maxBytes) return FileErrorFor(path, TooLarge(-1, maxBytes));
        data.insert(data.end(), chunk, chunk + n);
    }
    bytes.swap(data);
    return std::nullopt;
}

}  // namespace hmi
