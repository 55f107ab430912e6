#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/TextFile.h"
#include "playbyplay/PlayByPlayFixture.h"
#include "state/Colours.h"
#include "teams/PlayerDataForm.h"

namespace playbyplay_test {
namespace {

using FinalizeTest = PlayByPlayFixture;

TEST_F(FinalizeTest, WritesTheErrorLinesGroundFirstAndReopensNextUp) {
    vars().TickerText = "\r\n* K.......Al Able   \r\n*    ";
    vars().GroundErrorPending = 1;
    vars().GroundErrorLine = "ERR6--Sam Short boots it";
    vars().FlyErrorPending = 1;
    vars().ErrorPlayText = "ERR8--Cy Center drops the ball! 2 base error!";
    vars().HitBarText = "Single";
    vars().ErrorLabelColour = "255";
    main().tb_OUTS.Text = "2";
    main().Command3.BackColor = forms::vbYellow;

    pbp().ResultsTickerFinalize();

    EXPECT_EQ(vars().TickerText,
              "\r\n* K.......Al Able   \r\n*    \r\n* ERR6--Sam Short boots it\r\n* ERR8--Cy Center drops "
              "the ball! 2 "
              "base error!");
    // The box hides the empty play line that the text keeps.
    EXPECT_EQ(
        main().lb_ResultsTicker.Text.get(),
        "\r\n* K.......Al Able   \r\n* ERR6--Sam Short boots it\r\n* ERR8--Cy Center drops the ball! 2 base "
        "error!");
    EXPECT_EQ(vars().GroundErrorPending + vars().FlyErrorPending, 0);
    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_TRUE(main().tmr_AutoPlayWait.Enabled);
    EXPECT_TRUE(main().tmr_BaserunnerRefresh.Enabled);
    EXPECT_EQ(main().lbl_ScoreboardOuts.Caption.get(), "2");
    EXPECT_EQ(main().lbl_HitBar.Caption.get(), "Single");
    EXPECT_EQ(main().lbl_TestFire.BackColor, 255);
    EXPECT_EQ(main().Command3.BackColor, forms::kSysButtonFace);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "");
    EXPECT_EQ(main().lbl_Batter.Top, main().lbl_Catch.Top + main().lbl_Catch.Height);
    EXPECT_FALSE(vars().FinalizeRunning);
}

// A misplayed ball ends its play here without the ticker's own step: the rosters window, closed to
// input for the plate appearance, opens to it again with "Next Up...", or a right click on the
// pitcher or "Lineups/Rosters" would show a window that takes no input over a disabled game screen.
TEST_F(FinalizeTest, EveryPlaysFinishGivesTheRostersWindowBack) {
    teams::PlayerDataForm& rosters = program().forms.Get<teams::PlayerDataForm>();
    rosters.Enabled = false;
    vars().FlyErrorPending = 1;
    vars().ErrorPlayText = "ERR4--Popup to 2B---Ned Second stumbles on the play! 1 base error!";
    pbp().ResultsTickerFinalize();
    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_TRUE(rosters.Enabled.get());
}

// A misplayed ball's finish that fails half way still gives back what the play closed, or the
// error box would leave a game screen and a rosters window that take no input.
TEST_F(FinalizeTest, AFinishThatFailsStillGivesTheGameBack) {
    teams::PlayerDataForm& rosters = program().forms.Get<teams::PlayerDataForm>();
    rosters.Enabled = false;
    main().lbl_Command3.Enabled = false;
    main().tmr_AutoPlayWait.Enabled = false;
    vars().FlyErrorPending = 1;
    vars().ErrorLabelColour = "1e309";  // overflows the error lamp's colour

    EXPECT_ANY_THROW(pbp().ResultsTickerFinalize());

    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_TRUE(rosters.Enabled.get());
    EXPECT_TRUE(main().tmr_AutoPlayWait.Enabled);
    EXPECT_FALSE(vars().FinalizeRunning);
}

// The place of a control in the game screen's own coordinates, in twips.
struct Place {
    double left, top, right, bottom;
};
Place PlaceOf(const forms::Control& control) {
    Place place{control.Left.Twips(), control.Top.Twips(), 0, 0};
    for (const forms::Control* c = control.Container(); c != nullptr; c = c->Container()) {
        place.left += c->Left.Twips();
        place.top += c->Top.Twips();
    }
    place.right = place.left + control.Width.Twips();
    place.bottom = place.top + control.Height.Twips();
    return place;
}
bool Overlap(const Place& a, const Place& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The hit bar and the error lamp at the bottom left of the screen, as the player sees them: the bar
// in white bold Arial 15.75 on 3750 x 465 twips, the lamp below it, covering none of the panels.
TEST_F(FinalizeTest, TheHitBarAndTheErrorLampAreInSight) {
    shell::Main& m = main();
    // The ballpark as a loaded layout leaves it: on the bottom edge of the window.
    m.Picture2.Top.SetTwips(static_cast<float>(m.ScaleHeight() - m.Picture2.ScaleHeight()));
    const forms::Label& bar = m.lbl_HitBar;
    const forms::Label& lamp = m.lbl_TestFire;
    for (const forms::Label* label : {&bar, &lamp}) {
        SCOPED_TRACE(label->Name());
        EXPECT_TRUE(label->Visible.get());
        EXPECT_EQ(label->Container(), &m.Picture2);  // a label on the form would lie under it
        EXPECT_EQ(label->Alignment.get(), forms::vbCenter);
        EXPECT_FLOAT_EQ(static_cast<float>(label->Width.Twips()), 3750);
        EXPECT_GT(PlaceOf(*label).top, PlaceOf(m.pbx_Controls).bottom);  // under the control panel
        EXPECT_LT(PlaceOf(*label).bottom, m.ScaleHeight());
        EXPECT_LT(PlaceOf(*label).right, m.Width.Twips() / 2);
        for (const forms::Control* panel : std::initializer_list<const forms::Control*>{
                 &m.Frame8, &m.fra_logo, &m.fra_RangeData[0], &m.fra_RangeData[1], &m.Picture1, &m.Frame4,
                 &m.pbx_Controls, &m.lb_ResultsTicker})
            EXPECT_FALSE(Overlap(PlaceOf(*label), PlaceOf(*panel))) << panel->Name();
    }
    EXPECT_FLOAT_EQ(static_cast<float>(bar.Height.Twips()), 465);
    EXPECT_EQ(bar.FontName.get(), "Arial");
    EXPECT_FLOAT_EQ(bar.FontSize.get(), 15.75f);
    EXPECT_TRUE(bar.FontBold.get());
    EXPECT_EQ(bar.ForeColor.get(), forms::vbWhite);
    EXPECT_EQ(lamp.Caption.get(), "ERROR   ERROR");
    EXPECT_EQ(lamp.ForeColor.get(), IdleColour);
    EXPECT_GE(PlaceOf(lamp).top, PlaceOf(bar).bottom);

    vars().HitBarText = "HOMERUN!  LC";
    vars().ErrorLabelColour = "255";
    pbp().ResultsTickerFinalize();
    EXPECT_EQ(bar.Caption.get(), "HOMERUN!  LC");
    EXPECT_EQ(lamp.BackColor.get(), forms::vbRed);
}

TEST_F(FinalizeTest, ACallInsideARunningFinishReturnsAtOnce) {
    vars().FinalizeRunning = true;
    vars().GroundErrorPending = 1;
    pbp().ResultsTickerFinalize();
    EXPECT_FALSE(main().lbl_Command3.Enabled);
    EXPECT_EQ(vars().GroundErrorPending, 1);
}

// At game over the crowd stops, and the finishing step writes the game's FINAL row while
// recording: once, however often a finish runs after the end.
TEST_F(FinalizeTest, AtGameOverTheCrowdStopsAndTheGameGetsOneFinalRow) {
    const std::filesystem::path file = p.folder / "gamedata" / "Harbor_at_Bay.csv";
    main().tmr_BaserunnerRefresh.Enabled = false;  // as its last tick left it, the batter shown
    main().lbl_GameOver.Visible = true;
    pbp().ResultsTickerFinalize();
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].action, platform::SoundAction::StopLoop);
    EXPECT_FALSE(main().tmr_BaserunnerRefresh.Enabled);
    EXPECT_TRUE(main().lbl_Command3.Enabled);

    Tick(main().cb_GameReplay, true);
    pbp().ResultsTickerFinalize();
    pbp().ResultsTickerFinalize();
    // Switched on only now, the file still starts with its header.
    EXPECT_EQ(platform::TextFile::ReadText(file),
              " , , , , , , , , ,Harbor,Bay,\r\n , , , , , , , , , , ,FINAL\r\n");
}

}  // namespace
}  // namespace playbyplay_test
