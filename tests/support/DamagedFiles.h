// Files as a crash or a careless hand leaves them, for the tests of what the game makes of them.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/db/Database.h"

namespace testing_support {

// Leaves `database` as a writer that dies in the middle of a transaction leaves it: some of the
// transaction's pages already written into the file and a hot journal beside it. The transaction
// runs `sql`, then writes enough of its own that pages must go to the file before any commit.
inline void CrashInTransaction(const std::filesystem::path& database, const std::string& sql) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            db::Database writer = db::Database::Open(database.string());
            writer.ExecuteScript(
                "PRAGMA cache_size = 8; BEGIN; " + sql +
                "; CREATE TABLE CrashFiller (x); "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "INSERT INTO CrashFiller SELECT randomblob(1000) FROM n;");
            // Gone with the transaction open: no commit, no rollback, no close.
            _exit(0);
        } catch (...) {
            _exit(1);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer failed before its crash";
    ASSERT_TRUE(std::filesystem::exists(database.string() + "-journal"));
}

}  // namespace testing_support
