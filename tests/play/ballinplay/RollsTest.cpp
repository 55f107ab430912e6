// The pitch, the grounder and the ground single, stepped on the virtual clock.
#include <cmath>

#include "BallInPlayFixture.h"

namespace ballinplay_test {
namespace {

class BallRollsTest : public BallInPlayFixture {
  protected:
    void SetUp() override {
        NewPlateAppearance();
        PrepareBalls();
    }
    // A resolved ground ball on the batter's card, rolling to `fielder`.
    void StartGrounder(int fielder) {
        main().lbl_BatterStats.BackColor = CardUsedColour;
        vars().FielderNumber = static_cast<std::int16_t>(fielder);
        main().Ob.Top = main().Shape2.Top.get();
        main().Ob.Left = main().Shape2.Left.get();
        main().Timer2.Enabled = true;
    }
    int Outs() { return static_cast<int>(basic::Val(main().tb_OUTS.Text.get())); }
};

TEST_F(BallRollsTest, Atan2AndTheStepsOfOneHundredTwips) {
    const float pi = 3.141592f;
    EXPECT_FLOAT_EQ(play::BallInPlay::Atan2(1, 1), std::atan(1.0f));
    EXPECT_FLOAT_EQ(play::BallInPlay::Atan2(-1, 1), std::atan(-1.0f) - pi);
    EXPECT_FLOAT_EQ(play::BallInPlay::Atan2(0, 5), pi / 2);
    EXPECT_FLOAT_EQ(play::BallInPlay::Atan2(0, -5), -pi / 2);
    EXPECT_FLOAT_EQ(play::BallInPlay::Atan2(0, 0), 0);
    for (const auto& step : main().FielderStep) EXPECT_NEAR(std::hypot(step[0], step[1]), 100, 0.01);
    // The pitcher stands straight above the catcher: the pitch goes straight down.
    EXPECT_NEAR(main().PitchStep[0], 0, 0.01);
    EXPECT_NEAR(main().PitchStep[1], 100, 0.01);
}

TEST_F(BallRollsTest, ThePitchReachesTheCatcherAndResolvesOnce) {
    main().Timer4.Enabled = true;
    // 2100 twips from the pitcher's spot to the catcher's mark: 22 steps of 25 ms.
    Advance(25 * 21);
    EXPECT_TRUE(main().Timer4.Enabled);
    EXPECT_TRUE(main().Shape2.Visible);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "Al Able");
    Advance(25);
    EXPECT_FALSE(main().Timer4.Enabled);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "");  // Start ran
    EXPECT_EQ(main().Ob.Top.Twips(), main().Shape2.Top.Twips());
}

TEST_F(BallRollsTest, ASkippedPitchResolvesOnceEvenWithTheCatcherOneStepAway) {
    options().Check9.Value = forms::vbChecked;
    // The catcher's mark lies less than one step below the pitched ball.
    main().lbl_Catch.Top = main().Shape2.Top.get() + main().lbl_Catch.Height.get() + 50;
    // A strikeout on the batter's card: each resolution would count an out.
    main().lbl6sideA.Caption = "1";
    main().lbl_value.Caption = "999";
    main().lbl_value2.Caption = main().MSFlexGrid1[0].TextMatrix(2, 5);
    main().Timer4.Enabled = true;
    Advance(25);
    EXPECT_FALSE(main().Timer4.Enabled);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(vars().PlayResult, "K");
    Advance(5);
    EXPECT_FALSE(main().Shape2.Visible);  // the hider keeps both balls out of sight
    EXPECT_FALSE(main().Ob.Visible);
}

TEST_F(BallRollsTest, APitchThatCanNeverReachTheCatcherStillEnds) {
    main().lbl_Catch.Top = 1000;  // above the pitcher: the pitch runs away from the mark
    ball().CalcFielderDirections();
    main().lbl6sideA.Caption = "0";
    main().Timer4.Enabled = true;
    Advance(25 * 400);
    EXPECT_FALSE(main().Timer4.Enabled);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "");
}

TEST_F(BallRollsTest, GroundersRollToTheirFielderAndCountTheOut) {
    struct Case {
        int fielder;
        int interval;
    };
    for (const Case c : {Case{1, 15}, Case{3, 25}, Case{6, 25}}) {
        SCOPED_TRACE(c.fielder);
        PrepareBalls();
        // From where the pitch ends, at the catcher's mark.
        main().Shape2.Top = main().lbl_Catch.Top.get() - main().lbl_Catch.Height.get() + 10;
        main().tb_OUTS.Text = "1";
        StartGrounder(c.fielder);
        int ticks = 0;
        while (main().Timer2.Enabled && ticks < 200) {
            Advance(main().Timer2.Interval.get());
            ++ticks;
        }
        EXPECT_GT(ticks, 1);
        EXPECT_EQ(Outs(), 2);
        EXPECT_EQ(main().Timer2.Interval.get(), c.interval);  // left for the next grounder
        EXPECT_EQ(vars().BallKind, "Groundball");
        EXPECT_TRUE(main().Ob.Visible);  // the sticking ball stays where it stopped
        EXPECT_FALSE(main().Shape2.Visible);
    }
}

TEST_F(BallRollsTest, AGrounderToTheCatcherEndsOnItsFirstTick) {
    // The pitch leaves the ball above the catcher's mark.
    main().Shape2.Top = main().lbl_Catch.Top.get() - main().lbl_Catch.Height.get() + 10;
    StartGrounder(2);
    Advance(150);  // the design interval before the first grounder's first step
    EXPECT_FALSE(main().Timer2.Enabled);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(main().Timer2.Interval.get(), 15);
}

TEST_F(BallRollsTest, AnimationOffCountsTheOutAtOnceAndBothLitCardsCountNone) {
    options().Check8.Value = forms::vbChecked;
    const double top = main().Shape2.Top.get();
    StartGrounder(5);
    Advance(150);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(main().Ob.Top.get(), top);

    main().lbl_PitcherStats.BackColor = forms::vbBlue;
    StartGrounder(5);
    Advance(150);
    EXPECT_FALSE(main().Timer2.Enabled);
    EXPECT_EQ(Outs(), 1);
}

TEST_F(BallRollsTest, AGrounderStillRollingIsSettledBeforeTheNextPlateAppearance) {
    // The ground-ball error took its out back: the count stands one below zero until the arrival.
    main().tb_OUTS.Text = "-1";
    StartGrounder(4);
    Advance(150);
    ASSERT_TRUE(main().Timer2.Enabled);
    ball().SettleRollingBall();
    EXPECT_FALSE(main().Timer2.Enabled);
    EXPECT_EQ(Outs(), 0);
    // Nothing is left to arrive later.
    Advance(1000);
    EXPECT_EQ(Outs(), 0);
}

TEST_F(BallRollsTest, AMisplayedGrounderArrivingAfterItsPlayEndedShowsTheOutItGivesBack) {
    // One out before the misplay: the play was told and finished at 0 while the ball rolled on.
    main().tb_OUTS.Text = "0";
    main().lbl_ScoreboardOuts.Caption = "0";
    vars().TickerDone = true;
    StartGrounder(4);
    for (int ticks = 0; main().Timer2.Enabled && ticks < 300; ++ticks) Advance(25);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(main().lbl_ScoreboardOuts.Caption.get(), "1");
}

TEST_F(BallRollsTest, AGroundSingleRollsToItsOutfielderAndFinishesTheHit) {
    struct Case {
        int draw;
        const char* zone;
    };
    for (const Case c : {Case{1, "RF"}, Case{2, "CF"}, Case{3, "LF"}}) {
        SCOPED_TRACE(c.zone);
        PrepareBalls();
        vars().PlayText = "Single";
        Draws({c.draw});
        ball().single_GroundLocation();
        EXPECT_EQ(ctrls().tb_single_GroundLoc.Text.get(), std::to_string(c.draw));
        int ticks = 0;
        while (main().Timer6.Enabled && ticks < 300) {
            Advance(25);
            ++ticks;
        }
        EXPECT_GT(ticks, 10);
        EXPECT_EQ(vars().PlayText, std::string("Single-") + c.zone);
        EXPECT_EQ(vars().HitZone, c.zone);
        EXPECT_EQ(vars().BallKind, "Single");
        EXPECT_EQ(ctrls().tb_single_GroundLoc.Text.get(), "0");
        EXPECT_EQ(main().ReplayReady, 1);  // the end of the motion ran
    }
    // Animation off: one step, and the single is finished.
    options().Check8.Value = forms::vbChecked;
    PrepareBalls();
    vars().PlayText = "Single";
    Draws({2});
    ball().single_GroundLocation();
    Advance(25);
    EXPECT_FALSE(main().Timer6.Enabled);
    EXPECT_EQ(vars().PlayText, "Single-CF");
}

}  // namespace
}  // namespace ballinplay_test
