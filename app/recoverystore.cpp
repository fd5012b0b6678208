/*
 * Keeps a crash copy per run and tells abandoned copies from live ones by whether their lock can
 * be taken. The files of a run share one stem. Write takes the lock on first use and then saves
 * copy and note; Remove, also called by the destructor, deletes both before letting the lock go.
 * FindLeftOvers tries the lock of other runs' copies and lists those it gets, which Discard can
 * then delete.
 */
#include "app/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "projectfile/projectwriter.h"

namespace {

const QString CopySuffix = QStringLiteral(".hmi");
const QString NameSuffix = QStringLiteral(".name");
const QString LockSuffix = QStringLiteral(".lock");

QString StemOf(const QString& copyPath) { return copyPath.left(copyPath.size() - CopySuffix.size()); }

}  // namespace

QString RecoveryStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {
    // One name per run: the process and the moment it started.
    stem_ = folder_ + QStringLiteral("/run-%1-%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QDateTime::currentMSecsSinceEpoch());
}

RecoveryStore::~RecoveryStore() { Remove(); }

QString RecoveryStore::copyPath() const { return stem_ + CopySuffix; }

bool RecoveryStore::HasCopy() const { return QFileInfo::exists(copyPath()); }

// lock_ is set only after tryLock succeeds, so a non-null lock_ means the lock is held, and a
// failed attempt is tried again at the next Write.
bool RecoveryStore::takeLock() {
    if (lock_) return true;
    if (!QDir().mkpath(folder_)) return false;
    auto lock = std::make_unique<QLockFile>(stem_ + LockSuffix);
    lock->setStaleLockTime(0);  // stale only when its process is gone
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

std::optional<hmi::FileError> RecoveryStore::Write(const hmi::Project& project, const std::string& fileName,
                                                   const std::vector<std::string>& fontDirs) {
    const std::string copy = copyPath().toStdString();
    // The lock comes before the copy: a copy without a held lock would look left over to another
    // running editor.
    if (!takeLock()) return hmi::FileError{copy, "恢复文件夹无法写入"};
    if (auto error = hmi::WriteProjectFile(project, copy, fontDirs)) return error;
    QSaveFile note(stem_ + NameSuffix);
    // An empty fileName writes 0 bytes, which is no error. Until commit succeeds, an earlier note
    // stays as it was.
    if (!note.open(QIODevice::WriteOnly) || note.write(QByteArray::fromStdString(fileName)) < 0 || !note.commit())
        return hmi::FileError{note.fileName().toStdString(), note.errorString().toStdString()};
    return std::nullopt;
}

void RecoveryStore::Remove() {
    QFile::remove(stem_ + CopySuffix);
    QFile::remove(stem_ + NameSuffix);
    lock_.reset();  // unlocks, which removes the lock file
}

std::vector<RecoveryStore::LeftOver> RecoveryStore::FindLeftOvers() const {
    std::vector<LeftOver> found;
    const QDir dir(folder_);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("run-*") + CopySuffix}, QDir::Files)) {
        const QString stem = StemOf(info.absoluteFilePath());
        // Both sides are made absolute, as folder_ may be relative.
        if (stem == QFileInfo(stem_).absoluteFilePath()) continue;  // this run's own
        // A lock that can be taken belongs to no running editor.
        QLockFile probe(stem + LockSuffix);
        probe.setStaleLockTime(0);
        // This also fails when the lock file cannot be created, so such a copy is passed over.
        if (!probe.tryLock(0)) continue;
        probe.unlock();
        LeftOver copy;
        copy.CopyPath = info.absoluteFilePath();
        copy.Written = info.lastModified();
        QFile note(stem + NameSuffix);
        // A copy without a readable note is still listed, with an empty FileName.
        if (note.open(QIODevice::ReadOnly)) copy.FileName = note.readAll().toStdString();
        found.push_back(std::move(copy));
    }
    std::sort(found.begin(), found.end(),
              [](const LeftOver& a, const LeftOver& b) { return a.Written > b.Written; });
    return found;
}

void RecoveryStore::Discard(const LeftOver& copy) {
    const QString stem = StemOf(copy.CopyPath);
    QFile::remove(stem + CopySuffix);
    QFile::remove(stem + NameSuffix);
    QFile::remove(stem + LockSuffix);
}
