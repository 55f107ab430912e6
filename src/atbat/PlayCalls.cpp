// The hit-and-run, squeeze and sacrifice-bunt calls as the resolution carries them out.
#include "Program.h"
#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/BaseRunners.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/Strategy.h"

namespace atbat {

namespace {

// The draw goes into the dialog as the fraction it shows ("#.000"), and the chance is tested
// against that text. A dialog no longer loaded is loaded (its chance worked out) as it is read.
bool ChanceHoldsAgainstDraw(double chance, int k, forms::Label& genNum) {
    genNum.Caption = basic::CStr(k / 1000.0);
    genNum.Caption = basic::Format(basic::Val(genNum.Caption.get()), "#.000");
    return ChanceHolds(chance, k);
}

}  // namespace

bool AtBat::HitAndRunFails(Card card) {
    Vars& v = m_program.vars;
    const bool batter = card == Card::Batter;
    // The chance x 1000 the hit-and-run dialog holds since it was loaded.
    const double chance =
        basic::Val(m_program.forms.Get<strategy::HitNRun>().lbl_SuccessPctRaw.Caption.get());
    if (chance >= (batter ? v.BatterHitRoll : v.PitcherHitRoll)) return false;
    ResultColour(card) = kYellow;
    if (batter) {
        v.BatterWalkStrikeoutTop = Add16(v.BatterWalkPermille, v.BatterStrikeoutPermille);
    } else {
        v.PitcherWalkStrikeoutTop = Add16(v.PitcherWalkPermille, v.PitcherStrikeoutPermille);
    }
    m_program.strategy.Negative_HitNRun_Result();
    return true;
}

void AtBat::SqueezeBunt() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const int k = Draw(kBuntChanceDraw);
    strategy::SqueezeBunt& f = p.forms.Get<strategy::SqueezeBunt>();
    // The rounded chance the dialog shows is the one compared.
    const bool works = ChanceHoldsAgainstDraw(basic::Val(f.lbl_SuccessValue.Caption.get()), k, f.lbl_genNum);
    m.lbl_Command3.Enabled = true;
    m.Command6.BackColor = forms::kSysButtonFace;
    if (works) {
        p.strategy.SqueezeBunt_Success();
    } else {
        p.strategy.SqueezeBunt_Fail();
    }
}

void AtBat::SacrificeBunt(Card card) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    const int k = Draw(kBuntChanceDraw);
    strategy::Bunt& dialog = p.forms.Get<strategy::Bunt>();
    if (!ChanceHoldsAgainstDraw(basic::Val(dialog.lbl_SuccessPctRaw.Caption.get()), k, dialog.lbl_genNum)) {
        p.strategy.Bunt_Fail();
        return;
    }
    const int draw = Draw(kBuntOutcomeDraw);
    const BuntResult result = BuntOutcome(basic::Val(m.tb_OUTS.Text.get()), draw, Bases());
    const BuntTexts& texts = card == Card::Batter ? kBatterBuntTexts : kPitcherBuntTexts;
    const std::string batter = m.lbl_Batter.Caption.get();
    switch (result) {
        case BuntResult::FailedTwoOuts:
            m.Command5.BackColor = forms::kSysButtonFace;
            // The bunt is no sacrifice with two outs: the batter is the third out.
            p.strategy.Bunt_Fail();
            p.flow.WhosAtBat();
            return;
        case BuntResult::NotPlayed:
            // The half inning is already over: nothing to bunt, and the game goes on.
            m.Command5.BackColor = forms::kSysButtonFace;
            m.lbl_Command3.Enabled = true;
            p.flow.WhosAtBat();
            return;
        case BuntResult::Single:
            v.PlayResult = "Single";
            strategy::BaseRunners(p).RecordShift(0, "b_1");
            MoveQueue(kBuntBatterOnMoves);
            ShowQueueOnLabels();
            AddPitcherOwnedRunner();
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.singleBefore) + batter + std::string(texts.singleAfter);
            p.playByPlay.GameReplayData();
            p.playByPlay.ResultsTicker();
            CloseBunt(/*batterSingled=*/true);
            return;
        case BuntResult::Sacrifice:
            strategy::BaseRunners(p).RecordShift(0, "b_0");
            MoveQueue(kSacrificeMoves);
            ShowQueueOnLabels();
            m.tb_OUTS.Text = basic::CStr(basic::Val(m.tb_OUTS.Text.get()) + 1);
            p.forms.Get<Main_ctrls>().tb_SacBuntSuccess.Text = "1";
            p.scoring.SacBunt_RemoveAtBat();
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.sacrificeBefore) + batter + std::string(texts.sacrificeAfter);
            p.playByPlay.GameReplayData();
            p.playByPlay.ResultsTicker();
            CloseBunt(/*batterSingled=*/false);
            return;
        case BuntResult::BatterSafe:
            strategy::BaseRunners(p).RecordShift(0, "b_1");
            MoveQueue(kBuntBatterOnMoves);
            ShowQueueOnLabels();
            AddPitcherOwnedRunner();
            v.PlayResult = "Single";
            AppendTickerLine(kBuntLine);
            v.PopupComment = std::string(texts.sacrificeBefore) + batter + std::string(texts.sacrificeAfter);
            p.playByPlay.GameReplayData();
            p.playByPlay.ResultsTicker();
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
    p.forms.Unload<strategy::Bunt>();
    m.lbl_Command3.Enabled = true;
    p.flow.WhosAtBat();
    // The bases as they stand once the notice has been closed.
    SetBases(batterSingled ? BasesAfter(kBuntSingleBases, Bases()) : BasesAfter(kSacrificeBases, Bases()));
}

}  // namespace atbat
