/*
 * Tests desktop::QtInstanceLock, which lets one copy of the game run per database folder by
 * holding a lock file beside the database. The fixture gives every test a fresh temporary
 * directory. LockOf builds a lock from a main lock path and a second path that is used when the
 * main one cannot be. The tests cover holding and releasing, a lock named from the database path,
 * leftover file contents, a holder process killed outright, and the fallback and Unavailable
 * outcomes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>

#include "desktop/QtStrings.h"
#include "desktop/services/QtInstanceLock.h"

namespace {

namespace fs = std::filesystem;
using Outcome = platform::InstanceLock::Outcome;

class QtInstanceLockTest : public ::testing::Test {
  protected:
    // A failed assertion in SetUp ends the test before any path is built under an invalid
    // directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    fs::path Path(const char* name) const { return fs::path(desktop::ToStdString(m_dir.path())) / name; }
    // The lock of the game database in `folder`, with a stand-in of its own beside it.
    std::unique_ptr<desktop::QtInstanceLock> LockOf(const char* folder) {
        // create_directories does nothing when the folder exists, so LockOf can be called again
        // for the same folder.
        fs::create_directories(Path(folder));
        return std::make_unique<desktop::QtInstanceLock>(Path(folder) / "KLVBB.lock",
                                                         Path(folder) / "fallback.lock");
    }

    QTemporaryDir m_dir;
};

TEST_F(QtInstanceLockTest, ASecondCopyOnTheSameDatabaseIsRefusedUntilTheFirstEnds) {
    auto first = LockOf("game");
    ASSERT_EQ(first->TryAcquire(), Outcome::Acquired);
    // Asking again from the holder gives Acquired, not OtherCopyRunning.
    EXPECT_EQ(first->TryAcquire(), Outcome::Acquired);  // asking again keeps it
    EXPECT_EQ(first->HeldFile(), Path("game") / "KLVBB.lock");

    auto second = LockOf("game");
    EXPECT_EQ(second->TryAcquire(), Outcome::OtherCopyRunning);
    // Being refused by another copy is not a problem, so Problem() stays empty.
    EXPECT_EQ(second->Problem(), "");
    // A copy in another program folder has a database of its own.
    auto elsewhere = LockOf("other game");
    EXPECT_EQ(elsewhere->TryAcquire(), Outcome::Acquired);

    first.reset();
    // Destroying the first lock releases it, so the copy refused before now gets it.
    EXPECT_EQ(second->TryAcquire(), Outcome::Acquired);
    second.reset();
    elsewhere.reset();
    // Nothing is left behind in the program folders.
    EXPECT_FALSE(fs::exists(Path("game") / "KLVBB.lock"));
    EXPECT_FALSE(fs::exists(Path("other game") / "KLVBB.lock"));
}

TEST_F(QtInstanceLockTest, TheDatabasesPathNamesTheLockFile) {
    fs::create_directories(Path("game"));
    // Given only the database path, the lock file takes the database's name with a .lock
    // extension: KLVBB.db gives KLVBB.lock.
    desktop::QtInstanceLock lock(Path("game") / "KLVBB.db");
    ASSERT_EQ(lock.TryAcquire(), Outcome::Acquired);
    EXPECT_EQ(lock.HeldFile(), Path("game") / "KLVBB.lock");
}

TEST_F(QtInstanceLockTest, ALockFileLeftBehindDoesNotStopTheGame) {
    struct Case {
        const char* what;
        const char* content;
    };
    for (const Case& c : {Case{"emptied", ""}, Case{"unreadable text", "\xff\xfe garbage\n\n"},
                          Case{"another owner's number", "999999\nsomehost\nkelvane-baseball\n"}}) {
        SCOPED_TRACE(c.what);
        fs::create_directories(Path("game"));
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the lock looks at it.
        std::ofstream(Path("game") / "KLVBB.lock", std::ios::binary) << c.content;
        auto lock = LockOf("game");
        // Whatever the leftover file holds, a new lock takes it over at the main path.
        EXPECT_EQ(lock->TryAcquire(), Outcome::Acquired);
        EXPECT_EQ(lock->HeldFile(), Path("game") / "KLVBB.lock");
    }
}

TEST_F(QtInstanceLockTest, TheLockOfACopyThatDiedIsTakenOver) {
    fs::create_directories(Path("game"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A child process holds the lock so that a real second process, not just a second object,
    // stands in the way.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        desktop::QtInstanceLock lock(Path("game") / "KLVBB.lock", Path("game") / "fallback.lock");
        const char answer = lock.TryAcquire() == Outcome::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // A killed child runs no destructor, so the lock file is left in place.
        pause();  // killed here: no destructor runs, the file stays
        _exit(0);
    }
    char answer = 0;
    // The parent waits on the pipe until the child reports, so the refusal below cannot race the
    // child's TryAcquire.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    auto mine = LockOf("game");
    EXPECT_EQ(mine->TryAcquire(), Outcome::OtherCopyRunning);

    kill(child, SIGKILL);
    // waitpid makes sure the child has ended before the lock is tried again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(fs::exists(Path("game") / "KLVBB.lock"));
    // The file still exists yet the lock is taken, so a lock file's presence alone does not mean
    // another copy is running.
    EXPECT_EQ(mine->TryAcquire(), Outcome::Acquired);
}

TEST_F(QtInstanceLockTest, ALockFileThatCannotBeUsedFallsBackOrIsReported) {
    // A folder in the lock file's place: the user's own lock stands in.
    fs::create_directories(Path("game") / "KLVBB.lock");
    auto first = LockOf("game");
    ASSERT_EQ(first->TryAcquire(), Outcome::Acquired);
    EXPECT_EQ(first->HeldFile(), Path("game") / "fallback.lock");
    // A second copy is refused through the fallback file as well.
    EXPECT_EQ(LockOf("game")->TryAcquire(), Outcome::OtherCopyRunning);
    first.reset();
    EXPECT_TRUE(fs::is_directory(Path("game") / "KLVBB.lock"));  // left as it was

    // Neither can be used: the check is reported as not made, with the reason.
    fs::create_directories(Path("game") / "fallback.lock");
    auto blocked = LockOf("game");
    EXPECT_EQ(blocked->TryAcquire(), Outcome::Unavailable);
    // Problem() names the main lock path followed by the system's message for a directory.
    EXPECT_NE(blocked->Problem().find((Path("game") / "KLVBB.lock").string() + ": Is a directory"),
              std::string::npos)
        << blocked->Problem();
}

}  // namespace
