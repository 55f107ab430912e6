// Loading two teams from the game database into the team store, as New Game's dialog does it.
#include <benchmark/benchmark.h>

#include "Program.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

// One whole "Set Pitchers/Lineups": the dialog's team list, both picks, the four tables, looks and
// logos, lineups, staffs, formats and colours.
void BM_LoadTwoTeams(benchmark::State& state) {
    testing_support::HeadlessProgram p;
    Program& program = *p.program;
    program.Start();
    for (auto _ : state) {
        // Each load unloads the dialog; the scope lets the registry let go of it.
        forms::FormRegistry::DispatchScope scope(&program.forms);
        teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
        dialog.Combo1.Text = "Bramblewick Foxes";
        dialog.lbl_LoadVisitor.Click();
        dialog.Combo1.Text = "Port Brannagh O'Dowds";
        dialog.lbl_LoadHome.Click();
        dialog.lbl_SetLineups.Click();
    }
    const teams::PlayerDataForm& store = program.forms.Get<teams::PlayerDataForm>();
    if (store.lb_Team2Players.ListCount() != 9) state.SkipWithError("the teams did not load");
}
BENCHMARK(BM_LoadTwoTeams)->Unit(benchmark::kMillisecond);

}  // namespace
