// The pointer over a fielder on the game screen: a move over a label whose card is filled only
// shows and places it; a move onto another player fills it from the team store.
#include <benchmark/benchmark.h>

#include "Program.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace {

// The sample teams between two plate appearances, the home team in the field.
struct Field {
    testing_support::HeadlessProgram p;
    Program& program = *p.program;
    shell::Main* main = nullptr;

    Field() {
        program.Start();
        testing_support::LoadSampleTeamsWithStarters(program);
        main = &program.forms.Get<shell::Main>();
        teams::PlayerDataForm& store = program.forms.Get<teams::PlayerDataForm>();
        program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
        program.vars.TeamAtBat = 1;
        main->Picture2.Visible = true;
        main->lbl_Command3.Enabled = true;
        // Players far down the tables, so a fill searches as long as it ever does.
        const int last = store.MSHFlexGrid4.Rows - 1;
        main->lbl_1st.Caption = store.MSHFlexGrid4.TextMatrix(last, 1);
        main->lbl_2nd.Caption = store.MSHFlexGrid4.TextMatrix(last - 1, 1);
        main->lbl_1st.Move(2000, 4000);
        main->lbl_2nd.Move(5000, 3000);
    }
};

// The pointer moving within a fielder's label, his card filled at the first move.
void BM_HoverFilledLabel(benchmark::State& state) {
    Field field;
    forms::Label& fielder = field.main->lbl_1st;
    fielder.DeliverMouseMove(0, 0, 1, 1);
    int step = 0;
    for (auto _ : state) {
        fielder.DeliverMouseMove(0, 0, 1 + (++step & 7), 2);
    }
    // Each move shows the card: one more after hiding it must show it again.
    field.main->pb_PopData.Visible = false;
    fielder.DeliverMouseMove(0, 0, 1, 1);
    if (!field.main->pb_PopData.Visible.get() || field.main->lbl_name.Caption.get() != fielder.Caption.get())
        state.SkipWithError("no card for him");
}
BENCHMARK(BM_HoverFilledLabel)->Unit(benchmark::kMicrosecond);

// The pointer going from one fielder to the other: every move fills the card.
void BM_HoverFillingLabel(benchmark::State& state) {
    Field field;
    forms::Label* fielders[] = {&field.main->lbl_1st, &field.main->lbl_2nd};
    int step = 0;
    for (auto _ : state) {
        fielders[++step & 1]->DeliverMouseMove(0, 0, 2, 2);
    }
    if (field.main->lbl_name.Caption.get() != fielders[step & 1]->Caption.get())
        state.SkipWithError("no card for him");
}
BENCHMARK(BM_HoverFillingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
