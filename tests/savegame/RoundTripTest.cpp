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
    std::size_t visitor;  // in kSampleTeams
    std::size_t home;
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
    const WholeGameResult result = PlayWholeGame(game, settings);
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << "no save: " << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_GT(result.loadedPlays, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SavePoints, RoundTrips,
    ::testing::Values(RoundTripCase{"FirstPlateAppearance", Point::FirstPlateAppearance, 0, 3, 3, 7},
                      RoundTripCase{"RunnersOn", Point::RunnersOn, 2, 5, 5, 0},
                      RoundTripCase{"HomeAtBat", Point::HomeAtBat, 7, 8, 8, 3},
                      RoundTripCase{"LateRunnersOn", Point::RunnersOn, 25, 11, 2, 6},
                      RoundTripCase{"ExtraInnings", Point::ExtraInnings, 0, 107, 2, 3}),
    [](const ::testing::TestParamInfo<RoundTripCase>& param) { return param.param.name; });

}  // namespace
