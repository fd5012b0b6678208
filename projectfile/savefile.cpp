#include "projectfile/savefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>

namespace hmi {

namespace {

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// The file a save through path lands in: the end of a chain of symbolic
// links, as QSaveFile follows it.
QFileInfo LinkTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info;
}

// Why the existing file at target may not be replaced, if it may not.
std::optional<UiText> RefusalReason(const QFileInfo& target) {
    if (!target.exists()) return std::nullopt;
    if (target.isDir()) return FileText(HMI_TRANSLATE_NOOP("FileMessages", "这是一个文件夹，不能保存为文件"));
    // Renaming over a device or FIFO would replace the node itself.
    if (!target.isFile())
        return FileText(HMI_TRANSLATE_NOOP("FileMessages", "不是普通文件（设备、管道或套接字），不能保存到这里"));
    if (!target.isWritable()) return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件是只读的，没有改写"));
    return std::nullopt;
}

}  // namespace

std::optional<FileError> SaveFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                          SaveReport* report) {
    const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const QFileInfo target = LinkTarget(name);
    if (auto reason = RefusalReason(target)) return FileErrorFor(path, *reason);

    // Only a writable file in a folder that takes no new file is written in
    // place; everything else goes through a new file and a rename.
    const bool directWrite = target.exists() && !QFileInfo(target.absolutePath()).isWritable();
    QSaveFile file(name);
    file.setDirectWriteFallback(directWrite);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FileError{path, ToUtf8(file.errorString())};
    if (report) report->DirectWrite = directWrite;
    const auto failed = [&](std::string reason) {
        if (!directWrite) return FileError{path, reason};
        return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "%1（文件是直接改写的，可能已不完整）"),
                                           {std::move(reason)}));
    };
    // Unbuffered, so that the write's count says whether every byte reached
    // the file: QSaveFile takes a short write (a full disk) for no error.
    const auto size = static_cast<qint64>(bytes.size());
    if (size > 0) {
        errno = 0;
        const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()), size);
        if (written != size) {
            const int code = errno;
            const std::string reason = file.error() != QFileDevice::NoError || code == 0
                                           ? ToUtf8(file.errorString())
                                           : std::string(std::strerror(code));
            // Cancel, then commit: that removes the new file. Never let the
            // QSaveFile just go out of scope, which would delete the user's
            // file itself after a write in place.
            file.cancelWriting();
            file.commit();
            return failed(reason);
        }
    }
    if (!file.commit()) return failed(ToUtf8(file.errorString()));
    return std::nullopt;
}

}  // namespace hmi
