// "SAVE to DB": the finished game's rows in one transaction, the saved mark after the commit, the
// HTML box score, and what a failure leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Program.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Error.h"
#include "shell/CustMsgBox.h"
#include "stats/HtmlRpt.h"
#include "stats/Stats.h"
#include "stats/StatsFixture.h"
#include "stats/Tables.h"

namespace stats_test {
namespace {

namespace fs = std::filesystem;

// A local time as the clock gives it.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

class GameSaveTest : public StatsFixture {
  protected:
    void SetUp() override {
        StatsFixture::SetUp();
        FillGame();
        EndGame();
    }
    void Save() { form().Command5.Click(); }
    // No game stored, no box score file, and the game on screen not saved yet.
    void ForgetSavedGames() {
        GameDatabase().ExecuteScript("DELETE FROM BoxScores; DELETE FROM Batting; DELETE FROM Pitching;");
        const fs::path gamedata = program().services.folder.Join("gamedata");
        fs::remove_all(gamedata);
        fs::create_directories(gamedata);
        main().lbl_GameOver.ForeColor = forms::vbCyan;
        p.io.dialogs.ClearCalls();
    }
    fs::path HtmlFile() { return program().services.folder.Join("gamedata") / (kGameID + ".html"); }
    long long Count(const std::string& table) {
        return std::stoll(GameDatabase().Query("SELECT COUNT(*) FROM " + table).Text(0, 0));
    }
    // Rows of every table the save writes, to show that a failed save leaves them as they were.
    std::vector<long long> Counts() {
        return {Count("Batting"), Count("Pitching"), Count("BoxScores"), Count("WinLoss"), Count("Matchups")};
    }
    // Makes the database refuse the pairing row, the last one the save stores.
    void BreakMatchups() {
        GameDatabase().Execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON Matchups BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    std::vector<std::string> Column(const db::Result& result, const std::string& name) {
        std::vector<std::string> values;
        const int col = result.ColumnIndex(name);
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            values.push_back(result.IsNull(r, col) ? "NULL" : result.Text(r, col));
        }
        return values;
    }
};

TEST_F(GameSaveTest, StoresEveryTableInOrderUnderOneGameKey) {
    const std::vector<long long> before = Counts();
    Save();

    const db::Result batting = Stored("Batting");
    EXPECT_EQ(Column(batting, "Batter"),
              (std::vector<std::string>{"Eli & Co", "", "Ann O'Hara", "Bo Li", "Cy Ng"}));
    EXPECT_EQ(Column(batting, "Team"),
              (std::vector<std::string>{kHome, kHome, kVisitors, kVisitors, kVisitors}));
    EXPECT_EQ(Column(batting, "AB"), (std::vector<std::string>{"4", "0", "4", "3", "4"}));
    EXPECT_EQ(batting.columns.size(), 12u);

    const db::Result pitching = Stored("Pitching");
    EXPECT_EQ(Column(pitching, "Pitcher"),
              (std::vector<std::string>{"Fay Orr", "Gus Hale", "Cal <Reyes>", "Dee Park"}));
    // A blank count stays empty; "0" innings is one out, in the row and in the grid.
    EXPECT_EQ(Column(pitching, "k"), (std::vector<std::string>{"6", "NULL", "5", "1"}));
    EXPECT_EQ(Column(pitching, "IP"), (std::vector<std::string>{"7.0", "2.0", "8.0", "0.33"}));
    EXPECT_EQ(form().grd_VisStats.TextMatrix(2, stats::kInningsPitchedCol), ".33");

    const db::Result lines = Stored("BoxScores");
    ASSERT_EQ(lines.rows.size(), 2u);
    EXPECT_EQ(Column(lines, "Host"), (std::vector<std::string>{"a_VIS", "b_HOME"}));
    EXPECT_EQ(Column(lines, "I9"), (std::vector<std::string>{"0", "NULL"}));
    EXPECT_EQ(Column(lines, "I10"), (std::vector<std::string>{"NULL", "NULL"}));
    EXPECT_EQ(Column(lines, "Runs"), (std::vector<std::string>{"3", "4"}));

    const db::Result standings = Stored("WinLoss");
    ASSERT_GE(standings.rows.size(), 2u);
    const std::size_t last = standings.rows.size() - 1;
    EXPECT_EQ(standings.Text(last - 1, 0), kVisitors);
    EXPECT_TRUE(standings.IsNull(last - 1, 1));   // Win
    EXPECT_EQ(standings.Text(last - 1, 2), "1");  // Loss
    EXPECT_EQ(standings.Text(last, 1), "1");
    EXPECT_TRUE(standings.IsNull(last, 2));
    EXPECT_TRUE(standings.IsNull(last, 3));  // WinPCT is never stored
    const db::Result pairings = Stored("Matchups");
    EXPECT_EQ(pairings.Text(pairings.rows.size() - 1, 0), kVisitors + "  @  " + kHome);

    const std::vector<long long> after = Counts();
    EXPECT_EQ(after, (std::vector<long long>{before[0] + 5, before[1] + 4, before[2] + 2, before[3] + 2,
                                             before[4] + 1}));
    EXPECT_EQ(form().tb_TimeStamp.Text.get(), kGameID);
    EXPECT_TRUE(Saved());
}

TEST_F(GameSaveTest, FinishesWithTheBoxScoreFileAndTheCompletionMessage) {
    form().Show();
    Save();
    EXPECT_TRUE(fs::exists(HtmlFile()));
    EXPECT_FALSE(fs::exists(fs::path(HtmlFile()) += ".saving~"));
    EXPECT_FALSE(form().Visible);
    EXPECT_EQ(form().Left.Twips(), stats::kParkedLeft);
    shell::CustMsgBox& box = program().forms.Get<shell::CustMsgBox>();
    EXPECT_TRUE(box.Visible);
    EXPECT_EQ(box.Label1.Caption.get(), stats::kSavedText);
    EXPECT_EQ(main().lb_ResultsTicker.FontName.get(), "Arial");
}

TEST_F(GameSaveTest, DoesNothingBeforeTheEndOrASecondTime) {
    main().lbl_GameOver.Visible = false;
    const std::vector<long long> before = Counts();
    Save();
    EXPECT_EQ(Counts(), before);
    EXPECT_TRUE(Messages().empty());

    EndGame();
    Save();
    const std::vector<long long> once = Counts();
    Save();
    EXPECT_EQ(Counts(), once);
}

TEST_F(GameSaveTest, MissingInningsPitchedStopsTheSaveUntilEntered) {
    form().grd_HomeStats.SetTextMatrix(2, stats::kInningsPitchedCol, "");
    form().grd_VisStats.SetTextMatrix(1, stats::kInningsPitchedCol, "");
    const std::vector<long long> before = Counts();
    Save();
    ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
    EXPECT_EQ(p.io.dialogs.Messages()[0].text, stats::kMissingInningsText);
    EXPECT_EQ(p.io.dialogs.Messages()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(Counts(), before);
    EXPECT_FALSE(Saved());

    form().grd_HomeStats.SetTextMatrix(2, stats::kInningsPitchedCol, "2");
    form().grd_VisStats.SetTextMatrix(1, stats::kInningsPitchedCol, "8");
    Save();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Stored("Batting").rows.size(), 5u);
}

TEST_F(GameSaveTest, AFailingDatabaseStoresNothingAndTheSaveCanBeRepeated) {
    BreakMatchups();
    const std::vector<long long> before = Counts();
    Save();
    EXPECT_EQ(Counts(), before);  // the batting, pitching, line score and standings rows too
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(fs::exists(HtmlFile()));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("disk full"), std::string::npos);
    EXPECT_NE(Messages()[0].find("nothing of it was stored"), std::string::npos);
    EXPECT_FALSE(program().forms.Get<shell::CustMsgBox>().Visible);

    GameDatabase().Execute("DROP TRIGGER refuse");
    Save();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Stored("Batting").rows.size(), 5u);
    EXPECT_EQ(Stored("Pitching").rows.size(), 4u);
    EXPECT_TRUE(fs::exists(HtmlFile()));
}

TEST_F(GameSaveTest, AValueThatIsNoNumberFailsTheWholeSave) {
    struct Case {
        const char* trace;
        bool home;
        int row;
        int col;
        const char* text;
        const char* named;
    };
    for (const Case& c :
         {Case{"pitcher's strikeouts", true, 1, 12, "abc", "column \"K_\" of the home team's row 1"},
          Case{"innings", false, 1, 17, "8 1/3", "column \"IP\" of the visitors' row 1"},
          Case{"batter's at-bats", false, 3, 10, "four", "column \"AB\" of the visitors' row 3"}}) {
        SCOPED_TRACE(c.trace);
        forms::FlexGrid& grid = c.home ? form().grd_HomeStats : form().grd_VisStats;
        const std::string old = grid.TextMatrix(c.row, c.col);
        grid.SetTextMatrix(c.row, c.col, c.text);
        p.io.dialogs.ClearCalls();
        const std::vector<long long> before = Counts();
        Save();
        EXPECT_EQ(Counts(), before);
        EXPECT_FALSE(Saved());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find(c.named), std::string::npos) << Messages()[0];
        grid.SetTextMatrix(c.row, c.col, old);
    }
}

// One rule for a cell at the edit box and at the save: each text typed into the box over a batting
// count, a pitcher's count, his innings and a line score inning, and the same text standing in the
// cell (as Load Game may bring it) at "SAVE to DB". The box refuses, naming the cell, just what the
// save refuses; what it takes, the save stores.
TEST_F(GameSaveTest, TheEditBoxTakesWhatTheSaveStores) {
    struct Cell {
        const char* what;
        forms::FlexGrid stats::StatsForm::*grid;
        int row;
        int col;
        const char* named;  // as the messages name the cell
        const char* table;
        const char* key;  // the stored row's first column
        const char* column;
    };
    const Cell cells[] = {
        {"batter's singles", &stats::StatsForm::grd_VisStats, 2, stats::kSinglesCol,
         "in column \"1B\" of the visitors' row 2", "Batting", "Bo Li", "1B"},
        {"pitcher's strikeouts", &stats::StatsForm::grd_HomeStats, 1, stats::kStrikeoutsByCol,
         "in column \"K_\" of the home team's row 1", "Pitching", "Fay Orr", "k"},
        {"pitcher's innings", &stats::StatsForm::grd_VisStats, 1, stats::kInningsPitchedCol,
         "in column \"IP\" of the visitors' row 1", "Pitching", "Cal <Reyes>", "IP"},
        {"line score inning", &stats::StatsForm::grd_BoxScore, stats::kVisitorRow, 5,
         "in column \"5\" of the line score's row 1", "BoxScores", kVisitors.c_str(), "I5"},
    };
    // What the save stores for each text, in a count and in the innings; nullptr: the box refuses.
    struct Typed {
        const char* text;
        const char* count;
        const char* innings;
    };
    const Typed texts[] = {
        {"=", nullptr, nullptr},
        {"abc", nullptr, nullptr},
        {"", "NULL", "asked"},
        {"3", "3", "3.0"},
        {"-1", "-1", "-1.0"},
        {".33", "0", "0.33"},
        {"99999999", "99999999", "99999999.0"},
    };
    for (const Cell& cell : cells) {
        forms::FlexGrid& grid = form().*cell.grid;
        const std::string old = grid.TextMatrix(cell.row, cell.col);
        for (const Typed& typed : texts) {
            SCOPED_TRACE(std::string(cell.what) + " \"" + typed.text + "\"");
            const bool innings =
                cell.col == stats::kInningsPitchedCol && cell.grid != &stats::StatsForm::grd_BoxScore;
            const char* expected = innings ? typed.innings : typed.count;
            ForgetSavedGames();
            grid.SetTextMatrix(cell.row, cell.col, old);
            form().Show();
            form().Check1.Value = forms::vbChecked;
            grid.DeliverCellPress(cell.row, cell.col);
            grid.Click();
            ASSERT_TRUE(form().Text1.Visible);
            form().Text1.DeliverTextEdit(typed.text);
            int enter = 13;
            form().Text1.KeyDown(enter, 0);
            const bool refused = form().Text1.Visible;
            EXPECT_EQ(refused, expected == nullptr);
            if (refused != (expected == nullptr)) {
                form().Text1.Visible = false;
                continue;
            }
            if (refused) {
                EXPECT_EQ(grid.TextMatrix(cell.row, cell.col), old);
                ASSERT_EQ(Messages().size(), 1u);
                EXPECT_EQ(Messages()[0].rfind(std::string("The cell ") + cell.named + " cannot hold \"" +
                                                  typed.text + "\", which is not a number.",
                                              0),
                          0u)
                    << Messages()[0];
                form().Text1.Visible = false;
                // The same text in the cell: the save refuses it alike, and stores nothing.
                grid.SetTextMatrix(cell.row, cell.col, typed.text);
                p.io.dialogs.ClearCalls();
                Save();
                EXPECT_FALSE(Saved());
                EXPECT_TRUE(Stored(cell.table).rows.empty());
                ASSERT_EQ(Messages().size(), 1u);
                EXPECT_NE(Messages()[0].find(std::string("The cell ") + cell.named + " cannot hold"),
                          std::string::npos)
                    << Messages()[0];
                continue;
            }
            EXPECT_EQ(grid.TextMatrix(cell.row, cell.col), typed.text);
            EXPECT_TRUE(Messages().empty());
            Save();
            if (std::string(expected) == "asked") {
                // Innings left blank are asked for before anything is stored, as ever.
                EXPECT_FALSE(Saved());
                EXPECT_EQ(Messages(), std::vector<std::string>{stats::kMissingInningsText});
                continue;
            }
            EXPECT_TRUE(Saved()) << (Messages().empty() ? "" : Messages()[0]);
            const db::Result stored = Stored(cell.table);
            const std::vector<std::string> keys = Column(stored, stored.columns[0]);
            const auto at = std::find(keys.begin(), keys.end(), cell.key);
            ASSERT_NE(at, keys.end());
            EXPECT_EQ(Column(stored, cell.column)[static_cast<std::size_t>(at - keys.begin())], expected);
        }
        grid.SetTextMatrix(cell.row, cell.col, old);
    }
}

// Two games saved within one second must not share a key: the save steps to the next second that
// no stored game and no box score file has, over the calendar's edges.
TEST_F(GameSaveTest, ASaveNeverReusesAStoredGameID) {
    const auto storeUnder = [&](const std::string& id, const char* table) {
        GameDatabase().Execute(std::string("INSERT INTO ") + table + " (GameID) VALUES (?)", {id});
    };
    const struct {
        const char* what;
        std::tm clock;  // the save's local time
        std::function<void()> taken;
        std::string id;
    } cases[] = {
        {"a free second", LocalTime(2021, 4, 3, 21, 5, 7), [] {}, kGameID},
        {"line scores under it", LocalTime(2021, 4, 3, 21, 5, 7), [&] { storeUnder(kGameID, "BoxScores"); },
         "210403210508"},
        {"only batting rows left under it", LocalTime(2021, 4, 3, 21, 5, 7),
         [&] {
             storeUnder(kGameID, "Batting");
             storeUnder("210403210508", "Pitching");
         },
         "210403210509"},
        {"only its box score file left", LocalTime(2021, 4, 3, 21, 5, 7),
         [&] { std::ofstream(HtmlFile()) << "an earlier game"; }, "210403210508"},
        {"the last second of a year", LocalTime(2023, 12, 31, 23, 59, 59),
         [&] { storeUnder("231231235959", "BoxScores"); }, "240101000000"},
        {"the last second before a leap day", LocalTime(2024, 2, 28, 23, 59, 59),
         [&] { storeUnder("240228235959", "BoxScores"); }, "240229000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetSavedGames();
        program().stats.clock = [&] { return c.clock; };
        c.taken();
        const std::string earlierFile = fs::exists(HtmlFile()) ? "an earlier game" : "";

        Save();

        EXPECT_TRUE(Saved());
        EXPECT_EQ(form().tb_TimeStamp.Text.get(), c.id);
        const db::Result lines = GameDatabase().Query("SELECT Host FROM BoxScores WHERE GameID = ?", {c.id});
        EXPECT_EQ(lines.rows.size(), 2u);
        EXPECT_TRUE(fs::exists(program().services.folder.Join("gamedata") / (c.id + ".html")));
        if (!earlierFile.empty()) {
            std::ifstream in(HtmlFile());
            std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, earlierFile);
        }
    }
}

// The database itself refuses a second pair of line scores under one key, with the index made on a
// database that lacked it; one that already holds a key twice still takes new games.
TEST_F(GameSaveTest, TheDatabaseRefusesADuplicateLineScore) {
    GameDatabase().Execute("DROP INDEX IF EXISTS BoxScores_GameID_Host");
    Save();
    ASSERT_TRUE(Saved());
    EXPECT_THROW(GameDatabase().Execute("INSERT INTO BoxScores (Team, Host, GameID) VALUES ('X', 'a_VIS', ?)",
                                        {kGameID}),
                 basic::Error);

    ForgetSavedGames();
    GameDatabase().ExecuteScript(
        "DROP INDEX IF EXISTS BoxScores_GameID_Host;"
        "INSERT INTO BoxScores (Team, Host, GameID) VALUES ('X', 'a_VIS', '1'), ('Y', 'a_VIS', '1');");
    Save();
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Stored("BoxScores").rows.size(), 2u);
}

// Another program holding the database: the save waits for it with the hourglass up, and stores the
// game once the lock is gone.
TEST_F(GameSaveTest, AWaitForTheDatabaseShowsTheHourglass) {
    db::Database other = GameDatabase();
    other.ExecuteScript("BEGIN EXCLUSIVE;");
    p.io.screen.onHourglass = [&](bool shown) {
        if (shown) other.Commit();
    };
    Save();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(p.io.screen.HourglassShown(), 1);
    EXPECT_FALSE(p.io.screen.Hourglass());
    EXPECT_EQ(Stored("BoxScores").rows.size(), 2u);
}

TEST_F(GameSaveTest, AMissingGamedataFolderIsToldNotHidden) {
    fs::remove_all(program().services.folder.Join("gamedata"));
    Save();
    EXPECT_TRUE(Saved());  // the rows are stored all the same
    const std::string text = program().forms.Get<shell::CustMsgBox>().Label1.Caption;
    EXPECT_EQ(text.rfind(stats::kSavedNoFileText, 0), 0u) << text;
    EXPECT_EQ(text.find("BoxScore file creation is complete"), std::string::npos);
}

TEST_F(GameSaveTest, AVisitorGridWithoutRowsWritesNoFileAndShowsNothing) {
    form().grd_VisStats.Rows = 1;
    Save();
    EXPECT_FALSE(fs::exists(HtmlFile()));
    EXPECT_FALSE(program().forms.Get<shell::CustMsgBox>().Visible);
}

TEST_F(GameSaveTest, TheViewerShowsTheSavedFileCentredOverTheGameScreen) {
    Save();
    form().Command6.Click();
    stats::HtmlRpt& viewer = program().forms.Get<stats::HtmlRpt>();
    EXPECT_EQ(fs::path(viewer.WebBrowser1.LocationURL.get()), HtmlFile());
    EXPECT_FALSE(viewer.Visible);  // not before its page has loaded
    viewer.WebBrowser1.DeliverDocumentComplete();
    EXPECT_TRUE(viewer.Visible);
    EXPECT_FLOAT_EQ(viewer.Left.Twips(),
                    main().Left.Twips() + (main().Width.Twips() - viewer.Width.Twips()) / 2);
}

}  // namespace
}  // namespace stats_test
