// The hit-and-run: its odds (the hit-and-run dialog's load), the failed hit-and-run, and the runner
// moves of a hit-and-run ground ball, of a fielding error during it and at the end of the ball's
// flight.
#include <algorithm>
#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Tables.h"
#include "play/outs/Outs.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/BaseRunners.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/HitNRun.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

namespace strategy {

namespace {

// The running rate of the man on base: even odds on first and three quarters of that on second
// without a stolen base, else his success rate, where a perfect record counts as 0.75.
constexpr double kRunNoRecordFirst = 0.5;
constexpr double kRunNoRecordSecond = 0.375;
constexpr double kRunPerfectRecord = 0.75;

// HitAndRunMoveMark: the back colour of the play call code's box, a move the end of the ball's
// flight is still to make. "Next Up..." puts the design colour back.
constexpr forms::Color kMarkRed = 255;
constexpr forms::Color kMarkYellow = 65535;
constexpr forms::Color kMarkBlue = 16711680;
constexpr forms::Color kMarkGreen = 65280;
constexpr forms::Color kMarkMagenta = 16711935;
constexpr forms::Color kMarkCyan = 16776960;
constexpr forms::Color kMarkBlack = 0;

// The failed hit-and-run's rolls: 99 outcomes (not 100), then the runner's fate.
constexpr int kOutcomeDraw = 99;
constexpr int kLastStrikeout = 24;
constexpr int kLastFly = 49;
constexpr int kLastPopup = 74;
constexpr int kStrikeoutDraw = 2;
constexpr int kRunnerDraw = 100;
constexpr int kLastFlyRetreat = 94;
constexpr int kLastFlyTagUp = 97;
constexpr int kLastPopupRetreat = 85;
constexpr int kLastGroundAdvance = 90;
constexpr int kLastGroundDoublePlay = 95;
constexpr int kRundownDraw = 3;

using play::hits::kEmptyBase;
// The replay code slots: the batter, the runners who started on first and on second.
constexpr std::size_t kBatterCode = 0;
constexpr std::size_t kFromFirst = 1;
constexpr std::size_t kFromSecond = 2;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kSuccessBanner = "---------- HIT-N-RUN SUCCESS! ----------";
constexpr std::string_view kStrikeoutDots = ".......";
constexpr std::string_view kPopupTailStart = "Popup-";
constexpr std::string_view kPopupTailDots = ".....";
constexpr std::string_view kEndsTheInning =
    " can't execute the hit and run...he strikes out to end the inning.  ";
constexpr std::string_view kPopsOut = " pops out on the Hit-And-Run. ";

std::string Caption(const forms::Label& label) { return label.Caption.get(); }

}  // namespace

// --- Odds --------------------------------------------------------------------------------------------

void Strategy::Calc_HitNRun() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunOdds, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        HitNRun& f = p.forms.Get<HitNRun>();
        // Both rates are the ones against right-handers, whatever the arm and the side.
        f.lbl_BatterSuccess.Caption = basic::CStr(p.vars.BatterVsRight);
        f.lbl_PitcherSuccess.Caption = basic::CStr(basic::Val(m.Text2[3].Text.get()));
        f.lbl_SuccessValue.Caption = "";
        f.lbl_SuccessPctRaw.Caption = "";
        if (const std::string lead = BaseRunners(p).LeadRunner(); !lead.empty())
            f.lbl_ManRunning.Caption = lead;
        const int team = p.vars.TeamAtBat;
        if (team != 1 && team != 2) return;
        const bool onFirst = (Bases() & kOnFirst) != 0;
        if (!onFirst && (Bases() & kOnSecond) == 0) return;

        f.lbl_StealPct.Caption = "";
        ForEachRunningRecord(p, team, f.lbl_ManRunning.Caption.get(), [&](double sb, double caught) {
            if (sb <= 0) {
                f.lbl_StealPct.Caption = basic::CStr(onFirst ? kRunNoRecordFirst : kRunNoRecordSecond);
                return;
            }
            // A count of times caught below zero reads as none, so the rate never divides by zero.
            const double cs = std::max(caught, 0.0);
            f.lbl_StealPct.Caption = basic::CStr(sb / (sb + cs));
            // Tested as the field reads back: a rate that shows as 1 is a record never caught.
            if (basic::Val(f.lbl_StealPct.Caption.get()) == 1)
                f.lbl_StealPct.Caption = basic::CStr(kRunPerfectRecord);
        });
        p.decisions.HitNRun_value();
    });
}

// --- The failed hit-and-run ---------------------------------------------------------------------

void Strategy::Negative_HitNRun_Result() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kNegativeHitAndRun, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners bases(p);
        m.Command4.BackColor = forms::kSysButtonFace;
        const bool runnerOnSecond = Caption(m.lbl_2Brunner) != kEmptyBase;
        const bool runnerOnFirst = !runnerOnSecond && Caption(m.lbl_1Brunner) != kEmptyBase;
        const int e = Roll(kOutcomeDraw);
        const double outs = bases.Outs();
        const bool fewOuts = outs == 0 || outs == 1;
        const int state = Bases();
        const std::string batter = Caption(m.lbl_Batter);
        const std::string pitcher = Caption(m.lbl_Pitch);
        const std::string catcher = Caption(m.lbl_Catch);

        const auto strikeoutTexts = [&] {
            v.ResultColour = "Gray";
            v.PlayText = "K";
            v.PlayResult = v.PlayText;
            v.PlayText = "K" + std::string(kStrikeoutDots) + batter;
        };
        const auto show = [](forms::Label& runnerLabel) { runnerLabel.Visible = true; };
        // The runner's replay code (from first or from second, whichever he started on).
        const auto runnerCode = [&](std::string_view code) {
            if (runnerOnFirst || runnerOnSecond)
                m.ReplayMoves[runnerOnFirst ? kFromFirst : kFromSecond] = std::string(code);
        };
        // A strikeout's row, before the out can close the half inning.
        const auto strikeoutRow = [&](std::string_view runner) {
            m.ReplayMoves[kBatterCode] = "b_0";
            if (!runner.empty()) runnerCode(runner);
            p.playByPlay.GameReplayData();
        };

        if (e <= kLastStrikeout) {
            const int g = Roll(kStrikeoutDraw);
            if (g == 1 && fewOuts) {
                // The runner steals on the strikeout; he is credited before he moves in the queue.
                bases.AddOut();
                p.playByPlay.PlayBallHitsMitt();
                p.playByPlay.PlayStrikeout();
                v.PopupComment = pitcher + " gets the strikeout, but " + catcher +
                                 "'s throw is late; runner is SAFE with a stolen base.  ";
                strikeoutTexts();
                strikeoutRow(runnerOnFirst ? "1_2" : "2_3");
                p.playByPlay.ResultsTicker();
                if (runnerOnFirst) {
                    HitNRun_StealSecond();
                    bases.LightFirst(forms::vbWhite);
                    bases.LightSecond(forms::vbGreen);
                    show(m.lbl_2Brunner);
                } else if (runnerOnSecond) {
                    HitNRun_StealThird();
                    bases.LightSecond(forms::vbWhite);
                    bases.LightThird(forms::vbGreen);
                    show(m.lbl_3Brunner);
                }
                bases.Advance(std::string(kEmptyBase));
                bases.ShowQueue();
                p.flow.WhosAtBat();
                return;
            }
            if (g == 2 && fewOuts) {
                // The strikeout double play: the runner thrown out takes his entry with him before
                // the play is told, so a third out counts him among the outs, not the men left on.
                bases.AddOut();
                bases.AddOut();
                p.playByPlay.PlayBallHitsMitt();
                bases.LightFirst(forms::vbWhite);
                bases.LightSecond(forms::vbWhite);
                v.PopupComment = "Double play! " + batter + " strikes out and " + catcher +
                                 " nails the runner on the move...he's OUT!  ";
                strikeoutTexts();
                strikeoutRow(runnerOnFirst ? "1_0" : "2_0");
                bases.DropOldestEntry();
                p.playByPlay.ResultsTicker();
                bases.Empty();
                bases.ShowQueue();
                p.flow.WhosAtBat();
                return;
            }
            if (outs == 2) {
                bases.AddOut();
                p.playByPlay.PlayBallHitsMitt();
                p.playByPlay.PlayStrikeout();
                if (g == 2) {
                    bases.LightSecond(forms::vbWhite);
                    bases.LightFirst(forms::vbWhite);
                }
                v.PopupComment = batter + std::string(kEndsTheInning);
                strikeoutTexts();
                strikeoutRow("");
                p.playByPlay.ResultsTicker();
                bases.Advance(std::string(kEmptyBase));
                bases.ShowQueue();
                p.flow.WhosAtBat();
                return;
            }
            p.scoring.EndOfGame();
            return;
        }

        if (e <= kLastFly) {
            p.playByPlay.PlayCrackOfBat();
            Main_ctrls& c = p.forms.Get<Main_ctrls>();
            if (state == kOnFirst) c.tb_HitNRun.BackColor = kMarkGreen;
            v.OutKind = 1;
            v.PlayText = "Flyball";
            v.PlayResult = v.PlayText;
            // The tag-up step when the ball is caught reads the outs this play started with.
            m.OutsBeforePlay = basic::CInt(outs);
            p.ballInPlay.Flyout_Loc();
            p.ballInPlay.Coordinates_Flyout();
            const int r = Roll(kRunnerDraw);
            if (state == kOnFirst) {
                const std::string runner = Caption(m.lbl_1Brunner);
                if (r <= kLastFlyRetreat) {
                    if (fewOuts) v.PopupComment = "Hit and run fails. " + runner + " turns and retreats. ";
                    bases.Light(forms::vbGreen, forms::vbWhite, forms::vbWhite);
                    bases.ShowQueue();
                    show(m.lbl_1Brunner);
                    show(m.lbl_2Brunner);
                } else if (r <= kLastFlyTagUp) {
                    if (fewOuts) {
                        v.PopupComment =
                            batter + " flies out. " + runner + " tags...he's going...he's SAFE!  ";
                        runnerCode("1_2");
                        bases.Advance(std::string(kEmptyBase));
                        bases.ShowQueue();
                        // The lights follow him at once: the ball's landing reads them.
                        bases.LightFirst(forms::vbWhite);
                        bases.LightSecond(forms::vbGreen);
                    }
                    show(m.lbl_1Brunner);
                    show(m.lbl_2Brunner);
                } else if (fewOuts) {
                    v.PopupComment =
                        "Double play! " + batter + " flies out and " + runner +
                        " is too far off base...he stumbles; he can't get back in time...he's OUT!  ";
                    bases.AddOut();
                    runnerCode("1_0");
                    bases.Empty();
                    bases.ShowQueue();
                    show(m.lbl_1Brunner);
                    bases.LightFirst(forms::vbWhite);
                    bases.LightSecond(forms::vbWhite);
                    bases.DropOldestEntry();
                }
                return;
            }
            if (state == kOnSecond) {
                const std::string runner = Caption(m.lbl_2Brunner);
                if (r > kLastFlyRetreat) {
                    if (fewOuts)
                        v.PopupComment =
                            batter +
                            " flies out. The runner tags...he's going try and make it...he's SAFE!  ";
                    bases.LightSecond(forms::vbWhite);
                    bases.LightThird(forms::vbGreen);
                    runnerCode("2_3");
                    bases.Advance(std::string(kEmptyBase));
                    bases.ShowQueue();
                } else {
                    if (fewOuts)
                        v.PopupComment = batter + " flies out. " + runner + " has to retreat back to 2nd. ";
                    bases.Light(forms::vbWhite, forms::vbGreen, forms::vbWhite);
                    bases.ShowQueue();
                    c.tb_HitNRun.BackColor = kMarkMagenta;
                }
                show(m.lbl_2Brunner);
                show(m.lbl_3Brunner);
                return;
            }
            p.scoring.EndOfGame();
            return;
        }

        if (e <= kLastPopup) {
            p.playByPlay.PlayCrackOfBat();
            Main_ctrls& c = p.forms.Get<Main_ctrls>();
            v.OutKind = 6;
            c.tb_PopoutStatus.Text = "1";
            v.PlayResult = "Popfly";
            p.ballInPlay.Coordinates_Popout();
            const int r = Roll(kRunnerDraw);
            const std::string tail = std::string(kPopupTailStart) + v.HitZone + std::string(kPopupTailDots) +
                                     m.Text1[0].Text.get();
            const bool retreats = r <= kLastPopupRetreat;
            if (state == kOnFirst) {
                const std::string runner = Caption(m.lbl_1Brunner);
                if (retreats && fewOuts) {
                    v.PopupComment = batter + std::string(kPopsOut) + runner + " safely retreats. " + tail;
                    show(m.lbl_1Brunner);
                } else if (retreats) {
                    bases.LightSecond(forms::vbWhite);
                    bases.LightFirst(forms::vbGreen);
                    v.PopupComment = batter + std::string(kPopsOut) + tail;
                    show(m.lbl_1Brunner);
                } else if (fewOuts) {
                    // The out and the runner's removal come when the ball is caught.
                    p.outs.FO_FirstOccupied_DP();
                    v.PopupComment = "Double play! " + batter + " pops out and " + runner +
                                     " can't get back in time...he's OUT! " + tail;
                    c.tb_HitNRun.BackColor = kMarkBlue;
                } else {
                    v.PopupComment = batter + std::string(kPopsOut) + tail;
                }
                return;
            }
            if (state == kOnSecond) {
                const std::string runner = Caption(m.lbl_2Brunner);
                if (retreats && fewOuts) {
                    c.tb_HitNRun.BackColor = kMarkBlue;
                    v.PopupComment = batter + std::string(kPopsOut) + "Runner safely retreats. " + tail;
                } else if (retreats) {
                    v.PopupComment = batter + std::string(kPopsOut) + tail;
                } else if (outs == 0) {
                    // The runner's out, like his removal, comes when the ball is caught: a dropped
                    // pop-up puts him on third instead.
                    c.tb_HitNRun.BackColor = kMarkYellow;
                    p.outs.FO_FirstOccupied_DP();
                    v.PopupComment = batter + " pops out and " + runner +
                                     " stumbles....he isn't going to make it back...he's OUT! Double play! " +
                                     tail;
                } else if (outs == 1) {
                    c.tb_HitNRun.BackColor = kMarkCyan;
                    p.outs.FO_FirstOccupied_DP();
                    v.PopupComment = "Double play! " + batter + " pops out and " + runner +
                                     " can't get back in time...he's OUT! " + tail;
                } else {
                    v.PopupComment = batter + std::string(kPopsOut) + tail;
                    c.tb_HitNRun.BackColor = kMarkBlack;
                }
                return;
            }
            p.scoring.EndOfGame();
            return;
        }

        // A ground ball: the grounder counts the batter's out when it reaches the fielder; the
        // runner's fate is rolled now. With two outs the grounder's out ends the half inning.
        p.playByPlay.PlayCrackOfBat();
        v.OutKind = 4;
        v.PlayText = "Groundball";
        v.PlayResult = v.PlayText;
        p.outs.Groundout_Location();
        if (fewOuts) {
            BaseMove_HitNRun_Groundout();
            return;
        }
        // The grounder's out ends the half inning when it reaches the fielder.
        m.ReplayMoves[kBatterCode] = "b_0";
        p.playByPlay.GameReplayData();
        p.scoring.EndOfGame();
    });
}

// The stolen base of a runner who went on the strikeout, in his row of the team's stats grid.
void Strategy::HitNRun_StealSecond() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunStealSecond,
                [&] { CreditStolenBase(p.forms.Get<shell::Main>().lbl_1Brunner.Caption.get()); });
}

void Strategy::HitNRun_StealThird() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunStealThird,
                [&] { CreditStolenBase(p.forms.Get<shell::Main>().lbl_2Brunner.Caption.get()); });
}

void Strategy::CreditStolenBase(const std::string& runner) {
    Program& p = m_program;
    const int team = p.vars.TeamAtBat;
    if (team != 1 && team != 2) return;
    stats::StatsForm& s = p.forms.Get<stats::StatsForm>();
    forms::FlexGrid& grid = team == 1 ? s.grd_VisStats : s.grd_HomeStats;
    int row = stats::FindRow(grid, stats::kBatterNameCol, runner);
    if (row < 0) {
        row = stats::AppendRow(grid);
        grid.SetTextMatrix(row, stats::kBatterNameCol, runner);
    }
    stats::AddOne(grid, row, stats::kStolenBasesCol);
}

// --- Runner moves ---------------------------------------------------------------------------------

void Strategy::BaseMove_HitNRun_Groundout() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBaseMoveHitAndRunGroundout, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners bases(p);
        p.teams.Set_Photos();
        v.OutKind = 0;
        // Blue until the results ticker tells the play.
        m.Command4.BackColor = forms::vbBlue;
        const std::string batter = Caption(m.lbl_Batter);
        const double outs = bases.Outs();
        const auto success = [&](const std::string& comment) {
            v.PopupComment = comment;
            v.TickerText += std::string(kCrLf) + std::string(kSuccessBanner);
        };
        // The play's row, before any of its outs can close the half inning.
        const auto row = [&](std::string_view batterCode, std::size_t fromBase, std::string_view runnerCode) {
            m.ReplayMoves[kBatterCode] = std::string(batterCode);
            if (!runnerCode.empty()) m.ReplayMoves[fromBase] = std::string(runnerCode);
            p.playByPlay.GameReplayData();
        };

        if (Bases() == kOnFirst) {
            const int r = Roll(kRunnerDraw);
            const std::string runner = Caption(m.lbl_1Brunner);
            if (r <= kLastGroundAdvance) {
                row("b_0", kFromFirst, "1_2");
                bases.LightSecond(forms::vbGreen);
                bases.LightFirst(forms::vbWhite);
                if (outs <= 1)
                    success("The hit and run was on..." + batter + " moves " + runner + " down to 2nd base." +
                            std::string(kCrLf));
                bases.Advance(std::string(kEmptyBase));
                bases.ShowQueue();
                p.flow.WhosAtBat();
            } else if (r <= kLastGroundDoublePlay) {
                // The runner's out now, the batter's when the grounder reaches the fielder: the play
                // is told then, with both outs counted, so a third out ends the half inning.
                row("b_0", kFromFirst, "1_0");
                bases.LightFirst(forms::vbWhite);
                bases.LightSecond(forms::vbWhite);
                if (outs <= 2)
                    v.PopupComment = "The hit and run is a NO-GO..." + batter +
                                     " didn't get it done; it's a DOUBLE PLAY! " + std::string(kCrLf);
                bases.AddOut();
                bases.Empty();
                bases.ShowQueue();
                bases.DropOldestEntry();
                p.flow.WhosAtBat();
            } else {
                row("b_1", kFromFirst, "1_0");
                bases.Light(forms::vbGreen, forms::vbWhite, forms::vbWhite);
                if (outs <= 2) {
                    v.PopupComment = batter + " blows the hit and run; " + runner + " is OUT at 2nd. " +
                                     std::string(kCrLf);
                    p.playByPlay.ResultsTicker();
                }
                bases.Advance(std::string(kEmptyBase));
                bases.Replace(2, bases.Batter());
                bases.ShowQueue();
                bases.DropOldestEntry();
                bases.AddBatterEntry();
                p.playByPlay.ResultsTicker();
                p.flow.WhosAtBat();
            }
            return;
        }
        if (Bases() == kOnSecond) {
            const int w = Roll(kRundownDraw);
            const std::string runner = Caption(m.lbl_2Brunner);
            if (w == 1) {
                row("b_0", kFromSecond, "2_3");
                bases.LightSecond(forms::vbWhite);
                bases.LightThird(forms::vbGreen);
                if (outs <= 2)
                    success("The hit and run was on..." + batter + " moves " + runner +
                            " from 2nd to 3rd.. " + std::string(kCrLf));
                bases.Advance(std::string(kEmptyBase));
                bases.ShowQueue();
            } else if (w == 2) {
                row("b_0", kFromSecond, "");
                bases.Light(forms::vbWhite, forms::vbGreen, forms::vbWhite);
                if (outs <= 2)
                    v.PopupComment = batter + " can't come through on the hit and run; " + runner +
                                     " slams on the brakes and barely makes it back to 2nd. " +
                                     std::string(kCrLf);
                bases.ShowQueue();
            } else {
                row("b_1", kFromSecond, "2_0");
                bases.Light(forms::vbGreen, forms::vbWhite, forms::vbWhite);
                if (outs <= 2)
                    v.PopupComment = "The hit and run was on..." + runner +
                                     " gets hung up between 2nd and 3rd...he's OUT. " + std::string(kCrLf);
                bases.Replace(2, bases.Batter());
                bases.ShowQueue();
                bases.DropOldestEntry();
                bases.AddBatterEntry();
            }
            p.flow.WhosAtBat();
        }
    });
}

void Strategy::ERR_During_HitNRun() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kErrorDuringHitAndRun, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        const Main_ctrls& c = p.forms.Get<Main_ctrls>();
        BaseRunners bases(p);
        v.ErrorLabelColour = std::to_string(kMarkRed);
        // The runner was off with the pitch: he takes one base as the batter reaches first. The
        // batter's entry goes in with him, so a run he scores later is charged to this pitcher.
        const auto reach = [&](int fromBase, const char* runnerCode) {
            m.ReplayMoves[0] = "b_1";
            m.ReplayMoves[static_cast<std::size_t>(fromBase)] = runnerCode;
            bases.Advance(bases.Batter());
            bases.ShowQueue();
            bases.AddBatterEntry();
        };
        if (c.tb_HitNRun.BackColor == kMarkRed && Bases() == kOnSecond) {
            bases.Light(forms::vbGreen, forms::vbWhite, forms::vbGreen);
            reach(2, "2_3");
        }
        if (c.tb_HitNRun.BackColor == kMarkRed && Bases() == kOnFirst) {
            bases.Light(forms::vbGreen, forms::vbGreen, forms::vbWhite);
            reach(1, "1_2");
        }
        p.teams.Set_Photos();
    });
}

void Strategy::BaseMove_HitNRun() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBaseMoveHitAndRun, [&] {
        const Main_ctrls& c = p.forms.Get<Main_ctrls>();
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners bases(p);
        p.teams.Set_Photos();
        if (c.tb_HitNRun.BackColor == kMarkYellow && Bases() == kOnSecond) {
            // The runner doubled off second on the caught pop-up: his out after the batter's.
            bases.AddOut();
            m.ReplayMoves[kFromSecond] = "2_0";
            bases.Light(forms::vbWhite, forms::vbWhite, forms::vbWhite);
            bases.Empty();
            bases.ShowQueue();
            bases.DropOldestEntry();
        }
        if (c.tb_HitNRun.BackColor == kMarkBlue && Bases() == kOnSecond) {
            bases.Light(forms::vbWhite, forms::vbGreen, forms::vbWhite);
            bases.ShowQueue();
        }
        // Doubled off second with one out: his out after the caught pop-up's is the third, and the
        // runner put out is not left on base.
        if (c.tb_HitNRun.BackColor == kMarkCyan && Bases() == kOnSecond) {
            bases.AddOut();
            m.ReplayMoves[kFromSecond] = "2_0";
            bases.DropOldestEntry();
        }
    });
}

}  // namespace strategy
