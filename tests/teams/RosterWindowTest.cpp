// The rosters window's upkeep: team colours, "ABORT GAME", and the tab strips.
#include "Program.h"
#include "TeamsFixture.h"
#include "options/OptionsForm.h"
#include "teams/Teams.h"

namespace teams_test {
namespace {

using RosterWindowTest = TeamsFixture;

// SetTeamColors replaced the red set on two labels: the visiting-team label's back colour becomes
// the system window background, and its fore colour and the home-pitchers label's fore colour
// become black (0). Shape2's border colour is also 0.
TEST_F(RosterWindowTest, DesignColourTextsGiveTheSystemWindowColourAndBlack) {
    store().lbl_VisitingTeam.BackColor = 255;
    store().lbl_HomePitchers.ForeColor = 255;
    program().teams.SetTeamColors();
    EXPECT_EQ(store().lbl_VisitingTeam.BackColor.get(), forms::kSysWindowBackground);
    EXPECT_EQ(store().lbl_VisitingTeam.ForeColor.get(), 0);
    EXPECT_EQ(store().lbl_HomePitchers.ForeColor.get(), 0);
    EXPECT_EQ(store().Shape2.BorderColor.get(), 0);
}

// Each colour box that holds a number paints one button: visitor font goes to Command1, visitor
// back to Command3, home font to Command2 and home back to Command4. The empty visitor-back box
// leaves Command3 at its earlier 12345.
TEST_F(RosterWindowTest, AnOptionsBoxWithoutANumberLeavesOnlyItsButton) {
    options::OptionsForm& panel = program().forms.Get<options::OptionsForm>();
    panel.tb_VisFontColor.Text = "255";
    panel.tb_VisBackColor.Text = "";
    panel.tb_HomeFontColor.Text = "65280";
    panel.tb_HomeBackColor.Text = "16711680";
    panel.Command3.BackColor = 12345;
    program().teams.SetTeamColors();
    EXPECT_EQ(panel.Command1.BackColor.get(), 255);
    EXPECT_EQ(panel.Command3.BackColor.get(), 12345);
    EXPECT_EQ(panel.Command2.BackColor.get(), 65280);
    EXPECT_EQ(panel.Command4.BackColor.get(), 16711680);
}

// Clicking Label16 asks a Yes/No question first. When GameOver is visible and the billboard is
// hidden, a second question follows, and only two Yes answers end the program, with exactly one
// end call.
TEST_F(RosterWindowTest, AbortGameAsksAndEndsOnlyWhenTheUserGoesThrough) {
    // Dialog calls are cleared before each click so that the message counts cover only that click.
    const auto abort = [&] {
        p.io.dialogs.ClearCalls();
        store().Label16.Click();
    };
    // No: nothing happens.
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::No);
    abort();
    ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
    EXPECT_EQ(p.io.dialogs.Messages()[0].text, "Are you sure you want to ABORT?");
    EXPECT_EQ(p.io.dialogs.Messages()[0].title, "Question");
    EXPECT_EQ(p.io.dialogs.Messages()[0].buttons, platform::MsgBoxButtons::YesNo);
    EXPECT_EQ(p.io.endCalls, 0);

    // An unsaved finished game: the exit question answered No keeps the program and its windows.
    main().lbl_GameOver.Visible = true;
    main().lbl_billboard.Visible = false;
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::No);
    abort();
    EXPECT_EQ(p.io.dialogs.Messages().size(), 2u);
    EXPECT_EQ(p.io.endCalls, 0);
    EXPECT_FALSE(program().Ended());
    EXPECT_TRUE(program().forms.IsLoaded<options::OptionsForm>());
    EXPECT_TRUE(program().forms.IsLoaded<shell::Main>());

    // Yes to both: the program ends.
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    abort();
    EXPECT_EQ(p.io.endCalls, 1);
    EXPECT_TRUE(program().Ended());
}

// Pressing SSTab1 hides grids 2 and 4 but leaves grid 3 shown, and releasing the press shows grids
// 2 and 4 again.
TEST_F(RosterWindowTest, PressingATabStripHidesThatSidesGridsUntilReleased) {
    teams::PlayerDataForm& s = store();
    s.SSTab1.MouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(s.MSHFlexGrid2.Visible.get());
    EXPECT_FALSE(s.MSHFlexGrid4.Visible.get());
    EXPECT_TRUE(s.MSHFlexGrid3.Visible.get());
    s.SSTab1.MouseUp(forms::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(s.MSHFlexGrid2.Visible.get());
    EXPECT_TRUE(s.MSHFlexGrid4.Visible.get());
}

}  // namespace
}  // namespace teams_test
