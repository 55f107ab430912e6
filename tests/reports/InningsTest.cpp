// Innings add up in outs wherever the window sums them, as the statistics window adds them: thirds
// are written .33 and .67, so three stored .33 make one inning (not .99) and 6.67 and 6.67 make
// 13.33 (not 13.34). The game report's TOTALS, the pitching aggregate's TIP and every rate divided
// by the innings follow it.
#include "reports/ReportsFixture.h"
#include "reports/Tables.h"

namespace reports_test {
namespace {

using namespace reports;
using Names = std::vector<std::string>;

// Each stored row of a case: k 3, BB 1, Hits 2, HR 1, Runs 2, and its innings.
struct ThirdsCase {
    std::string team;
    std::vector<double> innings;
    std::string totalInnings;  // TOTALS and TIP
    Names rates;               // K/9, BB/9, H/9, HR/9, K/BB, ERA, WHIP from the outs
};

// clang-format off
const ThirdsCase kCases[] = {
    // Three pitchers who retired nobody, stored .33 each: an out apiece.
    {"Thirds Club", {.33, .33, .33}, "1.00", {"81.00", "27.00", "54.00", "27.00", "3.00", "54.00", "9.00"}},
    {"Sevens Club", {6.67, 6.67},    "13.33", {"4.05", "1.35", "2.70", "1.35", "3.00", "2.70", ".45"}},
    {"Split Club",  {.67, .33},      "1.00", {"54.00", "18.00", "36.00", "18.00", "3.00", "36.00", "6.00"}},
    {"Eights Club", {8, .33, .33, .33}, "9.00", {"12.00", "4.00", "8.00", "4.00", "3.00", "8.00", "1.33"}},
};
// clang-format on

// The case's sums of k, BB, Hits, HR and Runs.
Names Sums(const ThirdsCase& c) {
    Names sums;
    for (int perRow : {3, 1, 2, 1, 2}) sums.push_back(std::to_string(perRow * int(c.innings.size())));
    return sums;
}

class Innings : public ReportsFixture {
  protected:
    // Each case is one stored game of its team at home, one row per innings figure, and the same
    // rows once more as one pitcher's, "Ace", over as many games.
    void StoreCases() {
        db::Database database = GameDatabase();
        int game = 0;
        for (const ThirdsCase& c : kCases) {
            const std::string gameId = "2106" + std::to_string(10 + game++) + "100000";
            for (const auto& [team, host] : {std::pair{std::string("Visitors"), "a_VIS"}, {c.team, "b_HOME"}})
                database.Execute(
                    "INSERT INTO BoxScores (Team, I1, I2, I3, I4, I5, I6, I7, I8, I9, Runs, Hits, Errors, "
                    "Host, GameID) VALUES (?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, ?)",
                    {team, std::string(host), gameId});
            for (std::size_t i = 0; i < c.innings.size(); ++i) {
                const std::string arm = "Arm " + std::to_string(i + 1);
                database.Execute("INSERT INTO Pitching VALUES (?, 3, 1, 2, 1, 2, ?, ?, ?)",
                                 {arm, c.innings[i], c.team, gameId});
                database.Execute("INSERT INTO Pitching VALUES ('Ace', 3, 1, 2, 1, 2, ?, ?, ?)",
                                 {c.innings[i], c.team, "22" + gameId.substr(2, 9) + std::to_string(i)});
            }
        }
    }
    Names AceOf(const forms::FlexGrid& grid, const std::string& team) {
        for (int r = 1; r < grid.Rows; ++r) {
            if (grid.TextMatrix(r, 1) != "Ace" || grid.TextMatrix(r, 2) != team) continue;
            Names cells;
            for (int c = 3; c < grid.Cols; ++c) cells.push_back(grid.TextMatrix(r, c));
            return cells;
        }
        ADD_FAILURE() << "Ace of " << team << " is not listed";
        return {};
    }
    Names AceExpected(const ThirdsCase& c) {
        Names cells = Sums(c);
        cells.push_back(c.totalInnings);
        cells.insert(cells.end(), c.rates.begin(), c.rates.end());
        return cells;
    }
};

TEST_F(Innings, AGameReportsPitchingTotalsAddThirds) {
    StoreCases();
    Open();
    Form1& f = window();
    for (const ThirdsCase& c : kCases) {
        f.SSTab1.Tab = kLineScoresTab;
        int row = -1;
        for (int r = 1; r < f.MSHFlexGrid1.Rows; ++r) {
            if (f.MSHFlexGrid1.TextMatrix(r, kLineTeamCol) == c.team) row = r;
        }
        ASSERT_GT(row, 0) << c.team;
        ClickCell(f.MSHFlexGrid1, row, kLineGameIdCol);
        ASSERT_EQ(f.SSTab1.Tab, kGameStatsTab) << c.team;
        Names totals{"TOTALS"};
        for (const std::string& sum : Sums(c)) totals.push_back(sum);
        totals.insert(totals.end(), {c.totalInnings, "", ""});
        EXPECT_EQ(DataRows(f.MSHFlexGrid110).back(), totals) << c.team;
    }
    EXPECT_TRUE(ErrorTags().empty());
}

TEST_F(Innings, APitchersTipAndRatesComeFromOutsInEveryList) {
    StoreCases();
    Open();
    Form1& f = window();
    for (const ThirdsCase& c : kCases) EXPECT_EQ(AceOf(f.MSHFlexGrid5, c.team), AceExpected(c)) << c.team;
    for (const ThirdsCase& c : kCases) {
        Search(f.Text11, f.Command12, c.team);
        EXPECT_EQ(AceOf(f.MSHFlexGrid5, c.team), AceExpected(c)) << "by team " << c.team;
    }
    // By player the statement works the rates out.
    Search(f.Text10, f.Command13, "Ace");
    for (const ThirdsCase& c : kCases) EXPECT_EQ(AceOf(f.MSHFlexGrid5, c.team), AceExpected(c)) << c.team;
    EXPECT_TRUE(ErrorTags().empty());
}

}  // namespace
}  // namespace reports_test
