// The single-copy lock: an advisory lock on a lock file beside the game database, so it belongs to
// that database whoever runs the game, and dies with its owner.
#pragma once

#include <filesystem>
#include <string>

#include "platform/InstanceLock.h"

namespace desktop {

class QtInstanceLock : public platform::InstanceLock {
  public:
    // The lock of the game database `database`: the lock file "<name without extension>.lock" in
    // its folder. Where that file cannot be used (a read-only folder, a folder in its place), a
    // lock of this user's own in the runtime folder stands in, named after the database's path.
    explicit QtInstanceLock(const std::filesystem::path& database);
    // Exactly these lock files, the second one standing in for the first (tests).
    QtInstanceLock(std::filesystem::path lockFile, std::filesystem::path fallbackLockFile);
    QtInstanceLock(const QtInstanceLock&) = delete;
    QtInstanceLock& operator=(const QtInstanceLock&) = delete;
    // Releases the lock and removes its file.
    ~QtInstanceLock() override;

    Outcome TryAcquire() override;
    std::string Problem() const override { return m_problem; }

    // The lock file in use while the lock is held.
    const std::filesystem::path& HeldFile() const { return m_heldFile; }

  private:
    // 0 when taken, else the errno that kept it (EWOULDBLOCK: another copy holds it).
    int TryLockFile(const std::filesystem::path& file);

    std::filesystem::path m_lockFile;
    std::filesystem::path m_fallbackLockFile;
    std::filesystem::path m_heldFile;
    int m_fd = -1;
    std::string m_problem;
};

}  // namespace desktop
