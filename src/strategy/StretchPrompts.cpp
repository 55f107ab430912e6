// The stretch prompts' YES and EXIT, and the outcome of their roll: the longer hit or the batter out.
#include <string>
#include <utility>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/BaseRunners.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/DecisionDialogs.h"
#include "teams/PlayerDataForm.h"

namespace strategy {

namespace {
constexpr std::string_view kCrLf = "\r\n";
}  // namespace

void DecisionDialogs::Stretch_Yes_Click(StretchPrompt& prompt) {
    Program& p = m_program;
    if (prompt.marksExtraBase) p.forms.Get<shell::Main>().tb_XBase.Text = "1";
    prompt.tmr_sombb.Enabled = true;
    p.playByPlay.DiceRollSound();
    prompt.lbl_Yes.Visible = false;
}

void DecisionDialogs::Stretch_No_Click(StretchPrompt& prompt) { prompt.Unload(); }

void DecisionDialogs::StretchSingle() {
    StretchOutcome(m_program.forms.Get<CustMsgBoxStretch>(), kStretchSingle);
}
void DecisionDialogs::StretchDouble() {
    StretchOutcome(m_program.forms.Get<CustMsgBoxStretch2B>(), kStretchDouble);
}
void DecisionDialogs::StretchTriple() {
    StretchOutcome(m_program.forms.Get<CustMsgBoxStretch3B>(), kStretchTriple);
}

void DecisionDialogs::StretchOutcome(StretchPrompt& prompt, const StretchTexts& texts) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    prompt.tb_Result.Text = std::string(kRollTaken);
    const double odds = basic::Val(prompt.lbl_RunVal.Caption.get());
    const double sum = basic::Val(prompt.lbl_DiceVal.Caption.get());
    const std::string batter = m.Text1[0].Text.get();
    const std::string outsBefore = m.tb_OUTS.Text.get();
    // The hit's replay row as it was hit, with the bases empty before it; the stretch's own row
    // follows, and the hit's base move writes none.
    p.playByPlay.GameReplayData();
    if (odds >= sum) {
        v.PlayResult = std::string(texts.result);
        // The tick moves the batter on, once the hit's own base move has put him on base.
        m.Timer7.Enabled = true;
        p.playByPlay.ReplayRunnerRow(std::string(kExtraBaseResult) + std::string(texts.baseTried),
                                     texts.fromBase, texts.extraBaseCode, outsBefore,
                                     batter + std::string(texts.successLine));
        v.TickerText += std::string(kCrLf) + "*" + batter + std::string(texts.successLine);
        m.lb_ResultsTicker.SelStart = static_cast<int>(v.TickerText.size());
        prompt.Label2.Caption = std::string(texts.successTitle);
        prompt.Label2.ForeColor = forms::vbGreen;
    } else {
        BaseRunners bases(p);
        bases.AddOut();
        p.playByPlay.ReplayRunnerRow(std::string(kOutStretchingResult) + std::string(texts.baseTried),
                                     texts.fromBase, texts.outCode, outsBefore,
                                     batter + std::string(texts.failureLine));
        v.TickerText += std::string(kCrLf) + "*" + batter + std::string(texts.failureLine);
        if (bases.Outs() > 2) {
            StretchThirdOutLines();
            p.playByPlay.ReplayBannerDue();
        }
        m.lb_ResultsTicker.SelStart = static_cast<int>(v.TickerText.size());
        c.tb_RawHit.Text = "OUT";
        // The tick empties the bases and takes the batter's pitcher-owned entry with him, once the
        // hit's own base move has put him on base and given him that entry.
        m.Timer7.Enabled = true;
        prompt.Label2.Caption = std::string(kOutTitle);
        prompt.Label2.ForeColor = forms::vbRed;
    }
    prompt.Label2.Visible = true;
    prompt.Label2.FontBold = true;
    prompt.Label2.FontSize = kStretchResultFontSize;
}

// The half inning's end as the prompt writes it at the third out: the banner now, and what its
// summary needs as the half stands, for the summary the ticker has written once it has counted the
// play. A step that fails is left out and the next runs.
void DecisionDialogs::StretchThirdOutLines() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    basic::ResumeNext rn;
    rn.Step([&] {
        v.TickerText += std::string(kCrLf) + std::string(kStretchBanner) + m.tb_INN_status.Text.get() +
                        basic::CStr(basic::Val(m.tb_INN.Text.get())) + "]" + std::string(kCrLf);
    });
    if (m.lbl_GameOver.Visible) return;
    rn.Step([&] {
        StretchHalfEnd end;
        end.half = m.tb_INN_status.Text.get();
        end.innings = basic::CStr((basic::Val(m.tb_TOTAL_OUTS.Text.get()) + 3) / 6);
        // The team that comes to bat next.
        if (end.half == "T") end.nextTeam = m.lbl_HomeTeam.Caption.get();
        if (end.half == "B") end.nextTeam = m.lbl_VisitorTeam.Caption.get();
        m_stretchHalfEnd = std::move(end);
    });
    rn.Step([&] { BaseRunners(p).Light(forms::vbWhite, forms::vbWhite, forms::vbWhite); });
}

void DecisionDialogs::StretchHalfInningSummary() {
    if (!m_stretchHalfEnd) return;
    const StretchHalfEnd end = std::move(*m_stretchHalfEnd);
    m_stretchHalfEnd.reset();
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    const bool top = end.half == "T";
    // The change of sides ended the game: nobody comes up after its last out.
    const bool gameGoesOn = !m.lbl_GameOver.Visible;
    basic::ResumeNext rn;
    rn.Step([&] {
        v.TickerText += std::string(kSummaryStart) + end.innings + " [ " + basic::CStr(v.HalfInningRuns) +
                        " Runs, " + basic::CStr(v.HalfInningHits) + " Hits, " +
                        basic::CStr(v.HalfInningErrors) + " Errors, " + "0" + " LOB" + " ]" +
                        std::string(kSummaryEnd);
    });
    rn.Step([&] {
        if (!top && end.half != "B") return;
        v.TickerText += std::string(kScoreStart) + store.lbl_VisitingTeam.Caption.get() +
                        std::string(kScoreGap) + m.lbl_VisitorScore.Caption.get() +
                        std::string(top ? kTopScoreComma : kBottomScoreComma) +
                        store.lbl_HomeTeam.Caption.get() + std::string(kScoreGap) +
                        m.lbl_HomeScore.Caption.get() + std::string(kCrLf);
        if (!gameGoesOn) return;
        const forms::ListBox& next = top ? store.lb_Team2Players : store.lb_Team1Players;
        v.TickerText += std::string(kComingUp) + end.nextTeam + ": " + next.List(0) + ", " + next.List(1) +
                        ", " + next.List(2) + std::string(kCrLf);
    });
    rn.Step([&] { v.TickerText += std::string(kStretchRuleLength, '-'); });
    rn.Step([&] {
        v.HalfInningRuns = 0;
        v.HalfInningHits = 0;
        v.HalfInningErrors = 0;
    });
}

}  // namespace strategy
