// The command-line program that plays many games in a row, run as a developer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/db/Database.h"
#include "support/HeadlessProgram.h"
#include "support/TempFolder.h"

namespace {

// Runs the tool with `arguments` and `folder` as its program folder; returns its exit status and
// fills `output` with what it printed.
int RunTool(const std::string& arguments, const testing_support::TempFolder& folder, std::string& output) {
    const std::string command = std::string("'") + KLV_GAMES_TOOL + "' " + arguments + " --folder '" +
                                folder.Path().string() + "' > '" + (folder / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    if (FILE* file = std::fopen((folder / "out.txt").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) output.append(buffer, n);
        std::fclose(file);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GamesTool, ThreeGamesAreSavedEachUnderItsOwnGameID) {
    testing_support::TempFolder folder;
    std::string output;
    ASSERT_EQ(RunTool("--games 3 --seed 7 --animations off --clock virtual --reports", folder, output), 0)
        << output;

    db::Database database = db::Database::Open((folder / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    const db::Result ids = database.Query("SELECT DISTINCT GameID FROM BoxScores");
    std::set<std::string> distinct;
    for (std::size_t r = 0; r < ids.rows.size(); ++r) {
        distinct.insert(ids.Text(r, 0));
        EXPECT_TRUE(std::filesystem::exists(folder / "gamedata" / (ids.Text(r, 0) + ".html")))
            << ids.Text(r, 0);
    }
    EXPECT_EQ(distinct.size(), 3u) << output;
    EXPECT_NE(output.find("league: 3 games played, 0 failed"), std::string::npos) << output;
    // Each game's line tells the process's resident memory after it.
    const std::size_t last = output.find("game 3: ");
    ASSERT_NE(last, std::string::npos) << output;
    EXPECT_NE(output.substr(last, output.find('\n', last) - last).find(", RSS "), std::string::npos)
        << output;
    // The data and reports window lists the three games.
    EXPECT_NE(output.find("reports: LineScores 6 rows (3 games, "), std::string::npos) << output;
    EXPECT_EQ(output.find("FAILED"), std::string::npos) << output;
}

// A window that shows other figures than the games made fails the run: here the database doubles
// every win it is given.
TEST(GamesTool, ReportsThatDifferFromThePlayedGamesFailTheRun) {
    testing_support::TempFolder folder;
    std::string output;
    ASSERT_EQ(RunTool("--games 0 --reports", folder, output), 0) << output;
    EXPECT_NE(output.find("reports: LineScores 0 rows (0 games"), std::string::npos) << output;
    db::Database::Open((folder / "KLVBB.db").string())
        .Execute(
            "CREATE TRIGGER doubled AFTER INSERT ON WinLoss WHEN NEW.Win = 1 BEGIN "
            "UPDATE WinLoss SET Win = 2 WHERE rowid = NEW.rowid; END");
    output.clear();
    EXPECT_EQ(RunTool("--games 1 --seed 7 --animations off --reports", folder, output), 1);
    EXPECT_NE(output.find("reports: FAILED"), std::string::npos) << output;
    EXPECT_NE(output.find("listed 2-0, played to 1-0"), std::string::npos) << output;
}

// Built teams: each game's season and random team are made and saved with the team builder first.
TEST(GamesTool, BuiltTeamsAreMadeSavedAndPlayed) {
    testing_support::TempFolder folder;
    std::string output;
    ASSERT_EQ(RunTool("--games 2 --seed 11 --animations off --built", folder, output), 0) << output;
    EXPECT_NE(output.find("league: 2 games played, 0 failed"), std::string::npos) << output;
    EXPECT_NE(output.find(" at Random Nine 11 "), std::string::npos) << output;
    EXPECT_NE(output.find(", filled visitors DH"), std::string::npos) << output;
    db::Database database = db::Database::Open((folder / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    EXPECT_EQ(database.Query("SELECT count(*) FROM TeamsColorsLogos WHERE TeamName LIKE 'Random Nine %'")
                  .Text(0, 0),
              "2");
}

// The league is the game database's: a team the sample list never had plays, and with two teams
// each visits the other once.
TEST(GamesTool, TheTeamsComeFromTheGameDatabase) {
    testing_support::TempFolder folder;
    testing_support::CopySampleProgramFolder(folder.Path());
    {
        db::Database database = db::Database::Open((folder / "KLVBB.db").string());
        for (const char* table : {"AllTeamsBatting", "AllTeamsPitching"})
            database.Execute(std::string("DELETE FROM ") + table + " WHERE Team NOT IN (?, ?)",
                             {std::string("Quillan Herons"), std::string("Wexborough Wolves")});
    }
    std::string output;
    ASSERT_EQ(RunTool("--games 2 --seed 3 --animations off", folder, output), 0) << output;
    EXPECT_NE(output.find("game 1: Wexborough Wolves "), std::string::npos) << output;
    EXPECT_NE(output.find(" at Quillan Herons "), std::string::npos) << output;
    EXPECT_NE(output.find("game 2: Quillan Herons "), std::string::npos) << output;
    EXPECT_NE(output.find(" at Wexborough Wolves "), std::string::npos) << output;
}

// Changes between the plays with save and load: each line counts the changes of each kind, and the
// league line sums them.
TEST(GamesTool, ChangesBetweenThePlaysAreCountedByKind) {
    testing_support::TempFolder folder;
    std::string output;
    ASSERT_EQ(RunTool("--games 2 --seed 3 --animations off --changes 2 --save-load on", folder, output), 0)
        << output;
    EXPECT_NE(output.find("league: 2 games played, 0 failed"), std::string::npos) << output;
    const std::size_t line = output.find("game 1: ");
    ASSERT_NE(line, std::string::npos) << output;
    const std::string first = output.substr(line, output.find('\n', line) - line);
    EXPECT_NE(first.find(", changes: "), std::string::npos) << first;
    EXPECT_NE(first.find(" pitching changes, "), std::string::npos) << first;
    EXPECT_NE(first.find(" fielders moved"), std::string::npos) << first;
    EXPECT_NE(output.find("\nchanges: "), std::string::npos) << output;
    output.clear();
    EXPECT_EQ(RunTool("--games 1 --changes 0", folder, output), 2);
    EXPECT_NE(output.find("bad --changes 0"), std::string::npos) << output;
}

TEST(GamesTool, AnUnknownClockIsRefusedBeforeAnyGame) {
    testing_support::TempFolder folder;
    std::string output;
    EXPECT_EQ(RunTool("--games 1 --clock sundial", folder, output), 2);
    EXPECT_NE(output.find("--clock is virtual or real"), std::string::npos) << output;
    EXPECT_EQ(output.find("game 1"), std::string::npos) << output;
}

TEST(GamesTool, HelpTellsTheUsageAndExitsWithZero) {
    testing_support::TempFolder folder;
    std::string output;
    EXPECT_EQ(RunTool("--help", folder, output), 0);
    EXPECT_EQ(output.rfind("usage: kelvane-games --games N --seed S --folder DIR", 0), 0u) << output;
    EXPECT_NE(output.find("--clock virtual|real"), std::string::npos) << output;
    EXPECT_NE(output.find("--changes N"), std::string::npos) << output;
    EXPECT_EQ(output.find("game 1"), std::string::npos) << output;
}

// A game the database refuses is a failure whose line says what the player would read.
TEST(GamesTool, AGameThatIsNotSavedSaysWhy) {
    testing_support::TempFolder folder;
    testing_support::LinkProgramFolder(KLV_PROGRAM_DIR, folder.Path(), KLV_SAMPLE_GAME_DB);
    db::Database::Open((folder / "KLVBB.db").string())
        .Execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON Matchups BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    std::string output;
    EXPECT_EQ(RunTool("--games 1 --seed 7 --animations off --clock virtual", folder, output), 1);
    EXPECT_NE(output.find(": FAILED, not saved: The game could not be saved"), std::string::npos) << output;
    EXPECT_NE(output.find("disk full"), std::string::npos) << output;
    EXPECT_NE(output.find("league: 0 games played, 1 failed"), std::string::npos) << output;
}

}  // namespace
