// The batting and pitching aggregates: the sums per team and player and the rates worked out from
// them, in the lists of everyone and by player, including the groups that would divide by nothing.
#include "reports/ReportsFixture.h"
#include "reports/Tables.h"

namespace reports_test {
namespace {

using namespace reports;
using Names = std::vector<std::string>;

class Aggregates : public ReportsFixture {
  protected:
    // The cells from column 3 on of the row of that player and team; fails the test when absent.
    Names RowOf(const forms::FlexGrid& grid, const std::string& player, const std::string& team) {
        for (int r = 1; r < grid.Rows; ++r) {
            if (grid.TextMatrix(r, 1) != player || grid.TextMatrix(r, 2) != team) continue;
            Names cells;
            for (int c = 3; c < grid.Cols; ++c) cells.push_back(grid.TextMatrix(r, c));
            return cells;
        }
        ADD_FAILURE() << player << " of " << team << " is not listed";
        return {};
    }
    Names Header(const forms::FlexGrid& grid) {
        Names titles;
        for (int c = 1; c < grid.Cols; ++c) titles.push_back(grid.TextMatrix(0, c));
        return titles;
    }
};

struct Expected {
    std::string player;
    std::string team;
    Names cells;  // TAB.. or Ks.., to the last rate
};

TEST_F(Aggregates, BattingRatesOfEveryoneAndByPlayer) {
    // A batter whose at-bats were all left blank.
    GameDatabase().Execute(
        "INSERT INTO Batting (Batter, k, BB, \"1B\", AB, Team, GameID) VALUES ('Ty Blank', 0, 1, 0, NULL, "
        "'Sox', ?)",
        {kSoxGame});
    Open();
    Form1& f = window();
    EXPECT_EQ(Header(f.MSHFlexGrid4), (Names{"Batter", "Team", "TAB", "SI", "DB", "TR", "HRun", "BBs", "SO",
                                             "SBs", "RBIs", "AVG", "SLG"}));
    // clang-format off
    const Expected everyone[] = {
        {"Ann O'Hara",   kSox,     {"10", "3", "1", "0", "1", "0", "1", "0", "2", ".500", ".900"}},
        {"Ann O'Hara",   kODowds,  {"5", "1", "0", "0", "0", "1", "0", "0", "0", ".200", ".200"}},
        {"Cy Ng",        kSox,     {"1", "0", "", "0", "1", "0", "0", "0", "1", "1.000", "4.000"}},
        {"Pinch Runner", kRedSox,  {"0", "0", "0", "0", "0", "0", "0", "1", "0", ".000", ".000"}},
        {"Ty Blank",     kSox,     {"", "0", "", "", "", "1", "0", "", "", ".000", ".000"}},
    };
    // clang-format on
    for (const Expected& e : everyone)
        EXPECT_EQ(RowOf(f.MSHFlexGrid4, e.player, e.team), e.cells) << e.player;
    EXPECT_EQ(f.MSHFlexGrid4.ColAlignment(kAvgCol), forms::flexAlignRightCenter);
    EXPECT_EQ(f.MSHFlexGrid4.ColWidth(2), 1000);

    // By player the statement works the rates out: no at-bats read .000 as in the other lists (the
    // statement would divide by nothing), blank at-bats leave them empty.
    const Expected byPlayer[] = {
        {"Cy Ng", kSox, {"1", "0", "", "0", "1", "0", "0", "0", "1", "1.000", "4.000"}},
        {"Pinch Runner", kRedSox, {"0", "0", "0", "0", "0", "0", "0", "1", "0", ".000", ".000"}},
        {"Ty Blank", kSox, {"", "0", "", "", "", "1", "0", "", "", "", ""}},
    };
    for (const Expected& e : byPlayer) {
        Search(f.Text6, f.Command7, e.player);
        EXPECT_EQ(Header(f.MSHFlexGrid4)[11], "BAvg");
        EXPECT_EQ(RowOf(f.MSHFlexGrid4, e.player, e.team), e.cells) << e.player;
        EXPECT_EQ(f.MSHFlexGrid4.ColWidth(2), 1700);
    }
    EXPECT_TRUE(ErrorTags().empty());
}

TEST_F(Aggregates, PitchingRatesOfEveryoneAndByPlayer) {
    // Gus Hale's three O'Dowds thirds add up to one inning; and a pitcher of no innings.
    for (const char* game : {"210409100000", "210410100000"})
        GameDatabase().Execute(
            "INSERT INTO Pitching VALUES ('Gus Hale', 1, 0, 0, 0, 0, 0.33, 'Port Brannagh O''Dowds', ?)",
            {std::string(game)});
    GameDatabase().Execute("INSERT INTO Pitching VALUES ('Zed Zero', 2, 1, 1, 0, 1, 0, 'Sox', ?)",
                           {kSoxGame});
    Open();
    Form1& f = window();
    EXPECT_EQ(Header(f.MSHFlexGrid5), (Names{"Pitcher", "Team", "Ks", "BBs", "H", "HRs", "R", "TIP", "K/9",
                                             "BB/9", "H/9", "HR/9", "K/BB", "ERA", "WHIP"}));
    // clang-format off
    const Expected everyone[] = {
        // Walked nobody: BB/9 and K/BB read .00, the others are worked out.
        {"Dee Park", kSox,    {"5", "0", "7", "1", "3", "8.00", "5.63", ".00", "7.88", "1.13", ".00", "3.38", ".88"}},
        {"Gus Hale", kODowds, {"2", "1", "1", "0", "0", "1.00", "18.00", "9.00", "9.00", ".00", "2.00", ".00", "2.00"}},
        {"Zed Zero", kSox,    {"2", "1", "1", "0", "1", ".00", ".00", ".00", ".00", ".00", "2.00", ".00", ".00"}},
    };
    // clang-format on
    for (const Expected& e : everyone)
        EXPECT_EQ(RowOf(f.MSHFlexGrid5, e.player, e.team), e.cells) << e.player;
    EXPECT_EQ(f.MSHFlexGrid5.ColWidth(kPitchTipCol), 750);

    // By player: the rates of the statement; an empty sum leaves its rates empty, no innings or no
    // walks read .00 rather than dividing by nothing.
    GameDatabase().Execute("UPDATE Pitching SET k = NULL WHERE Pitcher = 'Gus Hale' AND GameID > ?",
                           {kAccentGame});
    const Expected byPlayer[] = {
        {"Dee Park",
         kSox,
         {"5", "0", "7", "1", "3", "8.00", "5.63", ".00", "7.88", "1.13", ".00", "3.38", ".88"}},
        {"Gus Hale", kODowds, {"", "1", "1", "0", "0", "1.00", "", "9.00", "9.00", ".00", "", ".00", "2.00"}},
        {"Zed Zero",
         kSox,
         {"2", "1", "1", "0", "1", ".00", ".00", ".00", ".00", ".00", "2.00", ".00", ".00"}},
    };
    for (const Expected& e : byPlayer) {
        Search(f.Text10, f.Command13, e.player);
        EXPECT_EQ(Header(f.MSHFlexGrid5)[8], "Ks/9");
        EXPECT_EQ(RowOf(f.MSHFlexGrid5, e.player, e.team), e.cells) << e.player;
    }
    EXPECT_EQ(f.MSHFlexGrid5.ColWidth(kPitchTipCol), 625);
    EXPECT_EQ(f.MSHFlexGrid5.ColAlignment(2), forms::flexAlignLeftTop);
    Search(f.Text11, f.Command12, kSox);
    EXPECT_EQ(f.MSHFlexGrid5.ColAlignment(2), forms::flexAlignCenterTop);
    EXPECT_TRUE(ErrorTags().empty());
}

}  // namespace
}  // namespace reports_test
