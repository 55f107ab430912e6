/*
 * Tests the start-up database backup. The menu toggle stores a request as a setting, and the next
 * start carries it out: it writes a temporary copy, syncs that copy and then its folder, gives it
 * the time-stamped backup name, clears the request and tells the user. The fixture pins the backup
 * clock to one fixed time, so every file name is known before the test starts. The failure cases
 * check that the start reports the error, keeps the request, and leaves every file in the folder
 * byte for byte as it was. A second running copy leaves the work to the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/DurableFile.h"
#include "platform/basic/Error.h"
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
    // Zero-initialised so that the fields left unset (weekday, day of year, daylight flag) are 0.
    // tm_year counts from 1900 and tm_mon from 0, and the backup name turns both into two-digit
    // fields.
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 14;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 28;
    return t;
}

// Keeps names only, not paths, so the sets taken before and after a start compare directly,
// whatever order the folder lists them in.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Reads the whole file as raw bytes. A file that cannot be opened reads as empty, because the
// failed stream yields no characters.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Backup : public ShellFixture {
  public:
    // Every Backup test sees the same clock, so the backup is always named kBackupName and the
    // temporary copy DBT_0528.db.
    Backup() { SubsystemAccess::Backup(program().shell).clock = FixedTime; }
    using ShellFixture::p;

    fs::path Folder() const { return p.folder.Path(); }
    // The "(none)" default tells a setting that was never written apart from "False", which is
    // what a withdrawn or completed request leaves.
    std::string Flag() { return p.io.settings.GetSetting("Menu Editor", "mnu_Backup", "(none)"); }
    // Stores the request the same way the menu does, but before Start(), so the start-up finds a
    // pending backup without any click.
    void RequestBackup() { p.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "True"); }
    const std::string kBackupName = "031425090528_BAK_KLVBB.db";
};

// The backup name is six two-digit fields: month, day, year, hour, minute, second. tm_mon 11 shows
// as "12", and tm_year 99 or 125 keeps its last two digits. The temporary name keeps only minute
// and second, zero-padded: 5 and 28 give "0528".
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

// Answering Yes stores "True", ticks the menu and confirms with a second message. Answering No
// stores "False", unticks the menu and shows only the question.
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

// Exactly one new file may appear, the time-stamped backup, so the temporary copy must be gone.
// The game database must come out byte-identical and the request cleared.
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
    // The backup's confirmation must be the first message of the start; other start-up messages
    // may follow it.
    EXPECT_EQ(p.io.dialogs.Messages().front().text, "Database has been compacted/repaired and backed up.");

    // The copy holds what the game database holds.
    auto original = db::Database::Open((Folder() / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    auto copy = db::Database::Open((Folder() / kBackupName).string(), db::Database::Mode::ReadOnly);
    // The copy is compared by query: first the same table names, then the same row count in each
    // table.
    const std::string tables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
    EXPECT_EQ(copy.Query(tables).rows, original.Query(tables).rows);
    for (const auto& row : original.Query(tables).rows) {
        // The table name is double-quoted so that a name holding a space or matching a keyword
        // still forms a valid query.
        const std::string count = "SELECT COUNT(*) FROM \"" + *row[0] + "\"";
        EXPECT_EQ(copy.Query(count).rows, original.Query(count).rows) << *row[0];
    }
}

// The copy is on the disk before it takes its name, and its name is, before the game says so.
TEST_F(Backup, TheCopyIsOnTheDiskBeforeTheGameSaysItIsBackedUp) {
    RequestBackup();
    std::vector<std::string> steps;
    // The observer runs at each durable-file step. Checking there that no message has been shown
    // yet proves that both syncs come before the confirmation.
    platform::DurableFile::SetStepObserver([&](const std::string& step) {
        steps.push_back(step);
        EXPECT_FALSE(p.io.dialogs.LastMessage().has_value()) << "said before " << step;
    });
    p.io.dialogs.ClearCalls();
    Start();
    // The observer captures this test's locals by reference, so it is cleared before they go out
    // of scope.
    platform::DurableFile::SetStepObserver({});
    // Exactly two syncs, in this order: the temporary file's contents, then the folder that will
    // hold its new name.
    EXPECT_EQ(steps, (std::vector<std::string>{"sync " + (Folder() / "DBT_0528.db").string(),
                                               "sync " + Folder().string()}));
    EXPECT_EQ(p.io.dialogs.Messages().front().text, "Database has been compacted/repaired and backed up.");
}

// Without a request the start writes no file and never creates the setting, which keeps its
// "(none)" default.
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
    // The withdrawn flag ("False") is copied into a fresh program's settings, so that program's
    // start reads what this menu left.
    next.io.settings.SaveSetting("Menu Editor", "mnu_Backup", Flag());
    const auto before = FilesIn(next.folder.Path());
    next.program->Start();
    EXPECT_EQ(FilesIn(next.folder.Path()), before);
}

TEST_F(Backup, AFailedBackupIsReportedAndTheGameStartsAnyway) {
    RequestBackup();
    // A temporary copy left behind by an earlier failure in the same minute and second.
    std::ofstream(Folder() / "DBT_0528.db") << "left over";
    const auto before = FilesIn(Folder());
    Start();
    // Another's file is neither used nor removed.
    EXPECT_EQ(FilesIn(Folder()), before);
    EXPECT_EQ(Bytes(Folder() / "DBT_0528.db"), "left over");

    // The report has an empty code and the number 58. The BackupNameTaken case below pairs that
    // number with "File already exists".
    const auto report = program().errorReport.LastReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->code, "");
    EXPECT_EQ(report->number, 58);
    EXPECT_FALSE(fs::exists(Folder() / kBackupName));
    // The request stays for the next start; the game is usable meanwhile.
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().mnu_Backup.Checked);
    // The rest of the start-up still ran: the main window shows, no game is in progress, the
    // base-runner list holds its four entries, and the player data form was created once.
    EXPECT_TRUE(main().Visible);
    EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
    EXPECT_EQ(main().lb_BaseRunner.ListCount(), 4);
    EXPECT_EQ(created["PlayerDataForm"], 1);
}

// Each way a started backup can fail: the failure is reported, the request stays, the game starts,
// and the folder is left as it was: no temporary copy, no half-made backup, nothing overwritten.
struct FailedBackupCase {
    // name labels the case; arrange damages the folder or the settings before Start(); number and
    // message are what the first error box must carry.
    const char* name;
    std::function<void(Backup&)> arrange;
    int number;
    const char* message;

    // Lets gtest print a case by its name instead of dumping the struct.
    friend void PrintTo(const FailedBackupCase& c, std::ostream* out) { *out << c.name; }
};

class FailedBackup : public Backup, public ::testing::WithParamInterface<FailedBackupCase> {};

TEST_P(FailedBackup, LeavesTheFolderAsItWas) {
    RequestBackup();
    // Runs after the request is stored, so SettingsCannotBeWritten still finds a request in
    // settings that then turn read-only.
    GetParam().arrange(*this);
    const auto before = FilesIn(Folder());
    std::map<std::string, std::string> contents;
    // Records the bytes of every regular file, so an overwrite is caught even when the set of
    // names does not change.
    for (const auto& name : before) {
        if (fs::is_regular_file(Folder() / name)) contents[name] = Bytes(Folder() / name);
    }
    Start();

    // The backup's report comes first, without a code (an empty database is reported again when
    // the team list cannot be read).
    const auto messages = p.io.dialogs.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].title, "Program Error");
    const std::string start = "The following error has occurred: " + std::to_string(GetParam().number) + ", ";
    // rfind(start, 0) is 0 only when the text begins with start, which makes this a prefix check.
    EXPECT_EQ(messages[0].text.rfind(start, 0), 0u) << messages[0].text;
    EXPECT_NE(messages[0].text.find(GetParam().message), std::string::npos) << messages[0].text;
    for (const auto& message : messages) {
        EXPECT_NE(message.text, "Database has been compacted/repaired and backed up.");
    }
    EXPECT_EQ(FilesIn(Folder()), before);
    for (const auto& [name, bytes] : contents) EXPECT_EQ(Bytes(Folder() / name), bytes) << name;
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().mnu_Backup.Checked);
    ExpectUsable(p);
}

// The last argument gives each instantiation its case's name as its test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    Shell, FailedBackup,
    ::testing::Values(
        FailedBackupCase{"EmptyGameDatabase",
                         [](Backup& b) { std::ofstream(b.Folder() / "KLVBB.db", std::ios::trunc).close(); },
                         db::kErrDatabase, "file is not a database"},
        FailedBackupCase{"BackupNameTaken",
                         [](Backup& b) { std::ofstream(b.Folder() / "031425090528_BAK_KLVBB.db") << "mine"; },
                         58, "File already exists"},
        // The request could not be cleared: a backup made now would be made again at every start.
        FailedBackupCase{"SettingsCannotBeWritten", [](Backup& b) { b.p.io.settings.SetReadOnly(true); }, 75,
                         "read-only"}),
    [](const ::testing::TestParamInfo<FailedBackupCase>& c) { return std::string(c.param.name); });

TEST_F(Backup, ARequestThatCannotBeStoredLeavesTheTickAsItWas) {
    Start();
    // With settings read-only, answering Yes throws; the menu must not show a tick for a request
    // that was never stored.
    p.io.settings.SetReadOnly(true);
    p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
    EXPECT_THROW(main().mnu_Backup.Click(), basic::Error);
    EXPECT_FALSE(main().mnu_Backup.Checked);
    EXPECT_EQ(Flag(), "(none)");
}

TEST_F(Backup, AMissingGameDatabaseIsReportedToo) {
    RequestBackup();
    // A missing database is reported like a damaged one, and the request stays for a later start.
    fs::remove(Folder() / "KLVBB.db");
    Start();
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(Flag(), "True");
    EXPECT_TRUE(main().Visible);
}

TEST_F(Backup, ASecondCopyLeavesAPendingBackupToTheFirst) {
    RequestBackup();
    // With another copy running, this start ends (Ended() is 1) without touching the folder or
    // showing any message, so the request waits for the copy that is running.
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
