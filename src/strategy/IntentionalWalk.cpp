// The intentional walk: the batter to first, only the runners forced moving up one base, then the
// play told as a walk.
#include <array>
#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "strategy/BaseRunners.h"
#include "strategy/Strategy.h"

namespace strategy {

namespace {

// Per base state: the bases lit, and the queue item taken out before the batter joins at the end.
// Taking out item 0 moves every runner on; taking out the empty slot at first (3) or second (2)
// leaves the runners behind it where they are.
struct WalkRow {
    int lit;
    int removed;
};
constexpr std::array<WalkRow, kBaseStates> kWalkRows{{
    {kOnFirst, 0},                         // bases empty
    {kOnFirst | kOnSecond, 0},             // first
    {kOnFirst | kOnSecond, 3},             // second
    {kOnFirst | kOnSecond | kOnThird, 0},  // first and second
    {kOnFirst | kOnThird, 3},              // third
    {kOnFirst | kOnSecond | kOnThird, 2},  // first and third
    {kOnFirst | kOnSecond | kOnThird, 3},  // second and third
    {0, -1},                               // bases loaded: nowhere to put him
}};

}  // namespace

void Strategy::IntentBB() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kIntentBB, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        const WalkRow& row = kWalkRows[static_cast<std::size_t>(Bases())];
        if (row.removed < 0) return;
        if (row.lit & kOnFirst) m.lbl_1B.BackColor = forms::vbGreen;
        if (row.lit & kOnSecond) m.lbl_2B.BackColor = forms::vbGreen;
        if (row.lit & kOnThird) m.lbl_3B.BackColor = forms::vbGreen;
        BaseRunners bases(p);
        bases.RecordShift(row.removed, "b_1");
        bases.Replace(row.removed, bases.Batter());
        bases.ShowQueue();
        p.flow.pbx_Reset();
        // The walk's row, with the outs it was ordered at: no at-bat started to note them, and it
        // may be the first plate appearance of the run.
        m.tb_OutsAdjust.Text = basic::CStr(bases.Outs());
        m.ReplayReady = 1;
        p.playByPlay.GameReplayData();
        // The walk took the place of the pitch: the die waiting for it, or still rolling, must not
        // start one for the batter now on first.
        PutTheDiceAway();
    });
}

}  // namespace strategy
