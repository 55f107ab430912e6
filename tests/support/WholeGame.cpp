#include "support/WholeGame.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

#include "builder/Tables.h"
#include "lineups/PlayerEntry.h"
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

// The close label "X" on "Team Builder".
constexpr int kTeamBuilderClose = 5;

// "Stats/Rpts", "Team Builder": the season's team picked from the lists, built and saved, then the
// random team built under its name and saved, and the window closed. A name saved before (a folder
// the routine played in already) keeps its team. "" when both stand saved, else what went wrong.
std::string BuildTeams(HeadlessProgram& game, const WholeGameSettings::BuiltTeams& built) {
    Program& program = *game.program;
    HeadlessServices& io = game.io;
    shell::Main& m = program.forms.Get<shell::Main>();
    const std::size_t before = io.dialogs.Messages().size();
    AsUser(program, [&] { m.mnuStats.DeliverClick(); });
    reports::Form1& f = program.forms.Get<reports::Form1>();
    AsUser(program, [&] { f.SSTab1.DeliverUserSelect(reports::kTeamBuilderTab); });
    const auto pick = [&](forms::ComboBox& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) != text) continue;
            AsUser(program, [&] { list.DeliverUserSelect(i); });
            return true;
        }
        return false;
    };
    std::string fault;
    if (!pick(f.Combo1, built.year) || !pick(f.Combo2, built.teamId))
        fault = "the season " + built.year + " " + built.teamId + " is not among the builder's choices";
    // Each save's question is answered Yes, its first button.
    const auto buildAndSave = [&](const char* what) {
        if (!fault.empty()) return;
        AsUser(program, [&] { f.Command23.DeliverClick(); });
        if (!f.MSHFlexGrid8.Visible.get()) {
            fault = std::string("the ") + what + " did not build";
            return;
        }
        AsUser(program, [&] { f.Command22.DeliverClick(); });
    };
    buildAndSave("season's team");
    if (fault.empty()) {
        AsUser(program, [&] {
            f.Check1.DeliverUserToggle();
            f.Text16.DeliverClick();
            f.Text16.DeliverTextEdit(built.randomName);
        });
    }
    buildAndSave("random team");
    AsUser(program, [&] { f.lbl_exit[kTeamBuilderClose].DeliverClick(); });
    const std::vector<platform::DialogCall> messages = io.dialogs.Messages();
    for (std::size_t i = before; i < messages.size() && fault.empty(); ++i) {
        const std::string& text = messages[i].text;
        if (text != builder::kAskLooksSet && text != builder::kTeamSaved &&
            text.rfind(builder::kNameTakenStart, 0) != 0)
            fault = "the team builder said \"" + text + "\"";
    }
    return fault;
}

// The field positions a nine must hold, with their places on the rosters window's diagram.
std::vector<std::pair<std::string, forms::Label*>> FieldPlaces(teams::PlayerDataForm& s) {
    return {{"C", &s.lbl_C},   {"1B", &s.lbl_1B}, {"2B", &s.lbl_2B}, {"3B", &s.lbl_3B},
            {"SS", &s.lbl_SS}, {"LF", &s.lbl_LF}, {"CF", &s.lbl_CF}, {"RF", &s.lbl_RF}};
}

// A built team's nine made playable as a player makes it, by drags in the rosters window: for each
// field position it lacks, the last of its players whose position one before him holds (or who
// holds none of the field's) goes to "BENCH" and the first bench player of the missing position is
// dragged onto its place (with none on the bench, the surplus player is dragged there himself);
// then the player who still repeats a position is dragged onto "DH". Returns the places filled;
// `fault` says what the drags could not mend.
std::vector<std::string> FillNine(HeadlessProgram& game, bool home, std::string& fault) {
    Program& program = *game.program;
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    forms::ListBox& lineup = home ? s.lb_Team2Players : s.lb_Team1Players;
    forms::ListBox& bench = home ? s.lb_Team2Roster : s.lb_Team1Roster;
    const std::string side = home ? "home" : "visitors";
    const auto drag = [&](forms::ListBox& list, int index, forms::Control* target) {
        AsUser(program, [&] {
            game.io.drag.Next(target, index);
            list.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        });
    };
    // Whether one of the first `upTo` players of the nine holds the position.
    const auto holds = [&](const std::string& code, int upTo) {
        for (int i = 0; i < upTo; ++i) {
            if (lineups::PositionCode(lineup.List(i)) == code) return true;
        }
        return false;
    };
    const auto places = FieldPlaces(s);
    const auto isField = [&](const std::string& code) {
        for (const auto& place : places) {
            if (place.first == code) return true;
        }
        return false;
    };
    const auto onBench = [&](const std::string& code) {
        for (int i = 0; i < bench.ListCount(); ++i) {
            if (lineups::PositionCode(bench.List(i)) == code) return i;
        }
        return -1;
    };
    std::vector<std::string> filled;
    for (const auto& [code, label] : places) {
        if (holds(code, lineup.ListCount())) continue;
        int surplus = -1;
        for (int i = lineup.ListCount() - 1; i >= 0 && surplus < 0; --i) {
            const std::string held = lineups::PositionCode(lineup.List(i));
            if (!isField(held) || holds(held, i)) surplus = i;
        }
        if (surplus < 0) break;
        if (onBench(code) >= 0) {
            drag(lineup, surplus, &s.lbl_Bench);
            drag(bench, onBench(code), label);
        } else {
            drag(lineup, surplus, label);
        }
        filled.push_back(side + " " + code);
    }
    // A built team has no designated hitter: its ninth player, who repeats a position, bats as one.
    for (int i = lineup.ListCount() - 1; i > 0; --i) {
        const std::string held = lineups::PositionCode(lineup.List(i));
        if (!holds(held, i)) continue;
        drag(lineup, i, &s.lbl_DH);
        filled.push_back(side + " DH");
        break;
    }
    std::set<std::string> codes;
    for (int i = 0; i < lineup.ListCount(); ++i) {
        if (!codes.insert(lineups::PositionCode(lineup.List(i))).second && fault.empty())
            fault = "the " + side + "' nine still repeats " + lineups::PositionCode(lineup.List(i));
    }
    for (const auto& place : places) {
        if (!holds(place.first, lineup.ListCount()) && fault.empty())
            fault = "the " + side + "' nine lacks " + place.first + " after the drags";
    }
    if (lineup.ListCount() != 9 && fault.empty())
        fault =
            "the " + side + "' nine has " + std::to_string(lineup.ListCount()) + " players after the drags";
    return filled;
}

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

    // The teams the game is between: the sample teams named, or two teams built first.
    std::string visitor = settings.visitor;
    std::string home = settings.home;
    if (settings.build) {
        const std::string fault = BuildTeams(game, *settings.build);
        if (!fault.empty()) {
            result.stall = fault;
            return result;
        }
        visitor = settings.build->year + settings.build->teamId;
        home = settings.build->randomName;
    }
    const std::size_t beforeSetUp = io.dialogs.Messages().size();

    // New Game: both teams picked in the team loading dialog, then "Set Pitchers/Lineups"; a
    // built team's nine filled when it lacks a position, the first of each staff dragged onto "P",
    // then "X".
    std::string lineupFault;
    const auto newGame = [&](const std::string& visitorTeam, const std::string& homeTeam) {
        io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
            auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
            dialog.Combo1.Text = visitorTeam;
            dialog.lbl_LoadVisitor.DeliverClick();
            dialog.Combo1.Text = homeTeam;
            dialog.lbl_LoadHome.DeliverClick();
            dialog.lbl_SetLineups.DeliverClick();
        });
        asPlayer([&] { m.mnu_LoadTeams.DeliverClick(); });
        // The window as the team loading left it: a new game may have started it afresh.
        teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
        if (settings.build) {
            for (const bool homeSide : {false, true}) {
                for (std::string& code : FillNine(game, homeSide, lineupFault)) result.filled.push_back(code);
            }
        }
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
    newGame(visitor, home);
    if (!lineupFault.empty()) {
        result.stall = lineupFault;
        return result;
    }

    // The options: continuous autoplay, and the animations off when asked.
    options::OptionsForm& options = program.forms.Get<options::OptionsForm>();
    asPlayer([&] { m.mnu_Options.DeliverClick(); });
    asPlayer([&] {
        options.Check7.DeliverUserToggle();
        if (!settings.animations) {
            options.Check8.DeliverUserToggle();
            options.Check9.DeliverUserToggle();
        }
    });
    asPlayer([&] { options.lbl_exit.DeliverClick(); });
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
            if (settings.recordReplay)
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
        if (messages[i].title == platform::kErrorReportTitle || (i >= beforeSetUp && i < setUpMessages))
            result.errors.push_back(Describe(messages[i]));
    }
    return result;
}

}  // namespace testing_support
