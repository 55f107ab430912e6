#include "support/WholeGame.h"

#include <cmath>
#include <exception>
#include <sstream>

#include "options/OptionsForm.h"
#include "platform/ErrorReport.h"
#include "platform/basic/Conversions.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace testing_support {

namespace {

// A user action as the view delivers it: a window that a handler unloads lives until it is over.
template <class F>
void AsUser(Program& program, F&& action) {
    forms::FormRegistry::DispatchScope scope(&program.forms);
    action();
}

std::string Describe(const platform::DialogCall& call) { return call.title + ": " + call.text; }

// The first difference between a side's lines in the statistics window (`lines`, its last row the
// TOTALS) and the report's batting and pitching grids; "" when none.
std::string CompareSide(const forms::FlexGrid& lines, const forms::FlexGrid& batting,
                        const forms::FlexGrid& pitching) {
    std::ostringstream fault;
    const auto same = [](const std::string& a, const std::string& b, double tolerance) {
        return std::fabs(basic::Val(a) - basic::Val(b)) <= tolerance;
    };
    const int dataRows = lines.Rows - 2;
    if (batting.Rows != dataRows + 2)
        return batting.Name() + " has " + std::to_string(batting.Rows) + " rows";
    for (int r = 1; r <= dataRows + 1; ++r) {
        const int from = r <= dataRows ? r : lines.Rows - 1;
        if (batting.TextMatrix(r, 1) != lines.TextMatrix(from, stats::kBatterNameCol))
            fault << batting.Name() << " row " << r << " is '" << batting.TextMatrix(r, 1) << "'; ";
        for (int c = stats::kBatterFirstCountCol; c <= stats::kBatterLastCountCol; ++c) {
            if (!same(batting.TextMatrix(r, c), lines.TextMatrix(from, c), 1e-9))
                fault << batting.Name() << " (" << r << ", " << c << ") " << batting.TextMatrix(r, c)
                      << " for " << lines.TextMatrix(from, c) << "; ";
        }
    }
    std::vector<int> pitchers;
    for (int r = 1; r <= dataRows; ++r) {
        if (!lines.TextMatrix(r, stats::kPitcherNameCol).empty()) pitchers.push_back(r);
    }
    pitchers.push_back(lines.Rows - 1);
    if (pitching.Rows != static_cast<int>(pitchers.size()) + 1)
        return fault.str() + pitching.Name() + " has " + std::to_string(pitching.Rows) + " rows";
    for (std::size_t i = 0; i < pitchers.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const bool totals = i + 1 == pitchers.size();
        if (pitching.TextMatrix(r, 1) != lines.TextMatrix(pitchers[i], stats::kPitcherNameCol))
            fault << pitching.Name() << " row " << r << " is '" << pitching.TextMatrix(r, 1) << "'; ";
        for (int c = stats::kPitcherFirstCountCol; c <= stats::kInningsPitchedCol; ++c) {
            // Thirds of an inning are stored as .33 and .67, and summed as decimals.
            const double tolerance = c == stats::kInningsPitchedCol ? (totals ? 0.05 : 0.005) : 1e-9;
            const int col = c - stats::kPitcherNameCol + 1;
            if (!same(pitching.TextMatrix(r, col), lines.TextMatrix(pitchers[i], c), tolerance))
                fault << pitching.Name() << " (" << r << ", " << col << ") " << pitching.TextMatrix(r, col)
                      << " for " << lines.TextMatrix(pitchers[i], c) << "; ";
        }
    }
    return fault.str();
}

}  // namespace

std::string CheckGameReport(Program& program, const std::string& gameId) {
    shell::Main& m = program.forms.Get<shell::Main>();
    AsUser(program, [&] { m.mnuStats.DeliverClick(); });
    reports::Form1& f = program.forms.Get<reports::Form1>();
    forms::FlexGrid& list = f.MSHFlexGrid1;
    int row = -1;
    for (int r = 1; r < list.Rows && list.Cols > reports::kLineGameIdCol; ++r) {
        if (list.TextMatrix(r, reports::kLineGameIdCol) == gameId) row = r;
    }
    if (row < 0) return "the game is not among the line scores";
    AsUser(program, [&] {
        list.DeliverCellPress(row, reports::kLineGameIdCol);
        list.DeliverClick();
    });
    if (f.SSTab1.Tab != reports::kGameStatsTab) return "\"Game Stats\" did not open";

    const stats::StatsForm& s = program.forms.Get<stats::StatsForm>();
    std::string fault = CompareSide(s.grd_VisStats, f.MSHFlexGrid60, f.MSHFlexGrid70) +
                        CompareSide(s.grd_HomeStats, f.MSHFlexGrid80, f.MSHFlexGrid110);
    // The line score: the teams, every inning played, R, H, E; the visitor's unplayed innings hidden.
    const forms::FlexGrid& line = f.MSHFlexGrid120;
    const forms::FlexGrid& shown = s.grd_BoxScore;
    if (line.Rows != 3) return fault + "the line score has " + std::to_string(line.Rows) + " rows";
    for (int side : {stats::kVisitorRow, stats::kHomeRow}) {
        if (line.TextMatrix(side, reports::kLineTeamCol) != shown.TextMatrix(side, 0))
            fault += "line score row " + std::to_string(side) + " is " +
                     line.TextMatrix(side, reports::kLineTeamCol) + "; ";
        for (int c = 1; c <= stats::kErrorsCol; ++c) {
            const std::string& want = shown.TextMatrix(side, c);
            const std::string& got = line.TextMatrix(side, c + 1);
            const bool agree = want.empty() ? (got.empty() || got == reports::kUnplayedHalf)
                                            : basic::Val(want) == basic::Val(got) && !got.empty();
            if (!agree)
                fault += "line score (" + std::to_string(side) + ", " + std::to_string(c) + ") " + got +
                         " for " + want + "; ";
            if (side == stats::kVisitorRow && (line.ColWidth(c + 1) == 0) != want.empty())
                fault += "line score column " + std::to_string(c + 1) + " shown wrongly; ";
        }
    }
    return fault;
}

std::filesystem::path Ballparks(const HeadlessProgram& game) { return game.root / "ballparks"; }

WholeGameResult PlayWholeGame(HeadlessProgram& game, const WholeGameSettings& settings) {
    WholeGameResult result;
    HeadlessServices& io = game.io;
    if (io.scheduler && !io.waitForEvents) {
        result.stall = "no way to wait on the program's clock";
        return result;
    }
    io.clock.SetTickMs(settings.tickMs);
    io.random.Seed(settings.seed);
    io.cosmeticRandom.Seed(settings.seed ^ 0x9e3779b97f4a7c15ULL);
    Program& program = *game.program;
    program.Start();
    shell::Main& m = program.forms.Get<shell::Main>();
    if (settings.started) settings.started(program);

    // "Load Ballpark Layout".
    io.dialogs.QueueOpenFile((Ballparks(game) / settings.ballpark).string());
    AsUser(program, [&] { m.mnu_Layout.DeliverClick(); });

    // New Game: both teams picked in the team loading dialog, then "Set Pitchers/Lineups"; the
    // first of each staff dragged onto "P", then "X".
    const auto newGame = [&](const std::string& visitor, const std::string& home) {
        io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
            auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
            dialog.Combo1.Text = visitor;
            dialog.lbl_LoadVisitor.DeliverClick();
            dialog.Combo1.Text = home;
            dialog.lbl_LoadHome.DeliverClick();
            dialog.lbl_SetLineups.DeliverClick();
        });
        AsUser(program, [&] { m.mnu_LoadTeams.DeliverClick(); });
        // The window as the team loading left it: a new game may have started it afresh.
        teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
        for (forms::ListBox* staff : {&rosters.lb_VisPitchers, &rosters.lb_HomePitchers}) {
            AsUser(program, [&] {
                staff->DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
                staff->DeliverUserSelect(0);
                io.drag.Next(&rosters.lbl_P);
                staff->OLEDrag();
            });
        }
        AsUser(program, [&] { rosters.lbl_exit.DeliverClick(); });
    };
    if (!settings.firstVisitor.empty() && !settings.firstHome.empty())
        newGame(settings.firstVisitor, settings.firstHome);
    newGame(settings.visitor, settings.home);

    // The options: continuous autoplay, and the animations off when asked.
    options::OptionsForm& options = program.forms.Get<options::OptionsForm>();
    AsUser(program, [&] { m.mnu_Options.DeliverClick(); });
    AsUser(program, [&] {
        options.Check7.DeliverUserToggle();
        if (!settings.animations) {
            options.Check8.DeliverUserToggle();
            options.Check9.DeliverUserToggle();
        }
    });
    AsUser(program, [&] { options.lbl_exit.DeliverClick(); });
    const std::size_t setUpMessages = io.dialogs.Messages().size();
    if (options.Check7.Value.get() != forms::vbChecked) {
        result.stall = "continuous autoplay could not be ticked";
        return result;
    }

    if (settings.recordReplay) {
        // Ctrl+X shows the panel that holds the box and the next key hides it again; the game
        // screen's keyboard does not do that yet, so the panel is shown and hidden here as it would.
        m.Picture5[2].Visible = true;
        AsUser(program, [&] { m.cb_GameReplay.DeliverUserToggle(); });
        m.Picture5[2].Visible = false;
        if (!m.mnuGameReplay.Checked.get()) {
            result.stall = "the replay recording could not be ticked";
            return result;
        }
    }

    // "Next Up...".
    AsUser(program, [&] { m.lbl_Command3.DeliverClick(); });

    const double step = settings.tickMs > 0 ? settings.tickMs : 1.0;
    platform::Scheduler& clock = io.Clock();
    // The virtual clock moves one tick at a time; a real one is waited on, whatever it does next.
    const auto nextTick = [&] {
        if (io.scheduler) {
            io.waitForEvents();
        } else {
            io.clock.Advance(step);
        }
    };
    const double start = clock.NowMs();
    double lastPlayEnd = start;
    bool waiting = m.tmr_AutoPlayWait.Enabled.get();
    // A play starts with "Next Up...": the first by hand, each later one when the autoplay wait
    // runs out while the game is on. It ends where it starts the next wait, which for the last play
    // may come on the tick that shows GAME OVER or a few ticks after it; a play is counted once, at
    // its end, or at GAME OVER if its end has not come by then.
    bool playOpen = true;
    auto check = [&] {
        if (!settings.afterPlay || !result.fault.empty()) return;
        const std::string fault = settings.afterPlay(program);
        if (!fault.empty()) result.fault = "after play " + std::to_string(result.plays) + ": " + fault;
    };
    const auto watchPlays = [&] {
        const bool nowWaiting = m.tmr_AutoPlayWait.Enabled.get();
        const bool over = m.lbl_GameOver.Visible.get();
        if (waiting && !nowWaiting && !over) playOpen = true;
        if (nowWaiting && !waiting && playOpen) {
            playOpen = false;
            ++result.plays;
            lastPlayEnd = clock.NowMs();
            if (!over) check();
        }
        waiting = nowWaiting;
    };
    try {
        while (!m.lbl_GameOver.Visible.get()) {
            nextTick();
            watchPlays();
            if (m.lbl_GameOver.Visible.get()) break;
            if (clock.NowMs() - lastPlayEnd > settings.stallMs) {
                result.stall = "no play ended for " + std::to_string(settings.stallMs / 1000) + " s";
                break;
            }
            if (result.plays > settings.maxPlays) {
                result.stall = "more than " + std::to_string(settings.maxPlays) + " plays";
                break;
            }
        }
        if (m.lbl_GameOver.Visible.get()) {
            // The last play's own ending runs on: the finalize and the refresh after it.
            const auto settled = [&] {
                return !playOpen && m.lbl_Command3.Enabled.get() && !m.tmr_BaserunnerRefresh.Enabled.get() &&
                       !m.tmr_AutoPlayWait.Enabled.get();
            };
            // A real clock's wait may end on any event, not only a tick: there time bounds it too.
            const double settleBy = clock.NowMs() + 400 * step;
            for (int i = 0; i < 400 && !settled() && (!io.scheduler || clock.NowMs() < settleBy); ++i) {
                nextTick();
                watchPlays();
            }
            if (playOpen) ++result.plays;
            result.gameOver = true;
            check();
            if (settings.save) {
                stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
                io.modal.OnceModal("StatsForm", [](forms::Form& form) {
                    static_cast<stats::StatsForm&>(form).Command5.DeliverClick();
                });
                AsUser(program, [&] { m.mnu_Stats.DeliverClick(); });
                if (m.lbl_GameOver.ForeColor.get() == stats::kSavedMark)
                    result.gameId = statistics.tb_TimeStamp.Text;
                if (settings.reports && !result.gameId.empty())
                    result.reportFault = CheckGameReport(program, result.gameId);
            }
        }
    } catch (const std::exception& e) {
        result.stall = std::string("exception out of a timer tick: ") + e.what();
    }
    result.virtualMs = clock.NowMs() - start;
    const std::vector<platform::DialogCall> messages = io.dialogs.Messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].title == platform::kErrorReportTitle || i < setUpMessages)
            result.errors.push_back(Describe(messages[i]));
    }
    return result;
}

}  // namespace testing_support
