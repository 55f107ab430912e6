// Both sample teams loaded through New Game, the rosters window closed and a ballpark picture in
// place: the game screen waits for the first "Next Up...".
#pragma once

#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/TeamsFixture.h"

namespace flow_test {

class FlowTest : public teams_test::TeamsFixture {
  protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        testing_support::LoadSampleTeamsWithStarters(program());
        main().Picture2.Visible = true;
        main().Picture2.Picture = "park.bmp";
        p.io.dialogs.ClearCalls();
    }

    flow::Flow& flow() { return program().flow; }
    Vars& vars() { return program().vars; }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }
    stats::StatsForm& statistics() { return program().forms.Get<stats::StatsForm>(); }

    void NextUp() { flow().lbl_Command3_Click(); }
    std::string LastText() {
        const auto last = p.io.dialogs.LastMessage();
        return last ? last->text : std::string();
    }
    // Ends the half inning at hand: three outs, then the change of sides.
    void ThirdOut() {
        main().tb_OUTS.Text = "3";
        flow().WhosAtBat();
    }
};

}  // namespace flow_test
