// The results ticker, the on-field result box, the finishing step of a play and the steal's entry.
#include "playbyplay/PlayByPlay.h"

#include <algorithm>
#include <functional>

#include "Program.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "play/hits/Advancement.h"
#include "playbyplay/Tables.h"
#include "shell/GameScreenControls.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/Strategy.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace playbyplay {

namespace {

bool Occupied(const forms::Label& base) { return base.BackColor == forms::vbGreen; }
double Number(const forms::TextBox& box) { return basic::Val(box.Text.get()); }

std::string Banner(std::string_view stars, shell::Main& m) {
    return std::string(stars) + std::string(kBannerEnd) + m.tb_INN_status.Text.get() +
           basic::CStr(basic::Int(Number(m.tb_INN))) + "]";
}

}  // namespace

// --- Results ticker ----------------------------------------------------------------------------

void PlayByPlay::ResultsTicker() {
    Program& p = m_program;
    Vars& v = p.vars;
    if (v.TickerDone) return;
    v.TickerDone = true;
    shell::Main& m = p.forms.Get<shell::Main>();
    options::OptionsForm& o = p.forms.Get<options::OptionsForm>();

    // Each step reports its own failure and ends there, and the next step still runs: a play that
    // cannot be told in full is still counted, the next batter still comes up and the play still
    // finishes, so "Next Up..." never stays disabled and the game can always be played out.
    const auto step = [&](basic::FunctionRef<void()> body) {
        return basic::Trap(p.errorReport, std::string(codes::kResultsTicker), body);
    };
    std::string homerTag;
    step([&] { homerTag = HomerTag(); });
    step([&] {
        m.lbl_Command3.Enabled = true;
        // A two-base fly error, a ground-ball error with nothing else to say, and a dropped pop-up
        // whose play line would only repeat its error sentence are told by their error line alone.
        const bool toldByErrorLine =
            m.ErrorBases == 2 ||
            (!v.GroundErrorLine.empty() && v.PopupComment.empty() && v.PlayText.empty()) ||
            (v.FlyErrorPending == 1 && v.PopupComment + v.PlayText == v.ErrorPlayText);
        if (!toldByErrorLine) {
            v.TickerText += std::string(kCrLf) + std::string(kPlayLineStart) + v.PopupComment + v.PlayText +
                            std::string(kPlayLineEnd) + homerTag;
        }
        shell::DropDoubledLineBreaks(v.TickerText);

        if (Number(m.tb_OUTS) > 2) {
            v.TickerText += std::string(kCrLf) + Banner(kHalfInningBanner, m) + std::string(kCrLf);
            ReplayBannerDue();
            if (!m.lbl_GameOver.Visible) AppendHalfInningSummary();
            m.lb_PitcherOwnedRunner.Clear();
            m.img_RedDie.ForEach([](forms::Image& face, int) { face.Visible = false; });
        }
    });
    step([&] {
        if (!o.Check7.Ticked()) StretchOffers();
    });
    step([&] {
        if (!o.Check12.Ticked()) ShowOnFieldResult(homerTag);
    });
    step([&] {
        p.forms.Get<Main_ctrls>().tb_Popout_Loc.Text = "";
        p.scoring.AddBatterStat();
        p.scoring.AddPitcherStat();
        p.scoring.VisitorAtBat();
        p.scoring.HomeAtBat();
    });
    step([&] {
        m.lb_ResultsTicker.SelStart = static_cast<int>(v.TickerText.size());
        p.forms.Get<teams::PlayerDataForm>().Enabled = true;
        // The next batter, or the change of sides at three outs.
        p.flow.WhosAtBat();
    });
    // A failed stretch that made the third out has its half summed up now: its hit is counted in
    // its own half, and the change of sides has shown whether the game goes on.
    step([&] { p.decisions.StretchHalfInningSummary(); });
    step([&] {
        for (forms::CommandButton* call : {&m.Command4, &m.Command5, &m.Command6})
            call->BackColor = forms::kSysButtonFace;
        p.scoring.SacBunt_RemoveAtBat();
        p.flow.LineupAtBat();
        if (o.Check3.Ticked()) {
            if (!o.Check9.Ticked()) m.Ob.Visible = true;
        } else {
            m.Ob.Visible = false;
        }
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
            runner->Visible = true;
        // The runner labels of empty bases hide.
        p.advancement.HideOffenseLabels();
        if (o.Check6.Ticked()) {
            p.teams.Set_Photos();
            p.shell.Position_PlayerPhotos();
        }
    });
    step([&] { p.scoring.EndOfGame(); });
    if (v.GroundErrorPending != 1) step([&] { ResultsTickerFinalize(); });
}

std::string PlayByPlay::HomerTag() {
    Program& p = m_program;
    const Vars& v = p.vars;
    const auto kind = std::find_if(kHomerFactors.begin(), kHomerFactors.end(),
                                   [&](const HomerFactor& f) { return f.ballKind == v.BallKind; });
    if (kind == kHomerFactors.end()) return "";
    p.services.random.Randomize();
    const double r = p.services.random.Rnd();
    const float factor = static_cast<float>(r * kind->spread + kind->base);
    std::string feet = "0";
    const auto zone = std::find(kOutfieldZones.begin(), kOutfieldZones.end(), v.HitZone);
    if (zone != kOutfieldZones.end()) {
        const auto i = static_cast<int>(zone - kOutfieldZones.begin());
        const double wall = basic::Val(p.forms.Get<options::OptionsForm>().tb_WallDX[i].Text.get());
        feet = basic::Format(wall * factor, "##");
    }
    return "[" + feet + " ft." + "] ";
}

void PlayByPlay::AppendHalfInningSummary() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    const teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
    const std::string innings = basic::CStr((Number(m.tb_TOTAL_OUTS) + 3) / 6);
    const bool top = m.tb_INN_status.Text.get() == "T";
    std::string& t = v.TickerText;
    t += std::string(kSummaryStart) + innings + " [ " + basic::CStr(v.HalfInningRuns) + " Runs, " +
         basic::CStr(v.HalfInningHits) + " Hits, " + basic::CStr(v.HalfInningErrors) + " Errors, " +
         basic::CStr(m.lb_PitcherOwnedRunner.ListCount()) + " LOB" + " ]" + "      ";
    if (top || m.tb_INN_status.Text.get() == "B") {
        t += std::string(kSummaryScore) + rosters.lbl_VisitingTeam.Caption.get() + std::string(kScoreGap) +
             m.lbl_VisitorScore.Caption.get() + std::string(top ? kAfterTop : kAfterBottom) +
             rosters.lbl_HomeTeam.Caption.get() + std::string(kScoreGap) + m.lbl_HomeScore.Caption.get() +
             std::string(kCrLf);
    }
    t += std::string(kSummaryHyphens, '-');
    v.HalfInningRuns = 0;
    v.HalfInningHits = 0;
    v.HalfInningErrors = 0;
}

// Each test is made afresh: an offer's dialog may change the bases before the next test.
void PlayByPlay::StretchOffers() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const Main_ctrls& c = p.forms.Get<Main_ctrls>();
    const auto offered = [&](std::string_view hit) {
        if (Occupied(m.lbl_1B) || Occupied(m.lbl_2B) || Occupied(m.lbl_3B)) return false;
        if (c.tb_RawHit.Text.get() != hit) return false;
        p.services.random.Randomize();
        return p.services.random.Draw(kStretchOfferDraw) == 1;
    };
    if (offered("Single")) p.strategy.Stretch_SingleToDouble();
    if (offered("Double")) p.strategy.Stretch_DoubleToTriple();
    if (offered("Triple")) p.strategy.Stretch_TripleToHomer();
}

// Every case that holds is applied in table order, so the last one stands.
void PlayByPlay::ShowOnFieldResult(const std::string& homerTag) {
    const Vars& v = m_program.vars;
    const auto zone = std::find(kBoxZones.begin(), kBoxZones.end(), v.HitZone);
    if (zone != kBoxZones.end()) {
        const auto z = static_cast<std::size_t>(zone - kBoxZones.begin());
        const int marker = kBoxZoneMarker[z];
        const auto outfield = [&](const BoxCase& box, const std::string& tag = {}) {
            ApplyBoxCase(box, std::string(box.zoneTexts[z]) + tag, marker);
        };
        if (v.BallKind == "Single") outfield(kSingleCase);
        if (v.BallKind == "Double") outfield(kDoubleCase);
        if (v.BallKind == "Triple") outfield(kTripleCase);
        if (v.BallKind == "Homer") outfield(kHomerCase, homerTag);
        if (v.BallKind == "Monster Homer") outfield(kMonsterHomerCase, homerTag);
        if (v.BallKind == "Flyout" && v.DeepFly == 1) outfield(kDeepFlyoutCase);
        if (v.BallKind == "Flyout" && v.DeepFly == 2) outfield(kFlyoutCase);
    }
    if (v.FielderNumber >= 1 && v.FielderNumber <= 6) {
        const BoxCase& box = kGroundoutCases[static_cast<std::size_t>(v.FielderNumber - 1)];
        ApplyBoxCase(box, std::string(box.text), 0);
    }
    if (v.PlayResult == "BB") ApplyBoxCase(kWalkCase, std::string(kWalkCase.text), 0);
    if (v.PlayResult == "K") ApplyBoxCase(kStrikeoutCase, std::string(kStrikeoutCase.text), 0);
    if (v.BallKind == "Popout") {
        for (const PopupCase& popup : kPopupCases) {
            if (v.HitZone == popup.zone) ApplyBoxCase(popup.box, std::string(popup.box.text), 0);
        }
    }
}

void PlayByPlay::ApplyBoxCase(const BoxCase& box, const std::string& text, int zoneMarker) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (box.colour != kNoColour) {
        m.pb_OnFieldResult.BackColor = box.colour;
        m.lbl_OnFieldResult.ForeColor = box.colour;
    }
    if (!p.forms.Get<options::OptionsForm>().Check14.Ticked()) {
        const forms::Control* anchor = nullptr;
        switch (box.anchor) {
            case Anchor::OutfieldMarker:
                anchor = &m.lbl_NormPosOF[zoneMarker];
                break;
            case Anchor::FlightTarget:
                anchor = &m.lbl_DX;
                break;
            case Anchor::Pitcher:
                anchor = &m.lbl_Pitch;
                break;
            case Anchor::Catcher:
                anchor = &m.lbl_Catch;
                break;
            case Anchor::First:
                anchor = &m.lbl_1st;
                break;
            case Anchor::Second:
                anchor = &m.lbl_2nd;
                break;
            case Anchor::Third:
                anchor = &m.lbl_3rd;
                break;
            case Anchor::Short:
                anchor = &m.lbl_SS;
                break;
        }
        const double width = m.MSFlexGrid1[2].Width;
        m.pb_OnFieldResult.Left = static_cast<float>(anchor->Left + width * box.widths);
        m.pb_OnFieldResult.Top = anchor->Top + box.down;
    }
    m.lbl_OnFieldResult.Caption = m.Text1[0].Text.get() + text;
    m.pb_OnFieldResult.Visible = true;
}

// --- Play finalize -----------------------------------------------------------------------------

// Traps nothing: an error goes to the caller's handler. A finish that stops half way still ends
// the play: "Next Up..." and the rosters window come back and autoplay's wait starts, so no
// failure here stops a game.
void PlayByPlay::ResultsTickerFinalize() {
    Program& p = m_program;
    Vars& v = p.vars;
    if (v.FinalizeRunning) return;
    v.FinalizeRunning = true;
    try {
        FinishPlay();
    } catch (...) {
        shell::Main& m = p.forms.Get<shell::Main>();
        v.FinalizeRunning = false;
        m.lbl_Command3.Enabled = true;
        p.forms.Get<teams::PlayerDataForm>().Enabled = true;
        m.tmr_AutoPlayWait.Enabled = true;
        throw;
    }
    v.FinalizeRunning = false;
}

void PlayByPlay::FinishPlay() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();

    if (!m.lbl_GameOver.Visible) {
        m.tmr_BaserunnerRefresh.Enabled = true;
    } else {
        p.services.sound.StopLoop();
    }
    m.tb_OUTS.ForeColor = forms::vbWhite;
    m.img_BATTER.Picture = "";
    m.lbl_Batter.Caption = "";
    for (forms::Label* fielder : {&m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS, &m.lbl_LF,
                                  &m.lbl_CF, &m.lbl_RF, &m.lbl_Pitch}) {
        fielder->Visible = true;
    }
    m.Command3.BackColor = forms::kSysButtonFace;
    if (m.lbl_GameOver.Visible && m.mnuGameReplay.Checked) WriteFinalRow();
    // A ground ball misplayed with none out holds the count at -1 until the grounder reaches the
    // fielder and counts its out; the scoreboard never shows less than 0.
    m.lbl_ScoreboardOuts.Caption = basic::CStr(std::max(0.0, basic::Int(Number(m.tb_OUTS))));
    m.img_RedDie.ForEach([](forms::Image& face, int) { face.Visible = false; });
    m.lbl_HitBar.Caption = v.HitBarText;
    m.lbl_TestFire.BackColor = basic::CLng(basic::Val(v.ErrorLabelColour));
    if (v.GroundErrorPending == 1)
        v.TickerText += std::string(kCrLf) + std::string(kPlayLineStart) + v.GroundErrorLine;
    if (v.FlyErrorPending == 1)
        v.TickerText += std::string(kCrLf) + std::string(kPlayLineStart) + v.ErrorPlayText;

    m.lb_ResultsTicker.Text = v.TickerText;
    m.lb_ResultsTicker.Text = basic::Replace(m.lb_ResultsTicker.Text.get(), std::string(kEmptyPlayLine), "");
    m.lbl_Command3.Enabled = true;
    // The misplayed balls end their plays here without the ticker's own step: the rosters window,
    // closed to input for the plate appearance, opens to it again with "Next Up...", or opening it
    // now would show a window that takes no input over a disabled game screen. After the game's
    // last play it stays closed, as the game's end leaves it, whichever of the two came last.
    if (!m.lbl_GameOver.Visible) p.forms.Get<teams::PlayerDataForm>().Enabled = true;
    m.lb_ResultsTicker.SelStart = static_cast<int>(m.lb_ResultsTicker.Text.get().size());
    v.GroundErrorPending = 0;
    v.FlyErrorPending = 0;
    m.tmr_AutoPlayWait.Enabled = true;
    m.lbl_Batter.Left = m.lbl_Catch.Left;
    m.lbl_Batter.Top = m.lbl_Catch.Top + m.lbl_Catch.Height;
}

void PlayByPlay::ReplayBannerDue() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.PendingReplayBanner = Banner(kShortBanner, m);
}

// --- Stolen-base ticker entry ------------------------------------------------------------------

void PlayByPlay::ResultsTicker_StolenBase() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(codes::kStolenBase), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        v.TickerText += std::string(kCrLf) + std::string(kStealLineStart) + v.PlayText;
        m.lb_ResultsTicker.Text = v.TickerText;
        if (Number(m.tb_OUTS) > 2) {
            v.TickerText += std::string(kCrLf) + Banner(kShortBanner, m);
            ReplayBannerDue();
            // The half inning is summed up and its counts start over, as after any third out, so
            // the next summary counts only its own half inning.
            if (!m.lbl_GameOver.Visible) {
                v.TickerText += std::string(kCrLf);
                AppendHalfInningSummary();
            }
            m.lb_PitcherOwnedRunner.Clear();
            // The change of sides, or the end of the game: no finishing step follows a steal.
            FinalRowIfItEnds([&] { p.flow.WhosAtBat(); });
        }
        v.PlayText = "";
        m.lbl_ScoreboardOuts.Caption = basic::CStr(basic::Int(Number(m.tb_OUTS)));
        m.lb_ResultsTicker.SelStart = static_cast<int>(m.lb_ResultsTicker.Text.get().size());

        stats::StatsForm& stats = p.forms.Get<stats::StatsForm>();
        const bool first = Occupied(m.lbl_1B) && !Occupied(m.lbl_2B) && !Occupied(m.lbl_3B);
        const bool second = Occupied(m.lbl_2B) && !Occupied(m.lbl_1B) && !Occupied(m.lbl_3B);
        if (!first && !second) return;
        if (v.TeamAtBat != 1 && v.TeamAtBat != 2) return;
        const bool visitors = v.TeamAtBat == 1;
        const forms::Label& team = visitors ? stats.lbl_VisTeam : stats.lbl_HomeTeam;
        if (team.Caption.get() != m.Text1[1].Text.get()) return;
        forms::FlexGrid& grid = visitors ? stats.grd_VisStats : stats.grd_HomeStats;
        const std::string runner = (first ? m.lbl_1Brunner : m.lbl_2Brunner).Caption.get();
        stats::AddOne(grid, stats::PlayerRow(grid, stats::kBatterNameCol, runner), stats::kStolenBasesCol);
    });
}

}  // namespace playbyplay
