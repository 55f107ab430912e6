// Stretching a hit: the offer the results ticker makes after a hit with the bases empty, and the
// extra base once the stretch prompt's roll has made it.
#include <string>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Shell.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/BaseRunners.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

namespace strategy {

void Strategy::Stretch_SingleToDouble() {
    Offer<CustMsgBoxStretch>(codes::kStretchSingleOffer, kStretchSingle);
}
void Strategy::Stretch_DoubleToTriple() {
    Offer<CustMsgBoxStretch2B>(codes::kStretchDoubleOffer, kStretchDouble);
}
void Strategy::Stretch_TripleToHomer() {
    Offer<CustMsgBoxStretch3B>(codes::kStretchTripleOffer, kStretchTriple);
}

template <class Prompt>
void Strategy::Offer(std::string_view code, const StretchTexts& texts) {
    Program& p = m_program;
    basic::Trap(p.errorReport, code, [&] {
        const BaseRunners bases(p);
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        Prompt& prompt = p.forms.Get<Prompt>();
        prompt.lbl_outs.Caption = "";
        prompt.lbl_outs.Caption = std::string(kOutsLine) + basic::CStr(bases.Outs());
        c.lbl_SafePct.Caption = basic::CStr(Roll(kStretchDraw));
        if (basic::Val(c.lbl_SafePct.Caption.get()) < kStretchFloor)
            c.lbl_SafePct.Caption = basic::CStr(kStretchFloor);
        // A fresh prompt holds 0 here: N is 24 times the draw in thousandths, to the nearest whole.
        prompt.lbl_RunVal.Caption = basic::CStr(basic::Val(prompt.lbl_RunVal.Caption.get()) +
                                                basic::Val(c.lbl_SafePct.Caption.get()) / 1000);
        prompt.lbl_RunVal.Caption = basic::CStr(basic::Val(prompt.lbl_RunVal.Caption.get()) * kDiceTop);
        prompt.lbl_RunVal.Caption = basic::Format(basic::Val(prompt.lbl_RunVal.Caption.get()), "##");
        prompt.Label1.Caption = bases.Batter() + std::string(kStretchOdds) + prompt.lbl_RunVal.Caption.get() +
                                std::string(texts.promptEnd);
        prompt.Show(forms::vbModal);
        // Puts the windows back, and brings the prompt back fresh and hidden for the next offer.
        p.shell.CenterAllForms();
    });
}

void Strategy::Base_Move_StretchSingle() {
    StretchMove(codes::kBaseMoveStretchSingle, forms::vbWhite, forms::vbGreen, IdleColour, false);
}
void Strategy::Base_Move_StretchDouble() {
    StretchMove(codes::kBaseMoveStretchDouble, IdleColour, IdleColour, forms::vbGreen, false);
}
void Strategy::Base_Move_StretchTriple() {
    StretchMove(codes::kBaseMoveStretchTriple, forms::vbWhite, forms::vbWhite, forms::vbWhite, true);
}

// Every man in the runner queue one base on: with the bases empty before the hit, only the batter.
// The lights take fixed colours; the grey ones read as empty until "Next Up..." relights the bases
// from the runner labels.
void Strategy::StretchMove(std::string_view code, forms::Color first, forms::Color second, forms::Color third,
                           bool scores) {
    Program& p = m_program;
    basic::Trap(p.errorReport, code, [&] {
        BaseRunners bases(p);
        bases.Advance(std::string(play::hits::kEmptyBase));
        bases.ShowQueue();
        bases.Light(first, second, third);
        if (scores && (p.vars.TeamAtBat == 1 || p.vars.TeamAtBat == 2)) {
            p.advancement.RaiseScore();
            p.scoring.RBI();
            // The play was finished before the batter came home: a run that ends the game ends its
            // replay rows too.
            p.playByPlay.EndOfGameAfterFinish();
        }
        p.teams.Set_Photos();
        p.advancement.HideOffenseLabels();
    });
}

}  // namespace strategy
