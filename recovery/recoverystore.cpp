/*
 * Keeps a recovery copy, a note and a lock under one name per run, and finds the copies that ended
 * runs left behind. Writes wait for the lock, then go through a pool with a single thread;
 * WriteNow and Remove first drain that pool so that no older write lands after them. Finish is the
 * clean end, whereas plain destruction releases the lock but leaves the copy for a later
 * TakeLeftOvers.
 */
#include "recovery/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "projectfile/projectwriter.h"
#include "projectfile/savefile.h"
#include "recovery/runlock.h"

namespace {

const QString CopySuffix = QStringLiteral(".hmi");
const QString NameSuffix = QStringLiteral(".name");
const QString LockSuffix = QStringLiteral(".lock");

// The path must end in CopySuffix, as nothing checks it: "run-7-9.hmi" gives "run-7-9".
QString StemOf(const QString& copyPath) { return copyPath.left(copyPath.size() - CopySuffix.size()); }

std::optional<hmi::FileError> WriteCopy(const QString& stem, const hmi::Project& project,
                                        const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytesWithoutGlyphs(project);
    // The project goes first, so when it fails the note is not touched. When just the note fails,
    // the new copy is already in place and the error is still reported.
    if (auto error = hmi::SaveFileContents((stem + CopySuffix).toStdString(), bytes)) return error;
    // QSaveFile replaces the old note at commit, so a failed write leaves the earlier one whole.
    QSaveFile note(stem + NameSuffix);
    if (!note.open(QIODevice::WriteOnly) || note.write(QByteArray::fromStdString(fileName)) < 0 || !note.commit())
        return hmi::FileError{note.fileName().toStdString(), note.errorString().toStdString()};
    return std::nullopt;
}

}  // namespace

QString RecoveryStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {
    writer_.setMaxThreadCount(1);
    // One name per run: the process and the moment it started.
    stem_ = folder_ + QStringLiteral("/run-%1-%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QDateTime::currentMSecsSinceEpoch());
    lock_ = std::make_unique<RunLock>(stem_ + LockSuffix);
    // A failure here is not reported; both write methods try again to make the folder and take the
    // lock.
    if (QDir().mkpath(folder_)) lock_->TryLock();
}

RecoveryStore::~RecoveryStore() { WaitForWrites(); }

QString RecoveryStore::copyPath() const { return stem_ + CopySuffix; }

bool RecoveryStore::HasCopy() const { return QFileInfo::exists(copyPath()); }

void RecoveryStore::WriteInBackground(hmi::Project snapshot, std::string fileName) {
    // Nothing is written without the lock, since another editor could take an unlocked copy for a
    // leftover.
    if (!lock_->IsLocked() && !(QDir().mkpath(folder_) && lock_->TryLock())) {
        emit writeFailed(copyPath(), tr("恢复文件夹无法写入"));
        return;
    }
    QPointer<RecoveryStore> self(this);
    const QString stem = stem_;
    // The snapshot moves into the task, which owns it until it is written.
    auto task = [self, stem, project = std::move(snapshot), name = std::move(fileName)] {
        const std::optional<hmi::FileError> error = WriteCopy(stem, project, name);
        if (!error) return;
        const QString file = QString::fromStdString(error->File);
        const QString reason = QString::fromStdString(error->Reason);
        // The task runs on the pool's thread; queueing the call brings the signal to this object's
        // own thread.
        QMetaObject::invokeMethod(
            self.data(),
            [self, file, reason] {
                if (self) emit self->writeFailed(file, reason);
            },
            Qt::QueuedConnection);
    };
    // Waited for through the pool, not the future.
    (void)QtConcurrent::run(&writer_, std::move(task));
}

void RecoveryStore::WaitForWrites() { writer_.waitForDone(); }

std::optional<hmi::FileError> RecoveryStore::WriteNow(const hmi::Project& project, const std::string& fileName) {
    // An older snapshot still in the pool would otherwise overwrite this newer one.
    WaitForWrites();
    if (!lock_->IsLocked() && !(QDir().mkpath(folder_) && lock_->TryLock()))
        return hmi::FileError{copyPath().toStdString(), tr("恢复文件夹无法写入").toStdString()};
    return WriteCopy(stem_, project, fileName);
}

void RecoveryStore::Remove() {
    WaitForWrites();  // a copy still being written would come back
    QFile::remove(stem_ + CopySuffix);
    QFile::remove(stem_ + NameSuffix);
}

void RecoveryStore::Finish() {
    // The copy must go while the lock is held: once the lock is free, another editor could pick
    // the copy up as a leftover.
    Remove();
    lock_->Unlock();
    QFile::remove(stem_ + LockSuffix);
}

std::vector<RecoveryStore::LeftOver> RecoveryStore::TakeLeftOvers() {
    std::vector<LeftOver> found;
    const QDir dir(folder_);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("run-*") + LockSuffix}, QDir::Files)) {
        const QString stem = info.absoluteFilePath().chopped(LockSuffix.size());
        // Locks with a copy are left to the second loop, which hands them out.
        if (QFileInfo::exists(stem + CopySuffix)) continue;
        RunLock lock(info.absoluteFilePath());
        // A running editor that has not written a copy yet looks the same on disk; its held lock
        // tells it apart.
        if (!lock.TryLock()) continue;
        QFile::remove(stem + NameSuffix);
        QFile::remove(info.absoluteFilePath());
    }
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("run-*") + CopySuffix}, QDir::Files)) {
        const QString stem = StemOf(info.absoluteFilePath());
        // The folder may have been given as a relative path, so both sides are compared in
        // absolute form.
        if (stem == QFileInfo(stem_).absoluteFilePath()) continue;  // this run's own
        // A lock that can be taken belongs to no running editor; it stays
        // taken while the copy is handed out.
        auto lock = std::make_shared<RunLock>(stem + LockSuffix);
        if (!lock->TryLock()) continue;
        LeftOver copy;
        copy.CopyPath = info.absoluteFilePath();
        copy.Written = info.lastModified();
        copy.Lock = std::move(lock);
        QFile note(stem + NameSuffix);
        // Without a readable note the copy is still offered, with an empty FileName.
        if (note.open(QIODevice::ReadOnly)) copy.FileName = note.readAll().toStdString();
        found.push_back(std::move(copy));
    }
    std::sort(found.begin(), found.end(),
              [](const LeftOver& a, const LeftOver& b) { return a.Written > b.Written; });
    return found;
}

void RecoveryStore::Discard(LeftOver& copy) {
    const QString stem = StemOf(copy.CopyPath);
    QFile::remove(stem + CopySuffix);
    QFile::remove(stem + NameSuffix);
    QFile::remove(stem + LockSuffix);
    // The lock is let go when the last LeftOver sharing it drops its pointer.
    copy.Lock.reset();
}
