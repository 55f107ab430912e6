// The team builder's SQL on small fixtures: a season's team, the random draws with and without the
// statistics database's draw table, and the saved-team writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "StatsFixture.h"
#include "builder/BuilderQueries.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/headless/ScriptedRandom.h"
#include "sampledata/GameDatabase.h"
#include "support/TempFolder.h"

namespace builder_test {
namespace {

// A db::Result has no header row, so every row is read.
std::vector<std::string> Column(const db::Result& result, int col) {
    std::vector<std::string> texts;
    for (std::size_t r = 0; r < result.rows.size(); ++r) texts.push_back(result.Text(r, col));
    return texts;
}

// Finds the column by name, so the checks do not depend on column order; std::stod throws if the
// cell is empty.
double Number(const db::Result& result, std::size_t row, const std::string& column) {
    return std::stod(result.Text(row, result.ColumnIndex(column)));
}

// --- A season's team -------------------------------------------------------------------------------

class SeasonTest : public ::testing::Test {
  protected:
    // Builds a temporary LDB.db for team XYZ in 1954. The Fielding arguments after the position
    // are put-outs, assists and errors, as the checks below read them.
    void SetUp() override {
        StatsFixture f(m_folder / "LDB.db");
        // A shortstop who also played second: once per fielding row with assists.
        f.Player("leean01", "Ann", "Lee", "L");
        // Setting walks, hit-by-pitch and sacrifice flies to 0 gives an on-base average of 6 / 20
        // = 0.3.
        f.Batting("leean01", 1954, "XYZ", {.g = 150, .ab = 20, .h = 6, .bb = 0, .hbp = 0, .sf = 0});
        f.BatSplit("leean01", 1954);
        f.Fielding("leean01", 1954, "XYZ", "SS", 10, 4, 1);
        f.Fielding("leean01", 1954, "XYZ", "2B", 3, 2, 0);
        // A pitcher who batted, and a batter with as many games stored after him.
        f.Player("raybo01", "Bo", "Ray");
        // The empty hit-by-pitch count is the one the query test expects to leave Bo Ray's on-base
        // average empty.
        f.Batting("raybo01", 1954, "XYZ", {.g = 30, .ab = 50, .h = 10, .hbp = std::nullopt});
        f.BatSplit("raybo01", 1954);
        f.Fielding("raybo01", 1954, "XYZ", "P", 5, 10);
        f.Player("kimcy01", "Cy", "Kim");
        // Bo Ray and Cy Kim both have 30 games; Cy Kim is stored after him.
        f.Batting("kimcy01", 1954, "XYZ", {.g = 30});
        f.BatSplit("kimcy01", 1954);
        f.Fielding("kimcy01", 1954, "XYZ", "C", 500, 40, 5);
        // Left out: no split row, no assists, no at-bats, another team's or season's fielding.
        f.Player("nosplit", "No", "Split");
        f.Batting("nosplit", 1954, "XYZ");
        f.Fielding("nosplit", 1954, "XYZ", "1B", 900, 50);
        f.Player("noassist", "No", "Assist");
        f.Batting("noassist", 1954, "XYZ");
        f.BatSplit("noassist", 1954);
        f.Fielding("noassist", 1954, "XYZ", "LF", 200, 0);
        f.Player("noab", "No", "Atbat");
        f.Batting("noab", 1954, "XYZ", {.ab = 0});
        f.BatSplit("noab", 1954);
        f.Fielding("noab", 1954, "XYZ", "RF", 200, 5);
        f.Player("moved", "Mo", "Ved");
        f.Batting("moved", 1954, "XYZ");
        f.BatSplit("moved", 1954);
        // Mo Ved fielded for ABC in 1954 and for XYZ only in 1953, so neither row matches both
        // season and team.
        f.Fielding("moved", 1954, "ABC", "CF", 200, 5);
        f.Fielding("moved", 1953, "XYZ", "CF", 200, 5);

        // Pitchers: 113 outs, an empty error count, one with no split row, one without put-outs, and
        // one traded during the season whose other team's fielding row stays out.
        f.Pitching("raybo01", 1954, "XYZ", {.ipouts = 113, .era = 3.456, .so = 102});
        f.PitchSplit("raybo01", 1954, 0.2, 0.3126);
        f.Player("ortal01", "Al", "Ortiz", "R", "L");
        f.Pitching("ortal01", 1954, "XYZ");
        f.PitchSplit("ortal01", 1954);
        // The empty error count makes this row's fielding average 1.0 (6 put-outs, 20 assists).
        f.Fielding("ortal01", 1954, "XYZ", "P", 6, 20, std::nullopt);
        // This fielding row for his other 1954 team must not join his XYZ pitching season.
        f.Fielding("ortal01", 1954, "ABC", "P", 9, 9, 9);
        f.Player("nopsplit", "No", "Psplit");
        f.Pitching("nopsplit", 1954, "XYZ");
        // Without a pitching split row, No Psplit is left out.
        f.Fielding("nopsplit", 1954, "XYZ", "P", 6, 20);
        f.Player("nopo", "No", "Putout");
        f.Pitching("nopo", 1954, "XYZ");
        f.PitchSplit("nopo", 1954);
        // Zero put-outs leave No Putout out.
        f.Fielding("nopo", 1954, "XYZ", "P", 0, 20);
    }
    db::Database Open() {
        // Opened read-only: the queries only read, and a write would fail.
        return db::Database::Open((m_folder / "LDB.db").string(), db::Database::Mode::ReadOnly);
    }

    testing_support::TempFolder m_folder;
};

// Four batter rows are expected: Ann Lee once for SS and once for 2B, then Bo Ray and Cy Kim. Ann
// Lee leads with 150 games, and the two tied at 30 games keep the order they were stored in.
TEST_F(SeasonTest, BattersComeOncePerFieldingRowWithAssistsMostGamesFirst) {
    db::Database statistics = Open();
    const db::Result batters =
        builder::QuerySeasonBatters(statistics, 1954, "xyz");  // the id's case is no matter
    EXPECT_EQ(batters.columns, (std::vector<std::string>{"Player", "Team", "POS", "G",    "AB",   "R",   "H",
                                                         "2B",     "3B",   "HR",  "RBI",  "BAT",  "BB",  "SO",
                                                         "SB",     "CS",   "OBP", "vs_L", "vs_R", "FPCT"}));
    EXPECT_EQ(Column(batters, 0), (std::vector<std::string>{"Ann_Lee", "Ann_Lee", "Bo_Ray", "Cy_Kim"}));
    EXPECT_EQ(Column(batters, 2), (std::vector<std::string>{"SS", "2B", "P", "C"}));
    // Team is the year followed by the team id as stored, even though "xyz" was asked for.
    EXPECT_EQ(batters.Text(0, 1), "1954XYZ");
    // Column 11, BAT, carries the bats hand passed to Player.
    EXPECT_EQ(batters.Text(0, 11), "L");
    // 6 hits in 20 at-bats without walks: .300, a real division; 10 put-outs, 4 assists, 1 error.
    EXPECT_DOUBLE_EQ(Number(batters, 0, "OBP"), 0.3);
    // 10 put-outs and 4 assists out of 15 chances gives 14/15.
    EXPECT_NEAR(Number(batters, 0, "FPCT"), 14.0 / 15, 1e-12);
    EXPECT_DOUBLE_EQ(Number(batters, 0, "vs_R"), 0.3126);
    // An empty hit-by-pitch count leaves the on-base average empty.
    EXPECT_TRUE(batters.IsNull(2, batters.ColumnIndex("OBP")));

    // A season with no rows gives no batters. A team id holding quotes and OR must match no team
    // rather than widen the query.
    EXPECT_TRUE(builder::QuerySeasonBatters(statistics, 1955, "XYZ").rows.empty());
    EXPECT_TRUE(builder::QuerySeasonBatters(statistics, 1954, "x' OR '1'='1").rows.empty());
}

// Only Bo Ray and Al Ortiz are expected; No Psplit and No Putout fail their rules.
TEST_F(SeasonTest, PitchersHaveRealInningsAndTheirTeamsFieldingRow) {
    db::Database statistics = Open();
    const db::Result pitchers = builder::QuerySeasonPitchers(statistics, 1954, "XYZ");
    EXPECT_EQ(pitchers.columns,
              (std::vector<std::string>{"Player", "Team",   "POS",  "vs_R", "ERA", "G",   "GS",
                                        "CG",     "Throws", "SV",   "BFP",  "IP",  "H",   "R",
                                        "ER",     "HR",     "vs_L", "BB",   "SO",  "FPCT"}));
    EXPECT_EQ(Column(pitchers, 0), (std::vector<std::string>{"Bo_Ray", "Al_Ortiz"}));
    EXPECT_EQ(Column(pitchers, 2), (std::vector<std::string>{"P", "P"}));
    // IP is the outs divided by 3 as a real number: 113 / 3 = 37.666...
    EXPECT_NEAR(Number(pitchers, 0, "IP"), 113.0 / 3, 1e-9);  // 37.67, not 37
    EXPECT_DOUBLE_EQ(Number(pitchers, 0, "ERA"), 3.456);
    EXPECT_EQ(pitchers.Text(0, pitchers.ColumnIndex("SO")), "102");
    EXPECT_EQ(pitchers.Text(1, pitchers.ColumnIndex("Throws")), "L");
    EXPECT_DOUBLE_EQ(Number(pitchers, 1, "FPCT"), 1.0);  // no error count reads as none
    // ABC has no pitchers although Al Ortiz has an ABC fielding row, because his pitching row is
    // for XYZ.
    EXPECT_TRUE(builder::QuerySeasonPitchers(statistics, 1954, "ABC").rows.empty());
}

// --- The random draws ------------------------------------------------------------------------------

// Four catcher rows in the pool: Cy Kim's 1950 season twice (he caught in 1950 and 1951, and the
// fielding row is matched on the player alone), then the 1960 and 1970 seasons of two others. Each
// other position and the staff have what the draws need.
class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StatsFixture f(m_folder / "LDB.db");
        f.Player("kimcy01", "Cy", "Kim");
        // Keeps the batting row's id, which the draw test compares with a drawn row's first
        // column, ndx.
        m_kim = f.Batting("kimcy01", 1950, "XYZ");
        f.BatSplit("kimcy01", 1950);
        f.Fielding("kimcy01", 1950, "XYZ", "C", 501, 1);
        f.Fielding("kimcy01", 1951, "ABC", "c", 502, 2);  // the case of a position is no matter
        f.Fielding("kimcy01", 1951, "ABC", "1B", 0, 3);   // no put-outs
        f.Player("parab01", "Ab", "Par");
        f.Batting("parab01", 1960, "XYZ");
        f.BatSplit("parab01", 1960);
        f.Fielding("parab01", 1960, "XYZ", "C", 503, 3);
        f.Player("quinn01", "Ed", "Quinn");
        f.Batting("quinn01", 1970, "XYZ");
        f.BatSplit("quinn01", 1970);
        f.Fielding("quinn01", 1970, "XYZ", "C", 504, 4);
        // Not in the pool: before 1930, five hits, no split row of the season.
        f.Player("oldie01", "Old", "Ie");
        f.Batting("oldie01", 1929, "XYZ");
        f.BatSplit("oldie01", 1929);
        f.Fielding("oldie01", 1929, "XYZ", "C", 505, 5);
        f.Player("weak01", "We", "Ak");
        f.Batting("weak01", 1960, "XYZ", {.h = 5});
        f.BatSplit("weak01", 1960);
        f.Fielding("weak01", 1960, "XYZ", "C", 506, 6);
        f.Player("nospl01", "No", "Split");
        f.Batting("nospl01", 1960, "XYZ");
        // The split row is for 1961, not the batting season 1960.
        f.BatSplit("nospl01", 1961);
        f.Fielding("nospl01", 1960, "XYZ", "C", 507, 7);

        // UniformDrawTest sets m_catchersOnly, so its pool has the catchers alone.
        if (!m_catchersOnly) OtherPositionsAndStaff(f);
        // The draw table DrawPools is added only when m_withTable is set; the parameterised tests
        // run with it and without it.
        if (m_withTable) builder::AddDrawTables(f.Db());
    }
    // Adds three players for each position from 1B to RF (ids pos0 to pos20, seasons 1980-1982)
    // and fifteen 1990 pitchers (arm0 to arm14). Put-outs of 100 + n make each fielding row
    // distinct.
    static void OtherPositionsAndStaff(StatsFixture& f) {
        int n = 0;
        for (const char* position : {"1B", "2B", "3B", "SS", "LF", "CF", "RF"}) {
            for (int k = 0; k < 3; ++k, ++n) {
                const std::string id = "pos" + std::to_string(n);
                f.Player(id, position, std::to_string(k));
                f.Batting(id, 1980 + k, "XYZ");
                f.BatSplit(id, 1980 + k);
                f.Fielding(id, 1980 + k, "XYZ", position, 100 + n, 10);
            }
        }
        for (int k = 0; k < 15; ++k) {
            const std::string id = "arm" + std::to_string(k);
            f.Player(id, "Arm", std::to_string(k));
            f.Pitching(id, 1990, "XYZ", {.h = k == 0 ? 9 : 100});  // 9 hits allowed: out
            f.PitchSplit(id, 1990);
            f.Fielding(id, 1990, "XYZ", "P", 5 + k, 20);
        }
    }
    db::Database Open() {
        return db::Database::Open((m_folder / "LDB.db").string(), db::Database::Mode::ReadOnly);
    }

    testing_support::TempFolder m_folder;
    // Read by DrawTest::SetUp, so a derived fixture must set these flags before calling it.
    bool m_withTable = true;
    bool m_catchersOnly = false;
    // Set from the return value of Cy Kim's 1950 Batting call.
    std::int64_t m_kim = 0;
};

class DrawWithAndWithoutTableTest : public DrawTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // The parameter is stored before the base SetUp, because the base reads m_withTable while
        // it builds the database.
        m_withTable = GetParam();
        DrawTest::SetUp();
    }
};

// The first catcher's draw picks a pool row by its number: Int(Rnd * 4).
TEST_P(DrawWithAndWithoutTableTest, ADrawNumbersThePoolSeasonBySeasonAndFieldingRowByRow) {
    struct Case {
        double rnd;
        std::string player;
        std::string po;  // which fielding row came with the season
    };
    // With four pool rows, Int(Rnd * 4) maps 0.0 to row 0 and 0.3 to row 1 (Cy Kim's season with
    // put-outs 501 and 502), 0.5 to row 2 (Ab Par) and 0.99 to row 3, since 3.96 truncates to 3
    // (Ed Quinn).
    const Case cases[] = {
        {0.0, "Cy_Kim", "501"}, {0.3, "Cy_Kim", "502"}, {0.5, "Ab_Par", "503"}, {0.99, "Ed_Quinn", "504"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rnd);
        db::Database statistics = Open();
        platform::ScriptedRandom random;
        random.QueueRnd(c.rnd);
        const db::Result batters = builder::DrawRandomBatters(statistics, random);
        ASSERT_GE(batters.rows.size(), 1u);
        EXPECT_EQ(batters.Text(0, batters.ColumnIndex("Player")), c.player);
        EXPECT_EQ(batters.Text(0, batters.ColumnIndex("PO")), c.po);
        // Expr1 holds the Rnd value itself, written as basic::CStr writes it.
        EXPECT_EQ(batters.Text(0, batters.ColumnIndex("Expr1")), basic::CStr(c.rnd));
        if (c.player == "Cy_Kim") {
            EXPECT_EQ(batters.Text(0, 0), std::to_string(m_kim));
            EXPECT_EQ(batters.Text(0, batters.ColumnIndex("Team")), "1950XYZ");  // the season's own team
        }
    }
}

// The whole team of a fixed seed, the same whether the database has the draw table or not.
TEST_P(DrawWithAndWithoutTableTest, AFixedSeedGivesAFixedTeamFromThePoolsOnly) {
    db::Database statistics = Open();
    // A ScriptedRandom built from seed 42 gives the same sequence on each run, which the repeat
    // draws below rely on.
    platform::ScriptedRandom random(42);
    const db::Result batters = builder::DrawRandomBatters(statistics, random);
    const db::Result pitchers = builder::DrawRandomPitchers(statistics, random);
    EXPECT_EQ(batters.columns,
              (std::vector<std::string>{"ndx", "Expr1", "Player", "Team", "POS", "G",  "AB", "R",   "H",
                                        "2B",  "3B",    "HR",     "RBI",  "BAT", "BB", "SO", "SB",  "CS",
                                        "OBP", "vs_L",  "vs_R",   "FPCT", "PO",  "A",  "E",  "HBP", "SF"}));
    EXPECT_EQ(pitchers.columns,
              (std::vector<std::string>{"ndx", "Expr1", "Player", "Team", "POS", "vs_R", "ERA", "G",
                                        "GS",  "CG",    "Throws", "SV",   "BFP", "IP",   "H",   "R",
                                        "ER",  "HR",    "vs_L",   "BB",   "SO",  "FPCT"}));
    // Two catchers drawn apart, then two of each position in the table's order.
    EXPECT_EQ(Column(batters, 4), (std::vector<std::string>{"C", "C", "1B", "1B", "2B", "2B", "3B", "3B",
                                                            "SS", "SS", "LF", "LF", "CF", "CF", "RF", "RF"}));
    for (std::size_t r = 0; r < batters.rows.size(); ++r) {
        // Every drawn season's year, the first four characters of Team, is after 1929, and OBP is
        // expected empty on every row.
        EXPECT_GT(std::stoi(batters.Text(r, 3).substr(0, 4)), 1929);
        EXPECT_EQ(batters.Text(r, batters.ColumnIndex("OBP")), "");
    }
    // Fourteen pitchers qualify; twelve distinct ones are drawn.
    ASSERT_EQ(pitchers.rows.size(), 12u);
    const std::vector<std::string> names = Column(pitchers, 2);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 12u);
    // Arm_0 gave up only 9 hits and is never drawn.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Arm_0"), 0);

    // The same draw once more, and the same draw on the other kind of database.
    const auto team = [](const db::Result& b, const db::Result& p) {
        std::vector<std::string> all = Column(b, 2);
        for (const std::string& name : Column(p, 2)) all.push_back(name);
        return all;
    };
    const std::vector<std::string> drawn = team(batters, pitchers);
    {
        // A fresh generator with the same seed, on a new connection, must give the same names.
        platform::ScriptedRandom again(42);
        db::Database same = Open();
        const db::Result b = builder::DrawRandomBatters(same, again);
        EXPECT_EQ(team(b, builder::DrawRandomPitchers(same, again)), drawn);
    }
    // Only in the run with the table: DrawPools is dropped from the same file, opened writable, so
    // the draw without the table must give the same team.
    if (GetParam()) {
        db::Database copy = db::Database::Open((m_folder / "LDB.db").string());
        copy.Execute("DROP TABLE DrawPools");
        platform::ScriptedRandom again(42);
        const db::Result b = builder::DrawRandomBatters(copy, again);
        EXPECT_EQ(team(b, builder::DrawRandomPitchers(copy, again)), drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Builder, DrawWithAndWithoutTableTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "DrawTable" : "Counted"; });

// Each row of the pool is as likely as any other: Cy Kim's season, twice in the pool, comes twice
// as often as each of the others; each of his fielding rows a quarter of the time.
class UniformDrawTest : public DrawTest {
  protected:
    void SetUp() override {
        // Catchers only, so each draw returns just the two catcher rows that the test below
        // counts.
        m_catchersOnly = true;
        DrawTest::SetUp();
    }
};

// 300 teams give 600 catcher draws over four fielding rows. Each put-out count is expected 150
// times, within kTeams / 8 = 37 either way.
TEST_F(UniformDrawTest, EachRowOfThePoolIsEquallyLikely) {
    db::Database statistics = Open();
    platform::ScriptedRandom random(7);
    std::map<std::string, int> counts;
    constexpr int kTeams = 300;  // two catchers' draws each
    for (int i = 0; i < kTeams; ++i) {
        const db::Result batters = builder::DrawRandomBatters(statistics, random);
        ASSERT_EQ(batters.rows.size(), 2u);
        for (std::size_t r = 0; r < 2; ++r) ++counts[batters.Text(r, batters.ColumnIndex("PO"))];
    }
    for (const char* po : {"501", "502", "503", "504"}) EXPECT_NEAR(counts[po], kTeams / 2, kTeams / 8) << po;
}

// --- The saved-team tables ---------------------------------------------------------------------------

class SavedTeamTest : public ::testing::Test {
  protected:
    // Creates KLVBB.db with the sample schema in one transaction. "Batters Only", "Pitchers Only"
    // and "Looks Only" each appear in a single table, and Port Brannagh O'Dowds has two looks
    // rows.
    void SetUp() override {
        db::Database game = db::Database::Open(Path(), db::Database::Mode::Create);
        db::Transaction transaction(game);
        game.ExecuteScript(sampledata::GameDatabaseSchema());
        game.Execute("INSERT INTO AllTeamsBatting (Player, Team) VALUES ('Old_Hand', 'Batters Only')");
        game.Execute("INSERT INTO AllTeamsPitching (Pitcher, Team) VALUES ('Old_Arm', 'Pitchers Only')");
        game.Execute("INSERT INTO TeamsColorsLogos (TeamName, LogoFile) VALUES ('Looks Only', 'x.jpg')");
        game.Execute(
            "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) "
            "VALUES ('Port Brannagh O''Dowds', 'first.jpg', 1, 2)");
        game.Execute(
            "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) "
            "VALUES ('Port Brannagh O''Dowds', 'second.jpg', 3, 4)");
        transaction.Commit();
    }
    std::string Path() const { return (m_folder / "KLVBB.db").string(); }
    db::Database Open() { return db::Database::Open(Path()); }
    int Count(const std::string& sql) { return std::stoi(Open().Query(sql).Text(0, 0)); }
    // Totals the rows of all three tables, so a test can see whether a store wrote anything.
    int Rows() {
        return Count(
            "SELECT (SELECT count(*) FROM AllTeamsBatting) + (SELECT count(*) FROM AllTeamsPitching) + "
            "(SELECT count(*) FROM TeamsColorsLogos)");
    }

    // A team of two batting rows and one pitching row, each with 20 texts in the order ReadTeam
    // produces. Some cells are empty and some are whole numbers written with decimals, such as
    // "102.000".
    static builder::NewTeam Team(const std::string& name) {
        builder::NewTeam team;
        team.name = name;
        team.batting.push_back({"Ann_Lee", name, "SS", "150", "20", "5", "6",    "1",    "0",    "0",
                                "2",       "L",  "0",  "3",   "1",  "",  ".300", ".250", ".313", ".933"});
        team.batting.push_back({"Bo_Ray", name, "Pi", "30", "50", "2", "10",   "1",    "0",    "0",
                                "2",      "R",  "4",  "20", "0",  "0", ".250", ".200", ".210", "1.000"});
        team.pitching.push_back({"Bo_Ray", name, "P",    ".313", "3.46",    "30",   "28",
                                 "5",      "R",  "0",    "800",  "37.67",   "150",  "70",
                                 "60",     "12", ".200", "50",   "102.000", "1.000"});
        team.logoFile = "no_logo.jpg";
        team.backColor = -2147483644;
        team.fontColor = 255;
        return team;
    }

    testing_support::TempFolder m_folder;
};

// The team is found by its name in upper case. Number texts are stored as numbers: AB "20" as the
// integer 20, OBP ".300" as the real 0.3, SO "102.000" as the integer 102, and IP "37.67" as
// 37.67. The empty cell in column 15 is stored as NULL.
TEST_F(SavedTeamTest, ANewTeamIsStoredWholeWithItsTextsAsNumbers) {
    {
        db::Database game = Open();
        EXPECT_EQ(builder::StoreNewTeam(game, Team("Harbor O'Malleys")), builder::StoreOutcome::Stored);
    }
    db::Database game = Open();
    const db::Result batting = builder::QueryTeamBatting(game, "HARBOR O'MALLEYS");
    EXPECT_EQ(Column(batting, 0), (std::vector<std::string>{"Ann_Lee", "Bo_Ray"}));
    EXPECT_EQ(batting.Text(0, 1), "Harbor O'Malleys");
    EXPECT_TRUE(batting.IsNull(0, 15));  // an empty cell stays empty
    const db::Result types =
        game.Query("SELECT typeof(AB), AB, typeof(OBP), OBP FROM AllTeamsBatting WHERE Player = 'Ann_Lee'");
    EXPECT_EQ(types.rows[0], (std::vector<db::Cell>{"integer", "20", "real", "0.3"}));
    const db::Result pitching = builder::QueryTeamPitching(game, "Harbor O'Malleys");
    ASSERT_EQ(pitching.rows.size(), 1u);
    // The pitching query names column 8 ARM.
    EXPECT_EQ(pitching.columns[8], "ARM");
    EXPECT_EQ(game.Query("SELECT typeof(SO), SO, IP FROM AllTeamsPitching WHERE Pitcher = 'Bo_Ray'").rows[0],
              (std::vector<db::Cell>{"integer", "102", "37.67"}));
    const db::Result looks = builder::QueryTeamLooks(game, "Harbor O'Malleys");
    ASSERT_EQ(looks.rows.size(), 1u);
    // The looks row holds the name, the logo and both colours, with its two further columns left
    // empty.
    EXPECT_EQ(looks.rows[0], (std::vector<db::Cell>{"Harbor O'Malleys", "no_logo.jpg", "-2147483644", "255",
                                                    std::nullopt, std::nullopt}));
}

// A name held by any one of the three tables, compared without case, makes StoreNewTeam return
// NameTaken, and the row total stays the same.
TEST_F(SavedTeamTest, ANameAnyTableHoldsStoresNothing) {
    const int before = Rows();
    for (const char* name : {"BATTERS ONLY", "pitchers only", "Looks Only", "port brannagh O'DOWDS"}) {
        SCOPED_TRACE(name);
        db::Database game = Open();
        EXPECT_EQ(builder::StoreNewTeam(game, Team(name)), builder::StoreOutcome::NameTaken);
        EXPECT_EQ(Rows(), before);
    }
}

// The trigger makes every pitching insert fail. The error has to come out as a basic::Error
// carrying the database's message, and the row total shows that none of the team's other rows
// stayed.
TEST_F(SavedTeamTest, AFailingRowStoresNothing) {
    Open().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON AllTeamsPitching BEGIN SELECT RAISE(ABORT, 'database or disk "
        "is "
        "full'); END");
    const int before = Rows();
    db::Database game = Open();
    try {
        builder::StoreNewTeam(game, Team("Harbor O'Malleys"));
        FAIL() << "the failure was not passed on";
    } catch (const basic::Error& e) {
        EXPECT_NE(std::string(e.what()).find("disk is full"), std::string::npos);
    }
    EXPECT_EQ(Rows(), before);
    // The connection is usable again: the next try stores the team.
    Open().Execute("DROP TRIGGER full");
    EXPECT_EQ(builder::StoreNewTeam(game, Team("Harbor O'Malleys")), builder::StoreOutcome::Stored);
    // The total grows by 4: two batting rows, one pitching row and one looks row.
    EXPECT_EQ(Rows(), before + 4);
}

// UpdateTeamLooks matches the name without case, rewrites only the first looks row of that name
// and returns 1. The second row keeps second.jpg.
TEST_F(SavedTeamTest, TheLooksUpdateRewritesTheFirstRowOfTheNameOnly) {
    db::Database game = Open();
    EXPECT_EQ(builder::UpdateTeamLooks(game, "PORT BRANNAGH O'DOWDS", 100, 200, "new.jpg"), 1);
    const db::Result looks = builder::QueryTeamLooks(game, "Port Brannagh O'Dowds");
    ASSERT_EQ(looks.rows.size(), 2u);
    EXPECT_EQ(looks.rows[0], (std::vector<db::Cell>{"Port Brannagh O'Dowds", "new.jpg", "100", "200",
                                                    std::nullopt, std::nullopt}));
    EXPECT_EQ(looks.Text(1, 1), "second.jpg");
    // An unknown name changes 0 rows. A name holding quotes and OR also changes 0 rows, and "Looks
    // Only" keeps x.jpg.
    EXPECT_EQ(builder::UpdateTeamLooks(game, "Nobody", 1, 2, "x.jpg"), 0);
    EXPECT_EQ(builder::UpdateTeamLooks(game, "x' OR TeamName='Looks Only", 1, 2, "x.jpg"), 0);
    EXPECT_EQ(builder::QueryTeamLooks(game, "Looks Only").Text(0, 1), "x.jpg");
    // Each looks name is listed once, although Port Brannagh O'Dowds has two rows.
    EXPECT_EQ(builder::QueryLooksNames(game),
              (std::vector<std::string>{"Looks Only", "Port Brannagh O'Dowds"}));
}

}  // namespace
}  // namespace builder_test
