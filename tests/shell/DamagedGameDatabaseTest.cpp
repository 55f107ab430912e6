/*
 * Starts the program on a game database damaged in four ways: an empty file, a named pipe, a view
 * that never ends, and a journal left by a crash in the middle of a transaction. The first three
 * must each be reported in a program-error box and leave the file as found. The crash must instead
 * be rolled back silently so that the same teams load. In every case the program must still end up
 * usable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "ShellFixture.h"
#include "platform/db/Database.h"
#include "support/DamagedFiles.h"
#include "teams/LoadTeamsForm.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

class DamagedGameDatabase : public ShellFixture {
  protected:
    fs::path Database() const { return p.folder / "KLVBB.db"; }
    teams::LoadTeamsForm& LoadingDialog() { return program().forms.Get<teams::LoadTeamsForm>(); }
    // The description of the one error report the start-up showed.
    std::string Reported() {
        const auto report = program().errorReport.LastReport();
        // With no report, "(no report)" gives a failing find() something readable to print.
        if (!report) return "(no report)";
        // A report must also have been shown as a program-error box.
        EXPECT_EQ(p.io.dialogs.LastMessage()->title, "Program Error");
        return report->description;
    }
};

TEST_F(DamagedGameDatabase, AnEmptyFileIsNoDatabase) {
    std::ofstream(Database(), std::ios::trunc).close();
    Start();
    EXPECT_NE(Reported().find("file is not a database: " + Database().string()), std::string::npos)
        << Reported();
    EXPECT_EQ(fs::file_size(Database()), 0u);  // not turned into an empty database either
    ExpectUsable(p);
}

TEST_F(DamagedGameDatabase, ANamedPipeIsNotOpened) {
    fs::remove(Database());
    // A FIFO sits in place of the database. Opening it for reading would block until a writer
    // appears, so the start must refuse it as not a regular file.
    ASSERT_EQ(mkfifo(Database().c_str(), 0600), 0);
    Start();  // would wait for a writer for good
    EXPECT_NE(Reported().find("not a regular file: " + Database().string()), std::string::npos) << Reported();
    EXPECT_TRUE(fs::is_fifo(Database()));
    ExpectUsable(p);
}

TEST_F(DamagedGameDatabase, AViewThatNeverEndsIsStoppedWithAMessage) {
    {
        // The inner scope closes this connection before the program opens the file.
        db::Database database = db::Database::Open(Database().string());
        // The recursive view yields rows without end, so loading the team list from it can only
        // stop through the query time limit.
        database.ExecuteScript(
            "DROP TABLE AllTeamsBatting; CREATE VIEW AllTeamsBatting AS WITH RECURSIVE n(i) AS "
            "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT 'Team ' || i AS Team FROM n;");
    }
    // Lowered to 200 ms, which the message shows as 0.2 seconds, and restored right after Start()
    // so later tests get the default.
    db::Database::SetDefaultQueryTimeLimit(std::chrono::milliseconds(200));
    Start();
    db::Database::SetDefaultQueryTimeLimit(std::chrono::milliseconds(db::kDefaultQueryTimeLimitMs));
    EXPECT_NE(Reported().find("the query was stopped after running for more than 0.2 seconds"),
              std::string::npos)
        << Reported();
    // The stopped query leaves the team list empty rather than partly filled.
    EXPECT_EQ(LoadingDialog().Combo1.ListCount(), 0);
    ExpectUsable(p);
}

TEST_F(DamagedGameDatabase, AJournalLeftByACrashIsRolledBackAtTheStart) {
    std::vector<std::string> teams;
    {
        // The intact team list is read in its own scope, from an undamaged program, before the
        // crash is staged.
        testing_support::HeadlessProgram intact;
        intact.program->Start();
        auto& list = intact.program->forms.Get<teams::LoadTeamsForm>().Combo1;
        for (int i = 0; i < list.ListCount(); ++i) teams.push_back(list.List(i));
    }
    ASSERT_FALSE(teams.empty());
    // Leaves a journal for a delete that never committed. The start must roll it back: no error,
    // the same teams, and no journal file left.
    testing_support::CrashInTransaction(Database(), "DELETE FROM AllTeamsBatting");

    Start();
    EXPECT_FALSE(program().errorReport.LastReport().has_value()) << Reported();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    std::vector<std::string> listed;
    for (int i = 0; i < LoadingDialog().Combo1.ListCount(); ++i)
        listed.push_back(LoadingDialog().Combo1.List(i));
    EXPECT_EQ(listed, teams);
    EXPECT_FALSE(fs::exists(Database().string() + "-journal"));
    ExpectUsable(p);
}

}  // namespace
}  // namespace shell_test
