// A half inning told play by play: the ticker with its banner and summary, the on-field result box
// and the hit bar as the player sees them, for a person to look at (KLV_SHOT_DIR).
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "options/OptionsForm.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Vars.h"

namespace {

TEST(PlayByPlayShot, AHalfInningToldInTheTicker) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the pictures";
    desktop_test::GameShot shot;
    shell::Main& m = shot.Start();
    Program& program = shot.program;
    shot.LoadSampleTeams();
    m.Frame8.Visible = true;
    m.lb_ResultsTicker.Visible = true;
    program.forms.Get<options::OptionsForm>().Check12.Value = forms::vbUnchecked;

    Vars& v = program.vars;
    v.TeamAtBat = 1;
    m.tb_INN.Text = "1";
    m.tb_INN_status.Text = "T";
    const struct {
        const char* batter;
        const char* result;
        const char* text;
        const char* hitBar;
    } plays[] = {
        {"Ann O'Hara", "K", "K.......Ann O'Hara", "K"},
        {"Bo Li", "BB", "BB.......Bo Li", "BB"},
        {"Cy Ng", "K", "K.......Cy Ng", "K"},
        {"Dee Park", "K", "K.......Dee Park", "K"},
    };
    int outs = 0;
    for (const auto& play : plays) {
        v.TickerDone = false;
        v.FinalizeRunning = false;
        m.Text1[0].Text = play.batter;
        v.PlayResult = play.result;
        v.PlayText = play.text;
        v.HitBarText = play.hitBar;
        if (std::string(play.result) == "K") m.tb_OUTS.Text = std::to_string(++outs);
        if (std::string(play.result) == "BB") m.lb_PitcherOwnedRunner.AddItem("Bo Li=Fay Orr");
        program.playByPlay.ResultsTicker();
    }
    EXPECT_TRUE(m.pb_OnFieldResult.Visible);
    EXPECT_TRUE(shot.Save(QStringLiteral("playbyplay-half-inning.png")));
}

}  // namespace
