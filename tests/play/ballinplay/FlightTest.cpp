// The launch values and the flights stepped on the virtual clock.
#include "BallInPlayFixture.h"

namespace ballinplay_test {
namespace {

class BallFlightTest : public BallInPlayFixture {
  protected:
    // Launches at marker `target` with the given values, as the target procedures do.
    void Fire(float angle, int velocity) {
        main().LaunchAngle = angle;
        main().StartVelocity = static_cast<std::int16_t>(velocity);
        main().cmdFire.Click();
    }
    void AimAt(forms::Label& marker) {
        main().lbl_DX.Left = marker.Left.get();
        main().lbl_DX.Top = marker.Top.get();
    }
};

TEST_F(BallFlightTest, LaunchValues) {
    struct Case {
        float angle;
        int velocity;
        double upward;
        double time;
    };
    const Case cases[] = {
        {0, 100, 100, 20.41}, {78, 500, 103.96, 21.22}, {80, 455, 79.01, 16.12}, {0, 98, 98, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        main().Timer5.Enabled = false;
        main().Picture2.ScaleMode = forms::vbTwips;
        AimAt(main().lbl_NormPosOF[3]);
        Fire(c.angle, c.velocity);
        EXPECT_NEAR(main().UpwardSpeed, c.upward, 0.005);
        EXPECT_DOUBLE_EQ(main().FlightTime, c.time);
        EXPECT_EQ(main().FlightClock, 0);
        EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbPixels);
        EXPECT_EQ(main().ScaleMode.get(), forms::vbPixels);
        EXPECT_TRUE(main().Ob.Visible);
    }
    EXPECT_EQ(play::BallInPlay::RoundX(20.408163, 2), 20.41);
    EXPECT_EQ(play::BallInPlay::RoundX(0.125, 2), 0.12);  // half to even
    // The distance is taken in twips between the labels' corners: (9030, 2603) from (9000, 9300).
    EXPECT_EQ(main().TargetDistance, 6697);
}

TEST_F(BallFlightTest, ABlankVelocityIsReplacedByOneHundredWithOneMessage) {
    AimAt(main().lbl_NormPosOF[3]);
    Fire(0, 0);
    ASSERT_EQ(p.io.dialogs.Calls().size(), 1u);
    EXPECT_EQ(p.io.dialogs.Calls()[0].text,
              "BLANK start velocity was received. It has been set to default value of 100");
    EXPECT_EQ(main().StartVelocity, 100);
    EXPECT_DOUBLE_EQ(main().FlightTime, 20.41);
}

TEST_F(BallFlightTest, AShallowParkSingleDescendsOnTick24AndLandsThere) {
    // The target lies above the top of the single's curve, so the ball lands on the first tick that
    // marks it descending: t = 9.2 before the step, t² >= w = 79.01.
    vars().HitZone = "LF";
    ball().Coordinates_Single();
    EXPECT_TRUE(ctrls().tmr_HitLoc.Enabled);
    Advance(66 * 23);
    EXPECT_TRUE(main().Timer5.Enabled);
    EXPECT_EQ(main().lbl_DX.BackColor.get(), forms::vbCyan);
    EXPECT_NEAR(main().FlightClock, 9.2, 1e-9);
    // Drift 1.25 times the rule to the left of the catcher: the ball is left of home.
    EXPECT_LT(main().Ob.Left.get(), main().lbl_Catch.Left.get() + main().lbl_Catch.Width.get() / 2);
    Advance(66);
    EXPECT_FALSE(main().Timer5.Enabled);
    EXPECT_EQ(main().lbl_DX.BackColor.get(), forms::vbCyan);
    EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbTwips);
    EXPECT_EQ(main().ScaleMode.get(), forms::vbTwips);
    EXPECT_FALSE(ctrls().tmr_HitLoc.Enabled);
    EXPECT_FALSE(ctrls().tmr_tracer.Enabled);
    EXPECT_TRUE(main().lbl_LF.Visible);
    EXPECT_EQ(main().FlightClock, 0);  // the end of the motion ran
    EXPECT_EQ(main().ReplayReady, 1);
}

TEST_F(BallFlightTest, ADeepParkFlyoutTicksEvery38msAndTimesOutWithTheLandingsCleanUp) {
    vars().ShallowPark = false;
    vars().DeepPark = true;
    options().Check15.Value = forms::vbChecked;  // panels hidden while the ball flies
    vars().HitZone = "CFR";
    vars().OutKind = 0;  // no out to test: only the flight is looked at
    // A shallow fly to a spot near home: the 4.2 curve is still above it when the time is up.
    main().lbl_ShortPosOF[4].Top = 6500;
    Draws({9});
    ball().Coordinates_Flyout();
    Advance(66);
    EXPECT_EQ(main().Timer5.Interval.get(), 38);
    EXPECT_NEAR(main().FlightClock, 0.19, 1e-9);
    EXPECT_FALSE(main().Frame8.Visible);
    const int ticks = 1 + FlyToEnd(38);
    // T = 18.37 at 0.19 a tick: the time out comes on tick 97.
    EXPECT_EQ(ticks, 97);
    EXPECT_EQ(main().lbl_DX.BackColor.get(), forms::vbCyan);
    EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbTwips);
    EXPECT_TRUE(main().Frame8.Visible);
    EXPECT_TRUE(main().fra_logo.Visible);
    EXPECT_FALSE(ctrls().tmr_HitLoc.Enabled);
}

TEST_F(BallFlightTest, WithAnimationOffTheFlightEndsOnItsFirstTickInTwips) {
    options().Check8.Value = forms::vbChecked;
    vars().HitZone = "RF";
    const double left = main().Ob.Left.get();
    ball().Coordinates_Double();
    Advance(66);
    EXPECT_FALSE(main().Timer5.Enabled);
    EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbTwips);
    EXPECT_EQ(main().lbl_DX.BackColor.get(), forms::vbCyan);
    EXPECT_EQ(main().Ob.Left.get(), left);
}

TEST_F(BallFlightTest, APopupRisesAndComesDownOntoItsSpotWithoutATimeOut) {
    Draws({2});
    ctrls().tb_PopoutStatus.Text = "0";  // the flight only
    ball().Coordinates_Popout();
    const int ticks = FlyToEnd();
    EXPECT_GT(ticks, 2);
    EXPECT_FALSE(main().Timer8.Enabled);
    EXPECT_TRUE(main().lbl_SS.Visible);
    EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbTwips);
    // It came down below the target label's top, close to it.
    EXPECT_GT(main().Ob.Top.Twips(), main().lbl_InfPO[1].Top.Twips());
    EXPECT_TRUE(p.io.dialogs.Calls().empty());
}

TEST_F(BallFlightTest, TheTracerLeavesOneDotPerTickInTheTracerColour) {
    options().chk_Tracer.Value = forms::vbChecked;
    vars().TracerColour = "255";
    vars().HitZone = "LC";
    ball().Coordinates_Triple();
    Advance(66 * 3);
    const auto& dots = main().Picture2.canvas.Ops();
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back().color, 255);
    EXPECT_EQ(dots.back().width, 6);  // 7 pixels x 0.8
    EXPECT_FALSE(main().Ob.Visible);  // the trail shows, the ball does not
}

}  // namespace
}  // namespace ballinplay_test
