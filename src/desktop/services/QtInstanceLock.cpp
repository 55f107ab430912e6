#include "desktop/services/QtInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "desktop/QtStrings.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

fs::path RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return FromQPath(folder);
}

// One name per game database, however its path is written.
fs::path FallbackFor(const fs::path& database) {
    std::error_code ignored;
    fs::path canonical = fs::weakly_canonical(database, ignored);
    if (canonical.empty()) canonical = fs::absolute(database, ignored);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha1);
    return RuntimeFolder() / ("kelvane-baseball-" + digest.toHex().left(16).toStdString() + ".lock");
}

fs::path LockFileFor(const fs::path& database) {
    fs::path file = database;
    file.replace_extension(".lock");
    return file;
}

// TryLockFile's answer for a lock file that is no regular file (a pipe, say).
constexpr int kNotRegular = -1;

std::string Describe(int error) { return error == kNotRegular ? "not a regular file" : std::strerror(error); }

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

QtInstanceLock::QtInstanceLock(const fs::path& database)
    : QtInstanceLock(LockFileFor(database), FallbackFor(database)) {}

QtInstanceLock::QtInstanceLock(fs::path lockFile, fs::path fallbackLockFile)
    : m_lockFile(std::move(lockFile)), m_fallbackLockFile(std::move(fallbackLockFile)) {}

QtInstanceLock::~QtInstanceLock() {
    if (m_fd < 0) return;
    // Removed while still held: a copy that opened the old file in the meantime sees it gone
    // once it gets the lock, and starts over on a new one.
    ::unlink(m_heldFile.c_str());
    ::close(m_fd);
}

platform::InstanceLock::Outcome QtInstanceLock::TryAcquire() {
    m_problem.clear();
    if (m_fd >= 0) return Outcome::Acquired;
    const int error = TryLockFile(m_lockFile);
    if (error == 0) return Outcome::Acquired;
    if (error == EWOULDBLOCK) return Outcome::OtherCopyRunning;
    // The folder's lock cannot be used at all: this user's own lock still keeps this user from
    // running two copies.
    const int fallbackError = TryLockFile(m_fallbackLockFile);
    if (fallbackError == 0) return Outcome::Acquired;
    if (fallbackError == EWOULDBLOCK) return Outcome::OtherCopyRunning;
    m_problem = m_lockFile.string() + ": " + Describe(error) + "; " + m_fallbackLockFile.string() + ": " +
                Describe(fallbackError);
    return Outcome::Unavailable;
}

int QtInstanceLock::TryLockFile(const fs::path& file) {
    // The owner removes the file as it ends, so the file opened may be gone by the time its lock
    // is had: then try again on the new one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Read access is all a lock needs, so another user's copy can lock a file this one made.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return errno;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return kNotRegular;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        struct stat named {};
        if (::stat(file.c_str(), &named) == 0 && SameFile(opened, named)) {
            // Whatever umask made of it, other users must be able to open it to take their turn.
            if (opened.st_uid == ::geteuid()) ::fchmod(fd, 0644);
            m_fd = fd;
            m_heldFile = file;
            return 0;
        }
        ::close(fd);
    }
    return EAGAIN;
}

}  // namespace desktop
