// The steal dialog: its load with the runner and his odds, GO and EXIT, and the outcome of the roll.
#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "strategy/BaseRunners.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/StealForm.h"
#include "strategy/Strategy.h"
#include "teams/PlayerDataForm.h"

namespace strategy {

namespace {

bool Occupied(const forms::Label& base) { return base.BackColor == forms::vbGreen; }
double Number(const forms::TextBox& box) { return basic::Val(box.Text.get()); }

}  // namespace

void DecisionDialogs::StealForm_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealLoad, [&] {
        StealForm& f = p.forms.Get<StealForm>();
        for (forms::Array<forms::Image>* die : {&f.Image100, &f.Image200, &f.Image300}) {
            die->ForEach([](forms::Image& face, int) {
                face.Height = kStealDieSize;
                face.Width = kStealDieSize;
            });
        }
        p.shell.CenterAllForms();
        f.lbl_StealPct.Caption = "0";
        f.lbl_StealPctRaw.Caption = "0";
        if (const std::string lead = BaseRunners(p).LeadRunner(); !lead.empty())
            f.lbl_ManStealing.Caption = lead;
        p.strategy.Calc_StolenBase_Data();
    });
}

void DecisionDialogs::lbl_AttemptSteal_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealGo, [&] {
        p.forms.Get<StealForm>().tmr_sombb1.Enabled = true;
        p.playByPlay.DiceRollSound();
        // The hold is used up by this steal: it lowered the odds as the dialog opened.
        p.forms.Get<shell::Main>().Command3.BackColor = forms::kSysButtonFace;
    });
}

void DecisionDialogs::lbl_DontSteal_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealExit, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (Number(m.tb_OUTS) > 2) {
            p.flow.WhosAtBat();
            m.lbl_Command3.Enabled = true;
            m.lbl_Batter.Caption = "";
        }
        p.forms.Unload<StealForm>();
        m.Command1.Enabled = true;
    });
}

void DecisionDialogs::AttemptSteal() {
    Program& p = m_program;
    StealForm& f = p.forms.Get<StealForm>();
    // A roll started for another dialog ends here with the steal dialog hidden.
    if (!f.Visible) return;
    shell::Main& m = p.forms.Get<shell::Main>();
    m.Command1.Enabled = true;
    f.tb_Result.Text = std::string(kRollTaken);
    const bool safe = basic::Val(f.lbl_RunValSB.Caption.get()) >= basic::Val(f.lbl_DiceValSB.Caption.get());
    const bool first = Occupied(m.lbl_1B);
    const bool second = Occupied(m.lbl_2B);
    const bool third = Occupied(m.lbl_3B);
    bool ofSecond = false;
    if (first && !second && !third) {
        ofSecond = true;
    } else if (!(!first && second && !third)) {
        return;  // no lone runner on first or second any more
    }
    Vars& v = p.vars;
    forms::Label& origin = ofSecond ? m.lbl_1B : m.lbl_2B;
    const std::string runner = (ofSecond ? m.lbl_1Brunner : m.lbl_2Brunner).Caption.get();
    // The steal's replay row: "SB 2B" or "CS 3B", the runner's code and the sentence.
    const int from = ofSecond ? 1 : 2;
    const std::string base = ofSecond ? "2B" : "3B";
    const std::string outsBefore = m.tb_OUTS.Text.get();
    if (safe) {
        (ofSecond ? m.lbl_2Brunner : m.lbl_3Brunner).Visible = true;
        v.PlayText = runner + std::string(ofSecond ? kSafeAtSecond : kSafeAtThird);
        p.playByPlay.ReplayRunnerRow(std::string(kStolenBaseResult) + base, from, ofSecond ? "1_2" : "2_3",
                                     outsBefore, v.PlayText);
        // He still stands on his base: that is where the stolen base is credited to him.
        p.playByPlay.ResultsTicker_StolenBase();
        if (ofSecond) {
            Steal_Second();
        } else {
            Steal_Third();
        }
        (ofSecond ? m.lbl_2B : m.lbl_3B).BackColor = forms::vbGreen;
        origin.BackColor = forms::vbWhite;
        f.Label2.Caption = std::string(kSafeTitle);
        f.Label2.ForeColor = forms::vbGreen;
    } else {
        v.PlayText = runner + std::string(ofSecond ? kCaughtAtSecond : kCaughtAtThird);
        BaseRunners bases(p);
        bases.AddOut();
        const bool thirdOut = bases.Outs() > 2;
        if (thirdOut) CaughtStealingEndsTheHalf();
        origin.BackColor = forms::vbWhite;
        bases.Empty();
        bases.ShowQueue();
        // He was the only man on base: the oldest entry is his.
        bases.DropOldestEntry();
        // The row before a third out's banner.
        p.playByPlay.ReplayRunnerRow(std::string(kCaughtStealingResult) + base, from,
                                     ofSecond ? "1_0" : "2_0", outsBefore, v.PlayText);
        p.playByPlay.ResultsTicker_StolenBase();
        // A third out ended the plate appearance with the half: as after any play, the rosters
        // window, closed to input while the plate appearance ran, takes a change again (the new
        // fielding side's pitcher) until "Next Up...". After the game it stays closed.
        if (thirdOut && !m.lbl_GameOver.Visible) p.forms.Get<teams::PlayerDataForm>().Enabled = true;
        f.Label2.Caption = std::string(kOutTitle);
        f.Label2.ForeColor = forms::vbRed;
    }
    f.Label2.FontBold = true;
    f.Label2.FontSize = kStealResultFontSize;
    f.lbl_AttemptSteal.Visible = false;
    if (!safe && Number(m.tb_OUTS) > 2) {
        // The out ended the game: the side change left the outs at three.
        m.lbl_Command3.Enabled = true;
        m.lbl_Batter.Caption = "";
    }
}

// A caught stealing that makes the third out ends the plate appearance it interrupted: the card
// die and the two numbers stop, so nothing plays the old batter's card in the other side's half
// inning, and the batter, whose turn was not used, leads off his side's next half inning.
void DecisionDialogs::CaughtStealingEndsTheHalf() {
    Program& p = m_program;
    p.strategy.PutTheDiceAway();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    forms::ListBox& lineup = p.vars.TeamAtBat == 1 ? store.lb_Team1Players : store.lb_Team2Players;
    const int last = lineup.ListCount() - 1;
    if (last > 0) {
        // "Next Up..." sent him to the end of the order as he came up.
        const std::string batter = lineup.List(last);
        lineup.RemoveItem(last);
        lineup.AddItem(batter, 0);
    }
}

void DecisionDialogs::Steal_Second() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealSecond, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (!Occupied(m.lbl_1B)) return;
        m.lbl_2B.BackColor = forms::vbGreen;
        m.lbl_1B.BackColor = forms::vbWhite;
        // Every runner one base on: the runner who scored leaves the queue and first base empties.
        BaseRunners bases(p);
        bases.Advance(std::string(play::hits::kEmptyBase));
        bases.ShowQueue();
    });
}

void DecisionDialogs::Steal_Third() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kStealThird, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (!Occupied(m.lbl_2B)) return;
        m.lbl_2B.BackColor = forms::vbWhite;
        m.lbl_3B.BackColor = forms::vbGreen;
        // Every runner one base on: the runner who scored leaves the queue and first base empties.
        BaseRunners bases(p);
        bases.Advance(std::string(play::hits::kEmptyBase));
        bases.ShowQueue();
    });
}

}  // namespace strategy
