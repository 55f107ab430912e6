// The saved game against its teams as the game database holds them: the teams' names, the nines,
// benches and staffs, the pitchers in the game and the data cards.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "atbat/Tables.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Strings.h"
#include "savegame/CheckedGame.h"
#include "savegame/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"

namespace savegame::checks {

namespace {

using Kind = ValueRange::Kind;

// The first eight positions a batter's row holds are the positions of the field.
constexpr std::size_t kFieldPositions = 8;
// A staff entry's position.
constexpr std::string_view kStaffCode = "P";
// The sides a switch hitter bats from.
constexpr ValueRange kSwitchSide{Kind::Choice, 0, 0, kSwitchSides, false};

// A data card: its player's name, then its boxes by the card box rule of the team store.
void Card(const Game& game, int field, const Roster& team, bool pitcher) {
    const std::vector<std::string>& card = game.Lines(field);
    if (pitcher ? !team.Pitches(card[0]) : !team.Bats(card[0]))
        Fail(field, card[0], PlayerOf(team, pitcher ? "a pitcher" : "a batter"));
    if (const auto problem = teams::DataCardProblem(card, pitcher))
        Fail(field, card[static_cast<std::size_t>(problem->box)], problem->expected);
}

}  // namespace

void Teams(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = home ? 2 : 1;
        const Roster& team = game.Side(home);
        if (game.Text(field) != team.team)
            Fail(field, game.Text(field), "the team's name as its rows spell it, \"" + team.team + "\"");
    }
    for (const auto& [field, of] :
         {std::pair{157, 1}, std::pair{158, 2}, std::pair{167, 1}, std::pair{170, 2}}) {
        if (game.Text(field) != game.Text(of)) {
            Fail(field, game.Text(field),
                 std::string(of == 1 ? "the visiting" : "the home") + " team's name, \"" + game.Text(of) +
                     "\"");
        }
    }
}

// Nine entries of the team's batters, each "name=position" read as the defense reads it, with a
// position a lineup can hold, none twice, and every position of the field held: eight fielders and
// a designated hitter or the pitcher at bat.
void Lineups(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::LineupField(home);
        const Roster& team = game.Side(home);
        std::set<std::string> positions;
        std::set<std::string> names;
        for (const std::string& entry : game.Lines(field)) {
            Entry(field, entry, team, false);
            const std::string position = lineups::PositionCode(entry);
            if (!teams::IsBatterPosition(position))
                Fail(field, entry,
                     PlayerOf(team, "a batter") + ", \"=\" and one of " + teams::BatterPositionsText());
            if (!positions.insert(basic::LCase(position)).second)
                Fail(field, entry, "nine players in nine positions");
            if (!names.insert(lineups::NamePart(entry)).second)
                Fail(field, entry, "each of the nine players once");
        }
        for (std::size_t i = 0; i < kFieldPositions; ++i) {
            const std::string position(teams::kBatterPositions[i]);
            if (positions.count(basic::LCase(position)) == 0)
                Fail(field, game.Lines(field).back(),
                     "every position of the field held: nobody plays " + position);
        }
    }
}

// A bench holds the team's batters who are not in the nine, each once. (Whether one of them has
// played the statistics window cannot tell: its names are the player's to correct.)
void Benches(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::BenchField(home);
        const Roster& team = game.Side(home);
        const std::vector<std::string> nine = game.Names(Game::LineupField(home));
        std::set<std::string> seen;
        for (const std::string& entry : game.Lines(field)) {
            Entry(field, entry, team, false);
            const std::string name = lineups::NamePart(entry);
            if (!seen.insert(name).second) Fail(field, entry, "each player of the bench once");
            if (std::find(nine.begin(), nine.end(), name) != nine.end())
                Fail(field, entry,
                     "a player who is not in the lineup (field " + std::to_string(Game::LineupField(home)) +
                         ")");
        }
    }
}

// A staff holds the team's pitchers who have not pitched: "name=P", not the one in the game, each
// once. (Whether one of them has pitched the statistics window cannot tell: its names are the
// player's to correct.)
void Staffs(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::StaffField(home);
        const Roster& team = game.Side(home);
        std::set<std::string> seen;
        for (const std::string& entry : game.Lines(field)) {
            Entry(field, entry, team, true);
            const std::string name = lineups::NamePart(entry);
            if (lineups::PositionCode(entry) != kStaffCode)
                Fail(field, entry, PlayerOf(team, "a pitcher") + " and \"=" + std::string(kStaffCode) + "\"");
            if (!seen.insert(name).second) Fail(field, entry, "each pitcher of the staff once");
            if (name == game.Text(Game::PitcherField(home)))
                Fail(field, entry,
                     "a pitcher who is not in the game (field " + std::to_string(Game::PitcherField(home)) +
                         ")");
        }
    }
}

// The pitchers in the game: a pitcher of each team, his row in his team's pitching grid, and the
// pitcher a pitching change will take out.
void Pitchers(const Game& game) {
    for (const bool home : {true, false}) {
        const int field = Game::PitcherField(home);
        const Roster& team = game.Side(home);
        const std::string& pitcher = game.Text(field);
        if (!team.Pitches(pitcher)) Fail(field, pitcher, PlayerOf(team, "a pitcher"));
    }
    for (const bool home : {false, true}) {
        const int field = home ? 154 : 153;
        const Roster& team = game.Side(home);
        const std::string& pitcher = game.Text(Game::PitcherField(home));
        const int row = team.PitcherRow(pitcher);
        if (DoubleValue(game.Text(field)) != row) {
            Fail(field, game.Text(field),
                 "the row of " + pitcher + " (field " + std::to_string(Game::PitcherField(home)) +
                     ") in the " + team.team + " pitching grid, " + std::to_string(row));
        }
        const int replacedLast = home ? 228 : 226;
        if (game.Text(replacedLast) != pitcher) {
            Fail(replacedLast, game.Text(replacedLast),
                 "the pitcher a pitching change takes out: the one in the game, \"" + pitcher + "\"");
        }
    }
}

// The data cards are their players' rows, which the load puts there again: of the file's cards
// only the side a switch hitter bats from this time is used.
void Cards(const Game& game) {
    Card(game, 45, game.Batting(), false);
    Card(game, 46, game.Fielding(), true);
    const std::vector<std::string>& batter = game.Lines(45);
    const teams::RosterLine* line = game.Batting().BattingLine(batter[0]);
    const std::size_t bats = static_cast<std::size_t>(atbat::kBoxBats);
    if (line && (*line)[bats] == kSwitchHitter && !InRange(kSwitchSide, batter[bats]))
        Fail(45, batter[bats],
             "the side " + batter[0] + ", a switch hitter, bats from: " + RangeText(kSwitchSide));
}

}  // namespace savegame::checks
