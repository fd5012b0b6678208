/*
 * Holds one file lock in an optional handle, so repeated TryLock or Unlock calls are harmless and
 * destruction releases it.
 */
#include "recovery/runlock.h"

RunLock::RunLock(QString path) : path_(std::move(path)) {}

RunLock::~RunLock() { Unlock(); }

bool RunLock::TryLock() {
    if (!handle_) handle_ = hmi::platform::TryLockFile(path_.toStdString());
    return handle_.has_value();
}

void RunLock::Unlock() {
    if (!handle_) return;
    hmi::platform::ReleaseFileLock(*handle_);
    handle_.reset();
}
