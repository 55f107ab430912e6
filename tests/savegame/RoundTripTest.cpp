// Whole games saved mid-game and loaded into a fresh program: both play on alike to the end.
#include <gtest/gtest.h>

#include "Program.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Strings.h"
#include "platform/db/Database.h"
#include "savegame/SavedGameFile.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "support/WholeGame.h"
#include "teams/PlayerDataForm.h"

namespace {

using testing_support::HeadlessProgram;
using testing_support::kSampleTeams;
using testing_support::PlayWholeGame;
using testing_support::WholeGameResult;
using testing_support::WholeGameSettings;
using Point = WholeGameSettings::SavePoint;

struct RoundTripCase {
    const char* name;
    Point point;
    int skips;
    std::uint64_t seed;
    std::size_t visitor;  // in kSampleTeams
    std::size_t home;
    bool managed = false;
};

class RoundTrips : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrips, TheLoadedGamePlaysOnAsTheSavedOne) {
    const RoundTripCase& c = GetParam();
    HeadlessProgram game;
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[c.visitor];
    settings.home = kSampleTeams[c.home];
    settings.seed = c.seed;
    settings.animations = false;
    settings.save = true;
    settings.saveAt = c.point;
    settings.saveSkips = c.skips;
    settings.managed = c.managed;
    const WholeGameResult result = PlayWholeGame(game, settings);
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << "no save: " << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_GT(result.loadedPlays, 0);
    // The managed cases are saved with a hit-and-run, a bunt or a squeeze standing.
    if (c.managed) {
        EXPECT_NE(result.savedCall, "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SavePoints, RoundTrips,
    ::testing::Values(RoundTripCase{"FirstPlateAppearance", Point::FirstPlateAppearance, 0, 3, 3, 7},
                      RoundTripCase{"RunnersOn", Point::RunnersOn, 2, 5, 5, 0},
                      RoundTripCase{"HomeAtBat", Point::HomeAtBat, 7, 8, 8, 3},
                      RoundTripCase{"LateRunnersOn", Point::RunnersOn, 25, 11, 2, 6},
                      RoundTripCase{"ExtraInnings", Point::ExtraInnings, 0, 107, 2, 3},
                      RoundTripCase{"ManagedBunt", Point::RunnersOn, 3, 12, 1, 4, true},
                      RoundTripCase{"ManagedHitAndRun", Point::HomeAtBat, 9, 21, 6, 2, true},
                      RoundTripCase{"ManagedSqueeze", Point::RunnersOn, 3, 3, 3, 7, true}),
    [](const ::testing::TestParamInfo<RoundTripCase>& param) { return param.param.name; });

// The team load keeps one row of a name, the one sorted first; a loaded game plays that same row,
// whatever order the rows stand in the game database.
TEST(RoundTripsOfRepeatedNames, TheLoadedGamePlaysTheRowsOfTheUnbrokenOne) {
    HeadlessProgram game;
    WholeGameSettings settings;
    settings.visitor = "Bramblewick Foxes";
    settings.home = "Quillan Herons";
    settings.seed = 43;
    settings.animations = false;
    settings.saveAt = Point::FirstPlateAppearance;
    // The visitors' starter and their leading batter each get a second row of other figures: the
    // batter's stands before his own in the database, the pitcher's after it.
    settings.beforeStart = [](HeadlessProgram& g) {
        db::Database database = db::Database::Open((g.root / platform::kGameDatabase).string());
        database.ExecuteScript(R"(
            CREATE TEMP TABLE kept AS
                SELECT * FROM AllTeamsBatting WHERE Team = 'Bramblewick Foxes' ORDER BY rowid;
            DELETE FROM AllTeamsBatting WHERE Team = 'Bramblewick Foxes';
            INSERT INTO AllTeamsBatting
                SELECT Player, Team, POS, G, 100, R, 45, "DO", TR, 12, RBI, BATS, BB, SO, SB, CS, OBP,
                       0.45, 0.45, FPCT
                FROM kept WHERE Player = 'Cole_Satterfield';
            INSERT INTO AllTeamsBatting SELECT * FROM kept ORDER BY rowid;
            INSERT INTO AllTeamsPitching
                SELECT Pitcher, Team, POS, 0.4, 9.5, G, GS, CG, ARM, SAV, 300, 60, 110, R, ER, HR,
                       0.4, BB, 12, FPCT
                FROM AllTeamsPitching WHERE Team = 'Bramblewick Foxes' AND Pitcher = 'Bram_MacAllister';
        )");
    };
    const WholeGameResult result = PlayWholeGame(game, settings);
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << "no save: " << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    const savegame::SavedGameRecord saved = savegame::ReadSavedGame(result.savedFile);
    EXPECT_EQ(saved.Value(156), "Bram_MacAllister");
}

// The winning run scores on a misplayed grounder while the ball still rolls to the fielder; its
// arrival gives back the out the error took in advance. The loaded program's first grounder waits
// longer than one after earlier grounders, as after any start-up: both games end alike once the
// ball has arrived, the visitors' pitcher credited with both outs of the last half.
TEST(RoundTripsOfBuiltTeams, AGameWonOnAMisplayedGrounderEndsAlike) {
    HeadlessProgram game;
    WholeGameSettings settings;
    settings.build = WholeGameSettings::BuiltTeams{"1962", "OKV", "Random Nine 16495"};
    settings.seed = 16495;
    settings.save = true;
    settings.saveAt = Point::ExtraInnings;
    const WholeGameResult result = PlayWholeGame(game, settings);
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << "no save: " << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");

    // The game this seed plays: saved in the 10th, won in the bottom of the 14th on the third
    // baseman's error with two out.
    Program& program = *game.program;
    const shell::Main& m = program.forms.Get<shell::Main>();
    ASSERT_EQ(m.tb_INN.Text.get(), "14");
    const std::vector<std::string> ticker = basic::Split(basic::RTrim(program.vars.TickerText), "\r\n");
    ASSERT_EQ(basic::Left(ticker.back(), 6), "* ERR5");
    const std::string pitcher = program.forms.Get<teams::PlayerDataForm>().lbl_VisPitcher.Caption;
    const forms::FlexGrid& grid = program.forms.Get<stats::StatsForm>().grd_VisStats;
    int row = 1;
    while (row < grid.Rows && grid.TextMatrix(row, stats::kPitcherNameCol) != pitcher) ++row;
    ASSERT_LT(row, grid.Rows.get()) << pitcher;
    EXPECT_EQ(grid.TextMatrix(row, stats::kInningsPitchedCol), "13.67");
}

}  // namespace
