// The ball in play: one whole flight, from its target procedure through every tick on the virtual
// clock to the end of the motion, with the blinking fielder and the tracer running.
#include <benchmark/benchmark.h>

#include "Program.h"
#include "options/OptionsForm.h"
#include "play/ballinplay/BallInPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"

namespace {

// A started game screen with the fielders and the markers where a park puts them.
struct Field {
    testing_support::HeadlessProgram p;
    Program& program = *p.program;
    shell::Main* main = nullptr;

    Field() {
        program.Start();
        main = &program.forms.Get<shell::Main>();
        shell::Main& m = *main;
        m.Picture2.Move(0, 0, 18855, 10575);
        m.Picture2.Visible = true;
        m.lbl_Catch.Move(9000, 9300, 1000, 255);
        m.lbl_Pitch.Move(9000, 7200, 1000, 255);
        for (int z = 0; z < 7; ++z) {
            const float left = 3000.0f + 2000.0f * static_cast<float>(z);
            m.lbl_BottomWall[z].Move(left, 1200, 600, 255);
            m.lbl_NormPosOF[z].Move(left, 2600, 600, 255);
            m.lbl_ShortPosOF[z].Move(left, 4200, 600, 255);
        }
        for (int i = 0; i < 9; ++i) program.forms.Get<Main_ctrls>().tb_FieldPosition[i].Text = "1.000";
        program.forms.Get<options::OptionsForm>().chk_Tracer.Value = forms::vbChecked;
        program.vars.ShallowPark = true;
        program.vars.TracerColour = "16777215";
    }
};

// A normal fly ball to centre: about 75 flight ticks of 66 ms, the tracer every millisecond.
void BM_OneFlight(benchmark::State& state) {
    Field field;
    shell::Main& m = *field.main;
    Vars& v = field.program.vars;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        v.HitZone = "CFR";
        v.OutKind = 0;
        m.Timer5.Interval = 66;
        field.p.io.random.QueueDraw(6);  // a normal fly
        field.program.ballInPlay.Coordinates_Flyout();
        while (m.Timer5.Enabled) {
            field.p.io.clock.Advance(66);
            ++ticks;
        }
        m.Picture2.Cls();
    }
    state.counters["ticks/flight"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OneFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
