#include "desktop/services/QtInstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace desktop {

namespace {

QString DefaultLockFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".lock"));
}

}  // namespace

QtInstanceLock::QtInstanceLock() : QtInstanceLock(DefaultLockFile()) {}

QtInstanceLock::QtInstanceLock(const QString& lockFile) : m_lock(lockFile) {
    // A lock is stale only when its owner is gone, however long the game has been running.
    m_lock.setStaleLockTime(0);
}

bool QtInstanceLock::TryAcquire() { return m_lock.isLocked() || m_lock.tryLock(0); }

}  // namespace desktop
