// A started game screen with two sample teams loaded (so a play that ends a half inning can change
// sides) and named as below, a batter and a pitcher in the data cards and the bases empty, ready to
// tell a play.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/headless/RecordingSound.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace playbyplay_test {

class PlayByPlayFixture : public ::testing::Test {
  protected:
    PlayByPlayFixture() {
        program().Start();
        testing_support::LoadSampleTeamsWithStarters(program());
        teams::PlayerDataForm& rosters = program().forms.Get<teams::PlayerDataForm>();
        rosters.lbl_VisitingTeam.Caption = "Harbor";
        rosters.lbl_HomeTeam.Caption = "Bay";
        stats().lbl_VisTeam.Caption = "Harbor";
        stats().lbl_HomeTeam.Caption = "Bay";
        main().Text1[0].Text = "Al Able";
        main().Text1[1].Text = "Harbor";
        main().Text2[0].Text = "Pete Pitch";
        main().lbl_Batter.Caption = "Al Able";
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
            base->BackColor = forms::vbWhite;
        vars().TeamAtBat = 1;
        main().lbl_Command3.Enabled = false;
        p.io.dialogs.ClearCalls();
        p.io.sound.Clear();
    }

    Program& program() { return *p.program; }
    playbyplay::PlayByPlay& pbp() { return program().playByPlay; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& ctrls() { return program().forms.Get<Main_ctrls>(); }
    Vars& vars() { return program().vars; }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }
    stats::StatsForm& stats() { return program().forms.Get<stats::StatsForm>(); }
    const std::vector<platform::SoundCall>& sounds() { return p.io.sound.Calls(); }

    static void Tick(forms::CheckBox& box, bool on) {
        box.Value = on ? forms::vbChecked : forms::vbUnchecked;
    }

    // The per-play guards and texts "Next Up..." sets back.
    void NextPlay() {
        vars().TickerDone = false;
        vars().FinalizeRunning = false;
        vars().ReplayRowDone = false;
        vars().PlayText.clear();
        vars().PopupComment.clear();
        vars().PlayResult.clear();
        vars().BallKind.clear();
        vars().HitZone.clear();
        vars().FielderNumber = 0;
        vars().DeepFly = 0;
        main().ErrorBases = 0;
        main().lbl_Command3.Enabled = false;
    }

    testing_support::HeadlessProgram p;
};

}  // namespace playbyplay_test
