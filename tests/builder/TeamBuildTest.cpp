// Building a team on the "Team Builder" tab: a sample season checked cell by cell against the
// statistics database, a random team from a fixed seed, the guards and failures, and RESET.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BuilderFixture.h"
#include "builder/Tables.h"
#include "platform/basic/Format.h"
#include "platform/forms/Types.h"

namespace builder_test {
namespace {

using Table = std::vector<std::vector<std::string>>;

std::string Rate(double value, const char* pattern = ".000") { return basic::Format(value, pattern); }

class TeamBuildTest : public BuilderFixture {
  protected:
    db::Database Statistics() {
        return db::Database::Open(StatisticsFile().string(), db::Database::Mode::ReadOnly);
    }

    // The season's batters as the builder must show them, worked out here from the tables: one row
    // per player (his first fielding row with assists for the team), most games first.
    Table ExpectedBatters(int year, const std::string& team) {
        const db::Result r = Statistics().Query(
            "SELECT m.nameFirst || '_' || m.nameLast, b.G, b.AB, b.R, b.H, b.\"2B\", b.\"3B\", b.HR, b.RBI, "
            "m.bats, "
            "b.BB, b.SO, b.SB, b.CS, b.HBP, b.SF, s.vs_LHP, s.vs_RHP, f.POS, f.PO, f.A, f.E FROM Batting b "
            "JOIN Master m ON m.playerID = b.playerID "
            "JOIN BatSplits s ON s.playerID = b.playerID AND s.YEAR_ID = b.yearID "
            "JOIN Fielding f ON f.playerID = b.playerID AND f.yearID = b.yearID AND f.teamID = b.teamID "
            "WHERE b.yearID = ? AND b.teamID = ? AND f.A > 0 AND b.AB > 0 ORDER BY b.G DESC, b.ndx, f.rowid",
            {std::int64_t{year}, team});
        Table rows;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const auto n = [&](int c) { return std::stod(r.Text(i, c)); };
            if (!seen.insert(r.Text(i, 0)).second) continue;
            std::vector<std::string> row{r.Text(i, 0), std::to_string(year) + team,
                                         r.Text(i, 18) == "P" ? "Pi" : r.Text(i, 18)};
            for (int c = 1; c <= 8; ++c) row.push_back(r.Text(i, c));
            row.push_back(r.Text(i, 9));
            for (int c = 10; c <= 13; ++c) row.push_back(r.Text(i, c));
            row.push_back(Rate((n(4) + n(10) + n(14)) / (n(2) + n(10) + n(14) + n(15))));
            row.push_back(Rate(n(16)));
            row.push_back(Rate(n(17)));
            row.push_back(Rate((n(19) + n(20)) / (n(19) + n(20) + n(21))));
            rows.push_back(row);
        }
        return rows;
    }

    Table ExpectedPitchers(int year, const std::string& team) {
        const db::Result r = Statistics().Query(
            "SELECT m.nameFirst || '_' || m.nameLast, s.vs_RHB, p.ERA, p.G, p.GS, p.CG, m.Throws, p.SV, "
            "p.BFP, "
            "p.IPouts, p.H, p.R, p.ER, p.HR, s.vs_LHB, p.BB, p.SO, f.PO, f.A, f.E FROM Pitching p "
            "JOIN Master m ON m.playerID = p.playerID "
            "JOIN PitchSplits s ON s.playerID = p.playerID AND s.YEAR_ID = p.yearID "
            "JOIN Fielding f ON f.playerID = p.playerID AND f.yearID = p.yearID AND f.teamID = p.teamID "
            "WHERE p.yearID = ? AND p.teamID = ? AND f.PO > 0 ORDER BY p.ndx, f.rowid",
            {std::int64_t{year}, team});
        Table rows;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const auto n = [&](int c) { return r.IsNull(i, c) ? 0.0 : std::stod(r.Text(i, c)); };
            if (!seen.insert(r.Text(i, 0)).second) continue;
            std::vector<std::string> row{r.Text(i, 0), std::to_string(year) + team, "P", Rate(n(1)),
                                         Rate(n(2), ".00")};
            for (int c = 3; c <= 8; ++c) row.push_back(r.Text(i, c));
            row.push_back(Rate(n(9) / 3, ".00"));
            for (int c = 10; c <= 13; ++c) row.push_back(r.Text(i, c));
            row.push_back(Rate(n(14)));
            row.push_back(r.Text(i, 15));
            row.push_back(r.Text(i, 16));  // strikeouts stay whole
            row.push_back(Rate((n(17) + n(18)) / (n(17) + n(18) + n(19))));
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(TeamBuildTest, ASampleSeasonIsBuiltCellByCellAsTheDatabaseHasIt) {
    Open();
    reports::Form1& f = window();
    BuildSeason("1954", "ald");  // the id's case is no matter
    const Table batters = ExpectedBatters(1954, "ALD");
    const Table pitchers = ExpectedPitchers(1954, "ALD");
    ASSERT_GE(batters.size(), 16u);
    ASSERT_GE(pitchers.size(), 10u);
    EXPECT_TRUE(NewMessages().empty());

    forms::FlexGrid& g = builderGrid();
    ASSERT_TRUE(g.Visible.get());
    ASSERT_EQ(g.Rows, static_cast<int>(batters.size() + pitchers.size()) + 2);
    EXPECT_EQ(g.Cols, 24);
    const Table shown = GridRows(g, 1, 20);
    EXPECT_EQ(Table(shown.begin(), shown.begin() + static_cast<long>(batters.size())), batters);
    EXPECT_EQ(shown[batters.size()],
              (std::vector<std::string>{"Player", "Team",   "POS",  "vs_R", "ERA", "G",   "GS",
                                        "CG",     "Throws", "SV",   "BFP",  "IP",  "H",   "R",
                                        "ER",     "HR",     "vs_L", "BB",   "SO",  "FPCT"}));
    EXPECT_EQ(Table(shown.begin() + static_cast<long>(batters.size()) + 1, shown.end()), pitchers);
    EXPECT_EQ(g.TextMatrix(0, 1), "Player");
    EXPECT_EQ(f.lbl_count3.Caption.get(), "Row Count = " + std::to_string(g.Rows - 1));
    for (int c : {21, 22, 23}) EXPECT_EQ(g.ColWidth(c), 0) << c;
    EXPECT_EQ(g.ColWidth(1), 1450);
    EXPECT_TRUE(f.Frame1.Visible.get());
    // Built: BUILD TEAM and the choices wait for RESET.
    EXPECT_FALSE(f.Command23.Enabled.get());
    EXPECT_FALSE(f.Combo1.Enabled.get());
    EXPECT_FALSE(f.Combo2.Enabled.get());
    EXPECT_EQ(f.lbl_count.Caption.get(), "Row Count = " + std::to_string(batters.size()));
    EXPECT_EQ(f.lbl_count2.Caption.get(), "Row Count = " + std::to_string(pitchers.size()));

    // RESET: empty again, and a new build works.
    Click(f.Command24);
    EXPECT_FALSE(g.Visible.get());
    EXPECT_FALSE(f.Frame1.Visible.get());
    EXPECT_EQ(g.Rows, 9);
    EXPECT_EQ(f.Combo1.Text.get(), "Year");
    EXPECT_EQ(f.Combo2.Text.get(), "Team");
    EXPECT_EQ(f.Text17.Text.get(), "Year");
    EXPECT_EQ(f.Text16.Text.get(), "Team");
    EXPECT_FALSE(f.Text16.Visible.get());
    EXPECT_TRUE(f.Command23.Enabled.get());
    EXPECT_EQ(f.lbl_count3.Caption.get(), "");
    BuildSeason("1970", "SLV");
    EXPECT_EQ(g.TextMatrix(1, 2), "1970SLV");
}

// Nothing is built until a year and a team are chosen; a build that cannot be made says why and
// leaves the builder ready for another choice.
TEST_F(TeamBuildTest, AChoiceThatGivesNoTeamIsSaidPlainly) {
    Open();
    reports::Form1& f = window();
    Click(f.Command23);  // both placeholders
    Type(f.Combo1, "1954");
    Click(f.Command23);  // the team still on its placeholder
    EXPECT_TRUE(NewMessages().empty());
    EXPECT_FALSE(builderGrid().Visible.get());

    struct Case {
        std::string year, team, message;
    };
    const Case cases[] = {
        {"19x4", "ALD", std::string(builder::kYearNotWhole)},
        {"1954.5", "ALD", std::string(builder::kYearNotWhole)},
        {"1954", "ZZZ", "The statistics database has no season of team \"ZZZ\" in 1954."},
        {"1954", "x' OR '1'='1", "The statistics database has no season of team \"x' OR '1'='1\" in 1954."},
        {"1925", "OKV", "The statistics database has no season of team \"OKV\" in 1925."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year + " " + c.team);
        BuildSeason(c.year, c.team);
        EXPECT_EQ(NewMessages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(builderGrid().Visible.get());
        EXPECT_TRUE(f.Command23.Enabled.get());
        EXPECT_TRUE(f.Combo1.Enabled.get());
        EXPECT_TRUE(f.Combo2.Enabled.get());
    }
    BuildSeason(" 1954 ", "ALD");
    EXPECT_TRUE(builderGrid().Visible.get());
}

// A season that gives no batters or no pitchers says so and builds nothing; one too short of players
// to start a game is built, and SAVE TEAM says what it lacks and stores nothing. A random draw from
// a database without players says so too.
TEST_F(TeamBuildTest, ASeasonShortOfPlayersIsSaidPlainly) {
    {
        const std::unique_ptr<StatsFixture> stats = OwnStatistics();
        const auto batter = [&](const std::string& id, int year, bool split) {
            stats->Player(id, "Bo", id);
            stats->Batting(id, year, "HBR");
            if (split) stats->BatSplit(id, year);
            stats->Fielding(id, year, "HBR", "SS", 100, 200);
        };
        const auto pitcher = [&](const std::string& id, int year, bool split) {
            stats->Player(id, "Cy", id);
            stats->Pitching(id, year, "HBR");
            if (split) stats->PitchSplit(id, year);
            stats->Fielding(id, year, "HBR", "P", 10, 20);
        };
        // 1990: nine batters, and a pitcher whose splits are missing.
        for (int i = 0; i < 9; ++i) batter("b90" + std::to_string(i), 1990, true);
        pitcher("p90", 1990, false);
        // 1991: a pitcher, and a batter whose splits are missing.
        batter("b91", 1991, false);
        pitcher("p91", 1991, true);
        // 1992: five batters and a pitcher.
        for (int i = 0; i < 5; ++i) batter("b92" + std::to_string(i), 1992, true);
        pitcher("p92", 1992, true);
    }
    Open();
    reports::Form1& f = window();
    struct Case {
        std::string year, message;
    };
    const Case cases[] = {
        {"1990",
         "The statistics database has no pitchers of team \"HBR\" in 1990, so no team can be built from that "
         "season."},
        {"1991",
         "The statistics database has no batters of team \"HBR\" in 1991, so no team can be built from that "
         "season."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        BuildSeason(c.year, "HBR");
        EXPECT_EQ(NewMessages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(builderGrid().Visible.get());
        EXPECT_TRUE(f.Command23.Enabled.get());
        EXPECT_TRUE(f.Combo1.Enabled.get());
    }

    BuildSeason("1992", "HBR");
    ASSERT_TRUE(builderGrid().Visible.get());
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    Click(f.Command22);
    EXPECT_EQ(
        NewMessages().back(),
        "This team cannot start a game, which needs at least 9 batters and 1 pitcher: the grid holds 5 "
        "batters and 1 pitcher, so it lacks 4 batters (a row whose POS reads P is a pitcher, any other a "
        "batter)." +
            std::string(builder::kNotSaved));
    EXPECT_EQ(Count("SELECT count(*) FROM TeamsColorsLogos WHERE TeamName = '1992HBR'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM AllTeamsBatting WHERE Team = '1992HBR'"), 0);
    EXPECT_TRUE(builderGrid().Visible.get());

    Click(f.Command24);
    { StatsFixture nobody(StatisticsFile()); }
    BuildRandom("Empty Nines");
    EXPECT_EQ(NewMessages(), std::vector<std::string>{std::string(builder::kNoRandomBatters)});
    EXPECT_FALSE(builderGrid().Visible.get());
    EXPECT_EQ(f.MousePointer.get(), forms::vbDefault);
}

TEST_F(TeamBuildTest, AMissingStatisticsDatabaseIsSaidAndRESETStillWorks) {
    Open();
    reports::Form1& f = window();
    std::filesystem::remove(p.root / "teams");
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random);
        if (random) {
            BuildRandom("Nowhere Nines");
        } else {
            BuildSeason("1954", "ALD");
        }
        const std::vector<std::string> messages = NewMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind(std::string(builder::kStatisticsUnreadable), 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find("LDB.db"), std::string::npos);
        EXPECT_EQ(f.MousePointer.get(), forms::vbDefault);  // no hourglass left on
        EXPECT_TRUE(f.Command23.Enabled.get());
        Click(f.Command24);
        EXPECT_FALSE(f.Check1.Ticked());
        EXPECT_FALSE(builderGrid().Visible.get());
    }
}

// The tick and the two choices stay in step; after a season's build a tick frees the choices.
TEST_F(TeamBuildTest, TheRandomTickSwapsTheChoicesForTheNameBox) {
    Open();
    reports::Form1& f = window();
    const auto state = [&] {
        return std::vector<bool>{f.Check1.Ticked(), f.Combo1.Enabled.get(), f.Combo2.Enabled.get(),
                                 f.Text16.Visible.get()};
    };
    const auto tick = [&] { AsUser([&] { f.Check1.DeliverUserToggle(); }); };
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true, false}));
    tick();
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, true}));
    // A click into the name box empties it.
    Type(f.Text16, "Harbor O'Malleys");
    Click(f.Text16);
    EXPECT_EQ(f.Text16.Text.get(), "");
    tick();
    EXPECT_EQ(state(), (std::vector<bool>{false, true, true, false}));
    BuildSeason("1954", "ALD");
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false}));
    tick();
    EXPECT_EQ(state(), (std::vector<bool>{true, true, true, false}));
    // The choices copy into their boxes.
    Type(f.Combo2, "BRF");
    EXPECT_EQ(f.Text16.Text.get(), "BRF");
    Type(f.Combo1, "1960");
    EXPECT_EQ(f.Text17.Text.get(), "1960");
}

// A random team: drawn from the cosmetic stream, so a fixed seed gives a fixed team and the play
// stream does not move.
TEST_F(TeamBuildTest, ARandomTeamComesFromTheCosmeticStream) {
    const auto build = [&](std::uint64_t seed) {
        p.io.cosmeticRandom.Seed(seed);
        Open();
        BuildRandom("Harbor O'Malleys");
        Table rows = GridRows(builderGrid(), 1, 22);
        Click(window().lbl_exit[5]);
        return rows;
    };
    platform::ScriptedRandom fresh;
    const Table team = build(5);
    EXPECT_EQ(build(5), team);
    EXPECT_NE(build(6), team);
    EXPECT_DOUBLE_EQ(p.io.random.Rnd(), fresh.Rnd());

    Open();
    reports::Form1& f = window();
    p.io.cosmeticRandom.Seed(5);
    BuildRandom("Harbor O'Malleys");
    forms::FlexGrid& g = builderGrid();
    const int header = f.MSHFlexGrid6.Rows;
    EXPECT_EQ(g.TextMatrix(header, 3), "Player");
    EXPECT_LE(header - 1, 16);
    EXPECT_GE(header - 1, 12);
    EXPECT_GE(g.Rows - header - 1, 10);
    for (int r = 1; r < g.Rows; ++r) {
        if (r == header) continue;
        SCOPED_TRACE(r);
        EXPECT_GT(std::stoi(g.TextMatrix(r, 4).substr(0, 4)), 1929);  // each player's own season
        EXPECT_EQ(g.TextMatrix(r, 19).front(), '.');                  // OBP, or a pitcher's vs_L
        EXPECT_TRUE(g.TextMatrix(r, 22).size() == 4u || g.TextMatrix(r, 22) == "1.000");  // FPCT
        EXPECT_EQ(g.TextMatrix(r, 23), "");
    }
    for (int c : {1, 2, 23}) EXPECT_EQ(g.ColWidth(c), 0) << c;
    EXPECT_EQ(f.MSHFlexGrid6.FontName.get(), "Calibri");
    EXPECT_EQ(f.MousePointer.get(), forms::vbDefault);
    // Random builds keep BUILD TEAM: another press draws a new team in place of this one.
    EXPECT_TRUE(f.Command23.Enabled.get());
    Click(f.Command23);
    EXPECT_NE(GridRows(g, 1, 22), team);
}

// A player drawn twice, in two of his seasons, plays once: the draw keeps his first season only, as it
// keeps a season drawn twice once.
TEST_F(TeamBuildTest, ARandomTeamHoldsEachPlayerOnce) {
    {
        const std::unique_ptr<StatsFixture> stats = OwnStatistics();
        for (const char* position : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) {
            const std::string id = std::string("b") + position;
            stats->Player(id, "Bo", id);
            stats->Fielding(id, 1990, "HBR", position, 100, 20);
            for (const int year : {1990, 1991}) {
                stats->Batting(id, year, "HBR");
                stats->BatSplit(id, year);
            }
        }
        for (const char* id : {"p1", "p2"}) {
            stats->Player(id, "Cy", id);
            stats->Fielding(id, 1990, "HBR", "P", 10, 20);
            for (const int year : {1990, 1991}) {
                stats->Pitching(id, year, "HBR");
                stats->PitchSplit(id, year);
            }
        }
    }
    Open();
    BuildRandom("Harbor O'Malleys");
    forms::FlexGrid& g = builderGrid();
    const int header = window().MSHFlexGrid6.Rows;
    std::vector<std::string> batters;
    std::vector<std::string> pitchers;
    for (int r = 1; r < g.Rows; ++r) {
        if (r != header) (r < header ? batters : pitchers).push_back(g.TextMatrix(r, 3));
    }
    std::sort(batters.begin(), batters.end());
    std::sort(pitchers.begin(), pitchers.end());
    EXPECT_EQ(batters, (std::vector<std::string>{"Bo_b1B", "Bo_b2B", "Bo_b3B", "Bo_bC", "Bo_bCF", "Bo_bLF",
                                                 "Bo_bRF", "Bo_bSS"}));
    EXPECT_EQ(pitchers, (std::vector<std::string>{"Cy_p1", "Cy_p2"}));
}

}  // namespace
}  // namespace builder_test
