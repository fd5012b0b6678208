// Recovery copies of the project, so a crash loses at most a few seconds of
// work. Each run of the editor writes its copy (the project file's bytes)
// into a folder of the user's data, beside a note of the file the project
// belongs to, and holds a lock file while it runs. A copy whose lock is not
// held by a running editor is left over from a run that did not end
// cleanly. A clean end removes the run's copy.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fileerror.h"

class QLockFile;

class RecoveryStore {
public:
    // "recovery" in the user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultFolder();

    explicit RecoveryStore(QString folder = DefaultFolder());
    ~RecoveryStore();

    const QString& folder() const { return folder_; }

    // Writes this run's copy of the project and notes fileName (UTF-8, may be
    // empty) as the file it belongs to. Never touches fileName itself.
    std::optional<hmi::FileError> Write(const hmi::Project& project, const std::string& fileName,
                                        const std::vector<std::string>& fontDirs);
    // Removes this run's copy, if any.
    void Remove();
    bool HasCopy() const;
    QString copyPath() const;

    struct LeftOver {
        QString CopyPath;
        std::string FileName;  // the file the project belongs to, UTF-8; "" for none
        QDateTime Written;
    };
    // Copies of runs that ended without removing them, newest first.
    std::vector<LeftOver> FindLeftOvers() const;
    // Removes a left-over copy and its note.
    static void Discard(const LeftOver& copy);

private:
    bool takeLock();

    QString folder_;
    QString stem_;  // this run's files: stem + ".hmi", ".name", ".lock"
    std::unique_ptr<QLockFile> lock_;
};
