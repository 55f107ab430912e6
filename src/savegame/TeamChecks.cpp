// The saved game against its teams as the game database holds them: the teams' names, the nines,
// benches and staffs, the pitchers in the game and the data cards.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "atbat/Tables.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "savegame/CheckedGame.h"
#include "savegame/Tables.h"
#include "stats/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"

namespace savegame::checks {

namespace {

using Kind = ValueRange::Kind;

// The first eight positions a batter's row holds are the positions of the field.
constexpr std::size_t kFieldPositions = 8;
// A staff entry's position.
constexpr std::string_view kStaffCode = "P";

// What the data cards' boxes may hold: the roster column's numbers, or nothing (a box the game
// leaves empty); the names are held to the team, the other texts taken as they are.
ValueRange CardBoxRange(teams::RosterField kind) {
    switch (kind) {
        case teams::RosterField::Count:
        case teams::RosterField::Rate:
        case teams::RosterField::Number: {
            const teams::RosterRange range = teams::RangeOf(kind);
            return ValueRange{range.whole ? Kind::Whole : Kind::Number, 0, range.most, {}, true};
        }
        default:
            return ValueRange{};
    }
}

// A data card: its player's name, then each box as his roster column takes it.
void Card(const Game& game, int field, const teams::RosterColumns& boxes, const Roster& team, bool pitcher) {
    const std::vector<std::string>& card = game.Lines(field);
    if (pitcher ? !team.Pitches(card[0]) : !team.Bats(card[0]))
        Fail(field, card[0], PlayerOf(team, pitcher ? "a pitcher" : "a batter"));
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const ValueRange range = CardBoxRange(boxes[i].kind);
        if (!InRange(range, card[i]))
            Fail(field, card[i], RangeText(range) + " for the " + std::string(boxes[i].holds));
    }
}

// A lineup, bench, staff or batting order entry: a player of the team, "=" and a position.
void Entry(int field, const std::string& entry, const Roster& team, bool staff) {
    const std::string name = lineups::NamePart(entry);
    const bool known = staff ? team.Pitches(name) : team.Bats(name);
    if (!Formed(entry) || !known)
        Fail(field, entry, PlayerOf(team, staff ? "a pitcher" : "a batter") + ", \"=\" and his position");
}

// A box of a data card as "Next Up..." leaves it, against the player's line: the same text, or
// for a number the same number in the pattern the card shows it in. A guarded box shows a 0 of
// the line as 1.
bool SameBox(const std::string& card, const std::string& line, std::string_view pattern, bool guarded) {
    if (card == line) return true;
    if (!basic::IsNumeric(card) && !Blank(card)) return false;
    const auto shown = [&](const std::string& text) {
        return pattern.empty() ? basic::Val(text) : basic::Val(basic::Format(basic::Val(text), pattern));
    };
    return shown(card) == shown(line) || (guarded && shown(line) == 0 && shown(card) == 1);
}

template <std::size_t N, std::size_t M>
void CardOfLine(int field, const std::vector<std::string>& card, const teams::RosterLine& line,
                const teams::RosterColumns& boxes, const std::array<atbat::BoxPattern, N>& patterns,
                const std::array<int, M>& guarded, const std::set<int>& texts, std::string_view who) {
    for (int box = 1; box < atbat::kDataCardBoxes; ++box) {
        const std::string& shown = card[static_cast<std::size_t>(box)];
        const std::string& held = line[static_cast<std::size_t>(box)];
        std::string_view pattern;
        for (const atbat::BoxPattern& p : patterns) {
            if (p.box == box) pattern = p.pattern;
        }
        bool guard = false;
        for (const int g : guarded) guard = guard || g == box;
        const bool same = texts.count(box) > 0 ? shown == held : SameBox(shown, held, pattern, guard);
        if (!same) {
            Fail(field, shown,
                 "the " + std::string(boxes[static_cast<std::size_t>(box)].holds) + " of " +
                     std::string(who) + "'s row, \"" + held + "\"");
        }
    }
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

// A bench holds the team's batters who have not played: none of the nine, none with a line in
// the statistics, each once.
void Benches(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::BenchField(home);
        const Roster& team = game.Side(home);
        const std::vector<std::string> nine = game.Names(Game::LineupField(home));
        const std::vector<std::string> played =
            game.GridPlayers(Game::StatisticsField(home), stats::kBatterNameCol);
        std::set<std::string> seen;
        for (const std::string& entry : game.Lines(field)) {
            Entry(field, entry, team, false);
            const std::string name = lineups::NamePart(entry);
            if (!seen.insert(name).second) Fail(field, entry, "each player of the bench once");
            if (std::find(nine.begin(), nine.end(), name) != nine.end())
                Fail(field, entry,
                     "a player who is not in the lineup (field " + std::to_string(Game::LineupField(home)) +
                         ")");
            if (std::find(played.begin(), played.end(), name) != played.end())
                Fail(field, entry,
                     "a player who has not played: he has a line in the statistics (field " +
                         std::to_string(Game::StatisticsField(home)) + ")");
        }
    }
}

// A staff holds the team's pitchers who have not pitched: "name=P", none in the game, none with a
// line in the statistics, each once.
void Staffs(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::StaffField(home);
        const Roster& team = game.Side(home);
        const std::vector<std::string> pitched =
            game.GridPlayers(Game::StatisticsField(home), stats::kPitcherNameCol);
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
            if (std::find(pitched.begin(), pitched.end(), name) != pitched.end())
                Fail(field, entry,
                     "a pitcher who has not pitched: he has a line in the statistics (field " +
                         std::to_string(Game::StatisticsField(home)) + ")");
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

// The data cards hold the batter's and the pitcher's rows as "Next Up..." put them there: the
// team's name, the numbers in the patterns the cards show, a switch hitter at either side.
void Cards(const Game& game) {
    Card(game, 45, teams::kBattingColumns, game.Batting(), false);
    Card(game, 46, teams::kPitchingColumns, game.Fielding(), true);
    const std::vector<std::string>& batter = game.Lines(45);
    const std::vector<std::string>& pitcher = game.Lines(46);
    const teams::RosterLine* batterLine = game.Batting().BattingLine(batter[0]);
    const teams::RosterLine* pitcherLine = game.Fielding().PitchingLine(pitcher[0]);
    if (!batterLine) Fail(45, batter[0], PlayerOf(game.Batting(), "a batter"));
    if (!pitcherLine) Fail(46, pitcher[0], PlayerOf(game.Fielding(), "a pitcher of the staff"));
    // A switch hitter's side is picked for the plate appearance: the card holds either.
    teams::RosterLine batterShown = *batterLine;
    std::string& bats = batterShown[static_cast<std::size_t>(atbat::kBoxBats)];
    const std::string& side = batter[static_cast<std::size_t>(atbat::kBoxBats)];
    if (bats == "B" && (side == "L" || side == "R")) bats = side;
    // "Next Up..." shows one average of each card with three decimals, then the cards' own patterns.
    std::array<atbat::BoxPattern, atbat::kBatterBoxPatterns.size()> batterPatterns =
        atbat::kBatterBoxPatterns;
    std::array<atbat::BoxPattern, atbat::kPitcherBoxPatterns.size() + 1> pitcherPatterns{};
    for (std::size_t i = 0; i < atbat::kPitcherBoxPatterns.size(); ++i)
        pitcherPatterns[i] = atbat::kPitcherBoxPatterns[i];
    pitcherPatterns.back() = {atbat::kBoxPitcherVsLeft, atbat::kCardAveragePattern};
    CardOfLine(45, batter, batterShown, teams::kBattingColumns, batterPatterns, atbat::kBatterGuardedBoxes,
               {teams::kTeamCol - 1, teams::kPosCol - 1, atbat::kBoxBats}, "the batter");
    CardOfLine(46, pitcher, *pitcherLine, teams::kPitchingColumns, pitcherPatterns,
               atbat::kPitcherGuardedBoxes, {teams::kTeamCol - 1, teams::kPosCol - 1, atbat::kBoxPitcherArm},
               "the pitcher");
}

}  // namespace savegame::checks
