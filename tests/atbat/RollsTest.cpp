// The card die and the two numbers on the virtual clock, the at-bat start's checks, and whole plate
// appearances from the die click on.
#include "AtBatFixture.h"

namespace atbat_test {
namespace {

class RollsTest : public AtBatFixture {
  protected:
    void SetUp() override { NewPlateAppearance(); }
    void ClickDie() { main().img_RedDie[0].Click(); }
    void ClickNumber() { main().lbl_value.Click(); }
    void Tick(int ticks) { p.io.clock.Advance(ticks * atbat::kAnimationInterval); }
    int MessagesTitled(const std::string& title) {
        int n = 0;
        for (const auto& call : p.io.dialogs.Calls()) n += call.title == title;
        return n;
    }
};

TEST_F(RollsTest, TheDieStopsInItsTwentySecondTickOnTheFaceItShows) {
    ClickDie();
    EXPECT_TRUE(main().tmrDieRoll.Enabled.get());
    Tick(21);
    EXPECT_TRUE(main().tmrDieRoll.Enabled.get());
    EXPECT_FALSE(main().lbl_value.Visible.get());
    Tick(1);
    EXPECT_FALSE(main().tmrDieRoll.Enabled.get());
    EXPECT_EQ(main().lblDiceTime.Caption.get(), "154");
    EXPECT_TRUE(main().lbl_value.Visible.get());
    EXPECT_TRUE(main().lbl_value2.Visible.get());
    EXPECT_EQ(main().lbl_value.Caption.get(), "0000");
    EXPECT_TRUE(main().Frame10[1].Enabled.get());
    const int die = std::stoi(main().lbl6sideA.Caption.get());
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    main().img_RedDie.ForEach(
        [&](forms::Image& face, int i) { EXPECT_EQ(face.Visible.get(), i == die - 1); });

    // A stopped die does not roll again; muted, the roll made no sound.
    ClickDie();
    EXPECT_FALSE(main().tmrDieRoll.Enabled.get());
    EXPECT_TRUE(p.io.sound.Calls().empty());
}

TEST_F(RollsTest, AClickWhileRollingStartsTheCountAgainWithItsSound) {
    options().chk_mute.Value = forms::vbUnchecked;
    ClickDie();
    Tick(10);
    ClickDie();
    EXPECT_EQ(main().lblDiceTime.Caption.get(), "0");
    Tick(21);
    EXPECT_TRUE(main().tmrDieRoll.Enabled.get());
    Tick(1);
    EXPECT_FALSE(main().tmrDieRoll.Enabled.get());
    EXPECT_EQ(p.io.sound.Calls().size(), 2u);
}

TEST_F(RollsTest, TheNumbersHandOffToTheAtBatOnceAndThePitchResolvesIt) {
    ClickDie();
    Tick(22);
    main().lbl6sideA.Caption = "5";  // the pitcher's card
    ClickNumber();
    EXPECT_TRUE(main().tmrDice1.Enabled.get());
    Tick(21);
    EXPECT_EQ(main().AtBatStarted, 0);
    Tick(1);
    EXPECT_FALSE(main().tmrDice1.Enabled.get());
    EXPECT_FALSE(main().Frame10[1].Enabled.get());
    EXPECT_EQ(main().AtBatStarted, 1);
    EXPECT_TRUE(main().Timer4.Enabled.get());
    EXPECT_NE(main().lbl_value.Caption.get(), "0000");
    const std::string rangeRoll = main().lbl_value2.Caption.get();

    // A second click on a drawn number does nothing; the pitch decides on the pitcher's card.
    ClickNumber();
    EXPECT_FALSE(main().tmrDice1.Enabled.get());
    Tick(1);
    EXPECT_FALSE(main().Timer4.Enabled.get());
    EXPECT_EQ(main().lbl_PitcherStats.BackColor.get(), CardUsedColour);
    EXPECT_EQ(vars().PitcherHitRoll, std::stoi(rangeRoll));
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "");
}

TEST_F(RollsTest, BeginAtBatRunsOnceEvenThoughTheCountEndsAt154) {
    main().Text2[8].Text = "";  // no arm: every start shows the "Missing data" message
    main().lbl_Command3.Enabled = false;
    ClickDie();
    Tick(22);
    ClickNumber();
    Tick(30);
    EXPECT_EQ(MessagesTitled("Missing data"), 1);
    EXPECT_EQ(main().lblDiceTime.Caption.get(), "154");
    // No pitch, and "Next Up..." is back so the game can go on.
    EXPECT_FALSE(main().Timer4.Enabled.get());
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    EXPECT_NE(p.io.dialogs.Calls().back().text.find("click 'Next Up...' to go on"), std::string::npos);
}

TEST_F(RollsTest, AtBatStartChecks) {
    main().tb_OUTS.Text = "2";
    main().Text1[0].Text = "Batter";
    atbat().BeginAtBat();
    EXPECT_EQ(p.io.dialogs.Calls().back().icon, platform::MsgBoxIcon::Critical);
    EXPECT_FALSE(main().Timer4.Enabled.get());
    EXPECT_EQ(main().tb_OutsAdjust.Text.get(), "2");  // the resets come before the checks

    main().Text1[0].Text = "Batterman";  // only the exact placeholder stops it
    main().Text2[9].Text = "";           // saves, and the batter's games: read nowhere, so no stop
    main().Text1[3].Text = "";
    atbat().BeginAtBat();
    EXPECT_TRUE(main().Timer4.Enabled.get());
    EXPECT_FALSE(main().cmd_IntBB.Enabled.get());
    EXPECT_EQ(vars().FlightPresetValue, 18);
    EXPECT_EQ(p.io.endCalls, 0);

    program().forms.Get<teams::PlayerDataForm>().MSHFlexGrid2.SetTextMatrix(1, 2, "");
    atbat().BeginAtBat();
    EXPECT_EQ(p.io.dialogs.Calls().back().title, "Gridview data missing");
    EXPECT_TRUE(p.io.dialogs.Calls().back().systemModal);
    EXPECT_TRUE(program().Ended());
}

TEST_F(RollsTest, AutoplayDrawsWithoutAnimationAndAScriptedPlateAppearanceReplays) {
    options().chk_mute.Value = forms::vbUnchecked;
    options().Check7.Value = forms::vbChecked;
    // The range roll, the die (1..5), the hit roll, then the ground single and its variant.
    for (int d : {640, 3, 250, 4, 2}) p.io.random.QueueDraw(d);
    ClickDie();
    EXPECT_FALSE(main().tmrDieRoll.Enabled.get());
    EXPECT_FALSE(main().tmrDice1.Enabled.get());
    EXPECT_TRUE(p.io.sound.Calls().empty());
    EXPECT_EQ(main().lbl6sideA.Caption.get(), "0");
    EXPECT_EQ(main().lbl_value2.Caption.get(), "640");
    Tick(1);
    EXPECT_EQ(main().lbl_value.Caption.get(), "250");
    EXPECT_EQ(vars().BatterHitRoll, 0);
    EXPECT_EQ(vars().ResultColour, "Green");
    EXPECT_EQ(vars().BatterSingleFlag, "Blue");
    EXPECT_EQ(Lit(0), "Si");
    EXPECT_EQ(p.io.random.Pending(), 0u);
}

TEST_F(RollsTest, NoBallparkNoRoll) {
    main().Picture2.Visible = false;
    ClickDie();
    EXPECT_EQ(p.io.dialogs.Calls().back().text, "Please load a ballpark layout.");
    EXPECT_FALSE(main().tmrDieRoll.Enabled.get());
}

}  // namespace
}  // namespace atbat_test
