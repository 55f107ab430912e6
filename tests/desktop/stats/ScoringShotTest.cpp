// A game scored play by play up to a walk-off: the game screen's scoreboard and the statistics
// window as the player sees them, for a person to look at (KLV_SHOT_DIR).
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/Stats.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

// Reads the caption as a number, adds one and writes it back, so a score label showing "3" then
// shows "4".
void OneMore(forms::Label& count) { count.Caption = basic::CStr(basic::Val(count.Caption) + 1); }

TEST(ScoringShot, AGameScoredToAWalkOff) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the pictures";
    desktop_test::GameShot shot;
    shell::Main& m = shot.Start();
    Program& program = shot.program;
    shot.LoadSampleTeams();
    m.Frame8.Visible = true;

    Vars& v = program.vars;
    stats::Scoring& scoring = program.scoring;
    // Drops the caption's first character, the "*" that marks the side at bat and that the loop
    // puts back on whichever team is batting.
    const std::string visitors = m.lbl_VisitorTeam.Caption.get().substr(1);
    const std::string home = m.lbl_HomeTeam.Caption;
    // Each pitcher's list restarts from a single ".00" item before any batter is scored.
    m.lb_IP_Home.Clear();
    m.lb_IP_Home.AddItem(".00");
    m.lb_IP_Visitor.Clear();
    m.lb_IP_Visitor.AddItem(".00");
    program.forms.Get<teams::PlayerDataForm>().lbl_VisPitcher.Caption = "Cal Reyes";
    program.forms.Get<teams::PlayerDataForm>().lbl_HomePitcher.Caption = "Fay Orr";
    // Innings 1 to 9: (visitors' runs, home runs) per inning; the home 9th is the walk-off triple.
    const int runs[9][2] = {{0, 1}, {1, 0}, {0, 0}, {0, 2}, {2, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}};
    const char* batters[2][3] = {{"Ann O'Hara", "Bo Li", "Cy Ng"}, {"Eli Cole", "Gus Hale", "Hal Moss"}};
    for (int inning = 1; inning <= 9; ++inning) {
        for (int side = 0; side < 2; ++side) {
            const bool homeBats = side == 1;
            m.tb_INN.Text = std::to_string(inning);
            m.tb_INN_status.Text = homeBats ? "B" : "T";
            v.TeamAtBat = homeBats ? 2 : 1;
            m.lbl_VisitorTeam.Caption = (homeBats ? "" : "*") + visitors;
            m.lbl_HomeTeam.Caption = (homeBats ? "*" : "") + home;
            // Six outs per finished inning, plus three once the home side bats; in the bottom of
            // the 4th this is 6*3+3 = 21.
            m.tb_TOTAL_OUTS.Text = std::to_string(6 * (inning - 1) + 3 * side);
            m.Text2[0].Text = homeBats ? "Cal Reyes" : "Fay Orr";
            m.Text2[1].Text = homeBats ? visitors : home;
            const bool walkOff = inning == 9 && homeBats;
            for (int b = 0; b < 3; ++b) {
                m.Text1[0].Text = batters[side][b];
                m.Text1[1].Text = homeBats ? home : visitors;
                // Normally a single, a strikeout and a double. In the walk-off it is single,
                // single, triple, so two runners are on when the triple lands.
                v.PlayResult = b == 0   ? "Single"
                               : b == 1 ? (walkOff ? "Single" : "K")
                                        : (walkOff ? "Triple" : "Double");
                // Only a batter who reached base is listed as a runner, written as
                // "batter=pitcher".
                if (v.PlayResult != "K")
                    m.lb_PitcherOwnedRunner.AddItem(std::string(batters[side][b]) + "=" +
                                                    m.Text2[0].Text.get());
                // Only the third batter drives in runs: the inning's entry in the table, or 2 in
                // the walk-off. For example, the bottom of the 4th takes runs[3][1] = 2.
                const int scored = b == 2 ? (walkOff ? 2 : runs[inning - 1][side]) : 0;
                // Each run raises that side's score label first and then credits the RBI.
                for (int r = 0; r < scored; ++r) {
                    OneMore(homeBats ? m.lbl_HomeScore : m.lbl_VisitorScore);
                    scoring.RBI();
                }
                // All five scoring steps run after every batter, strikeouts included. EndOfGame
                // therefore gets its chance once the walk-off runs are on the board.
                scoring.AddBatterStat();
                scoring.AddPitcherStat();
                scoring.VisitorAtBat();
                scoring.HomeAtBat();
                scoring.EndOfGame();
            }
            // The visitors score 4 and the home side 4 through eight innings, so only the home
            // 9th's two runs can end the game. That half still finishes all three batters before
            // this stops it.
            if (m.lbl_GameOver.Visible) break;
            m.tb_OUTS.Text = "3";
            m.lb_PitcherOwnedRunner.Clear();
            // One home error is charged, after the top of the 4th.
            if (inning == 4 && !homeBats) OneMore(m.lbl_HomeErrors);
            m.tb_OUTS.Text = "0";
        }
    }
    ASSERT_TRUE(m.lbl_GameOver.Visible);
    EXPECT_TRUE(shot.Save(QStringLiteral("scoring-walkoff-screen.png")));
    stats::StatsForm& f = program.forms.Get<stats::StatsForm>();
    // The blank counts are filled and the totals made before the window is shown, so the picture
    // holds the final figures.
    program.stats.FillBlankCounts();
    scoring.TotalFinalStats();
    program.shell.CenterAllForms();
    f.Show();
    EXPECT_TRUE(shot.Save(QStringLiteral("scoring-walkoff-stats.png")));
}

}  // namespace
