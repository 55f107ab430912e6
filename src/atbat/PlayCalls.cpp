// The hit-and-run, squeeze and sacrifice-bunt calls as the resolution carries them out.
#include "Program.h"
#include "atbat/AtBat.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"

namespace atbat {

namespace {

// The chances the decision dialogs (subsystem 14) hold while a play is called: the hit-and-run
// chance x 1000 (HitNRun.lbl_SuccessPctRaw), the squeeze chance (SqueezeBunt.lbl_SuccessValue) and
// the bunt chance (Bunt.lbl_SuccessPctRaw). Until the dialogs exist nothing can be called, and a
// chance that cannot be read counts as 0.
double HitAndRunChanceRaw() { return basic::Val(""); }
double SqueezeChance() { return basic::Val(""); }
double BuntChanceRaw() { return basic::Val(""); }

}  // namespace

bool AtBat::HitAndRunFails(Card card) {
    Vars& v = m_program.vars;
    const bool batter = card == Card::Batter;
    if (HitAndRunChanceRaw() >= (batter ? v.BatterHitRoll : v.PitcherHitRoll)) return false;
    ResultColour(card) = kYellow;
    if (batter) {
        v.BatterWalkStrikeoutTop = Add16(v.BatterWalkPermille, v.BatterStrikeoutPermille);
    } else {
        v.PitcherWalkStrikeoutTop = Add16(v.PitcherWalkPermille, v.PitcherStrikeoutPermille);
    }
    // The failed hit-and-run is played out (subsystem 13): Negative_HitNRun_Result.
    return true;
}

void AtBat::SqueezeBunt() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // The draw goes into the squeeze dialog's SqueezeBunt.lbl_genNum (subsystem 14).
    [[maybe_unused]] const bool works = ChanceHolds(SqueezeChance(), Draw(kBuntChanceDraw));
    m.lbl_Command3.Enabled = true;
    m.Command6.BackColor = forms::kSysButtonFace;
    // The squeeze is played out (subsystem 13): SqueezeBunt_Success when it works, else
    // SqueezeBunt_Fail.
}

void AtBat::SacrificeBunt(Card card) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The draw goes into the bunt dialog's Bunt.lbl_genNum (subsystem 14).
    if (!ChanceHolds(BuntChanceRaw(), Draw(kBuntChanceDraw))) {
        // The failed bunt is played out (subsystem 13): Bunt_Fail.
        return;
    }
    const int draw = Draw(kBuntOutcomeDraw);
    const BuntResult result = BuntOutcome(basic::Val(m.tb_OUTS.Text.get()), draw, Bases());
    const BuntTexts& texts = card == Card::Batter ? kBatterBuntTexts : kPitcherBuntTexts;
    const std::string batter = m.lbl_Batter.Caption.get();
    switch (result) {
        case BuntResult::FailedTwoOuts:
            m.Command5.BackColor = forms::kSysButtonFace;
            // The failed bunt (the third out) is played out (subsystem 13): Bunt_Fail; then the
            // change of sides (subsystem 5): WhosAtBat.
            return;
        case BuntResult::NotPlayed:
            // The half inning is already over: nothing to bunt, and the game goes on.
            m.Command5.BackColor = forms::kSysButtonFace;
            m.lbl_Command3.Enabled = true;
            // The change of sides (subsystem 5): WhosAtBat.
            return;
        case BuntResult::Single:
            v.PlayResult = "Single";
            MoveQueue(kBuntBatterOnMoves);
            ShowQueueOnLabels();
            AddPitcherOwnedRunner();
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.singleBefore) + batter + std::string(texts.singleAfter);
            // The play's line (subsystem 12): ResultsTicker.
            CloseBunt(/*batterSingled=*/true);
            return;
        case BuntResult::Sacrifice:
            MoveQueue(kSacrificeMoves);
            ShowQueueOnLabels();
            m.tb_OUTS.Text = basic::CStr(basic::Val(m.tb_OUTS.Text.get()) + 1);
            p.forms.Get<Main_ctrls>().tb_SacBuntSuccess.Text = "1";
            p.scoring.SacBunt_RemoveAtBat();
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.sacrificeBefore) + batter + std::string(texts.sacrificeAfter);
            // The play's line (subsystem 12): ResultsTicker.
            CloseBunt(/*batterSingled=*/false);
            return;
        case BuntResult::BatterSafe:
            MoveQueue(kBuntBatterOnMoves);
            ShowQueueOnLabels();
            AddPitcherOwnedRunner();
            v.PlayResult = "Single";
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.sacrificeBefore) + batter + std::string(texts.sacrificeAfter);
            // The play's line (subsystem 12): ResultsTicker.
            CloseBunt(/*batterSingled=*/false);
            return;
    }
}

void AtBat::CloseBunt(bool batterSingled) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    p.shell.ShowNotice({std::string(kBuntSuccessMessage)});
    p.shell.CenterAllForms();
    m.Command5.BackColor = forms::kSysButtonFace;
    // The bunt dialog goes (subsystem 14): Unload Bunt.
    m.lbl_Command3.Enabled = true;
    // The three-out check (subsystem 5): WhosAtBat.
    // The bases as they stand once the notice has been closed.
    SetBases(batterSingled ? BasesAfter(kBuntSingleBases, Bases()) : BasesAfter(kSacrificeBases, Bases()));
}

}  // namespace atbat
