// The generated databases: their schemas and what the game's readers need.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace {

// The build supplies this folder, and the stats database lies at teams/LDB.db under it.
const std::string kProgramDir = KLV_PROGRAM_DIR;
// The eight fielding positions, without DH or P, that a lineup and a bench each have to cover.
const std::string kPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The shared sample file is opened read-only, so a test that writes works on a copy instead.
db::Database OpenGameDatabase() {
    return db::Database::Open(KLV_SAMPLE_GAME_DB, db::Database::Mode::ReadOnly);
}
db::Database OpenStatsDatabase() {
    return db::Database::Open(kProgramDir + "/teams/LDB.db", db::Database::Mode::ReadOnly);
}

struct TableColumns {
    std::string table;
    std::vector<std::string> columns;
};

std::vector<std::string> Column(const db::Result& result, std::size_t column = 0) {
    std::vector<std::string> values;
    for (std::size_t r = 0; r < result.rows.size(); ++r) values.push_back(result.Text(r, column));
    return values;
}

// Every table of the file (SQLite's own aside) with its columns in table order.
void ExpectSchema(db::Database& database, const std::vector<TableColumns>& expected) {
    // The expected names are sorted to match the query's ORDER BY name, because the caller lists
    // them in another order.
    std::vector<std::string> expectedTables;
    for (const TableColumns& t : expected) expectedTables.push_back(t.table);
    std::sort(expectedTables.begin(), expectedTables.end());
    // LIKE ignores ASCII case, so any table whose name begins with "sqlite" in any case is left
    // out.
    EXPECT_EQ(Column(database.Query(
                  "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                  "ORDER BY name")),
              expectedTables);
    for (const TableColumns& t : expected) {
        // The table name is bound, and cid order is declaration order. A mismatch is reported with
        // the table's name.
        EXPECT_EQ(Column(database.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {t.table})),
                  t.columns)
            << t.table;
    }
}

int Count(db::Database& database, const std::string& sql, const std::vector<db::Param>& params = {}) {
    // Parses the first cell of the first row with std::stoi, which throws if that text is not a
    // number.
    return std::stoi(database.Query(sql, params).Text(0, 0));
}

// Upper-cases ASCII letters only and leaves bytes of 0x80 and above unchanged.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

TEST(GameDatabase, HasEveryTableWithItsColumnsInOrderAndEmptyGameTables) {
    std::vector<std::string> boxScores = {"Team"};
    // Team, I1 to I20, then Runs, Hits, Errors, Host and GameID make 26 columns.
    for (int i = 1; i <= 20; ++i) boxScores.push_back("I" + std::to_string(i));
    boxScores.insert(boxScores.end(), {"Runs", "Hits", "Errors", "Host", "GameID"});

    db::Database database = OpenGameDatabase();
    // The check is exact, down to the case of each name. For example, batting has both "VS-L" and
    // "vs-R".
    ExpectSchema(
        database,
        {
            {"AllTeamsBatting", {"Player", "Team", "POS", "G",  "AB", "R",  "h",   "DO",   "TR",   "HR",
                                 "RBI",    "BATS", "BB",  "SO", "SB", "CS", "OBP", "VS-L", "vs-R", "FPCT"}},
            {"AllTeamsPitching",
             {"Pitcher", "Team", "POS", "vs-R", "ERA", "G",  "GS",   "CG", "ARM", "SAV",
              "PA",      "IP",   "h",   "R",    "ER",  "HR", "VS-L", "BB", "SO",  "FPCT"}},
            {"TeamsColorsLogos",
             {"TeamName", "LogoFile", "HBackColor", "HFontColor", "VBackColor", "VFontColor"}},
            {"Batting", {"Batter", "k", "BB", "1B", "2B", "3B", "HR", "SB", "RBI", "AB", "Team", "GameID"}},
            {"Pitching", {"Pitcher", "k", "BB", "Hits", "HR", "Runs", "IP", "Team", "GameID"}},
            {"BoxScores", boxScores},
            {"WinLoss", {"Team", "Win", "Loss", "WinPCT"}},
            {"Matchups", {"Matchup", "Tally"}},
        });
    // All five game tables together hold no rows, so the sample file starts with no played games.
    EXPECT_EQ(Count(database,
                    "SELECT (SELECT count(*) FROM Batting) + (SELECT count(*) FROM Pitching) + "
                    "(SELECT count(*) FROM BoxScores) + (SELECT count(*) FROM WinLoss) + "
                    "(SELECT count(*) FROM Matchups)"),
              0);
}

// The game writes every value as the text of a grid cell; the columns must turn counts and rates
// back into numbers so that the readers sort and sum them as numbers.
TEST(GameDatabase, TextWrittenByTheGameIsStoredAsNumbers) {
    testing_support::TempFolder folder;
    const std::string copy = (folder / "KLVBB.db").string();
    // VacuumInto writes a copy, so the inserts below change only the copy. The copy is opened in
    // the default mode, which these inserts write through.
    OpenGameDatabase().VacuumInto(copy);
    db::Database database = db::Database::Open(copy);

    // Every value is bound as text, the way the game writes grid cells.
    auto text = [](std::vector<std::string> values) {
        return std::vector<db::Param>(values.begin(), values.end());
    };
    database.Execute(
        "INSERT INTO AllTeamsBatting VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        text({"Ann_O'Neil", "1954XYZ", "Pi", "12", "9", "1", "2",    "0",    "0",    "0",
              "1",          "R",       "0",  "4",  "0", "0", ".300", ".250", ".333", "1.000"}));
    database.Execute(
        "INSERT INTO AllTeamsPitching VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        text({"Ann_O'Neil", "1954XYZ", "P",   ".241", "3.46", "30", "28",   "9",  "L",       "0",
              "900",        "37.67",   "200", "90",   "80",   "15", ".255", "60", "102.000", ".970"}));
    // Only three columns are given: the batter is an empty string, and k is left out.
    database.Execute("INSERT INTO Batting (Batter, Team, GameID) VALUES (?, ?, ?)",
                     text({"", "1954XYZ", "210403210507"}));

    // The team is stored as "1954XYZ" but looked up as "1954xyz", so this match does not depend on
    // case.
    const db::Result b = database.Query(
        "SELECT typeof(G), typeof(AB), typeof(OBP), typeof([VS-L]), typeof([vs-R]), typeof(FPCT) "
        "FROM AllTeamsBatting WHERE Team = ?",
        {std::string("1954xyz")});
    ASSERT_EQ(b.rows.size(), 1u);
    // Text such as "12" and ".300" comes back as integer and real, so the conversion is done by
    // the columns' numeric affinity.
    EXPECT_EQ(b.rows[0], (std::vector<db::Cell>{"integer", "integer", "real", "real", "real", "real"}));
    const db::Result p =
        database.Query("SELECT typeof(ERA), typeof(IP), typeof(SO), SO FROM AllTeamsPitching WHERE Team = ?",
                       {std::string("1954XYZ")});
    ASSERT_EQ(p.rows.size(), 1u);
    // "102.000" is stored as the integer 102, because SQLite keeps a real with no fractional part
    // as an integer under numeric or integer affinity.
    EXPECT_EQ(p.rows[0], (std::vector<db::Cell>{"real", "real", "integer", "102"}));
    // The builder's team sorts among the sample teams' pitchers by innings as a number.
    const db::Result order = database.Query("SELECT IP FROM AllTeamsPitching ORDER BY IP DESC");
    // If IP were compared as text, "37.67" would sort above values such as "200". A larger sample
    // inning count on top proves the order is numeric.
    EXPECT_GT(std::stod(order.Text(0, 0)), 37.67);
    const db::Result game = database.Query("SELECT Batter, k FROM Batting");
    ASSERT_EQ(game.rows.size(), 1u);
    // The empty string stays empty text, while the unset k reads as NULL.
    EXPECT_EQ(game.Text(0, 0), "");
    EXPECT_TRUE(game.IsNull(0, 1));
}

TEST(GameDatabase, EverySampleTeamLoadsWithALineupABenchAndAStaff) {
    db::Database database = OpenGameDatabase();
    // The teams come in descending order, and there must be at least eight of them.
    const std::vector<std::string> teams =
        Column(database.Query("SELECT DISTINCT Team FROM AllTeamsBatting ORDER BY Team DESC"));
    ASSERT_GE(teams.size(), 8u);
    std::vector<std::string> looksTeams = Column(database.Query("SELECT TeamName FROM TeamsColorsLogos"));
    // The reverse iterators sort the looks names in descending order to match the query, so each
    // team has looks and no looks row lacks a team.
    std::sort(looksTeams.rbegin(), looksTeams.rend());
    EXPECT_EQ(looksTeams, teams);

    // These sets collect across every team, so player names must be unique across the whole file.
    std::set<std::string> names, bats, arms;
    for (const std::string& team : teams) {
        SCOPED_TRACE(team);
        const db::Result batters =
            database.Query("SELECT * FROM AllTeamsBatting WHERE Team = ? ORDER BY AB DESC", {team});
        const db::Result pitchers =
            database.Query("SELECT * FROM AllTeamsPitching WHERE TEAM = ? ORDER BY IP DESC", {team});
        ASSERT_GE(batters.rows.size(), 16u);
        ASSERT_GE(pitchers.rows.size(), 10u);

        for (const db::Result* rows : {&batters, &pitchers}) {
            for (std::size_t r = 0; r < rows->rows.size(); ++r) {
                for (std::size_t c = 0; c < 20; ++c) {
                    // Both tables have 20 columns, and a failure names the row and the column.
                    EXPECT_FALSE(rows->Text(r, c).empty()) << "row " << r << ", " << rows->columns[c];
                }
                const std::string& name = rows->Text(r, 0);
                EXPECT_EQ(name.find('='), std::string::npos) << name;
                // A pitcher who bats has a row in both tables under the same name.
                if (rows == &pitchers || batters.Text(r, 2) != "Pi") {
                    // The || short-circuits, so batters.Text is read only while walking batters. A
                    // false second member from insert means the name was already seen.
                    EXPECT_TRUE(names.insert(name).second) << name;
                }
                for (const char* rate : {"OBP", "VS-L", "vs-R", "FPCT"}) {
                    // A negative index means the result has no such column, as pitching rows have
                    // no OBP.
                    const int c = rows->ColumnIndex(rate);
                    if (c < 0) continue;
                    const double value = std::stod(rows->Text(r, c));
                    // std::stod throws on text that is not a number, so a bad rate ends the test
                    // instead of passing.
                    EXPECT_TRUE(value >= 0 && value <= 1) << rate << " " << value;
                }
            }
        }

        // The nine with the most at-bats make a lineup of nine different positions.
        std::set<std::string> lineup;
        // The first nine rows are the nine batters with the most at-bats.
        for (std::size_t r = 0; r < 9; ++r) lineup.insert(batters.Text(r, 2));
        EXPECT_EQ(lineup.size(), 9u);
        // Each of the eight fielding positions appears exactly once, so with nine distinct
        // positions the ninth is some other one.
        for (const std::string& position : kPositions) EXPECT_EQ(lineup.count(position), 1u) << position;
        std::set<std::string> bench;
        // Bench rows run from 9 to the end. The set allows repeats but must contain every fielding
        // position.
        for (std::size_t r = 9; r < batters.rows.size(); ++r) bench.insert(batters.Text(r, 2));
        for (const std::string& position : kPositions) EXPECT_EQ(bench.count(position), 1u) << position;
        for (std::size_t r = 0; r < batters.rows.size(); ++r) {
            // Column 11 is BATS.
            bats.insert(batters.Text(r, 11));
            if (r > 0) {
                // Column 4 is AB, and it must strictly fall. Without ties, the lineup picked by
                // at-bats is fixed.
                EXPECT_LT(std::stoi(batters.Text(r, 4)), std::stoi(batters.Text(r - 1, 4)));
            }
        }
        for (std::size_t r = 0; r < pitchers.rows.size(); ++r) {
            // Column 8 is ARM and column 11 is IP, and IP must strictly fall.
            EXPECT_EQ(pitchers.Text(r, 2), "P");
            arms.insert(pitchers.Text(r, 8));
            if (r > 0) {
                EXPECT_LT(std::stod(pitchers.Text(r, 11)), std::stod(pitchers.Text(r - 1, 11)));
            }
        }

        const db::Result looks = database.Query(
            "SELECT TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor FROM TeamsColorsLogos "
            "WHERE TeamName = ?",
            {team});
        ASSERT_EQ(looks.rows.size(), 1u);
        const std::string& logo = looks.Text(0, 1);
        // The logo is a bare .jpg name with no forward or back slash.
        EXPECT_TRUE(logo.ends_with(".jpg") && logo.find_first_of("/\\") == std::string::npos) << logo;
        for (std::size_t c : {2u, 3u}) {
            // Columns 2 and 3 are the home colours, each in 0 to 0xFFFFFF. The visitor colours in
            // 4 and 5 must be NULL.
            const long colour = std::stol(looks.Text(0, c));
            EXPECT_TRUE(colour >= 0 && colour <= 0xFFFFFF) << colour;
        }
        EXPECT_TRUE(looks.IsNull(0, 4) && looks.IsNull(0, 5));
    }
    // Across all teams the batting hands are exactly B, L and R, and the throwing arms are exactly
    // L and R.
    EXPECT_EQ(bats, (std::set<std::string>{"B", "L", "R"}));
    EXPECT_EQ(arms, (std::set<std::string>{"L", "R"}));
    // At least one player name has an apostrophe, and at least one has a byte of 0x80 or more.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [](const std::string& name) { return name.find('\'') != std::string::npos; }));
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return std::any_of(name.begin(), name.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }));
}

TEST(GameDatabase, TeamWithAnApostropheIsFoundByBoundNameInAnyCase) {
    db::Database database = OpenGameDatabase();
    const std::vector<std::string> teams =
        Column(database.Query("SELECT DISTINCT Team FROM AllTeamsBatting"));
    const auto quoted = std::find_if(teams.begin(), teams.end(), [](const std::string& team) {
        return team.find('\'') != std::string::npos;
    });
    ASSERT_NE(quoted, teams.end());
    const std::string team = *quoted;

    // The name is bound, so its apostrophe needs no quoting.
    const int batters = Count(database, "SELECT count(*) FROM AllTeamsBatting WHERE Team = ?", {team});
    EXPECT_GE(batters, 16);
    // Upper changes only ASCII letters, and the upper-cased name must find the same number of
    // batters.
    EXPECT_EQ(Count(database, "SELECT count(*) FROM AllTeamsBatting WHERE Team = ?", {Upper(team)}), batters);
    EXPECT_GE(Count(database, "SELECT count(*) FROM AllTeamsPitching WHERE TEAM = ?", {Upper(team)}), 10);
    EXPECT_EQ(Count(database, "SELECT count(*) FROM TeamsColorsLogos WHERE TeamName = ?", {Upper(team)}), 1);
}

TEST(StatsDatabase, HasEveryTableWithItsColumnsInOrder) {
    db::Database database = OpenStatsDatabase();
    ExpectSchema(database, {
                               {"Master", {"playerID", "nameFirst", "nameLast", "bats", "Throws"}},
                               {"Batting",
                                {"playerID", "yearID", "teamID", "G", "SB", "CS", "HBP", "SF", "AB", "R", "H",
                                 "2B", "3B", "HR", "RBI", "BB", "SO", "ndx"}},
                               {"Pitching",
                                {"playerID", "yearID", "teamID", "G", "GS", "ERA", "CG", "SV", "BFP",
                                 "IPouts", "H", "R", "ER", "HR", "BB", "SO", "ndx"}},
                               {"Fielding", {"playerID", "yearID", "teamID", "POS", "PO", "A", "E"}},
                               {"BatSplits", {"playerID", "YEAR_ID", "vs_LHP", "vs_RHP"}},
                               {"PitchSplits", {"playerID", "YEAR_ID", "vs_LHB", "vs_RHB"}},
                               {"DrawPools", {"pool", "first", "weight", "ndx"}},
                           });
    // UNION removes duplicates, so a single row means every yearID is an integer, every teamID is
    // text and every ndx is an integer in both tables.
    const db::Result types = database.Query(
        "SELECT DISTINCT typeof(yearID), typeof(teamID), typeof(ndx) FROM Batting "
        "UNION SELECT DISTINCT typeof(yearID), typeof(teamID), typeof(ndx) FROM Pitching");
    ASSERT_EQ(types.rows.size(), 1u);
    EXPECT_EQ(types.rows[0], (std::vector<db::Cell>{"integer", "text", "integer"}));
}

TEST(StatsDatabase, SpansSeasonsAcross1929WithTwelveTeamsOrMoreAndLongCareers) {
    db::Database database = OpenStatsDatabase();
    const std::vector<std::string> years =
        Column(database.Query("SELECT DISTINCT yearID FROM Batting ORDER BY yearID DESC"));
    ASSERT_GE(years.size(), 60u);
    // Seasons exactly in 1929 fall in neither count. Later seasons must outnumber earlier ones
    // more than twice over.
    const auto before =
        std::count_if(years.begin(), years.end(), [](const std::string& y) { return std::stoi(y) < 1929; });
    const auto after =
        std::count_if(years.begin(), years.end(), [](const std::string& y) { return std::stoi(y) > 1929; });
    EXPECT_GE(before, 1);
    EXPECT_GT(after, 2 * before);

    const db::Result teamsPerSeason =
        database.Query("SELECT yearID, count(DISTINCT teamID) FROM Batting GROUP BY yearID");
    // Every season has at least twelve teams.
    for (std::size_t r = 0; r < teamsPerSeason.rows.size(); ++r) {
        EXPECT_GE(std::stoi(teamsPerSeason.Text(r, 1)), 12) << teamsPerSeason.Text(r, 0);
    }
    EXPECT_GE(database.Query("SELECT DISTINCT teamID FROM Batting ORDER BY teamID").rows.size(), 12u);
    EXPECT_GE(Count(database, "SELECT count(*) FROM Batting"), 20000);
    // More than 200 players have ten or more seasons, and more than 200 have played for more than
    // one team.
    EXPECT_GT(Count(database,
                    "SELECT count(*) FROM (SELECT playerID FROM Batting GROUP BY playerID "
                    "HAVING count(DISTINCT yearID) >= 10)"),
              200);
    EXPECT_GT(Count(database,
                    "SELECT count(*) FROM (SELECT playerID FROM Batting GROUP BY playerID "
                    "HAVING count(DISTINCT teamID) > 1)"),
              200);
}

TEST(StatsDatabase, SeasonLinesHaveARealisticSpreadWithSplitsAndFielding) {
    db::Database database = OpenStatsDatabase();
    // Multiplying by 1.0 forces real division, because integer H / AB would give 0 for any batter
    // under 1.000.
    const db::Result averages = database.Query(
        "SELECT min(1.0 * H / AB), max(1.0 * H / AB), max(HR), max(SB) FROM Batting WHERE AB >= 400");
    EXPECT_LT(std::stod(averages.Text(0, 0)), 0.230);
    EXPECT_GT(std::stod(averages.Text(0, 1)), 0.330);
    EXPECT_GT(std::stoi(averages.Text(0, 2)), 30);
    EXPECT_GT(std::stoi(averages.Text(0, 3)), 40);
    // 450 outs are 150 innings.
    const db::Result eras = database.Query("SELECT min(ERA), max(ERA) FROM Pitching WHERE IPouts >= 450");
    EXPECT_LT(std::stod(eras.Text(0, 0)), 2.5);
    EXPECT_GT(std::stod(eras.Text(0, 1)), 5.0);

    // Every season at the plate or on the mound has its split row.
    EXPECT_EQ(Count(database,
                    "SELECT count(*) FROM Batting b LEFT JOIN BatSplits s ON s.playerID = b.playerID "
                    "AND s.YEAR_ID = b.yearID WHERE b.AB > 0 AND s.playerID IS NULL"),
              0);
    // The LEFT JOIN leaves s.playerID NULL where no split row matches. Unlike batting, every
    // pitching season counts, with no AB condition.
    EXPECT_EQ(Count(database,
                    "SELECT count(*) FROM Pitching p LEFT JOIN PitchSplits s ON s.playerID = p.playerID "
                    "AND s.YEAR_ID = p.yearID WHERE s.playerID IS NULL"),
              0);
    // Fielding includes P but never DH. The byte order puts the digit positions first.
    EXPECT_EQ(Column(database.Query("SELECT DISTINCT POS FROM Fielding ORDER BY POS")),
              (std::vector<std::string>{"1B", "2B", "3B", "C", "CF", "LF", "P", "RF", "SS"}));
    EXPECT_EQ(Column(database.Query("SELECT DISTINCT bats FROM Master ORDER BY bats")),
              (std::vector<std::string>{"B", "L", "R"}));
}

// The builder's queries, in SQLite's words, find whole teams: each column they name without a
// table is in exactly one table of the join (SQLite refuses an ambiguous one).
TEST(StatsDatabase, BuilderQueriesFindATeamSeasonAndRandomPlayers) {
    db::Database database = OpenStatsDatabase();
    const std::int64_t year = 1954;
    // min(teamID) picks the same team on every run. The test expects 1954 to have batting rows.
    const std::string team =
        database.Query("SELECT min(teamID) FROM Batting WHERE yearID = ?", {year}).Text(0, 0);

    const db::Result batters = database.Query(
        "SELECT (Master.nameFirst || '_' || Master.nameLast) AS Player, (Batting.yearID || Batting.teamID) "
        "AS Team, "
        "Fielding.POS AS POS, Batting.G, AB, R, H, [2B], [3B], HR, RBI, (Master.bats) AS BAT, BB, SO, "
        "Batting.SB, "
        "Batting.CS, ((H + BB + HBP) * 1.0 / (AB + BB + HBP + SF)) AS OBP, BatSplits.vs_LHP AS vs_L, "
        "BatSplits.vs_RHP AS vs_R, ((Fielding.PO + Fielding.A) * 1.0 / (Fielding.PO + Fielding.A + "
        "Fielding.E)) "
        "AS FPCT FROM ((Batting INNER JOIN Master ON Batting.playerID = Master.playerID) INNER JOIN "
        "BatSplits "
        "ON Batting.playerID = BatSplits.playerID AND Batting.yearID = BatSplits.YEAR_ID) INNER JOIN "
        "Fielding "
        "ON Batting.playerID = Fielding.playerID WHERE Fielding.A > 0 AND AB > 0 AND Fielding.yearID = ? "
        "AND Fielding.teamID = ? AND Batting.yearID = ? AND Batting.teamID = ? ORDER BY Batting.G DESC",
        {year, team, year, team});
    // Unaliased columns keep their plain names, so Batting.G comes back as "G".
    EXPECT_EQ(batters.columns, (std::vector<std::string>{"Player", "Team", "POS", "G",    "AB",   "R",   "H",
                                                         "2B",     "3B",   "HR",  "RBI",  "BAT",  "BB",  "SO",
                                                         "SB",     "CS",   "OBP", "vs_L", "vs_R", "FPCT"}));
    // A player who fields several positions has a row for each, which is why players and positions
    // are counted as sets.
    const std::vector<std::string> playerColumn = Column(batters);
    const std::set<std::string> players(playerColumn.begin(), playerColumn.end());
    const std::vector<std::string> positionColumn = Column(batters, 2);
    const std::set<std::string> positions(positionColumn.begin(), positionColumn.end());
    EXPECT_GE(players.size(), 16u);
    for (const std::string& position : kPositions) EXPECT_EQ(positions.count(position), 1u) << position;
    // Team joins year and teamID, for example "1954" followed by the team code.
    EXPECT_EQ(batters.Text(0, 1), std::to_string(year) + team);

    // IPouts / 3.0 gives innings as a real, and the IFNULLs count missing fielding numbers as
    // zero.
    const db::Result pitchers = database.Query(
        "SELECT (Master.nameFirst || '_' || Master.nameLast) AS Player, (Pitching.yearID || Pitching.teamID) "
        "AS Team, "
        "'P' AS POS, PitchSplits.vs_RHB AS [vs_R], ERA, Pitching.G, Pitching.GS, CG, Throws, SV, BFP, "
        "(IPouts / 3.0) AS IP, H, R, ER, HR, PitchSplits.vs_LHB AS vs_L, BB, SO, ((IFNULL(Fielding.PO, 0) + "
        "IFNULL(Fielding.A, 0)) * 1.0 / (IFNULL(Fielding.PO, 0) + IFNULL(Fielding.A, 0) + IFNULL(Fielding.E, "
        "0))) "
        "AS FPCT FROM ((Pitching INNER JOIN Master ON Pitching.playerID = Master.playerID) INNER JOIN "
        "PitchSplits "
        "ON Pitching.playerID = PitchSplits.playerID AND Pitching.yearID = PitchSplits.YEAR_ID) INNER JOIN "
        "Fielding "
        "ON Pitching.playerID = Fielding.playerID WHERE Fielding.PO > 0 AND Fielding.yearID = ? "
        "AND Pitching.yearID = ? AND Fielding.teamID = ? AND Pitching.teamID = ?",
        {year, year, team, team});
    EXPECT_GE(pitchers.rows.size(), 10u);

    // ORDER BY random() LIMIT 1 picks one catcher at random from the seasons after 1929.
    const db::Result catcher = database.Query(
        "SELECT ndx, (Master.nameFirst || '_' || Master.nameLast) AS Player, Batting.yearID, Fielding.POS AS "
        "POS "
        "FROM ((Batting INNER JOIN Master ON Batting.playerID = Master.playerID) INNER JOIN BatSplits "
        "ON Batting.playerID = BatSplits.playerID) INNER JOIN Fielding ON Batting.playerID = "
        "Fielding.playerID "
        "WHERE BatSplits.YEAR_ID = Batting.yearID AND Batting.yearID > 1929 AND POS = ? AND Fielding.PO > 0 "
        "AND H > 5 ORDER BY random() LIMIT 1",
        {std::string("C")});
    ASSERT_EQ(catcher.rows.size(), 1u);
    EXPECT_GT(std::stoi(catcher.Text(0, 2)), 1929);

    // Exactly twelve rows means at least twelve pitcher seasons after 1929 match, because LIMIT
    // only caps the count.
    const db::Result staff = database.Query(
        "SELECT ndx, (Master.nameFirst || '_' || Master.nameLast) AS Player, ERA, Throws, SV FROM "
        "((Pitching INNER JOIN Master ON Pitching.playerID = Master.playerID) INNER JOIN PitchSplits "
        "ON Pitching.playerID = PitchSplits.playerID) INNER JOIN Fielding ON Pitching.playerID = "
        "Fielding.playerID "
        "WHERE PitchSplits.YEAR_ID = Pitching.yearID AND Fielding.PO > 0 AND Pitching.yearID > 1929 AND H > "
        "9 "
        "ORDER BY random() LIMIT 12");
    EXPECT_EQ(staff.rows.size(), 12u);
}

}  // namespace
