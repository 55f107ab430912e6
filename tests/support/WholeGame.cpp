#include "support/WholeGame.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include "options/OptionsForm.h"
#include "platform/ErrorReport.h"
#include "platform/basic/Conversions.h"
#include "playbyplay/ReplayFile.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/Tables.h"
#include "support/ReplayLogCheck.h"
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

// The pointer over every player label shown on the field, then over one row of the batting list;
// returns what the card got wrong, "" when it named each player it must name. It names nobody new
// over a label with no caption, over the batter and the runners while the batter's label is empty
// (between plate appearances), and over the catcher while a play runs.
std::string HoverPlayers(Program& program, int play) {
    shell::Main& m = program.forms.Get<shell::Main>();
    std::string wrong;
    const auto expect = [&](const std::string& where, const std::string& name) {
        if (m.lbl_name.Caption.get() != name && wrong.empty())
            wrong =
                "the card over " + where + " names '" + m.lbl_name.Caption.get() + "', not '" + name + "'";
    };
    const bool noBatter = m.lbl_Batter.Caption.get().empty();
    const bool playRuns = !m.lbl_Command3.Enabled.get();
    for (forms::Label* player :
         {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS, &m.lbl_LF, &m.lbl_CF,
          &m.lbl_RF, &m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
        // A label out of sight takes no pointer.
        if (!player->TakesInput()) continue;
        AsUser(program, [&] { player->DeliverMouseMove(0, 0, 2, 2); });
        const bool batting = player == &m.lbl_Batter || player == &m.lbl_1Brunner ||
                             player == &m.lbl_2Brunner || player == &m.lbl_3Brunner;
        if (player->Caption.get().empty() || (batting && noBatter) || (player == &m.lbl_Catch && playRuns))
            continue;
        expect(player->Name(), player->Caption);
    }
    forms::ListBox& list = m.lb_NowBatting;
    if (!list.TakesInput() || list.ListCount() < 9) return wrong;
    // A row of the lineup, another each time, at the middle of its line.
    const int row = play % 9;
    const double line = program.services.textMetrics.TextHeight(
        "A", {list.FontName.get(), list.FontSize.get(), list.FontBold.get(), list.FontItalic.get()});
    const double y = ((row - list.GetTopIndex()) * line + line / 2) / forms::kTwipsPerPixel;
    AsUser(program, [&] { list.DeliverMouseMove(0, 0, 2, y); });
    const std::string entry = list.List(row);
    expect("row " + std::to_string(row) + " of the batting list", entry.substr(0, entry.find('=')));
    return wrong;
}

// A pitching change as a player makes one between two plate appearances: a right click on the
// fielding side's pitcher opens the rosters window there, the first pitcher left on the staff goes
// onto "P", and "X" gives the game back. Returns what went wrong, "" when the reliever is in.
std::string Relieve(HeadlessProgram& game, std::string& reliever) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
    AsUser(program, [&] { m.lbl_Pitch.DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
    if (!rosters.Visible.get()) return "a right click on the pitcher opened no rosters window";
    forms::ListBox& staff = program.vars.TeamAtBat == 1 ? rosters.lb_HomePitchers : rosters.lb_VisPitchers;
    if (staff.ListCount() == 0 || !staff.TakesInput()) return "no reliever can be taken from the staff";
    const std::string entry = staff.List(0);
    reliever = entry.substr(0, entry.find('='));
    AsUser(program, [&] {
        staff.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        staff.DeliverUserSelect(0);
        game.io.drag.Next(&rosters.lbl_P);
        staff.OLEDrag();
    });
    AsUser(program, [&] { rosters.lbl_exit.DeliverClick(); });
    if (rosters.Visible.get() || !m.Enabled.get()) return "\"X\" did not give the game screen back";
    if (m.lbl_Pitch.Caption.get() != reliever)
        return "the reliever " + reliever + " is not on the mound but " + m.lbl_Pitch.Caption.get();
    return "";
}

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

// A player who manages his side himself: his calls, his rolls and his answers to the decision
// dialogs are seeded choices, made by key or by click alike.
class Manager {
  public:
    Manager(HeadlessProgram& game, std::uint64_t seed, WholeGameResult& result, std::function<void()> tick)
        : m_game(game),
          m_program(*game.program),
          m_rng(seed ^ 0x6d616e61676572ULL),
          m_result(result),
          m_tick(std::move(tick)) {}

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // The key goes down, the window hears its character, the key comes up.
    void Type(forms::Form& form, int vk) {
        platform::KeyState& keys = m_game.io.keys;
        keys.Press(vk);
        int ascii = vk;
        AsUser(m_program, [&] { form.KeyPress(ascii); });
        keys.Release(vk);
    }
    void Click(forms::Control& control) {
        AsUser(m_program, [&] { control.DeliverClick(); });
    }
    void Wait(double ms) {
        platform::Scheduler& clock = m_game.io.Clock();
        for (const double until = clock.NowMs() + ms; clock.NowMs() < until;) m_tick();
    }

    // One of the six calls, whatever the bases and the moment: the game refuses what it must.
    void Call() {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        const strategy::CallKey& call = strategy::kCallKeys[static_cast<std::size_t>(Pick(strategy::kCalls))];
        ++m_result.calls;
        if (Chance(0.5)) {
            Type(m, call.key);
            return;
        }
        forms::CommandButton* buttons[] = {&m.Command1, &m.Command4,  &m.Command5,
                                           &m.Command6, &m.cmd_IntBB, &m.Command3};
        Click(*buttons[&call - strategy::kCallKeys.data()]);
    }

    // Every decision dialog gets the player's answer whenever it opens.
    void AnswerDialogs() {
        platform::ScriptedModalHost& modal = m_game.io.modal;
        modal.OnModal("StealForm", [this](forms::Form& form) {
            auto& f = static_cast<strategy::StealForm&>(form);
            Choose(f, f.lbl_AttemptSteal, f.lbl_DontSteal, strategy::kKeyGo, true, false);
        });
        modal.OnModal("HitNRun", [this](forms::Form& form) {
            auto& f = static_cast<strategy::HitNRun&>(form);
            Choose(f, f.lbl_GoForIt, f.lbl_BailOut, strategy::kKeyGo, false, false);
        });
        modal.OnModal("Bunt", [this](forms::Form& form) {
            auto& f = static_cast<strategy::Bunt&>(form);
            Choose(f, f.lbl_GoForIt, f.lbl_BailOut, strategy::kKeyGo, false, false);
        });
        modal.OnModal("SqueezeBunt", [this](forms::Form& form) {
            auto& f = static_cast<strategy::SqueezeBunt&>(form);
            Choose(f, f.lbl_GoForIt, f.lbl_BailOut, strategy::kKeyGo, false, true);
        });
        modal.OnModal("BBForm", [this](forms::Form& form) {
            auto& f = static_cast<strategy::BBForm&>(form);
            Choose(f, f.lbl_GoForIt, f.lbl_BailOut, strategy::kKeyGo, false, false);
        });
        for (const char* prompt : {"CustMsgBoxStretch", "CustMsgBoxStretch2B", "CustMsgBoxStretch3B"}) {
            modal.OnModal(prompt, [this](forms::Form& form) {
                auto& f = static_cast<strategy::StretchPrompt&>(form);
                Choose(f, f.lbl_Yes, f.lbl_No, strategy::kKeyYes, true, false);
            });
        }
        modal.OnModal("FlyOut", [this](forms::Form& form) {
            auto& f = static_cast<strategy::FlyOut&>(form);
            Choose(f, f.lbl_AttemptAdvance, f.lbl_DontAdvance, strategy::kKeyGo, true, false);
        });
        modal.OnModal("CustMsgBoxSwitchHit", [this](forms::Form& form) {
            auto& f = static_cast<strategy::CustMsgBoxSwitchHit&>(form);
            ++m_result.dialogs[f.Name()];
            // EXIT before a side is chosen is refused.
            if (Chance(0.1)) Exit(f, f.lbl_Command1);
            const bool left = Chance(0.5);
            if (Chance(0.5)) {
                Type(f, left ? strategy::kKeyLeft : strategy::kKeyRight);
            } else {
                forms::OptionButton& side = left ? f.Option1 : f.Option2;
                AsUser(m_program, [&] { side.DeliverUserSelect(); });
            }
            Exit(f, f.lbl_Command1);
            Closed(f);
        });
    }

  private:
    static bool Open(const forms::Form& form) { return !form.IsUnloaded() && form.Visible.get(); }

    void Exit(forms::Form& form, forms::Control& exit) {
        if (!Open(form)) return;
        if (Chance(0.5)) {
            Type(form, strategy::kKeyExit);
        } else {
            Click(exit);
        }
    }
    // A dialog is left only through its choices: one still open after EXIT is a dead end.
    void Closed(const forms::Form& form) {
        if (Open(form) && m_fault.empty()) m_fault = "the " + form.Name() + " dialog stays open after EXIT";
    }

    // GO (or YES) and then EXIT, or EXIT alone; a rolling dialog's roll watched to its end, now and
    // then with a second GO, or left by EXIT mid-roll.
    void Choose(forms::Form& form, forms::Control& go, forms::Control& exit, int goKey, bool rolls,
                bool goOnMouseDown) {
        ++m_result.dialogs[form.Name()];
        Wait(Pick(8) * 15.625);  // the player reads the odds
        if (Chance(0.6)) {
            if (Chance(0.5)) {
                Type(form, goKey);
            } else if (goOnMouseDown) {
                AsUser(m_program, [&] { go.DeliverMouseDown(forms::vbLeftButton, 0, 2, 2); });
            } else {
                Click(go);
            }
            if (rolls) {
                if (Chance(0.15)) {
                    Wait((1 + Pick(40)) * 15.625);  // EXIT before the dice stop
                } else {
                    Wait(kRollMs / 2);
                    if (Chance(0.1)) Type(form, goKey);  // a second GO only replays the sound
                    Wait(kRollMs / 2);
                }
            }
        }
        Exit(form, exit);
        Closed(form);
    }

  public:
    // What the dialogs found wrong, "" when each closed on its choice.
    const std::string& Fault() const { return m_fault; }

  private:
    // Long enough for any four-dice roll: 26 ticks of at most 25 ms on the 15.625 ms grid, and more.
    static constexpr double kRollMs = 1200;

    HeadlessProgram& m_game;
    Program& m_program;
    std::mt19937_64 m_rng;
    WholeGameResult& m_result;
    std::function<void()> m_tick;
    std::string m_fault;
};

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

std::string CheckReplayRows(Program& program, const std::filesystem::path& file, std::uintmax_t from,
                            int plays) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.seekg(static_cast<std::streamoff>(from)))
        return "no replay file " + file.filename().string();
    const std::string rows{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const shell::Main& m = program.forms.Get<shell::Main>();
    const forms::FlexGrid& line = program.forms.Get<stats::StatsForm>().grd_BoxScore;
    ReplayLogGame game;
    for (int col = 1; col <= stats::kLastInningCol; ++col) {
        game.visitorCells.push_back(line.TextMatrix(stats::kVisitorRow, col));
        game.homeCells.push_back(line.TextMatrix(stats::kHomeRow, col));
    }
    game.homeWon = basic::Val(m.lbl_HomeScore.Caption.get()) > basic::Val(m.lbl_VisitorScore.Caption.get());
    game.plays = plays;
    return CheckReplayLog(rows, game);
}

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
    // A player looks at the screen before each next action: the game's ticks run meanwhile (the
    // start-up's own, such as the autoplay wait's first tick, all pass before the first click).
    const auto playerPause = [&] {
        for (const double until = clock.NowMs() + settings.playerPauseMs; clock.NowMs() < until;) nextTick();
    };
    const auto asPlayer = [&](auto&& action) {
        AsUser(program, action);
        playerPause();
    };
    program.Start();
    shell::Main& m = program.forms.Get<shell::Main>();
    if (settings.started) settings.started(program);
    playerPause();

    // "Load Ballpark Layout".
    io.dialogs.QueueOpenFile((Ballparks(game) / settings.ballpark).string());
    asPlayer([&] { m.mnu_Layout.DeliverClick(); });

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
        asPlayer([&] { m.mnu_LoadTeams.DeliverClick(); });
        // The window as the team loading left it: a new game may have started it afresh.
        teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
        for (forms::ListBox* staff : {&rosters.lb_VisPitchers, &rosters.lb_HomePitchers}) {
            asPlayer([&] {
                staff->DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
                staff->DeliverUserSelect(0);
                io.drag.Next(&rosters.lbl_P);
                staff->OLEDrag();
            });
        }
        asPlayer([&] { rosters.lbl_exit.DeliverClick(); });
    };
    if (!settings.firstVisitor.empty() && !settings.firstHome.empty())
        newGame(settings.firstVisitor, settings.firstHome);
    newGame(settings.visitor, settings.home);

    // The options: continuous autoplay unless the player manages, the switch hitters' side asked
    // when he wants it, and the animations off when asked.
    options::OptionsForm& options = program.forms.Get<options::OptionsForm>();
    asPlayer([&] { m.mnu_Options.DeliverClick(); });
    asPlayer([&] {
        if (!settings.managed) options.Check7.DeliverUserToggle();
        if (settings.switchHitterAlert) options.Check16.DeliverUserToggle();
        if (!settings.animations) {
            options.Check8.DeliverUserToggle();
            options.Check9.DeliverUserToggle();
        }
    });
    asPlayer([&] { options.lbl_exit.DeliverClick(); });
    const std::size_t setUpMessages = io.dialogs.Messages().size();
    if ((options.Check7.Value.get() == forms::vbChecked) != !settings.managed) {
        result.stall = "continuous autoplay could not be set";
        return result;
    }

    if (settings.recordReplay) {
        // Ctrl+X shows the panel that holds the box and the next key hides it again.
        const auto type = [&](int key, int held, int character) {
            if (held) io.keys.Press(held);
            io.keys.Press(key);
            AsUser(program, [&] { m.KeyPress(character); });
            io.keys.Release(key);
            if (held) io.keys.Release(held);
        };
        type(platform::vbKeyX, platform::vbKeyControl, 24);
        AsUser(program, [&] { m.cb_GameReplay.DeliverUserToggle(); });
        type(platform::vbKeySpace, 0, ' ');
        playerPause();
        if (!m.mnuGameReplay.Checked.get()) {
            result.stall = "the replay recording could not be ticked";
            return result;
        }
    }

    // The rows this game appends to its pairing's replay file begin here.
    const stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    const std::filesystem::path replayFile = playbyplay::ReplayFile::PathFor(
        game.root / "gamedata", statistics.lbl_VisTeam.Caption.get(), statistics.lbl_HomeTeam.Caption.get());
    std::error_code noFile;
    const std::uintmax_t replaySize = std::filesystem::file_size(replayFile, noFile);
    const std::uintmax_t replayStart = noFile ? 0 : replaySize;

    // "Next Up...".
    AsUser(program, [&] { m.lbl_Command3.DeliverClick(); });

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
    const auto fault = [&](const std::string& what) {
        if (!what.empty() && result.fault.empty())
            result.fault = "after play " + std::to_string(result.plays) + ": " + what;
    };
    const auto watchPlays = [&] {
        const bool nowWaiting = m.tmr_AutoPlayWait.Enabled.get();
        const bool over = m.lbl_GameOver.Visible.get();
        if (waiting && !nowWaiting && !over) {
            playOpen = true;
            // The next batter is up: his card and the runners' can be asked for now.
            if (settings.hovers) fault(HoverPlayers(program, result.plays));
        }
        if (nowWaiting && !waiting && playOpen) {
            playOpen = false;
            ++result.plays;
            lastPlayEnd = clock.NowMs();
            if (!over) {
                check();
                if (settings.hovers) fault(HoverPlayers(program, result.plays));
                if (settings.reliefAfterPlay == result.plays) fault(Relieve(game, result.reliever));
            }
        }
        waiting = nowWaiting;
    };
    // A managed game: the player starts each plate appearance, makes his calls, rolls the die and
    // the numbers himself, and the play ends when "Next Up..." comes back.
    Manager manager(game, settings.seed, result, nextTick);
    bool called = false;
    int playTicks = 0;
    int callDuringPlayAt = -1;
    const auto newPlateAppearance = [&] {
        called = false;
        playTicks = 0;
        // Now and then a call key during the flight, which must change nothing.
        callDuringPlayAt = manager.Chance(0.1) ? 1 + manager.Pick(150) : -1;
    };
    const auto managePlay = [&] {
        if (m.lbl_Command3.Enabled.get()) {
            const bool ended = playOpen;
            if (ended) {
                playOpen = false;
                ++result.plays;
                lastPlayEnd = clock.NowMs();
            }
            // The player looks at the screen once the play has settled (a stretched hit's extra base
            // comes a few ticks after "Next Up..." is back).
            playerPause();
            if (m.lbl_GameOver.Visible.get()) return;
            if (ended) {
                check();
                fault(manager.Fault());
                if (settings.hovers) fault(HoverPlayers(program, result.plays));
                if (settings.reliefAfterPlay == result.plays) fault(Relieve(game, result.reliever));
            }
            if (!m.lbl_Command3.Enabled.get()) return;
            if (manager.Chance(0.5)) {
                manager.Type(m, strategy::kEnterKey);
            } else {
                manager.Click(m.lbl_Command3);
            }
            if (m.lbl_Command3.Enabled.get()) return;  // no plate appearance was prepared
            playOpen = true;
            newPlateAppearance();
            if (settings.hovers) fault(HoverPlayers(program, result.plays));
            return;
        }
        const bool dieWaits =
            m.img_RedDie[0].Visible.get() && !m.lbl_value.Visible.get() && !m.tmrDieRoll.Enabled.get();
        const bool numbersWait = m.lbl_value.Visible.get() && m.lbl_value.Caption.get() == "0000" &&
                                 !m.tmrDice1.Enabled.get() && !m.tmrDieRoll.Enabled.get();
        if ((dieWaits || numbersWait) && !called && (numbersWait || manager.Chance(0.7))) {
            called = true;
            const int calls = manager.Chance(0.45) ? 0 : (manager.Chance(0.7) ? 1 : 2);
            for (int c = 0; c < calls && !m.lbl_Command3.Enabled.get(); ++c) {
                manager.Call();
                playerPause();
            }
            return;
        }
        if (dieWaits) {
            if (manager.Chance(0.5)) {
                manager.Type(m, strategy::kEnterKey);
            } else {
                manager.Click(m.img_RedDie[0]);
            }
            return;
        }
        if (numbersWait) {
            if (manager.Chance(0.5)) {
                manager.Type(m, strategy::kEnterKey);
            } else {
                manager.Click(m.lbl_value);
            }
            return;
        }
        nextTick();
        // Once the numbers roll no call is taken any more.
        if (++playTicks == callDuringPlayAt && !m.lbl_Command3.Enabled.get() &&
            m.lbl_value.Caption.get() != "0000") {
            ++result.callsDuringPlay;
            manager.Call();
        }
    };
    if (settings.managed) {
        manager.AnswerDialogs();
        newPlateAppearance();
    }
    try {
        while (!m.lbl_GameOver.Visible.get()) {
            if (settings.managed) {
                managePlay();
            } else {
                nextTick();
                watchPlays();
            }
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
            // The log leaves out what only a manager does (the intentional walk, the bunt, the
            // squeeze, the steal, and the banner of a half that a caught stealing or a stretch
            // ends): a managed game's rows are not held against its line score.
            if (settings.recordReplay && !settings.managed)
                result.replayFault = CheckReplayRows(program, replayFile, replayStart, result.plays);
            if (settings.save) {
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
