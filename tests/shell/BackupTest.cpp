#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ShellFixture.h"
#include "platform/db/Database.h"
#include "shell/DatabaseBackup.h"
#include "support/SubsystemAccess.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using platform::MsgBoxIcon;
using platform::MsgBoxResult;

// 14 March 2025, 09:05:28.
std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 14;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 28;
    return t;
}

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Backup : public ShellFixture {
  protected:
    Backup() { SubsystemAccess::Backup(program().shell).clock = FixedTime; }

    fs::path Folder() const { return p.folder.Path(); }
    std::string Flag() { return p.io.settings.GetSetting("Menu Editor", "mnu_Backup", "(none)"); }
    void RequestBackup() { p.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "True"); }
    const std::string kBackupName = "031425090528_BAK_KLVBB.db";
};

TEST(BackupNames, StampAndTemporaryName) {
    EXPECT_EQ(shell::BackupFileName(FixedTime()), "031425090528_BAK_KLVBB.db");
    std::tm lateInTheYear = FixedTime();
    lateInTheYear.tm_mon = 11;
    lateInTheYear.tm_mday = 31;
    lateInTheYear.tm_year = 99;
    lateInTheYear.tm_hour = 23;
    EXPECT_EQ(shell::BackupFileName(lateInTheYear), "123199230528_BAK_KLVBB.db");
    EXPECT_EQ(shell::TemporaryFileName(5, 28), "DBT_0528.db");
}

TEST_F(Backup, TheMenuRecordsARequestAndItsWithdrawal) {
    Start();
    p.io.dialogs.ClearCalls();
    p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
    main().mnu_Backup.Click();
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().mnu_Backup.Checked);
    auto messages = p.io.dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, "Question");
    EXPECT_EQ(messages[0].text, "Would you like to compact/repair and backup the database?");
    EXPECT_EQ(messages[0].icon, MsgBoxIcon::None);
    EXPECT_EQ(messages[1].text, "Database will compact/repair and backup on program restart.");
    EXPECT_EQ(messages[1].title, "Kelvane Baseball");
    EXPECT_EQ(messages[1].icon, MsgBoxIcon::Information);

    p.io.dialogs.ClearCalls();
    p.io.dialogs.QueueAnswer(MsgBoxResult::No);
    main().mnu_Backup.Click();
    EXPECT_EQ(Flag(), "False");
    EXPECT_FALSE(main().mnu_Backup.Checked);
    EXPECT_EQ(p.io.dialogs.Messages().size(), 1u);
}

TEST_F(Backup, ARequestIsCarriedOutAtTheNextStart) {
    RequestBackup();
    const std::string source = Bytes(Folder() / "KLVBB.db");
    const auto before = FilesIn(Folder());
    Start();

    auto after = FilesIn(Folder());
    for (const auto& name : before) after.erase(name);
    EXPECT_EQ(after, std::set<std::string>{kBackupName});
    EXPECT_EQ(Bytes(Folder() / "KLVBB.db"), source);
    EXPECT_EQ(Flag(), "False");
    EXPECT_FALSE(main().mnu_Backup.Checked);
    ASSERT_TRUE(p.io.dialogs.LastMessage().has_value());
    EXPECT_EQ(p.io.dialogs.Messages().front().text, "Database has been compacted/repaired and backed up.");

    // The copy holds what the game database holds.
    auto original = db::Database::Open((Folder() / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    auto copy = db::Database::Open((Folder() / kBackupName).string(), db::Database::Mode::ReadOnly);
    const std::string tables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
    EXPECT_EQ(copy.Query(tables).rows, original.Query(tables).rows);
    for (const auto& row : original.Query(tables).rows) {
        const std::string count = "SELECT COUNT(*) FROM \"" + *row[0] + "\"";
        EXPECT_EQ(copy.Query(count).rows, original.Query(count).rows) << *row[0];
    }
}

TEST_F(Backup, WithoutARequestTheFolderStaysAsItWas) {
    const auto before = FilesIn(Folder());
    Start();
    EXPECT_EQ(FilesIn(Folder()), before);
    EXPECT_EQ(Flag(), "(none)");
    EXPECT_FALSE(main().mnu_Backup.Checked);
}

TEST_F(Backup, AWithdrawnRequestDoesNothing) {
    Start();
    p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
    main().mnu_Backup.Click();
    p.io.dialogs.QueueAnswer(MsgBoxResult::No);
    main().mnu_Backup.Click();

    testing_support::HeadlessProgram next;
    next.io.settings.SaveSetting("Menu Editor", "mnu_Backup", Flag());
    const auto before = FilesIn(next.folder.Path());
    next.program->Start();
    EXPECT_EQ(FilesIn(next.folder.Path()), before);
}

TEST_F(Backup, AFailedBackupIsReportedAndTheGameStartsAnyway) {
    RequestBackup();
    // A temporary copy left behind by an earlier failure in the same minute and second.
    std::ofstream(Folder() / "DBT_0528.db") << "left over";
    Start();

    const auto report = program().errorReport.LastReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->code, "");
    EXPECT_EQ(report->number, 58);
    EXPECT_FALSE(fs::exists(Folder() / kBackupName));
    // The request stays for the next start; the game is usable meanwhile.
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().mnu_Backup.Checked);
    EXPECT_TRUE(main().Visible);
    EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
    EXPECT_EQ(main().lb_BaseRunner.ListCount(), 4);
    EXPECT_EQ(created["PlayerDataForm"], 1);
}

TEST_F(Backup, AMissingGameDatabaseIsReportedToo) {
    RequestBackup();
    fs::remove(Folder() / "KLVBB.db");
    Start();
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().Visible);
}

TEST_F(Backup, ASecondCopyLeavesAPendingBackupToTheFirst) {
    RequestBackup();
    p.io.instanceLock.SetOtherCopyRunning(true);
    const auto before = FilesIn(Folder());
    Start();
    EXPECT_EQ(FilesIn(Folder()), before);
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(Ended(), 1);
}

}  // namespace
}  // namespace shell_test
