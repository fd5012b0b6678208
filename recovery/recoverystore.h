// Recovery copies of the project, so that a crash loses at most a few
// seconds of work.
//
// Each run of the editor holds a lock of its own in the recovery folder from
// start to end and writes its copy beside it: the project's own fields (the
// project file without glyph lines, so no font file is needed), and a note
// naming the file the project belongs to. The copy is made from a snapshot
// on a worker thread, so the window does not wait for the disk. Only a
// clean end removes the copy; a crash, a kill or an exception leaves it,
// and its lock goes with the process. A copy whose lock can be taken is
// left over from a run that is over; it is handed out with its lock held,
// so two editors never offer the same copy.
#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fileerror.h"

class RunLock;

class RecoveryStore : public QObject {
    Q_OBJECT
public:
    // "recovery" in the user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultFolder();

    // Takes this run's lock in `folder` (made when missing).
    explicit RecoveryStore(QString folder = DefaultFolder(), QObject* parent = nullptr);
    // Waits for a copy being written; the copy itself stays.
    ~RecoveryStore() override;

    const QString& folder() const { return folder_; }
    QString copyPath() const;
    bool HasCopy() const;

    // Writes this run's copy of `snapshot` and notes fileName (UTF-8, may be
    // empty) as the file it belongs to, on a worker thread; copies are
    // written one after the other. Never touches fileName itself.
    void WriteInBackground(hmi::Project snapshot, std::string fileName);
    // Waits until the copies asked for are written.
    void WaitForWrites();
    // The same, at once on this thread; the error when it fails.
    std::optional<hmi::FileError> WriteNow(const hmi::Project& project, const std::string& fileName);
    // Removes this run's copy (after a save, and when nothing is changed).
    void Remove();
    // A clean end of the run: the copy and the lock go.
    void Finish();

    struct LeftOver {
        QString CopyPath;
        std::string FileName;  // the file the project belongs to, UTF-8; "" for none
        QDateTime Written;
        std::shared_ptr<RunLock> Lock;  // held while the copy is handed out
    };
    // Copies of runs that are over, newest first, each with its lock taken:
    // as long as a LeftOver lives, no other editor is offered its copy. Lock
    // files of such runs that left no copy are removed on the way.
    std::vector<LeftOver> TakeLeftOvers();
    // Removes a left-over copy, its note and its lock file.
    static void Discard(LeftOver& copy);

signals:
    // A copy could not be written (on this object's thread).
    void writeFailed(const QString& file, const QString& reason);

private:
    QString folder_;
    QString stem_;  // this run's files: stem + ".hmi", ".name", ".lock"
    std::unique_ptr<RunLock> lock_;
    QThreadPool writer_;  // one thread: copies in order
};
