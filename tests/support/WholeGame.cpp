#include "support/WholeGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>

#include "builder/Tables.h"
#include "lineups/PlayerEntry.h"
#include "options/OptionsForm.h"
#include "platform/ErrorReport.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/db/Database.h"
#include "play/hits/Tables.h"
#include "playbyplay/ReplayFile.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/InningsPitched.h"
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
#include "support/RosterChanges.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace testing_support {

namespace {

std::string Describe(const platform::DialogCall& call) { return call.title + ": " + call.text; }

// The CPU this thread has used, in ms.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Adds the CPU `step` takes to `ms`.
template <class F>
void Timed(double& ms, F&& step) {
    const double start = CpuMs();
    step();
    ms += CpuMs() - start;
}

// The bytes of `file` from `from` on; "" when it has none there.
std::string FileFrom(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.seekg(static_cast<std::streamoff>(from))) return "";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of the replay file (Windows-1252) on one line, each row's end a " | ".
std::string OneLine(const std::string& rows) {
    std::string line = basic::Replace(platform::TextFile::FromWindows1252(rows), "\r\n", " | ");
    return line.size() > 3 ? line.substr(0, line.size() - 3) : line;
}

// What the game database holds under the game's GameID when it is not the game's two line scores
// (its visitor's and its home team's, with the runs they ended with), or that its HTML box score is
// missing; "" when both are there. A GameID given to two games shows here too.
std::string CheckStoredGame(HeadlessProgram& game, const std::string& gameId) {
    Program& program = *game.program;
    const shell::Main& m = program.forms.Get<shell::Main>();
    const stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    db::Result rows;
    try {
        db::Database database =
            db::Database::Open((game.root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
        rows =
            database.Query("SELECT Host, Team, Runs FROM BoxScores WHERE GameID = ? ORDER BY Host", {gameId});
    } catch (const std::exception& e) {
        return "GameID " + gameId + " cannot be read back: " + e.what();
    }
    std::string held;
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        held += (r > 0 ? ", " : "") + rows.Text(r, 1) + " " + rows.Text(r, 2);
    const bool same = rows.rows.size() == 2 && rows.Text(0, 0) == reports::kVisitorHost &&
                      rows.Text(0, 1) == statistics.lbl_VisTeam.Caption.get() &&
                      rows.Text(0, 2) == m.lbl_VisitorScore.Caption.get() &&
                      rows.Text(1, 0) == reports::kHomeHost &&
                      rows.Text(1, 1) == statistics.lbl_HomeTeam.Caption.get() &&
                      rows.Text(1, 2) == m.lbl_HomeScore.Caption.get();
    if (!same) return "GameID " + gameId + " holds " + (held.empty() ? std::string("no line score") : held);
    if (!std::filesystem::exists(game.root / "gamedata" / (gameId + ".html"))) return "no HTML box score";
    return "";
}

// "Record game replay file" ticked on the panel Ctrl+X shows, and the panel hidden again by the next
// key: X once more, which calls nothing.
void TickReplayRecording(HeadlessProgram& game) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    platform::KeyState& keys = game.io.keys;
    keys.Press(strategy::kControlKey);
    TypeKey(program, keys, m, strategy::kPanelKey);
    keys.Release(strategy::kControlKey);
    AsUser(program, [&] { m.cb_GameReplay.DeliverUserToggle(); });
    TypeKey(program, keys, m, strategy::kPanelKey);
}

// The half inning under way as the replay log names it: "T1", "B9"...
std::string HalfUnderWay(const shell::Main& m) { return m.tb_INN_status.Text.get() + m.tb_INN.Text.get(); }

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
    // The side's innings as stored, added in outs: the save stores a pitcher who retired nobody with
    // .33, one out, after the window's own TOTALS were added.
    long outs = 0;
    for (int r : pitchers)
        outs += stats::ThirdsOf(basic::Val(lines.TextMatrix(r, stats::kInningsPitchedCol)));
    const std::string storedInnings = basic::CStr(stats::InningsOfThirds(outs));
    pitchers.push_back(lines.Rows - 1);
    if (pitching.Rows != static_cast<int>(pitchers.size()) + 1)
        return fault.str() + pitching.Name() + " has " + std::to_string(pitching.Rows) + " rows";
    for (std::size_t i = 0; i < pitchers.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const bool totals = i + 1 == pitchers.size();
        if (pitching.TextMatrix(r, 1) != lines.TextMatrix(pitchers[i], stats::kPitcherNameCol))
            fault << pitching.Name() << " row " << r << " is '" << pitching.TextMatrix(r, 1) << "'; ";
        for (int c = stats::kPitcherFirstCountCol; c <= stats::kInningsPitchedCol; ++c) {
            const bool innings = c == stats::kInningsPitchedCol;
            const std::string want = totals && innings ? storedInnings : lines.TextMatrix(pitchers[i], c);
            // The report shows innings with two decimals.
            const int col = c - stats::kPitcherNameCol + 1;
            if (!same(pitching.TextMatrix(r, col), want, innings ? 0.005 : 1e-9))
                fault << pitching.Name() << " (" << r << ", " << col << ") " << pitching.TextMatrix(r, col)
                      << " for " << want << "; ";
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
    // Each save's question is answered Yes, its first button. A save refused because the name is
    // saved already keeps the team saved before; the builder then keeps its grid for another try
    // and BUILD TEAM waits for "RESET", which the player presses before his next build.
    const auto buildAndSave = [&](const char* what, const std::string& name) {
        if (!fault.empty()) return;
        AsUser(program, [&] { f.Command23.DeliverClick(); });
        if (!f.MSHFlexGrid8.Visible.get()) {
            fault = std::string("the ") + what + " did not build";
            return;
        }
        AsUser(program, [&] { f.Command22.DeliverClick(); });
        const std::optional<platform::DialogCall> said = io.dialogs.LastMessage();
        const std::string saved = said ? said->text : "";
        if (saved == std::string(builder::kNameTakenStart) + name + std::string(builder::kNameTakenEnd)) {
            AsUser(program, [&] { f.Command24.DeliverClick(); });
        } else if (saved != builder::kTeamSaved) {
            fault = std::string("the ") + what + " \"" + name + "\" was not saved" +
                    (saved.empty() || saved == builder::kAskLooksSet ? "" : ": \"" + saved + "\"");
        }
    };
    buildAndSave("season's team", built.year + built.teamId);
    if (fault.empty()) {
        AsUser(program, [&] {
            f.Check1.DeliverUserToggle();
            f.Text16.DeliverClick();
            f.Text16.DeliverTextEdit(built.randomName);
        });
    }
    buildAndSave("random team", built.randomName);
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

// What a game draws from after a save made once `plays` plays have ended, in the saved game and in
// its loaded copy alike; its player draws from the same seed turned.
std::uint64_t SaveSeed(const WholeGameSettings& settings, int plays) {
    return settings.seed * 7919 + static_cast<std::uint64_t>(plays);
}
std::uint64_t PlayerSeed(std::uint64_t seed) { return seed ^ 0x6d616e61676572ULL; }

// Seeds both of a program's random streams: the same seed gives the same game from here.
void SeedAlike(HeadlessServices& io, std::uint64_t seed) {
    io.random.Seed(seed);
    io.cosmeticRandom.Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

double TickStep(const WholeGameSettings& settings) { return settings.tickMs > 0 ? settings.tickMs : 1.0; }

// The virtual clock moves one tick at a time; a real one is waited on, whatever it does next.
void NextTick(HeadlessServices& io, const WholeGameSettings& settings) {
    if (io.scheduler) {
        io.waitForEvents();
    } else {
        io.clock.Advance(TickStep(settings));
    }
}

// The game's ticks run for `ms` while the player waits.
void WaitFor(HeadlessServices& io, const WholeGameSettings& settings, double ms) {
    platform::Scheduler& clock = io.Clock();
    for (const double until = clock.NowMs() + ms; clock.NowMs() < until;) NextTick(io, settings);
}

// A player looks at the screen before each next action: the game's ticks run meanwhile.
void PlayerPause(HeadlessServices& io, const WholeGameSettings& settings) {
    WaitFor(io, settings, settings.playerPauseMs);
}

// A player who manages his side himself: his calls, his rolls and his answers to the decision
// dialogs are seeded choices, made by key or by click alike.
class Manager {
  public:
    Manager(HeadlessProgram& game, const WholeGameSettings& settings, WholeGameResult& result)
        : m_game(game),
          m_program(*game.program),
          m_settings(settings),
          m_rng(PlayerSeed(settings.seed)),
          m_result(result) {}

    // The player's choices from here on are drawn from `seed`.
    void Reseed(std::uint64_t seed) { m_rng.seed(seed); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // The key goes down, the window hears its character, the key comes up.
    void Type(forms::Form& form, int vk) { TypeKey(m_program, m_game.io.keys, form, vk); }
    void Click(forms::Control& control) {
        AsUser(m_program, [&] { control.DeliverClick(); });
    }
    void Wait(double ms) { WaitFor(m_game.io, m_settings, ms); }

    // One of the six calls, whatever the bases and the moment: the game refuses what it must.
    struct PlannedCall {
        std::size_t call = 0;  // in strategy::kCallKeys
        bool byKey = false;
    };
    PlannedCall PlanCall() {
        PlannedCall planned;
        planned.call = static_cast<std::size_t>(Pick(strategy::kCalls));
        planned.byKey = Chance(0.5);
        return planned;
    }
    void Call() { Make(PlanCall()); }
    void Make(const PlannedCall& planned) {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        ++m_result.calls;
        if (planned.byKey) {
            Type(m, strategy::kCallKeys[planned.call].key);
            return;
        }
        forms::CommandButton* buttons[] = {&m.Command1, &m.Command4,  &m.Command5,
                                           &m.Command6, &m.cmd_IntBB, &m.Command3};
        Click(*buttons[planned.call]);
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
    const WholeGameSettings& m_settings;
    std::mt19937_64 m_rng;
    WholeGameResult& m_result;
    std::string m_fault;
};

// The play-by-play as a comparison reads it: each line right-trimmed, blank lines dropped.
std::vector<std::string> TickerLinesOf(const std::string& ticker);

// Plays a started game on its clock until GAME OVER or a stall, counting its plays, checking the
// screen after each, and saving it to the database at the end when asked.
class PlayLoop {
  public:
    PlayLoop(HeadlessProgram& game, const WholeGameSettings& settings, WholeGameResult& result)
        : m_game(game), m_settings(settings), m_result(result), m_m(game.program->forms.Get<shell::Main>()) {}

    // Called when a play has ended while the game goes on, after the screen check; returns true
    // when it has started the next play itself.
    std::function<bool()> betweenPlays;
    // Managed: called when the card die waits and the player has made his calls, before he rolls
    // it; returns the seed both players draw from after a save whose loaded copy plays on from
    // here as well.
    std::function<std::optional<std::uint64_t>()> beforeRoll;
    // Managed: the loop takes over at the card die of a plate appearance whose calls are made (a
    // loaded game), its player drawing from this seed.
    std::optional<std::uint64_t> resumeAtDie;
    // Called at GAME OVER once the last play has settled, before "SAVE to DB".
    std::function<void()> atGameOver;
    // The plays the game had before this loop took it over (a loaded game's plays before its save),
    // so that the hovers, the relief and the changes come at the same play of the game in both.
    int playsBefore = 0;
    // The changes the player has made between the plays and the one due next: a loaded game's are
    // those of the game it was saved from.
    RosterChanges changes;
    // The file the game's replay rows go to while it records them.
    std::filesystem::path replayFile;

    void Run() {
        HeadlessServices& io = m_game.io;
        Program& program = *m_game.program;
        shell::Main& m = m_m;
        const double step = TickStep(m_settings);
        platform::Scheduler& clock = io.Clock();
        const auto nextTick = [&] { NextTick(io, m_settings); };
        const auto playerPause = [&] { PlayerPause(io, m_settings); };
        const double start = clock.NowMs();
        const std::size_t messagesBefore = io.dialogs.Messages().size();
        const double cpuStart = CpuMs();
        const double apartBefore = m_result.cpu.checksMs + m_result.cpu.savesMs;
        m_outs = SettledOuts();
        m_half = HalfUnderWay(m);
        m_held = HeldBases();
        m_orders.bottom = m.tb_INN_status.Text.get() == "B";
        m_orders.inning = static_cast<int>(basic::Val(m.tb_INN.Text.get()));
        TakeLineups(!m.lbl_Command3.Enabled.get());
        std::error_code noFile;
        m_replayRead = replayFile.empty() ? 0 : std::filesystem::file_size(replayFile, noFile);
        if (noFile) m_replayRead = 0;
        m_toldLines = TickerLinesOf(program.vars.TickerText).size();
        m_summedLines = m_toldLines;
        // The half under way began its counts this far back (a loaded game's counts start at the load).
        m_halfStart = LineCounts(program);
        m_halfStart[0] -= program.vars.HalfInningRuns;
        m_halfStart[1] -= program.vars.HalfInningHits;
        m_halfStart[2] -= program.vars.HalfInningErrors;
        double lastPlayEnd = start;
        bool waiting = m.tmr_AutoPlayWait.Enabled.get();
        // A play starts with "Next Up...": the first by hand, each later one when the autoplay wait
        // runs out while the game is on. It ends where it starts the next wait, which for the last
        // play may come on the tick that shows GAME OVER or a few ticks after it; a play is counted
        // once, at its end, or at GAME OVER if its end has not come by then.
        bool playOpen = true;
        const auto watchPlays = [&] {
            const bool nowWaiting = m.tmr_AutoPlayWait.Enabled.get();
            const bool over = m.lbl_GameOver.Visible.get();
            if (waiting && !nowWaiting && !over) {
                playOpen = true;
                // The next batter is up: his card and the runners' can be asked for now.
                if (m_settings.hovers) Fault(HoverPlayers(program, playsBefore + m_result.plays));
            }
            if (nowWaiting && !waiting && playOpen) {
                playOpen = false;
                ++m_result.plays;
                lastPlayEnd = clock.NowMs();
                if (!over) {
                    const bool stopped = PlayEnded();
                    bool started = betweenPlays && betweenPlays();
                    if (!started && stopped) {
                        // Continuous autoplay back on, as the options would put it, and "Next Up...".
                        program.forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
                        AsUser(program, [&] { m.lbl_Command3.DeliverClick(); });
                        started = !m.lbl_Command3.Enabled.get();
                        if (started && m_settings.hovers)
                            Fault(HoverPlayers(program, playsBefore + m_result.plays));
                    }
                    if (started) {
                        playOpen = true;
                        lastPlayEnd = clock.NowMs();
                    }
                }
            }
            waiting = m.tmr_AutoPlayWait.Enabled.get();
        };
        // A managed game: the player starts each plate appearance, makes his calls, rolls the die and
        // the numbers himself, and the play ends when "Next Up..." comes back.
        Manager manager(m_game, m_settings, m_result);
        bool called = false;
        int playTicks = 0;
        int callDuringPlayAt = -1;
        // Planned with the plate appearance: whether it comes in time or the play is over first,
        // the player's later choices are the same.
        Manager::PlannedCall duringPlay;
        const auto newPlateAppearance = [&] {
            called = false;
            playTicks = 0;
            // Now and then a call key during the flight, which must change nothing.
            callDuringPlayAt = manager.Chance(0.1) ? 1 + manager.Pick(150) : -1;
            duringPlay = manager.PlanCall();
        };
        // After a save the saved game and its loaded copy go on alike: the same player at the same
        // point, his calls of this plate appearance made.
        const auto resume = [&](std::uint64_t seed) {
            manager.Reseed(seed);
            newPlateAppearance();
            called = true;
        };
        const auto managePlay = [&] {
            if (m.lbl_Command3.Enabled.get()) {
                const bool ended = playOpen;
                if (ended) {
                    playOpen = false;
                    ++m_result.plays;
                    lastPlayEnd = clock.NowMs();
                }
                // The player looks at the screen once the play has settled (a stretched hit's extra base
                // comes a few ticks after "Next Up..." is back).
                playerPause();
                if (m.lbl_GameOver.Visible.get()) return;
                if (ended) PlayEnded(manager.Fault());
                if (!m.lbl_Command3.Enabled.get()) return;
                if (manager.Chance(0.5)) {
                    manager.Type(m, strategy::kEnterKey);
                } else {
                    manager.Click(m.lbl_Command3);
                }
                if (m.lbl_Command3.Enabled.get()) return;  // no plate appearance was prepared
                playOpen = true;
                newPlateAppearance();
                if (m_settings.hovers) Fault(HoverPlayers(program, playsBefore + m_result.plays));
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
                if (beforeRoll) {
                    if (const std::optional<std::uint64_t> seed = beforeRoll()) resume(*seed);
                }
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
                ++m_result.callsDuringPlay;
                manager.Make(duringPlay);
            }
        };
        if (m_settings.managed) {
            manager.AnswerDialogs();
            newPlateAppearance();
            if (resumeAtDie) resume(*resumeAtDie);
        }
        try {
            while (!m.lbl_GameOver.Visible.get()) {
                if (m_settings.managed) {
                    managePlay();
                } else {
                    nextTick();
                    watchPlays();
                }
                if (m.lbl_GameOver.Visible.get()) break;
                if (clock.NowMs() - lastPlayEnd > m_settings.stallMs) {
                    m_result.stall = "no play ended for " + basic::CStr(m_settings.stallMs / 1000) + " s";
                    // What the player read last, when the game said something meanwhile.
                    const std::optional<platform::DialogCall> said = io.dialogs.LastMessage();
                    if (io.dialogs.Messages().size() > messagesBefore && said)
                        m_result.stall += ", after \"" + said->text + "\"";
                    break;
                }
                if (m_result.plays > m_settings.maxPlays) {
                    m_result.stall = "more than " + std::to_string(m_settings.maxPlays) + " plays";
                    break;
                }
            }
            if (m.lbl_GameOver.Visible.get()) {
                // "SAVE to DB" can be pressed from here on: the game must be settled.
                if (m.Timer2.Enabled.get()) Fault("GAME OVER shows while the grounder still rolls");
                // The last play's own ending runs on: the finalize and the refresh after it. No ball
                // rolls any more: the game ends only once its last play is settled.
                const auto settled = [&] {
                    return !playOpen && m.lbl_Command3.Enabled.get() &&
                           !m.tmr_BaserunnerRefresh.Enabled.get() && !m.tmr_AutoPlayWait.Enabled.get();
                };
                // A real clock's wait may end on any event, not only a tick: there time bounds it too.
                const double settleBy = clock.NowMs() + 400 * step;
                for (int i = 0; i < 400 && !settled() && (!io.scheduler || clock.NowMs() < settleBy); ++i) {
                    nextTick();
                    watchPlays();
                }
                if (playOpen) ++m_result.plays;
                m_result.gameOver = true;
                Check();
                if (atGameOver) Timed(m_result.cpu.checksMs, atGameOver);
                if (m_settings.save) {
                    stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
                    io.modal.OnceModal("StatsForm", [](forms::Form& form) {
                        static_cast<stats::StatsForm&>(form).Command5.DeliverClick();
                    });
                    const std::size_t before = io.dialogs.Messages().size();
                    Timed(m_result.cpu.savesMs,
                          [&] { AsUser(program, [&] { m.mnu_Stats.DeliverClick(); }); });
                    if (m.lbl_GameOver.ForeColor.get() == stats::kSavedMark) {
                        m_result.gameId = statistics.tb_TimeStamp.Text;
                    } else {
                        const std::vector<platform::DialogCall> shown = io.dialogs.Messages();
                        for (std::size_t i = before; i < shown.size(); ++i)
                            m_result.notSaved += (m_result.notSaved.empty() ? "" : " / ") + shown[i].text;
                    }
                    Timed(m_result.cpu.checksMs, [&] {
                        if (!m_result.gameId.empty())
                            m_result.storedFault = CheckStoredGame(m_game, m_result.gameId);
                        if (m_settings.reports && !m_result.gameId.empty())
                            m_result.reportFault = CheckGameReport(program, m_result.gameId);
                    });
                }
            }
        } catch (const std::exception& e) {
            m_result.stall = std::string("exception out of a timer tick: ") + e.what();
        }
        m_result.virtualMs = clock.NowMs() - start;
        m_result.changes = changes.made;
        m_result.staffUsedUp = changes.staffUsedUp;
        m_result.cpu.playsMs +=
            CpuMs() - cpuStart - (m_result.cpu.checksMs + m_result.cpu.savesMs - apartBefore);
    }

  private:
    void Check() {
        Timed(m_result.cpu.checksMs, [&] {
            Fault(ToldTwice());
            Fault(HalfInningsSummed());
            const std::string rows = NewReplayRows();
            Fault(OutsAgainstRows(rows));
            Fault(MovesOfMenOnBase(rows));
            Fault(TurnsAtBat(rows));
            Fault(InningsBelowZero());
            if (m_settings.afterPlay && m_result.fault.empty()) Fault(m_settings.afterPlay(*m_game.program));
        });
    }

    // A pitcher with fewer than no innings in a statistics window's grid: what a pitching change
    // booked against outs that were still to come. "" when there is none.
    std::string InningsBelowZero() const {
        const stats::StatsForm& statistics = m_game.program->forms.Get<stats::StatsForm>();
        for (const forms::FlexGrid* grid : {&statistics.grd_VisStats, &statistics.grd_HomeStats}) {
            for (int r = 1; r < grid->Rows; ++r) {
                const std::string innings = grid->TextMatrix(r, stats::kInningsPitchedCol);
                if (basic::Val(innings) < 0)
                    return grid->Name() + " gives " + grid->TextMatrix(r, stats::kPitcherNameCol) + " " +
                           innings + " innings";
            }
        }
        return "";
    }

    // The outs on the scoreboard, with the out of a misplayed grounder's ball that still rolls: the
    // play took it back in advance, and the ball's arrival gives it.
    double SettledOuts() const {
        return basic::Val(m_m.tb_OUTS.Text.get()) + (m_m.Timer2.Enabled.get() ? 1 : 0);
    }

    // The outs the scoreboard added since the last look against the outs the replay rows written
    // meanwhile show made; "" when they agree. A play that closes its half inning adds the outs up to
    // the third: an out past it (the second of a double play at two outs) is in the row only. GAME
    // OVER leaves the outs of the last half standing.
    std::string OutsAgainstRows(const std::string& rows) {
        if (!m_settings.recordReplay || replayFile.empty()) return "";
        const int shown = OutsShown(rows);
        const bool over = m_m.lbl_GameOver.Visible.get();
        const double before = m_outs;
        const double now = SettledOuts();
        const std::string half = HalfUnderWay(m_m);
        const bool closed = !over && half != m_half;
        const double added = closed ? 3 - before + now : std::min(now, 3.0) - before;
        m_outs = now;
        m_half = half;
        if (shown == added) return "";
        if ((closed || over) && added == 3 - before && shown > added) return "";
        return "the scoreboard added " + basic::CStr(added) + " outs to " + basic::CStr(before) +
               ", the replay rows show " + std::to_string(shown) + " made: " + OneLine(rows);
    }

    // The replay rows written since the last look ("" when none are recorded).
    std::string NewReplayRows() {
        if (!m_settings.recordReplay || replayFile.empty()) return "";
        std::string rows = FileFrom(replayFile, m_replayRead);
        m_replayRead += rows.size();
        return rows;
    }

    // The bases the runner labels show held.
    BasesHeld HeldBases() const {
        const auto holds = [](const forms::Label& runner) {
            const std::string name = runner.Caption.get();
            return !name.empty() && name != play::hits::kEmptyBase;
        };
        return {holds(m_m.lbl_1Brunner), holds(m_m.lbl_2Brunner), holds(m_m.lbl_3Brunner)};
    }

    // The replay rows written since the last look, against the men on base from the bases of that
    // look on: each code moves a man who is there, so no man is named twice. "" when they agree.
    std::string MovesOfMenOnBase(const std::string& rows) {
        std::string fault = MovesFromHeldBases(rows, m_held);
        m_held = HeldBases();
        return fault.empty() ? "" : fault + ": " + OneLine(rows);
    }

    // The lineups as the rosters window lists them taken into the batting orders the replay rows
    // follow: between two plays each list begins with its side's man due up; while a plate
    // appearance is prepared, its batter has gone to the end of his side's list. "" when each turn
    // kept its man or went to a man new to the order.
    std::string TakeLineups(bool prepared) {
        if (!m_settings.recordReplay || replayFile.empty()) return "";
        const teams::PlayerDataForm& s = m_game.program->forms.Get<teams::PlayerDataForm>();
        const int atBat = m_game.program->vars.TeamAtBat;
        std::string fault;
        for (const bool home : {false, true}) {
            const forms::ListBox& list = home ? s.lb_Team2Players : s.lb_Team1Players;
            std::vector<std::string> lineup;
            for (int i = 0; i < list.ListCount(); ++i) lineup.push_back(lineups::NamePart(list.List(i)));
            if (prepared && atBat == (home ? 2 : 1) && !lineup.empty())
                std::rotate(lineup.rbegin(), lineup.rbegin() + 1, lineup.rend());
            const std::string wrong = TakeLineup(home ? m_orders.home : m_orders.visitors, lineup);
            if (!wrong.empty() && fault.empty()) fault = std::string(home ? "home: " : "visitors: ") + wrong;
        }
        return fault;
    }

    // The replay rows written since the last look against each side's batting order, then the
    // lineups as they stand now; "" when every batter came up in his turn.
    std::string TurnsAtBat(const std::string& rows) {
        if (!m_settings.recordReplay || replayFile.empty()) return "";
        // The file is Windows-1252, the names in the lists are not.
        const std::string fault = BattersInTurn(platform::TextFile::FromWindows1252(rows), m_orders);
        return fault.empty() ? TakeLineups(false) : fault;
    }

    // A line of the play-by-play that the last play wrote twice; "" when it told each once.
    std::string ToldTwice() {
        const std::vector<std::string> lines = TickerLinesOf(m_game.program->vars.TickerText);
        const std::size_t from = std::min(m_toldLines, lines.size());
        m_toldLines = lines.size();
        std::set<std::string> told;
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (!told.insert(lines[i]).second) return "the play-by-play tells '" + lines[i] + "' twice";
        }
        return "";
    }

    // The runs, hits and errors of both sides' line scores.
    static std::array<int, 3> LineCounts(Program& program) {
        const forms::FlexGrid& line = program.forms.Get<stats::StatsForm>().grd_BoxScore;
        std::array<int, 3> counts{};
        const int cols[] = {stats::kRunsCol, stats::kHitsCol, stats::kErrorsCol};
        for (std::size_t i = 0; i < counts.size(); ++i) {
            for (int row : {stats::kVisitorRow, stats::kHomeRow})
                counts[i] += static_cast<int>(basic::Val(line.TextMatrix(row, cols[i])));
        }
        return counts;
    }

    // Each half inning's summary written since the last look, against what the half's plays added
    // to the line scores: only the side at bat adds runs and hits and only its fielders errors, so
    // what both sides gained since the summary before is the half's own. The play that ended the
    // game has nobody "Coming Up" after it. "" when each agrees.
    std::string HalfInningsSummed() {
        Program& program = *m_game.program;
        const std::vector<std::string> lines = TickerLinesOf(program.vars.TickerText);
        const std::size_t from = std::min(m_summedLines, lines.size());
        m_summedLines = lines.size();
        static const std::regex kSummary(R"(_____ After \S+ \[ (-?\d+) Runs, (-?\d+) Hits, (-?\d+) Errors,)");
        static const char* const kCounts[] = {"runs", "hits", "errors"};
        const std::array<int, 3> now = LineCounts(program);
        std::string fault;
        for (std::size_t i = from; i < lines.size(); ++i) {
            std::smatch summary;
            if (!std::regex_search(lines[i], summary, kSummary)) continue;
            for (std::size_t c = 0; c < now.size() && fault.empty(); ++c) {
                const int summed = std::stoi(summary[c + 1].str());
                if (summed != now[c] - m_halfStart[c])
                    fault = "'" + lines[i] + "' where the half's plays made " +
                            std::to_string(now[c] - m_halfStart[c]) + " " + kCounts[c];
            }
            m_halfStart = now;
        }
        // The play that ended the game names nobody to come up.
        if (fault.empty() && program.forms.Get<shell::Main>().lbl_GameOver.Visible.get()) {
            for (std::size_t i = from; i < lines.size(); ++i) {
                if (lines[i].find("Coming Up for") != std::string::npos)
                    fault = "'" + lines[i] + "' after the game's last out";
            }
        }
        return fault;
    }

    // A play has ended while the game goes on: the screen is checked, then the cards asked for, the
    // reliever brought in and the change made at their play of the game. `seen` is what the player
    // met during it. Returns true when the player stopped continuous autoplay for his change: the
    // next play waits for him.
    bool PlayEnded(const std::string& seen = "") {
        Check();
        Fault(seen);
        const int play = playsBefore + m_result.plays;
        if (m_settings.hovers) Fault(HoverPlayers(*m_game.program, play));
        if (m_settings.reliefAfterPlay == play) {
            Fault(Relieve(m_game, m_result.reliever));
            Fault(TakeLineups(false));
        }
        if (m_settings.changesEvery == 0 || (play % m_settings.changesEvery != 0 && !changes.owed))
            return false;
        // On autoplay the next plate appearance comes a tick later: the player has pressed "[ STOP ]"
        // during the play, which holds the game once it has ended, and he looks at the screen before
        // his right click. A managed game waits for him anyway, and he has looked already.
        const bool stop = !m_settings.managed;
        if (stop) {
            shell::Main& m = m_m;
            AsUser(*m_game.program, [&] { m.lbl_Stop.DeliverClick(); });
            PlayerPause(m_game.io, m_settings);
        }
        Fault(MakeRosterChange(m_game, changes));
        Fault(TakeLineups(false));
        return stop;
    }

    void Fault(const std::string& what) {
        if (!what.empty() && m_result.fault.empty())
            m_result.fault = "after play " + std::to_string(m_result.plays) + ": " + what;
    }

    HeadlessProgram& m_game;
    const WholeGameSettings& m_settings;
    WholeGameResult& m_result;
    shell::Main& m_m;
    // The lines of the play-by-play before the play under way.
    std::size_t m_toldLines = 0;
    // The lines of the play-by-play whose summaries have been held against the line scores, and the
    // line scores' runs, hits and errors when the half under way began.
    std::size_t m_summedLines = 0;
    std::array<int, 3> m_halfStart{};
    // The outs and the half inning at the last look, and the replay rows read by then.
    double m_outs = 0;
    std::string m_half;
    std::uintmax_t m_replayRead = 0;
    // The bases held at the last look.
    BasesHeld m_held{};
    // Each side's batting order as the replay rows have followed it.
    BattingOrders m_orders;
};

// The messages shown from `from` to before `to`.
struct MessageSpan {
    std::size_t from = 0;
    std::size_t to = 0;
};

// The error boxes a program showed, and every other message within one of `faults` (the start-up's
// and the set-up's own; a team builder's notices between them are no fault).
std::vector<std::string> ErrorsOf(const HeadlessServices& io,
                                  std::initializer_list<MessageSpan> faults = {}) {
    std::vector<std::string> errors;
    const std::vector<platform::DialogCall> messages = io.dialogs.Messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const bool inFaults = std::any_of(faults.begin(), faults.end(), [i](const MessageSpan& span) {
            return i >= span.from && i < span.to;
        });
        if (messages[i].title == platform::kErrorReportTitle || inFaults)
            errors.push_back(Describe(messages[i]));
    }
    return errors;
}

// --- Save and load mid-game ---------------------------------------------------------------------

bool AtSavePoint(Program& program, WholeGameSettings::SavePoint point) {
    const shell::Main& m = program.forms.Get<shell::Main>();
    switch (point) {
        case WholeGameSettings::SavePoint::None:
            return false;
        case WholeGameSettings::SavePoint::FirstPlateAppearance:
            return true;
        case WholeGameSettings::SavePoint::RunnersOn:
            for (const forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
                if (runner->Caption.get() != ".") return true;
            }
            return false;
        case WholeGameSettings::SavePoint::HomeAtBat:
            return program.vars.TeamAtBat == 2;
        case WholeGameSettings::SavePoint::ExtraInnings:
            return basic::Val(m.tb_INN.Text) >= 10;
    }
    return false;
}

std::vector<std::string> TickerLinesOf(const std::string& ticker) {
    std::vector<std::string> lines;
    for (const std::string& line : basic::Split(basic::Replace(ticker, "\r\n", "\n"), "\n")) {
        std::string trimmed = basic::RTrim(line);
        if (!trimmed.empty()) lines.push_back(std::move(trimmed));
    }
    return lines;
}

// The runs, hits and errors of a half inning's summary line, which the saved game does not hold.
std::string WithoutHalfInningCounts(const std::string& line) {
    static const std::regex counts(R"(\[ -?\d+ Runs, -?\d+ Hits, -?\d+ Errors,)");
    return std::regex_replace(line, counts, "[ R Runs, H Hits, E Errors,");
}

std::string GridDifference(const char* name, const forms::FlexGrid& a, const forms::FlexGrid& b) {
    if (a.Rows != b.Rows || a.Cols != b.Cols) {
        return std::string(name) + " is " + std::to_string(a.Rows.get()) + "x" +
               std::to_string(a.Cols.get()) + " against " + std::to_string(b.Rows.get()) + "x" +
               std::to_string(b.Cols.get());
    }
    for (int r = 0; r < a.Rows; ++r) {
        for (int c = 0; c < a.Cols; ++c) {
            if (a.TextMatrix(r, c) != b.TextMatrix(r, c)) {
                return std::string(name) + " (" + std::to_string(r) + ", " + std::to_string(c) + ") is '" +
                       a.TextMatrix(r, c) + "' against '" + b.TextMatrix(r, c) + "'";
            }
        }
    }
    return "";
}

// The rows a saved game left in a table, without their GameID, in the order they were written.
std::vector<std::string> StoredRows(const std::filesystem::path& folder, const std::string& table,
                                    const std::string& gameId) {
    db::Database database =
        db::Database::Open((folder / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
    const db::Result result =
        database.Query("SELECT * FROM " + table + " WHERE GameID = ? ORDER BY rowid", {gameId});
    const int idColumn = result.ColumnIndex("GameID");
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        std::string row;
        for (std::size_t c = 0; c < result.columns.size(); ++c) {
            if (static_cast<int>(c) != idColumn) row += result.Text(r, c) + "|";
        }
        rows.push_back(row);
    }
    return rows;
}

// Where two games that should have ended alike differ; "" when they do not.
std::string Difference(HeadlessProgram& original, const WholeGameResult& originalResult,
                       HeadlessProgram& loaded, const WholeGameResult& loadedResult,
                       std::size_t tickerLinesAtSave) {
    Program& a = *original.program;
    Program& b = *loaded.program;
    if (!loadedResult.gameOver) return "the loaded game did not end: " + loadedResult.stall;
    if (!loadedResult.errors.empty()) return "the loaded game showed " + loadedResult.errors.front();
    if (!loadedResult.fault.empty()) return "the loaded game: " + loadedResult.fault;
    if (!loadedResult.replayFault.empty()) return "the loaded game's replay log: " + loadedResult.replayFault;
    if (!loadedResult.storedFault.empty()) return "the loaded game's saved rows: " + loadedResult.storedFault;
    if (!loadedResult.reportFault.empty()) return "the loaded game's report: " + loadedResult.reportFault;
    if (loadedResult.changes != originalResult.changes ||
        loadedResult.staffUsedUp != originalResult.staffUsedUp)
        return "the loaded game made other changes between the plays";

    std::vector<std::string> played = TickerLinesOf(a.vars.TickerText);
    std::vector<std::string> replayed = TickerLinesOf(b.vars.TickerText);
    // Only the summary of the half inning under way at the save counts otherwise.
    for (std::vector<std::string>* lines : {&played, &replayed}) {
        for (std::size_t i = tickerLinesAtSave; i < lines->size(); ++i) {
            const std::string masked = WithoutHalfInningCounts((*lines)[i]);
            if (masked != (*lines)[i]) {
                (*lines)[i] = masked;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < std::max(played.size(), replayed.size()); ++i) {
        const std::string x = i < played.size() ? played[i] : "(none)";
        const std::string y = i < replayed.size() ? replayed[i] : "(none)";
        if (x != y) return "play-by-play line " + std::to_string(i + 1) + " '" + x + "' against '" + y + "'";
    }

    if (originalResult.plays - originalResult.playsBeforeSave != loadedResult.plays) {
        return std::to_string(originalResult.plays - originalResult.playsBeforeSave) +
               " plays after the save, " + std::to_string(loadedResult.plays) + " after the load";
    }

    const stats::StatsForm& sa = a.forms.Get<stats::StatsForm>();
    const stats::StatsForm& sb = b.forms.Get<stats::StatsForm>();
    for (const auto& [name, ga, gb] : {std::tuple{"visitors' statistics", &sa.grd_VisStats, &sb.grd_VisStats},
                                       std::tuple{"home statistics", &sa.grd_HomeStats, &sb.grd_HomeStats},
                                       std::tuple{"line score", &sa.grd_BoxScore, &sb.grd_BoxScore}}) {
        const std::string difference = GridDifference(name, *ga, *gb);
        if (!difference.empty()) return difference;
    }

    if (!originalResult.gameId.empty() || !loadedResult.gameId.empty()) {
        if (originalResult.gameId.empty() || loadedResult.gameId.empty()) return "only one game was stored";
        for (const char* table : {"Batting", "Pitching", "BoxScores"}) {
            const auto rowsA = StoredRows(original.root, table, originalResult.gameId);
            const auto rowsB = StoredRows(loaded.root, table, loadedResult.gameId);
            if (rowsA != rowsB) {
                std::size_t i = 0;
                while (i < rowsA.size() && i < rowsB.size() && rowsA[i] == rowsB[i]) ++i;
                return std::string(table) + " row " + std::to_string(i + 1) + " '" +
                       (i < rowsA.size() ? rowsA[i] : "(none)") + "' against '" +
                       (i < rowsB.size() ? rowsB[i] : "(none)") + "'";
            }
        }
    }
    return "";
}

}  // namespace

std::string SetUpGame(HeadlessProgram& game, const WholeGameSettings& settings,
                      std::vector<std::string>* filled, std::size_t* setUpFrom) {
    HeadlessServices& io = game.io;
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    // The start-up's own ticks, such as the autoplay wait's first, all pass before the first click.
    const auto playerPause = [&] { PlayerPause(io, settings); };
    const auto asPlayer = [&](auto&& action) {
        AsUser(program, action);
        playerPause();
    };
    playerPause();

    // "Load Ballpark Layout".
    io.dialogs.QueueOpenFile((Ballparks(game) / settings.ballpark).string());
    asPlayer([&] { m.mnu_Layout.DeliverClick(); });

    // The teams the game is between: the sample teams named, or two teams built first.
    std::string visitor = settings.visitor;
    std::string home = settings.home;
    if (settings.build) {
        const std::string fault = BuildTeams(game, *settings.build);
        if (!fault.empty()) return fault;
        visitor = settings.build->year + settings.build->teamId;
        home = settings.build->randomName;
    }
    if (setUpFrom) *setUpFrom = io.dialogs.Messages().size();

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
        const std::size_t shown = io.dialogs.Messages().size();
        asPlayer([&] { m.mnu_LoadTeams.DeliverClick(); });
        // The window as the team loading left it: a new game may have started it afresh.
        teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
        // A team the loading cannot find stops it before the lineups are set: nothing to fill.
        if (!rosters.Visible.get()) {
            const std::vector<platform::DialogCall> said = io.dialogs.Messages();
            if (lineupFault.empty())
                lineupFault = "New Game did not show the rosters" +
                              (said.size() > shown ? ": \"" + said.back().text + "\"" : "");
            return;
        }
        if (settings.build) {
            for (const bool homeSide : {false, true}) {
                for (std::string& code : FillNine(game, homeSide, lineupFault)) {
                    if (filled) filled->push_back(code);
                }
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
    if (!lineupFault.empty()) return lineupFault;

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
    if ((options.Check7.Value.get() == forms::vbChecked) != !settings.managed)
        return "continuous autoplay could not be set";

    if (settings.recordReplay) {
        TickReplayRecording(game);
        playerPause();
        if (!m.mnuGameReplay.Checked.get()) return "the replay recording could not be ticked";
    }
    return "";
}

namespace {

// A saved game played on in a program of its own.
struct LoadedGame {
    TempFolder folder;
    std::unique_ptr<HeadlessProgram> game;
    // The changes the player had made between the plays of the saved game, and the one due next.
    RosterChanges changes;
    // Where the loaded game records its replay rows: the file of the saved game's pairing as it was
    // at the save, from byte `replayFrom` on, in the half inning it was saved in.
    std::filesystem::path replayFile;
    std::uintmax_t replayFrom = 0;
    std::string savedIn;
};

// Enter pressed in a program with no game before Load Game, as a player may: none to three times
// as the game's seed gives (the card die rolled, the numbers drawn, "Next Up..." refused), the
// last press left still rolling at the load in half the games that press. The pauses are whole
// ticks: the loaded copy then plays on in step with the unbroken one, whose player clicks on the
// same ticks of the animations.
void EnterBeforeTheLoad(HeadlessProgram& game, const WholeGameSettings& settings) {
    const int presses = static_cast<int>(settings.seed % 4);
    const bool stillRolling = (settings.seed / 4) % 2 != 0;
    for (int i = 0; i < presses; ++i) {
        TypeKey(*game.program, game.io.keys, game.program->forms.Get<shell::Main>(), strategy::kEnterKey);
        game.io.clock.Advance(TickStep(settings) * (i + 1 < presses || !stillRolling ? 64 : 6));
    }
}

// The game in `original` waits for its next "Next Up...": autoplay stops, the plate appearance is
// prepared by hand and saved, and a fresh program loads it (Enter pressed there first, as
// `EnterBeforeTheLoad` presses it). Both then resume alike from the card
// die. Returns the loaded game, or "" with `why` set when the save or the load failed.
std::unique_ptr<LoadedGame> SaveAndLoad(HeadlessProgram& original, const WholeGameSettings& settings,
                                        WholeGameResult& result, const std::filesystem::path& replayFile,
                                        std::string& why) {
    Program& program = *original.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    // A managed game waits at the card die already.
    if (!settings.managed) {
        AsUser(program, [&] { m.lbl_Stop.DeliverClick(); });
        AsUser(program, [&] { m.lbl_Command3.DeliverClick(); });
    }
    const std::filesystem::path file = original.root / "gamedata" / "round_trip.klv";
    std::filesystem::remove(file);
    original.io.dialogs.QueueSaveFile(file.string());
    AsUser(program, [&] { m.mnu_SaveGame.DeliverClick(); });
    if (!std::filesystem::exists(file)) {
        const auto last = original.io.dialogs.LastMessage();
        why = "the game was not saved" + (last ? ": " + Describe(*last) : std::string());
        return nullptr;
    }
    result.savedFile = file;
    result.savedCall = program.forms.Get<Main_ctrls>().tb_HitNRun.Text;
    // The player closes the message and takes a moment; the game's timers run meanwhile.
    original.io.clock.Advance(1000);

    auto loaded = std::make_unique<LoadedGame>();
    LinkProgramFolder(original.root, loaded->folder.Path(), original.root / platform::kGameDatabase);
    // The player starts the game again a moment later.
    const std::time_t now =
        original.io.wallStart + static_cast<std::time_t>(original.io.Clock().NowMs() / 1000) + 60;
    // A player who records the game loads it in the folder he saved it in, whose replay file of the
    // pairing holds the rows up to the save.
    if (settings.recordReplay) {
        loaded->replayFile = loaded->folder.Path() / "gamedata" / replayFile.filename();
        std::error_code noFile;
        std::filesystem::copy_file(replayFile, loaded->replayFile, noFile);
        loaded->replayFrom = std::filesystem::file_size(loaded->replayFile, noFile);
        if (noFile) loaded->replayFrom = 0;
    }
    loaded->game = std::make_unique<HeadlessProgram>(loaded->folder.Path(), now);
    HeadlessServices& io = loaded->game->io;
    io.clock.SetTickMs(settings.tickMs);
    Program& copy = *loaded->game->program;
    // The player takes a moment between the steps, and the game's timers run meanwhile.
    const auto pause = [&] { io.clock.Advance(1000); };
    copy.Start();
    pause();
    shell::Main& cm = copy.forms.Get<shell::Main>();
    io.dialogs.QueueOpenFile((Ballparks(*loaded->game) / settings.ballpark).string());
    AsUser(copy, [&] { cm.mnu_Layout.DeliverClick(); });
    pause();
    EnterBeforeTheLoad(*loaded->game, settings);
    io.dialogs.QueueOpenFile(file.string());
    AsUser(copy, [&] { cm.mnu_LoadGame.DeliverClick(); });
    pause();
    if (cm.lbl_Command3.Enabled.get() || !cm.img_RedDie[0].Visible.get() || !cm.pbx_Controls.Visible.get()) {
        const auto last = io.dialogs.LastMessage();
        why = "the game did not load" + (last ? ": " + Describe(*last) : std::string());
        return nullptr;
    }
    if (settings.loaded) settings.loaded(*loaded->game);
    // The loaded game does not keep the recording: the player ticks it again.
    if (settings.recordReplay) {
        TickReplayRecording(*loaded->game);
        if (!cm.mnuGameReplay.Checked.get()) {
            why = "the loaded game's replay recording could not be ticked";
            return nullptr;
        }
        loaded->savedIn = HalfUnderWay(cm);
    }

    // Autoplay is back in both (a managed game's switch hitters asked as before), as the options
    // would put it once the player may open them, both without animations as the load leaves the
    // loaded one, and both draw alike from here. A managed game's player rolls the die himself.
    const std::uint64_t seed = SaveSeed(settings, result.plays);
    for (HeadlessProgram* game : {&original, loaded->game.get()}) {
        Program& p = *game->program;
        options::OptionsForm& options = p.forms.Get<options::OptionsForm>();
        options.Check7.Value = settings.managed ? forms::vbUnchecked : forms::vbChecked;
        options.Check8.Value = forms::vbChecked;
        options.Check9.Value = forms::vbChecked;
        if (settings.managed)
            options.Check16.Value = settings.switchHitterAlert ? forms::vbChecked : forms::vbUnchecked;
        SeedAlike(game->io, seed);
        if (!settings.managed) AsUser(p, [&] { p.forms.Get<shell::Main>().img_RedDie[0].DeliverClick(); });
    }
    return loaded;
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
    // As the view delivers a click: the cell under the mouse first, then the press and the click.
    AsUser(program, [&] {
        list.SetMouseCell(row, reports::kLineGameIdCol);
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

namespace {

// Each batter's and pitcher's line in the statistics window (what "SAVE to DB" stores), held against
// the game's replay rows. A finished game's totals rows are nobody's.
std::string LinesAgainstRows(Program& program, const std::string& rows,
                             const std::optional<ReplayLogGame::Loaded>& loaded) {
    const stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    LinesShown shown;
    for (const forms::FlexGrid* grid : {&statistics.grd_VisStats, &statistics.grd_HomeStats}) {
        for (int r = 1; r < grid->Rows; ++r) {
            const auto part = [&](int nameCol, int first, int last) {
                const std::string name = grid->TextMatrix(r, nameCol);
                if (name.empty() || (r == grid->Rows - 1 && name == stats::kTotalsName)) return;
                // The rows spell a name in the replay file's own encoding.
                std::map<int, double>& line = shown[platform::TextFile::ToWindows1252(name)];
                for (int c = first; c <= last; ++c) line[c] += basic::Val(grid->TextMatrix(r, c));
            };
            part(stats::kBatterNameCol, stats::kBatterFirstCountCol, stats::kBatterLastCountCol);
            part(stats::kPitcherNameCol, stats::kPitcherFirstCountCol, stats::kInningsPitchedCol);
        }
    }
    const std::string fault = CheckLines(rows, shown, loaded);
    return fault.empty() ? "" : "lines: " + platform::TextFile::FromWindows1252(fault);
}

}  // namespace

std::string CheckReplayRows(Program& program, const std::filesystem::path& file, std::uintmax_t from,
                            int plays, std::uintmax_t loadedFrom, const std::string& loadedIn) {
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
    game.visitorHits = static_cast<int>(basic::Val(line.TextMatrix(stats::kVisitorRow, stats::kHitsCol)));
    game.homeHits = static_cast<int>(basic::Val(line.TextMatrix(stats::kHomeRow, stats::kHitsCol)));
    game.homeWon = basic::Val(m.lbl_HomeScore.Caption.get()) > basic::Val(m.lbl_VisitorScore.Caption.get());
    game.plays = plays;
    if (!loadedIn.empty() && loadedFrom >= from) {
        ReplayLogGame::Loaded at;
        at.row =
            CsvRows(std::string_view(rows).substr(0, static_cast<std::size_t>(loadedFrom - from))).size();
        at.bottom = loadedIn.front() == 'B';
        at.inning = static_cast<int>(basic::Val(loadedIn.substr(1)));
        game.loaded = at;
    }
    return CheckReplayLog(rows, game) + LinesAgainstRows(program, rows, game.loaded);
}

WholeGameResult PlayWholeGame(HeadlessProgram& game, const WholeGameSettings& settings) {
    WholeGameResult result;
    HeadlessServices& io = game.io;
    if (io.scheduler && !io.waitForEvents) {
        result.stall = "no way to wait on the program's clock";
        return result;
    }
    const bool roundTrip = settings.saveAt != WholeGameSettings::SavePoint::None;
    if (roundTrip && io.scheduler) {
        result.stall = "a saved game is played on only on the virtual clock";
        return result;
    }
    io.clock.SetTickMs(settings.tickMs);
    SeedAlike(io, settings.seed);
    Program& program = *game.program;
    if (settings.beforeStart) settings.beforeStart(game);
    program.Start();
    shell::Main& m = program.forms.Get<shell::Main>();
    if (settings.started) settings.started(program);
    const std::size_t startUpMessages = io.dialogs.Messages().size();

    std::size_t setUpFrom = 0;
    Timed(result.cpu.setUpMs, [&] { result.stall = SetUpGame(game, settings, &result.filled, &setUpFrom); });
    if (!result.stall.empty()) return result;
    const std::size_t setUpMessages = io.dialogs.Messages().size();

    // The rows this game appends to its pairing's replay file begin here.
    const stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    const std::filesystem::path replayFile = playbyplay::ReplayFile::PathFor(
        game.root / "gamedata", statistics.lbl_VisTeam.Caption.get(), statistics.lbl_HomeTeam.Caption.get());
    std::error_code noFile;
    const std::uintmax_t replaySize = std::filesystem::file_size(replayFile, noFile);
    const std::uintmax_t replayStart = noFile ? 0 : replaySize;

    PlayLoop loop(game, settings, result);
    if (settings.recordReplay) loop.replayFile = replayFile;
    std::unique_ptr<LoadedGame> loaded;
    std::size_t tickerLinesAtSave = 0;
    int skips = settings.saveSkips;
    constexpr int kWaitForCall = 12;
    int waitedForCall = 0;
    // Before each "Next Up..." while the save is to come (in a managed game, at the card die once
    // the calls are made): true once the save has started the play.
    const auto saveHere = [&]() -> bool {
        if (!roundTrip || result.roundTrip || !result.roundTripDifference.empty()) return false;
        // A hold has no place in the saved game: the player saves at a later plate appearance.
        if (settings.managed && m.Command3.BackColor.get() == strategy::kCallStands) return false;
        if (!AtSavePoint(program, settings.saveAt) || skips-- > 0) return false;
        // A manager saves with one of his calls standing when one comes within a few plate
        // appearances of the point.
        if (settings.managed && program.forms.Get<Main_ctrls>().tb_HitNRun.Text.get() == "0" &&
            waitedForCall++ < kWaitForCall)
            return false;
        result.playsBeforeSave = result.plays;
        std::string why;
        Timed(result.cpu.savesMs, [&] { loaded = SaveAndLoad(game, settings, result, replayFile, why); });
        if (!loaded) {
            result.roundTripDifference = why;
            if (settings.managed) return false;
            // The unbroken game goes on on autoplay as before.
            program.forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
            if (!m.lbl_Command3.Enabled.get()) AsUser(program, [&] { m.img_RedDie[0].DeliverClick(); });
            return true;
        }
        result.roundTrip = true;
        // The loaded copy's player goes on with the changes as the saved game's had them.
        loaded->changes = loop.changes;
        tickerLinesAtSave = TickerLinesOf(program.vars.TickerText).size();
        return true;
    };

    // "Next Up...".
    if (settings.managed || !saveHere()) AsUser(program, [&] { m.lbl_Command3.DeliverClick(); });
    if (settings.managed) {
        loop.beforeRoll = [&]() -> std::optional<std::uint64_t> {
            if (!saveHere() || !loaded) return std::nullopt;
            return PlayerSeed(SaveSeed(settings, result.playsBeforeSave));
        };
    } else {
        loop.betweenPlays = saveHere;
    }
    loop.atGameOver = [&] {
        if (settings.recordReplay)
            result.replayFault = CheckReplayRows(program, replayFile, replayStart, result.plays);
    };
    loop.Run();
    result.errors = ErrorsOf(io, {{0, startUpMessages}, {setUpFrom, setUpMessages}});

    if (loaded) {
        WholeGameResult loadedResult;
        PlayLoop replay(*loaded->game, settings, loadedResult);
        replay.playsBefore = result.playsBeforeSave;
        replay.changes = loaded->changes;
        if (settings.recordReplay) replay.replayFile = loaded->replayFile;
        if (settings.managed) replay.resumeAtDie = PlayerSeed(SaveSeed(settings, result.playsBeforeSave));
        Program& copy = *loaded->game->program;
        replay.atGameOver = [&] {
            if (settings.recordReplay)
                loadedResult.replayFault = CheckReplayRows(copy, loaded->replayFile, replayStart,
                                                           result.playsBeforeSave + loadedResult.plays,
                                                           loaded->replayFrom, loaded->savedIn);
        };
        replay.Run();
        loadedResult.errors = ErrorsOf(loaded->game->io);
        // Its error boxes, the load's own included, are the loaded game's errors; a load that failed
        // ended the round trip in SaveAndLoad.
        result.loadedPlays = loadedResult.plays;
        result.roundTripDifference = Difference(game, result, *loaded->game, loadedResult, tickerLinesAtSave);
    }
    return result;
}

}  // namespace testing_support
