// An exclusive lock on a file, held by this process until Unlock or until
// the process ends in any way: the operating system lets go of it then, so
// a lock that can be taken belongs to no running program. (A process number
// written into a lock file proves nothing once the number is reused.)
#pragma once

#include <QString>
#include <optional>

#include "platform/oscalls.h"

class RunLock {
public:
    explicit RunLock(QString path);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Takes the lock without waiting; false when another holder has it or
    // the file cannot be made.
    bool TryLock();
    void Unlock();
    bool IsLocked() const { return handle_.has_value(); }
    const QString& path() const { return path_; }

private:
    QString path_;
    std::optional<hmi::platform::FileLockHandle> handle_;
};
