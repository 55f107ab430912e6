// A saved game as Load Game's checks read it: its fields, both teams as the reload will hold them,
// and what the fields say of the half inning under way. Each check refuses with error 380 naming
// the first field of its own that does not hold, in the game's words.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"
#include "teams/RosterCheck.h"

namespace savegame::checks {

// One team as the reload will hold it: its rows in the order they are bound, each name once.
struct Roster {
    // The name its rows spell, which the scoreboard and the cards' team boxes carry.
    std::string team;
    // The names of the batting and the pitching rows, each once, in row order (row 1 first).
    std::vector<std::string> batterRows;
    std::vector<std::string> pitcherRows;
    std::set<std::string> batters;
    std::set<std::string> pitchers;
    // Each name's line as the team store holds it once loaded.
    teams::TeamLines lines;

    bool Bats(const std::string& name) const { return batters.count(name) > 0; }
    bool Pitches(const std::string& name) const { return pitchers.count(name) > 0; }
    bool Plays(const std::string& name) const { return Bats(name) || Pitches(name); }
    // The row of a pitcher in the pitching grid, 0 for none.
    int PitcherRow(const std::string& name) const;
    // A player's line, nullptr for none.
    const teams::RosterLine* BattingLine(const std::string& name) const;
    const teams::RosterLine* PitchingLine(const std::string& name) const;
};

Roster RosterOf(const TeamRows& rows);

class Game {
  public:
    Game(const SavedGameRecord& record, const SavedTeams& teams);

    const std::string& Text(int field) const { return m_record.Value(field); }
    const std::vector<std::string>& Lines(int field) const { return m_record.Lines(field); }

    const Roster& Visitor() const { return m_visitor; }
    const Roster& Home() const { return m_home; }
    const Roster& Side(bool home) const { return home ? m_home : m_visitor; }
    bool VisitorsBat() const { return m_visitorsBat; }
    const Roster& Batting() const { return m_visitorsBat ? m_visitor : m_home; }
    const Roster& Fielding() const { return m_visitorsBat ? m_home : m_visitor; }
    // The fields that hold each side's lineup, bench, staff, pitcher in the game and statistics.
    static int LineupField(bool home) { return home ? 146 : 145; }
    static int BenchField(bool home) { return home ? 150 : 148; }
    static int StaffField(bool home) { return home ? 162 : 160; }
    static int PitcherField(bool home) { return home ? 155 : 156; }
    static int StatisticsField(bool home) { return home ? 172 : 169; }
    bool TopHalf() const { return Text(18) == "T"; }
    // The inning as the reader takes it.
    double Inning() const;
    // The names of a lineup's, bench's or staff's entries.
    std::vector<std::string> Names(int field) const;
    // A cell of a statistics grid or of the line score.
    const std::string& GridCell(int field, int row, int col) const;
    int GridRows(int field) const;
    const std::string& LineCell(int row, int col) const;

  private:
    const SavedGameRecord& m_record;
    Roster m_visitor;
    Roster m_home;
    bool m_visitorsBat;
};

// Raises error 380 naming field `field`, quoting `value` and saying what the game has there.
[[noreturn]] void Fail(int field, const std::string& value, const std::string& why);
// "a batter of the Quillan Herons".
std::string PlayerOf(const Roster& team, std::string_view who);
// Whether an entry is "name=code" as the lineups make one.
bool Formed(const std::string& entry);
// A lineup, bench, staff or batting order entry: a player of the team, "=" and a position.
void Entry(int field, const std::string& entry, const Roster& team, bool staff);
// A count the statistics or the line score show: a blank cell counts none.
bool Blank(const std::string& cell);
double Number(const std::string& cell);

// The file against its teams.
void Teams(const Game& game);
void Lineups(const Game& game);
void Benches(const Game& game);
void Staffs(const Game& game);
void Pitchers(const Game& game);
void Cards(const Game& game);
// The game on the field.
void Half(const Game& game);
void Bases(const Game& game);
void AtBat(const Game& game);
void Defense(const Game& game);
void OwnedRunners(const Game& game);
void Call(const Game& game);
// The game's books.
void Scoreboard(const Game& game);
void LineScore(const Game& game);
void Statistics(const Game& game);
void InningsPitched(const Game& game);
void Fatigue(const Game& game);

}  // namespace savegame::checks
