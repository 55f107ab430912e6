// Renders the base tracker and the runner labels before and after a hit and a ground-ball error,
// for a person to look at: only when KLV_SHOT_DIR names the folder to write to.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "play/hits/Advancement.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"

namespace {

TEST(BasesShot, RunnersAfterAHitAndAGroundBallError) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& m = shot.Start();
    play::Advancement& bases = program.advancement;

    program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    for (forms::Control* panel :
         std::initializer_list<forms::Control*>{&m.pbx_Controls, &m.Picture2, &m.Picture1, &m.Frame8}) {
        panel->Visible = true;
    }
    m.Picture2.Picture = program.services.folder.Join("ballparks/LakeshoreYards.bmp").string();
    m.lbl_VisitorScore.Caption = "0";
    m.lbl_HomeScore.Caption = "0";
    Vars& v = program.vars;
    v.TeamAtBat = 1;
    m.Text1[0].Text = "Casey Hart";
    m.Text2[0].Text = "Lou Mercer";

    // Runners on first and second, the batter at the plate.
    m.lb_BaseRunner.Clear();
    for (const char* item : {".", ".", "Ned Porter", "Abe Quill"}) m.lb_BaseRunner.AddItem(item);
    bases.ShowQueueOnLabels();
    bases.SetBaseLights(play::BaseState::FirstSecondOccupied);
    m.lbl_Batter.Caption = "Casey Hart";
    bases.HideOffenseLabels();
    EXPECT_TRUE(shot.Save(QStringLiteral("bases-before-hit.png")));

    // A single that moves every runner two bases, as the resolution leaves the queue for the flight.
    m.lb_BaseRunner.Clear();
    for (const char* item : {"Ned Porter", "Abe Quill", ".", "Casey Hart"}) m.lb_BaseRunner.AddItem(item);
    bases.ShowQueueOnLabels();
    v.BatterSingleFlag = "Blue";
    m.lbl_BatterStats.BackColor = CardUsedColour;
    bases.Base_Move_Batter();
    bases.Base_Move_Pitcher();
    m.lbl_Batter.Caption = "";
    v.BattingOrder[0] = "Dot Sparrow=SS";
    m.tmr_BaserunnerRefresh.Enabled = true;
    shot.headless.io.clock.Advance(2);
    EXPECT_TRUE(shot.Save(QStringLiteral("bases-after-hit.png")));

    // The next batter reaches on a misplayed ground ball: the bases fill.
    m.Text1[0].Text = "Dot Sparrow";
    bases.ERR_GO_BatterSafe();
    EXPECT_TRUE(shot.Save(QStringLiteral("bases-after-error.png")));
}

}  // namespace
