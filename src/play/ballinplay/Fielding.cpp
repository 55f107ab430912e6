// The end of a ball's motion: the fielding test of a fly ball or pop-up, the steps that move the
// play on in their fixed order, and the fielding errors with their runner moves.
#include <array>
#include <string>

#include "Program.h"
#include "atbat/Tables.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "play/outs/Outs.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/Strategy.h"
#include "strategy/Tables.h"
#include "teams/Teams.h"

namespace play {

namespace {

std::string Code(std::string_view code) { return std::string(code); }

// A fielding percentage read from its text, as a whole number of catches in 1000. The text holds
// a decimal fraction whose binary value can fall a hair below the permille it names.
double Permille(const std::string& fpct) { return basic::Val(fpct) * kFieldingRolls + 1e-9; }

// The error's sentence around the name of the fielder charged with it.
std::string ErrorText(shell::Main& m, const ErrorSentence& row) {
    // In the order of the Fielder values.
    forms::Label* const labels[] = {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd,
                                    &m.lbl_SS,    &m.lbl_LF,    &m.lbl_CF,  &m.lbl_RF};
    return std::string(row.prefix) + labels[static_cast<std::size_t>(row.fielder)]->Caption.get() +
           std::string(row.text);
}

// A runner's move from `base` to `to` in the play's replay codes. A runner the play has moved
// already (a hit-and-run's fly tags him up before the ball comes down) keeps the one code of the base
// he started from, now ending at `to`; any other has the code of `base`.
void MoveOn(std::array<std::string, 4>& moves, int base, char to) {
    const char from = static_cast<char>('0' + base);
    for (std::size_t slot = 1; slot < moves.size(); ++slot) {
        std::string& code = moves[slot];
        if (code.size() == 3 && code[2] == from) {
            code[2] = to;
            return;
        }
    }
    moves[static_cast<std::size_t>(base)] = std::string{from, '_', to};
}

}  // namespace

int BallInPlay::OutfielderOf(std::string_view zone) {
    if (zone == "xLF" || zone == "LF" || zone == "LC") return kLeftFielder;
    if (zone == "CFL" || zone == "CFR") return kCenterFielder;
    if (zone == "RF" || zone == "xRF") return kRightFielder;
    return -1;
}

bool BallInPlay::Catches(int position) {
    const std::string fpct = m_program.forms.Get<Main_ctrls>().tb_FieldPosition[position].Text.get();
    const int roll = Draw(kFieldingRolls);
    return Permille(fpct) >= roll;
}

void BallInPlay::FieldFlyBall() {
    Vars& v = m_program.vars;
    const int fielder = OutfielderOf(v.HitZone);
    if (fielder < 0) return;
    if (Catches(fielder)) {
        AddOut();
    } else {
        v.FlyErrorPending = 1;
        ERR_Flyout();
    }
}

void BallInPlay::AddOut() {
    forms::TextBox& outs = m_program.forms.Get<shell::Main>().tb_OUTS;
    outs.Text = basic::CStr(basic::Val(outs.Text.get()) + 1);
}

int BallInPlay::Bases() const { return static_cast<int>(m_program.advancement.ReadBaseState()); }

void BallInPlay::SetBases(int lit, int unlit) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    const std::pair<int, forms::Label*> lights[] = {
        {kFirst, &m.lbl_1B}, {kSecond, &m.lbl_2B}, {kThird, &m.lbl_3B}};
    for (const auto& [base, light] : lights) {
        if (lit & base) light->BackColor = forms::vbGreen;
        if (unlit & base) light->BackColor = forms::vbWhite;
    }
}

// --- End of motion ---

void BallInPlay::MotionEnd() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kMotionEnd), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();

        m.ReplayReady = 1;
        c.tmr_tracer.Enabled = false;
        for (forms::Timer* timer : {&m.Timer1, &m.Timer2, &m.Timer4, &m.Timer6, &m.Timer7})
            timer->Enabled = false;
        m.FlightClock = 0;
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
            runner->Visible = !runner->Caption.get().empty();

        const int call = static_cast<int>(basic::Val(c.tb_HitNRun.Text.get()));
        const bool flyOrPopup = v.OutKind == 1 || v.OutKind == 2 || v.OutKind == 6;
        if (call != strategy::kHitAndRunCode.code && flyOrPopup) {
            const std::pair<forms::Label*, int> cards[] = {{&m.lbl_BatterStats, 0}, {&m.lbl_PitcherStats, 1}};
            for (const auto& [label, grid] : cards) {
                if (label->BackColor != CardUsedColour) continue;
                const forms::FlexGrid& card = m.MSFlexGrid1[grid];
                const atbat::RangeCell cell = atbat::CellOf(atbat::Range::Flyout);
                const double roll = basic::Val(m.lbl_value2.Caption.get());
                if (!(basic::Val(card.TextMatrix(cell.row, cell.lowCol)) <= roll &&
                      roll <= basic::Val(card.TextMatrix(cell.row, cell.lowCol + 1))))
                    continue;
                FieldFlyBall();
            }
        }

        // A dropped fly ball has moved the runners two bases already: the finish of the play has
        // put the error pending back to 0, so the bases given (2) tell that no tag-up follows.
        if ((v.OutKind == 1 || v.OutKind == 2) && v.FlyErrorPending != 1 && m.ErrorBases != 2) {
            p.outs.Base_Move_Flyout();
        }

        if (basic::Val(c.tb_PopoutStatus.Text.get()) == 1) {
            const std::string spot = c.tb_Popout_Loc.Text.get();
            for (const SpotFielder& infielder : kPopupFielders) {
                if (infielder.spot != spot) continue;
                if (Catches(infielder.position)) {
                    AddOut();
                    if (call == strategy::kHitAndRunCode.code) HitNRun_Popout_AltResult();
                    break;
                }
                v.FlyErrorPending = 1;
                ERR_Popout();
                m.ErrorBases = 1;
                if (call != strategy::kNoCallCode.code) {
                    c.tb_HitNRun.BackColor = kHitAndRunRed;
                    // The batter and the runner already on the move take their base before the
                    // play's replay row is written, so their moves belong to this play.
                    p.strategy.ERR_During_HitNRun();
                }
                p.playByPlay.GameReplayData();
                // On a hit-and-run no one-base move has finished the play: the play is told and
                // finished here, so "Next Up..." comes back.
                if (call == strategy::kHitAndRunCode.code) {
                    // The play's line, which ends with the play's finish.
                    p.playByPlay.ResultsTicker();
                }
                // A run forced in by the error can end the game.
                p.playByPlay.EndOfGameAfterFinish();
                return;
            }
        }

        if (call == strategy::kHitAndRunCode.code) {
            ERR_Flyout_HitNRun();
            p.strategy.BaseMove_HitNRun();
        }
        // The row of a caught pop-up, or of a hit-and-run fly ball (a dropped one has written its
        // row with the error's moves), with what the hit-and-run took with it, before a third
        // out's banner is due.
        if (v.OutKind == 6 || (call == strategy::kHitAndRunCode.code && v.OutKind == 1))
            p.playByPlay.GameReplayData();
        // The play's line, the statistics and the next batter.
        p.playByPlay.ResultsTicker();
        if (v.OutKind != 6) {
            p.advancement.Base_Move_Batter();
            p.advancement.Base_Move_Pitcher();
        }
        p.playByPlay.EndOfGameAfterFinish();
        if (m.lbl_GameOver.Visible && basic::Val(m.tb_OUTS.Text.get()) > 3) m.tb_OUTS.Text = "3";

        if (!o.Check3.Ticked()) {
            m.Ob.Visible = false;
        } else if (!o.Check9.Ticked()) {
            m.Ob.Visible = true;
        }
        if (v.BallKind == kHomer || v.BallKind == kMonsterHomer) m.Ob.Visible = false;
    });
}

void BallInPlay::ERR_Flyout_HitNRun() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrFlyoutHitNRun), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        for (forms::Label* card : {&m.lbl_BatterStats, &m.lbl_PitcherStats}) {
            if (card->BackColor == CardUsedColour && v.OutKind == 1) FieldFlyBall();
        }
    });
}

void BallInPlay::HitNRun_Popout_AltResult() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kHitNRunPopoutAltResult), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (p.forms.Get<Main_ctrls>().tb_HitNRun.BackColor != kHitAndRunBlue || Bases() != kFirst) return;
        AddOut();
        m.ReplayMoves[1] = "1_0";
        m.lb_BaseRunner.Clear();
        for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(std::string(hits::kEmptyBase));
        p.advancement.ShowQueueOnLabels();
        SetBases(0, kFirst | kSecond);
        // The runner doubled off takes his entry with him before the play is told: a third out
        // then leaves nobody on base in the summary, and no later run is charged through him.
        if (m.lb_PitcherOwnedRunner.ListCount() > 0) m.lb_PitcherOwnedRunner.RemoveItem(0);
    });
}

// --- Fielding errors ---

void BallInPlay::ERR_Flyout() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrFlyout), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        v.ErrorLabelColour = std::string(kErrorLampRed);
        m.ErrorBases = 2;
        RecordError();
        for (const ErrorSentence& row : kFlyErrors) {
            if (row.spot != v.HitZone) continue;
            if (basic::Val(p.forms.Get<Main_ctrls>().tb_HitNRun.Text.get()) != strategy::kNoCallCode.code)
                v.PopupComment.clear();
            v.ErrorPlayText = ErrorText(m, row);
            ERR_Base_Move2();
            break;
        }
        // The replay row once everyone has moved, with the runs the error let in.
        p.playByPlay.GameReplayData();
    });
}

void BallInPlay::ERR_Popout() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrPopout), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        RecordError();
        for (const ErrorSentence& row : kPopupErrors) {
            if (row.spot != c.tb_Popout_Loc.Text.get()) continue;
            v.PopupComment = ErrorText(m, row);
            v.ErrorPlayText = v.PopupComment;
            if (basic::Val(c.tb_HitNRun.Text.get()) != strategy::kHitAndRunCode.code) ERR_Base_Move();
            break;
        }
    });
}

void BallInPlay::RecordError() {
    Program& p = m_program;
    Vars& v = p.vars;
    if (v.ErrorRecorded) return;
    v.ErrorRecorded = true;
    shell::Main& m = p.forms.Get<shell::Main>();
    auto charge = [](forms::Label& errors) {
        errors.Caption = basic::CStr(basic::Val(errors.Caption.get()) + 1);
    };
    if (v.TeamAtBat != 1) charge(m.lbl_VisitorErrors);
    if (v.TeamAtBat != 2) charge(m.lbl_HomeErrors);
}

void BallInPlay::ERR_Base_Move() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrBaseMove), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        v.ErrorLabelColour = std::string(kErrorLampRed);
        const int before = Bases();
        // The batter to first, and the runners he forces one base on, as on a misplayed grounder.
        const hits::ErrorRow& move = hits::kErrorMoves[static_cast<std::size_t>(before)];
        SetBases(static_cast<int>(move.after), 0);
        m.ReplayMoves[0] = std::string(hits::kBatterSafeOnErrorCode);
        for (std::size_t b = 0; b < move.runners.size(); ++b) {
            if (!move.runners[b].empty()) m.ReplayMoves[b + 1] = std::string(move.runners[b]);
        }
        m.lb_BaseRunner.RemoveItem(move.removed);
        m.lb_BaseRunner.AddItem(m.Text1[0].Text.get());
        p.advancement.ShowQueueOnLabels();
        p.teams.Set_Photos();
        m.lb_PitcherOwnedRunner.AddItem(m.Text1[0].Text.get() + "=" + m.Text2[0].Text.get());
        if (before == (kFirst | kSecond | kThird)) {
            p.advancement.RaiseScore();
            p.scoring.RBI();
        }
        m.ErrorBases = 1;
        p.playByPlay.ResultsTickerFinalize();
    });
}

void BallInPlay::ERR_Base_Move2() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrBaseMove2), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        const int before = Bases();
        const int runs = ((before & kSecond) ? 1 : 0) + ((before & kThird) ? 1 : 0);
        const bool fromFirst = (before & kFirst) != 0;
        // From third down, so that no man is moved on twice.
        if (before & kThird) MoveOn(m.ReplayMoves, 3, 'H');
        if (before & kSecond) MoveOn(m.ReplayMoves, 2, 'H');
        if (fromFirst) MoveOn(m.ReplayMoves, 1, '3');
        SetBases(kSecond | (fromFirst ? kThird : 0), kFirst | (fromFirst ? 0 : kThird));
        m.lb_BaseRunner.RemoveItem(0);
        m.lb_BaseRunner.RemoveItem(0);
        m.lb_BaseRunner.AddItem(m.Text1[0].Text.get());
        m.lb_BaseRunner.AddItem(std::string(hits::kEmptyBase));
        p.advancement.ShowQueueOnLabels();
        p.teams.Set_Photos();
        for (int run = 0; run < runs; ++run) {
            if (m.lb_PitcherOwnedRunner.ListCount() > 0) m.lb_PitcherOwnedRunner.RemoveItem(0);
        }
        m.lb_PitcherOwnedRunner.AddItem(m.Text1[0].Text.get() + "=" + m.Text2[0].Text.get());
        for (int run = 0; run < runs; ++run) p.advancement.RaiseScore();
        p.playByPlay.ResultsTickerFinalize();
    });
}

}  // namespace play
