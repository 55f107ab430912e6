// The player cards: building both range cards, and one whole plate appearance from the die click to
// its resolution on the virtual clock.
#include <benchmark/benchmark.h>

#include <array>

#include "Program.h"
#include "atbat/AtBat.h"
#include "atbat/Tables.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace {

constexpr std::array<const char*, 20> kBatter = {"Al Able", "Harbor", "CF",   "150",  "400",  "60",  "100",
                                                 "20",      "2",      "10",   "50",   "R",    "40",  "60",
                                                 "5",       "3",      ".350", ".270", ".280", ".990"};
constexpr std::array<const char*, 20> kPitcher = {"Pete Pitch", "Harbor", "P",    ".250", "3.50", "30",  "30",
                                                  "2",          "R",      "0",    "800",  "200",  "180", "80",
                                                  "70",         "20",     ".260", "64",   "144",  ".970"};

// A started game screen with both data cards filled and a ballpark shown.
struct Game {
    testing_support::HeadlessProgram p;
    Program& program = *p.program;
    shell::Main* main = nullptr;

    Game() {
        program.Start();
        main = &program.forms.Get<shell::Main>();
        for (int i = 0; i < 20; ++i) {
            main->Text1[i].Text = kBatter[static_cast<std::size_t>(i)];
            main->Text2[i].Text = kPitcher[static_cast<std::size_t>(i)];
        }
        Vars& v = program.vars;
        v.TeamAtBat = 1;
        v.BatterVsRight = 0.280;
        v.BatterVsLeft = 0.270;
        v.BatterHits = 100;
        v.BatterDoubles = 20;
        v.BatterTriples = 2;
        v.BatterHomers = 10;
        v.PitcherVsRight = 0.250;
        v.PitcherVsLeft = 0.260;
        teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
        for (forms::FlexGrid* pitching : {&rosters.MSHFlexGrid1, &rosters.MSHFlexGrid2}) {
            if (pitching->Rows < 2) pitching->Rows = 2;
            if (pitching->Cols < 3) pitching->Cols = 3;
            pitching->SetTextMatrix(1, 2, "Harbor");
        }
        main->Picture2.Visible = true;
        main->Picture2.Picture = "park.bmp";
        main->lbl_Batter.Caption = kBatter[0];
        program.forms.Get<options::OptionsForm>().Check9.Value = forms::vbChecked;
    }
};

void BM_BuildBothCards(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.program.atbat.RangeDataResetBatter();
        game.program.atbat.CalcBatterCardData();
        game.program.atbat.CalcPitcherCardData();
    }
    if (game.main->MSFlexGrid1[0].TextMatrix(4, 6) != "1000")
        state.SkipWithError("the batter's card is not built");
}
BENCHMARK(BM_BuildBothCards)->Unit(benchmark::kMicrosecond);

// "Next Up..."'s card work, the die click and its 22 ticks, the number click and its 22 ticks, the
// pitch (" Throw Pitch = OFF") and the resolution.
void BM_OnePlateAppearance(benchmark::State& state) {
    Game game;
    shell::Main& m = *game.main;
    Vars& v = game.program.vars;
    int resolved = 0;
    for (auto _ : state) {
        v.ResultColour = v.PitcherResultColour = "Gray";
        v.OutInPlayDone = false;
        m.lb_BaseRunner.Clear();
        for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(".");
        for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) base->BackColor = forms::vbWhite;
        m.lbl_value.Caption = "0000";
        m.lbl_value2.Caption = "0000";
        m.lbl_value.Visible = false;
        m.lbl_value2.Visible = false;
        game.program.atbat.RangeDataResetBatter();
        game.program.atbat.CalcBatterCardData();
        game.program.atbat.CalcPitcherCardData();

        m.img_RedDie[0].Click();
        game.p.io.clock.Advance(22 * atbat::kAnimationInterval);
        m.lbl_value.Click();
        game.p.io.clock.Advance(22 * atbat::kAnimationInterval);
        game.p.io.clock.Advance(25);  // the pitch, not thrown: its first tick resolves
        resolved += v.ResultColour != "Gray" || v.PitcherResultColour != "Gray" || !v.PlayResult.empty();
        // The ball in play has its own benchmark: the flight or roll this one started goes.
        for (forms::Timer* ball : {&m.Timer2, &m.Timer5, &m.Timer6, &m.Timer8}) ball->Enabled = false;
    }
    if (resolved == 0) state.SkipWithError("no plate appearance was resolved");
}
BENCHMARK(BM_OnePlateAppearance)->Unit(benchmark::kMicrosecond);

}  // namespace
