// Renders the game screen before and after a ground-ball double play and a sacrifice fly into
// PNGs, for a person to look at: only when KLV_SHOT_DIR names the folder to write to.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "play/outs/Outs.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"

namespace {

// The runner labels show the men on base, as the runner display keeps them after every move.
void ShowRunnerLabels(shell::Main& m) {
    for (forms::Label* label : {&m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
        label->Visible = label->Caption.get() != ".";
}

TEST(OutsShot, GroundBallDoublePlayAndSacrificeFly) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& m = shot.Start();
    m.Picture2.Picture = program.services.folder.Join("ballparks/LakeshoreYards.bmp").string();
    for (forms::Control* panel : std::initializer_list<forms::Control*>{&m.Picture2, &m.Picture1})
        panel->Visible = true;
    m.Text1[0].Text = "Al Able";
    m.Text2[0].Text = "Pete Pitch";
    m.lbl_Batter.Caption = "Al Able";
    m.lbl_LF.Caption = "Lefty Lou";
    m.lbl_Catch.Caption = "Cal Mask";
    program.vars.TeamAtBat = 1;
    m.lbl_VisitorScore.Caption = "0";
    m.tb_OUTS.Text = "0";

    // Runners on first and third.
    m.lb_BaseRunner.Clear();
    for (const char* item : {".", "Rex Third", ".", "Fay First"}) m.lb_BaseRunner.AddItem(item);
    m.lbl_1B.BackColor = forms::vbGreen;
    m.lbl_3B.BackColor = forms::vbGreen;
    m.lbl_1Brunner.Caption = "Fay First";
    m.lbl_2Brunner.Caption = ".";
    m.lbl_3Brunner.Caption = "Rex Third";
    ShowRunnerLabels(m);
    EXPECT_TRUE(shot.Save(QStringLiteral("outs-1-first-third.png")));

    // A clean ground ball, roll 2: the runner from first takes second, the runner on third holds.
    program.vars.OutKind = 3;
    program.vars.FielderNumber = 6;
    shot.headless.io.random.QueueDraw(2);
    shot.headless.io.random.QueueDraw(1);
    program.outs.Base_Move_Groundout();
    ShowRunnerLabels(m);
    EXPECT_TRUE(shot.Save(QStringLiteral("outs-2-groundout-2nd-3rd.png")));

    // A fly ball to left with one out, caught: the deep fly scores the runner from third.
    program.vars.OutKind = 1;
    program.vars.HitZone = "LF";
    program.vars.DeepFly = 1;
    m.OutsBeforePlay = 1;
    m.tb_OUTS.Text = "2";
    program.forms.Get<Main_ctrls>().tb_FlyoutAdvance.Text = "0";
    shot.headless.io.random.QueueDraw(1);
    program.outs.Base_Move_Flyout();
    ShowRunnerLabels(m);
    EXPECT_TRUE(shot.Save(QStringLiteral("outs-3-sacrifice-fly.png")));
    EXPECT_EQ(m.lbl_VisitorScore.Caption.get(), "1");
}

}  // namespace
