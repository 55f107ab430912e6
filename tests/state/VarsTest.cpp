#include <gtest/gtest.h>

#include "state/Vars.h"

namespace {

// A subsystem starts its own variables over at once, and no other group's variables move.
TEST(Vars, OneGroupResetsWithoutTouchingTheOthers) {
    Vars vars;
    vars.TeamAtBat = 2;
    vars.BattingOrder[0] = "Batter_One=SS";
    vars.TickerText = "Strike out\r\n";
    vars.TracerColour = "65280";
    vars.CrowdNoiseOn = true;
    vars.TeamsLoadedCount = 3;

    static_cast<FlowVars&>(vars) = {};

    EXPECT_EQ(vars.TeamAtBat, 0);
    EXPECT_EQ(vars.BattingOrder[0], "");
    EXPECT_EQ(vars.TickerText, "Strike out\r\n");
    EXPECT_EQ(vars.TracerColour, "65280");
    EXPECT_TRUE(vars.CrowdNoiseOn == -1);
    EXPECT_EQ(vars.TeamsLoadedCount, 3);
}

}  // namespace
