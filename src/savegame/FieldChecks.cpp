// The saved game on the field: the half inning, the men on base, the batter and the batting list,
// the defense and the play called, each as the prepared plate appearance has them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "play/hits/Tables.h"
#include "savegame/CheckedGame.h"
#include "strategy/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"

namespace savegame::checks {

namespace {

using play::hits::kEmptyBase;

// The lineup entry of the fielding side at `position`, "" when nobody holds it.
std::string Holder(const Game& game, int lineupField, std::string_view position) {
    for (const std::string& entry : game.Lines(lineupField)) {
        if (lineups::PositionCode(entry) == position) return lineups::NamePart(entry);
    }
    return "";
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The visitors bat in the top half, the home team in the bottom.
void Half(const Game& game) {
    if (game.TopHalf() != game.VisitorsBat())
        Fail(18, game.Text(18), "T with the visitors at bat and B with the home team");
}

// The runners stand where the runner queue has them (first base its last place), each a batter of
// the team at bat in the game, once, and not the batter; the base lights show them.
void Bases(const Game& game) {
    const Roster& batting = game.Batting();
    const std::vector<std::string>& queue = game.Lines(39);
    const auto runner = [&](int field, const std::string& name) {
        if (name != kEmptyBase && !batting.Bats(name))
            Fail(field, name, PlayerOf(batting, "\"" + std::string(kEmptyBase) + "\" or a batter"));
    };
    for (int field = 13; field <= 15; ++field) {
        runner(field, game.Text(field));
        const std::string& queued = queue[static_cast<std::size_t>(16 - field)];
        if (game.Text(field) != queued)
            Fail(field, game.Text(field), "the runner the runner queue has there, \"" + queued + "\"");
    }
    for (const std::string& name : queue) runner(39, name);
    for (int field = 40; field <= 42; ++field) {
        const bool occupied = game.Text(field - 27) != kEmptyBase;
        const forms::Color light = occupied ? flow::kBaseOccupied : flow::kBaseEmpty;
        if (ColourValue(game.Text(field)) != light) {
            Fail(field, game.Text(field),
                 std::to_string(light) + (occupied ? " (green) with a runner there" : " (white) with none"));
        }
    }
    const int benchField = Game::BenchField(!game.VisitorsBat());
    const std::vector<std::string> bench = game.Names(benchField);
    const std::string inTheGame = PlayerOf(
        batting, "a player in the game, not one on the bench (field " + std::to_string(benchField) + "),");
    std::set<std::string> onBase;
    for (int field = 13; field <= 15; ++field) {
        const std::string& name = game.Text(field);
        if (name == kEmptyBase) continue;
        if (name == game.Text(12)) Fail(field, name, "a runner other than the batter (field 12)");
        if (!onBase.insert(name).second) Fail(field, name, "each runner on one base only");
        if (Contains(bench, name)) Fail(field, name, inTheGame);
    }
}

// "Next Up..." took the batter from the head of the lineup at bat and sent him to its end: the
// batting list is that lineup from him on, and the batter's card is his.
void AtBat(const Game& game) {
    const int lineupField = Game::LineupField(!game.VisitorsBat());
    const std::vector<std::string>& lineup = game.Lines(lineupField);
    const std::vector<std::string>& order = game.Lines(142);
    for (const std::string& entry : order) Entry(142, entry, game.Batting(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& expected = lineup[(i + lineup.size() - 1) % lineup.size()];
        if (order[i] != expected) {
            Fail(142, order[i],
                 "the lineup at bat (field " + std::to_string(lineupField) +
                     ") from the batter at the plate on, which puts \"" + expected + "\" here");
        }
    }
    const std::string batter = lineups::NamePart(order.front());
    const int benchField = Game::BenchField(!game.VisitorsBat());
    const std::vector<std::string> bench = game.Names(benchField);
    if (game.Text(12) != batter) {
        Fail(12, game.Text(12),
             Contains(bench, game.Text(12))
                 ? PlayerOf(game.Batting(), "a player in the game, not one on the bench (field " +
                                                std::to_string(benchField) + "),")
                 : "the batter at the head of the batting list, \"" + batter + "\"");
    }
    if (game.Lines(45).front() != batter)
        Fail(45, game.Lines(45).front(), "the batter at the plate (field 12), \"" + batter + "\"");
}

// The fielders stand where the fielding side's lineup puts them, each with the fielding percentage
// of his row, and its pitcher in the game is the one on the mound and on the pitcher's card: of the
// three fields that name him, the one the other two disagree with is named.
void Defense(const Game& game) {
    const Roster& fielding = game.Fielding();
    for (int field = 3; field <= 11; ++field) {
        const std::string& fielder = game.Text(field);
        if (!fielder.empty() && !fielding.Plays(fielder))
            Fail(field, fielder, PlayerOf(fielding, "a player"));
    }
    const int lineup = Game::LineupField(game.VisitorsBat());
    const int inGame = Game::PitcherField(game.VisitorsBat());
    const std::string& mound = game.Text(3);
    const std::string& card = game.Lines(46).front();
    const std::string& pitcher = game.Text(inGame);
    if (mound == card && pitcher != mound) {
        Fail(inGame, pitcher,
             "the " + fielding.team + " pitcher on the mound and on the pitcher's card, \"" + mound + "\"");
    }
    if (mound != pitcher) {
        Fail(3, mound,
             "the " + fielding.team + " pitcher in the game (field " + std::to_string(inGame) + "), \"" +
                 pitcher + "\"");
    }
    if (card != pitcher) Fail(46, card, "the pitcher on the mound, \"" + pitcher + "\"");
    for (int field = 4; field <= 11; ++field) {
        const std::string_view position = teams::kBatterPositions[static_cast<std::size_t>(field - 4)];
        const std::string holder = Holder(game, lineup, position);
        if (game.Text(field) != holder) {
            Fail(field, game.Text(field),
                 "the " + fielding.team + " " + std::string(position) + " of the lineup, \"" + holder + "\"");
        }
    }
    // The fielding percentages by position, the pitcher's first, each from his row.
    const std::vector<std::string>& percentages = game.Lines(44);
    for (int index = 0; index < 9; ++index) {
        const std::string& fielder = game.Text(3 + index);
        const teams::RosterLine* line =
            index == 0 ? fielding.PitchingLine(fielder) : fielding.BattingLine(fielder);
        const std::string expected = line ? (*line)[teams::kRosterColumns - 1] : "";
        const std::string& held = percentages[static_cast<std::size_t>(index)];
        if (held != expected && (Blank(held) || Blank(expected) || Number(held) != Number(expected))) {
            Fail(44, held, "the fielding percentage of " + fielder + "'s row, \"" + expected + "\"");
        }
    }
}

// "runner=pitcher": a runner of the team at bat and the pitcher of the fielding side who has
// pitched to him, one no longer on its staff; at most one for each runner on base, and each runner
// on base or one a pinch runner has replaced (who has left the game: neither in the lineup nor on
// the bench).
void OwnedRunners(const Game& game) {
    const Roster& batting = game.Batting();
    const Roster& fielding = game.Fielding();
    const std::vector<std::string>& owned = game.Lines(144);
    const std::vector<std::string> staff = game.Names(Game::StaffField(game.VisitorsBat()));
    for (const std::string& entry : owned) {
        if (!Formed(entry) || !batting.Bats(lineups::NamePart(entry)) ||
            !fielding.Pitches(lineups::PositionCode(entry)) ||
            Contains(staff, lineups::PositionCode(entry))) {
            Fail(144, entry,
                 PlayerOf(batting, "a runner") + ", \"=\" and " + PlayerOf(fielding, "a pitcher") +
                     " who has pitched in this game");
        }
    }
    std::set<std::string> onBase;
    for (int field = 13; field <= 15; ++field) {
        if (game.Text(field) != kEmptyBase) onBase.insert(game.Text(field));
    }
    if (owned.size() > onBase.size()) {
        Fail(143, game.Text(143),
             "at most one pitcher-owned runner for each runner on base, " + std::to_string(onBase.size()));
    }
    const std::vector<std::string> lineup = game.Names(Game::LineupField(!game.VisitorsBat()));
    const std::vector<std::string> bench = game.Names(Game::BenchField(!game.VisitorsBat()));
    for (const std::string& entry : owned) {
        const std::string runner = lineups::NamePart(entry);
        if (onBase.count(runner) == 0 && (Contains(lineup, runner) || Contains(bench, runner)))
            Fail(144, entry, "a runner on base, or one a pinch runner has replaced");
    }
}

// A call stands only where the bases allow it.
void Call(const Game& game) {
    const strategy::ArmedCall* armed = nullptr;
    for (const strategy::ArmedCall& call : strategy::kArmedCalls) {
        if (game.Text(181) == call.code.text) armed = &call;
    }
    if (!armed) return;
    const int bases = (game.Text(13) != kEmptyBase ? strategy::kOnFirst : 0) |
                      (game.Text(14) != kEmptyBase ? strategy::kOnSecond : 0) |
                      (game.Text(15) != kEmptyBase ? strategy::kOnThird : 0);
    if (!strategy::BasesAllow(armed->call, bases))
        Fail(181, game.Text(181), "a call the runners on base allow");
}

}  // namespace savegame::checks
