#include "projectfile/savefile.h"

#include "platform/oscalls.h"

namespace hmi {

namespace {

using platform::FileKind;

// The folder a file is in, as a name the system takes.
std::string FolderOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    if (slash == std::string::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// Why the existing file at the end of the links may not be replaced, if it may not.
std::optional<UiText> RefusalReason(const platform::FileFacts& target) {
    if (target.Kind == FileKind::Missing) return std::nullopt;
    if (target.Kind == FileKind::Folder) return FileText(HMI_TRANSLATE_NOOP("FileMessages", "这是一个文件夹，不能保存为文件"));
    // Renaming over a device or FIFO would replace the node itself.
    if (target.Kind != FileKind::Regular)
        return FileText(HMI_TRANSLATE_NOOP("FileMessages", "不是普通文件（设备、管道或套接字），不能保存到这里"));
    if (!target.Writable) return FileText(HMI_TRANSLATE_NOOP("FileMessages", "文件是只读的，没有改写"));
    return std::nullopt;
}

// Writes every byte to the open file and puts them on the disk; the file is
// closed in every case. The reason of the first step that failed.
platform::SystemError WriteAndClose(platform::FileHandle file, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    platform::SystemError error = platform::WriteToFile(file, bytes.data(), bytes.size(), written);
    if (!error) error = platform::SyncFileToDisk(file);
    const platform::SystemError closed = platform::CloseFile(file);
    return error ? error : closed;
}

}  // namespace

std::optional<FileError> SaveFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                          SaveReport* report) {
    // The file a link leads to receives the bytes; the link stays.
    const std::string target = platform::LinkChainEnd(path);
    const platform::FileFacts facts = platform::LookAtFile(target);
    if (auto reason = RefusalReason(facts)) return FileErrorFor(path, *reason);
    const std::string folder = FolderOf(target);
    const bool exists = facts.Kind == FileKind::Regular;
    platform::FileHandle file{};

    // Only a writable file in a folder that takes no new file is written in
    // place; everything else goes through a new file and a rename.
    if (exists && !platform::MayAddFilesTo(folder)) {
        if (auto error = platform::OpenToRewrite(target, file)) return FileError{path, *error};
        if (report) report->DirectWrite = true;
        if (auto error = WriteAndClose(file, bytes))
            return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "%1（文件是直接改写的，可能已不完整）"),
                                               {*error}));
        return std::nullopt;
    }

    // The new file beside an existing one is no file the user named: a
    // reason such as "No such file or directory" (a folder that takes no new
    // files, as /proc) names that step. For a file that is not there yet,
    // making the new file is making the file.
    std::string made;
    const std::optional<unsigned> keptMode = exists ? std::optional<unsigned>(facts.Mode) : std::nullopt;
    if (auto error = platform::CreateFileBeside(target, keptMode, file, made)) {
        if (!exists) return FileError{path, *error};
        return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "%1（在文件夹 %2 中建立新文件时）"),
                                           {*error, folder}));
    }
    if (auto error = WriteAndClose(file, bytes)) {
        platform::RemoveFile(made);
        return FileError{path, *error};
    }
    if (auto error = platform::RenameFileOver(made, target)) {
        platform::RemoveFile(made);
        return FileErrorFor(path, FileText(HMI_TRANSLATE_NOOP("FileMessages", "%1（以新文件 %2 替换原文件时）"),
                                           {*error, made}));
    }
    return std::nullopt;
}

}  // namespace hmi
