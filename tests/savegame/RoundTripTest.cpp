// Whole games saved mid-game and loaded into a fresh program: both play on alike to the end.
#include <gtest/gtest.h>

#include "support/WholeGame.h"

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
};

class RoundTrips : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrips, TheLoadedGamePlaysOnAsTheSavedOne) {
    const RoundTripCase& c = GetParam();
    HeadlessProgram game;
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[c.seed % kSampleTeams.size()];
    settings.home = kSampleTeams[(c.seed + 4) % kSampleTeams.size()];
    if (c.seed == 83) { settings.visitor = "Marrowby Millers"; settings.home = "Norgate Lanterns"; settings.recordReplay = true; }
    settings.seed = c.seed;
    settings.animations = false;
    settings.save = true;
    settings.saveAt = c.point;
    settings.saveSkips = c.skips;
    const WholeGameResult result = PlayWholeGame(game, settings);
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_GT(result.loadedPlays, 0);
}

INSTANTIATE_TEST_SUITE_P(SavePoints, RoundTrips,
                         ::testing::Values(RoundTripCase{"FirstPlateAppearance", Point::FirstPlateAppearance, 0, 3},
                                           RoundTripCase{"RunnersOn", Point::RunnersOn, 2, 5},
                                           RoundTripCase{"HomeAtBat", Point::HomeAtBat, 7, 8},
                                           RoundTripCase{"LateRunnersOn", Point::RunnersOn, 25, 11},
                                           RoundTripCase{"Debug", Point::HomeAtBat, 20, 83}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& param) { return param.param.name; });

}  // namespace
