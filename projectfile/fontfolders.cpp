/*
 * Builds the ordered list of folders to search for fonts. DefaultFontFolders supplies this
 * process's own folders, and FontFolders derives the installed data folder from the executable's.
 */
#include "projectfile/fontfolders.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/oscalls.h"

#ifndef HMI_FONTS_FROM_PROGRAMS
#define HMI_FONTS_FROM_PROGRAMS "../share/hmi-editor"
#endif

namespace hmi {

namespace {

std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::vector<std::string> FontFolders(const std::string& workingFolder, const std::string& executableFolder) {
    const QString programs = QString::fromStdString(executableFolder);
    // With programs in /usr/bin the default gives /usr/share/hmi-editor. An absolute
    // HMI_FONTS_FROM_PROGRAMS is taken as it is, since filePath leaves absolute paths alone.
    const QString installed =
        QDir::cleanPath(QDir(programs).filePath(QString::fromUtf8(HMI_FONTS_FROM_PROGRAMS)));
    return {workingFolder, executableFolder, Utf8(installed)};
}

std::vector<std::string> DefaultFontFolders() {
    // The working folder as the system names it, also when that is no UTF-8.
    return FontFolders(platform::WorkingFolder(), Utf8(QCoreApplication::applicationDirPath()));
}

}  // namespace hmi
