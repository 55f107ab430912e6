// A stored team's roster rows as the game plays them: each line as stored and as the team load
// leaves it in the team store, and what keeps a team from playing (a lineup short of batters, no
// pitcher, a row that spells the team otherwise, a nine the field has no place for, a player's line
// his data card cannot use), said in the game's words. New Game and Load Game hold every team to it before
// anything is loaded, so no line stops a game half-way.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"
#include "teams/Tables.h"

namespace forms {
class FlexGrid;
}

namespace teams {

// One roster row: its twenty columns in table order, which are a data card's twenty boxes.
using RosterLine = std::array<std::string, kRosterColumns>;
using RosterColumns = std::array<RosterColumn, kRosterColumns>;

// Whether a batter's row may hold `code`; the codes in words, "C, 1B, ... and Pi".
bool IsBatterPosition(std::string_view code);
std::string BatterPositionsText();

// The first character of a box of `column` that a saved game cannot hold, std::nullopt when it
// holds every one: every box reaches the game's saved games (the data cards hold the whole line), and
// a name or a position also stands in the "name=POS" entries of the lineups, benches and staffs.
std::optional<std::string> UnholdableCharacter(const RosterColumn& column, std::string_view text);

// A count as a message says it: "1 batter", "3 batters".
std::string Counted(int count, std::string_view one, std::string_view many);
// Items as a message lists them: "AB", "H and AB", "AB, BB and SO".
std::string Listed(const std::vector<std::string>& items);
// The columns `fields` (indexes into the row) by their titles, listed.
std::string ColumnsText(const RosterColumns& columns, const std::vector<int>& fields);

// A number cell as the team load writes it: its number (0 for none) in `pattern` (".000").
std::string FormattedNumber(const std::string& text, std::string_view pattern);
// Whether a batter bats with the fixed averages of a pitcher at the plate: a row without a number
// of at-bats, or a pitcher who bats ("Pi") with fewer than 50.
bool BatsWithFixedAverages(const std::string& atBats, const std::string& position);

// One team's lines: each name's first row only, every batter's row and of the pitching rows the
// staff's ("P") only.
struct TeamLines {
    std::vector<RosterLine> batting;
    std::vector<RosterLine> pitching;
    // The team's name as its first pitching row spells it, the name the game plays it under and
    // credits its players' lines by, and the player of that row ("" without a pitching row).
    std::string team;
    std::string teamNamedBy;
};
// The lines as the game database stores them, from its rows (the twenty columns first).
TeamLines LinesOf(const db::Result& batting, const db::Result& pitching);
// From the team grids as the load binds them, before it writes its numbers (the twenty columns from
// column 1, each name once; a pitcher among the batters may already read "Pi").
TeamLines LinesOf(const forms::FlexGrid& batting, const forms::FlexGrid& pitching);
// The stored lines as the team store holds them once loaded: the batters' pitchers batting as "Pi",
// every average and number written as the load writes it (a text as the number it begins with, or
// 0), and a pitcher at the plate with the fixed averages when he bats with them.
TeamLines AsLoaded(TeamLines stored);

// What keeps the team `team` from playing a game, "" when nothing does: fewer batters than a
// lineup takes, no pitcher on its staff, or the first line, batters first, with a box that a saved
// game cannot hold (every box reaches the game's saved games), the team's name spelt otherwise than
// its first pitching row spells it (the rows are found in any letter case, a line is credited to
// its team by the exact name), one of the nine at a position the game does not field, or a box the
// card box rule refuses (a box the game reads left empty, a figure that is no number or out of its
// column's range, figures the card cannot hold). The rule reads each box of the `stored` lines as "SAVE TEAM"
// does, before the load writes it as a number: "0.3abc" is no number, though the load would write it as .300.
std::string TeamPlayProblem(const std::string& team, const TeamLines& stored);

// A data card (a saved game's twenty boxes of the batter's or the pitcher's card) held to the card
// box rule: its first box at fault, and what the game has there in words ("a number from 0 to 1 for
// the average against right-handers"); std::nullopt when the card holds.
struct CardBoxProblem {
    int box;
    std::string expected;
};
std::optional<CardBoxProblem> DataCardProblem(const std::vector<std::string>& card, bool pitcher);

}  // namespace teams
