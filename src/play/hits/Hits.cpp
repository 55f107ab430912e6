// The base moves of a hit when its ball lands, and the batter safe on a misplayed ground ball.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "teams/Teams.h"

namespace play {

using namespace hits;

namespace {

constexpr int kTeamVisitors = 1;
constexpr int kTeamHome = 2;

// The first group whose flag holds its value, in the order of the table.
std::optional<HitGroup> FirstGroup(const std::array<const std::string*, 4>& flags) {
    for (int g = 0; g < kHitGroups; ++g) {
        const GroupFlag& want = kGroupFlags[static_cast<std::size_t>(g)];
        if (*flags[static_cast<std::size_t>(want.flag)] == want.value) return static_cast<HitGroup>(g);
    }
    return std::nullopt;
}

bool IsDouble(HitGroup group) { return group == HitGroup::DoubleGreen || group == HitGroup::DoubleYellow; }

}  // namespace

void Advancement::RaiseScore() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    forms::Label* box = p.vars.TeamAtBat == kTeamVisitors ? &m.lbl_VisitorScore
                        : p.vars.TeamAtBat == kTeamHome   ? &m.lbl_HomeScore
                                                          : nullptr;
    if (!box) return;
    box->Caption = basic::CStr(basic::CLng(basic::Int(basic::Val(box->Caption.get())) + 1));
}

void Advancement::CreditRun() { m_program.scoring.RBI(); }

void Advancement::Base_Move_Batter() { BaseMove(Side::Batter); }
void Advancement::Base_Move_Pitcher() { BaseMove(Side::Pitcher); }

void Advancement::BaseMove(Side side) {
    Program& p = m_program;
    const bool batter = side == Side::Batter;
    basic::Trap(p.errorReport,
                std::string(batter ? hits::codes::kBaseMoveBatter : hits::codes::kBaseMovePitcher), [&] {
                    Vars& v = p.vars;
                    shell::Main& m = p.forms.Get<shell::Main>();
                    basic::Boolean& done = batter ? v.BatterMoveDone : v.PitcherMoveDone;
                    if (done) return;
                    done = true;
                    if ((batter ? m.lbl_BatterStats : m.lbl_PitcherStats).BackColor != CardUsedColour) return;
                    const std::array<const std::string*, 4> flags =
                        batter ? std::array<const std::string*, 4>{&v.BatterSingleFlag, &v.BatterDoubleFlag,
                                                                   &v.BatterTripleFlag, &v.BatterHomerFlag}
                               : std::array<const std::string*, 4>{&v.PitcherSingleFlag, &v.PitcherDoubleFlag,
                                                                   &v.PitcherTripleFlag, &v.PitcherHomerFlag};
                    const std::optional<HitGroup> group = FirstGroup(flags);
                    if (!group) return;
                    const auto g = static_cast<std::size_t>(*group);

                    const BaseState before = ReadBaseState();
                    const HitRow& row = kHitTransitions[static_cast<std::size_t>(Index(before))][g];
                    SetBaseLights(row.after);
                    // A runner from third on a stretched double does not count; the stretch scores the play.
                    const bool stretched = basic::Val(m.tb_XBase.Text.get()) == 1;
                    const int runs =
                        IsDouble(*group) && before == BaseState::ThirdOccupied && stretched ? 0 : row.runs;
                    // Every run is on the board before the first is credited, so the walk-off rule sees the
                    // whole play's score.
                    for (int i = 0; i < runs; ++i) RaiseScore();
                    for (int i = 0; i < runs; ++i) CreditRun();

                    const GroupCodes& moveCodes = kGroupCodes[g];
                    const std::uint8_t bases[] = {kFirstBase, kSecondBase, kThirdBase};
                    for (std::size_t b = 0; b < 3; ++b) {
                        m.ReplayMoves[b + 1] =
                            Occupied(before, bases[b]) ? std::string(moveCodes.runners[b]) : std::string();
                    }
                    if (before == BaseState::BasesEmpty) m.ReplayMoves[0] = std::string(moveCodes.batter);
                    p.playByPlay.GameReplayData();
                    if (*group == HitGroup::HomeRun && before == BaseState::BasesLoaded) {
                        v.TickerText += std::string(kGrandSlamBanner);
                    }
                });
}

void Advancement::ERR_GO_BatterSafe() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    bool runForcedIn = false;
    const bool finished = basic::Trap(p.errorReport, std::string(hits::codes::kBatterSafe), [&] {
        Vars& v = p.vars;
        m.ReplayReady = 1;
        v.ErrorLabelColour = std::string(kErrorLabelRed);
        p.ballInPlay.RecordError();

        const BaseState before = ReadBaseState();
        const ErrorRow& row = kErrorMoves[static_cast<std::size_t>(Index(before))];
        for (auto [light, base] : {std::pair{&m.lbl_1B, kFirstBase}, std::pair{&m.lbl_2B, kSecondBase},
                                   std::pair{&m.lbl_3B, kThirdBase}}) {
            if (Occupied(row.after, base)) light->BackColor = forms::vbGreen;
        }
        const std::string batterName = m.Text1[0].Text.get();
        const std::string ownedEntry = batterName + "=" + m.Text2[0].Text.get();
        m.lb_BaseRunner.RemoveItem(row.removed);
        m.lb_BaseRunner.AddItem(batterName);
        ShowQueueOnLabels();
        p.teams.Set_Photos();
        m.lb_PitcherOwnedRunner.AddItem(ownedEntry);
        if (before == BaseState::BasesLoaded) {
            // The run forced in on an error: on the board, but nobody batted it in and no pitcher is
            // charged, so the oldest runner's entry goes without a charge.
            RaiseScore();
            runForcedIn = true;
            m.lb_PitcherOwnedRunner.RemoveItem(0);
        }
        m.pbx_Controls.Enabled = true;
        RunnerVisibility();
        m.ReplayMoves[0] = std::string(kBatterSafeOnErrorCode);
        for (std::size_t b = 0; b < 3; ++b) {
            if (!row.runners[b].empty()) m.ReplayMoves[b + 1] = std::string(row.runners[b]);
        }
        p.playByPlay.GameReplayData();
    });
    // The play ends whatever happened above, so "Next Up..." comes back.
    p.playByPlay.ResultsTickerFinalize();
    // The run forced in can end the game while the ball still rolls to the fielder: it ends now,
    // with its FINAL row after the play's. The ball gets there in the same step, so GAME OVER never
    // shows an unsettled game: its arrival gives back the out the error took in advance and counts
    // the play, and the box score and a save made at once have them.
    if (runForcedIn) {
        p.playByPlay.EndOfGameAfterFinish();
        if (m.lbl_GameOver.Visible) p.ballInPlay.SettleRollingBall();
    }
    // The fielding test took the control panel away; a failure here must not leave the game with
    // no way on.
    if (!finished) m.pbx_Controls.Enabled = true;
}

}  // namespace play
