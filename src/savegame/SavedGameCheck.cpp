#include "savegame/SavedGameCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lineups/PlayerEntry.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "savegame/CheckedGame.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "stats/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"
#include "teams/TeamStoreQueries.h"

namespace savegame {

namespace checks {

namespace {

// The names of the rows in their order, each once: the reload keeps a name's first row.
std::vector<std::string> UniqueNames(const db::Result& rows) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const std::string& name = rows.Text(r, 0);
        if (seen.insert(name).second) names.push_back(name);
    }
    return names;
}

const teams::RosterLine* LineOf(const std::vector<teams::RosterLine>& lines, const std::string& name) {
    for (const teams::RosterLine& line : lines) {
        if (line[0] == name) return &line;
    }
    return nullptr;
}

}  // namespace

int Roster::PitcherRow(const std::string& name) const {
    const auto found = std::find(pitcherRows.begin(), pitcherRows.end(), name);
    return found == pitcherRows.end() ? 0 : static_cast<int>(found - pitcherRows.begin()) + 1;
}

const teams::RosterLine* Roster::BattingLine(const std::string& name) const {
    return LineOf(lines.batting, name);
}
const teams::RosterLine* Roster::PitchingLine(const std::string& name) const {
    return LineOf(lines.pitching, name);
}

Roster RosterOf(const TeamRows& rows) {
    Roster roster;
    // The team's name as Save Game takes it: the team column of the first pitching row.
    roster.team = rows.pitching.rows.empty() ? "" : rows.pitching.Text(0, teams::kTeamCol - 1);
    roster.batterRows = UniqueNames(rows.batting);
    roster.pitcherRows = UniqueNames(rows.pitching);
    roster.batters.insert(roster.batterRows.begin(), roster.batterRows.end());
    roster.pitchers.insert(roster.pitcherRows.begin(), roster.pitcherRows.end());
    roster.lines = rows.lines;
    return roster;
}

Game::Game(const SavedGameRecord& record, const SavedTeams& teams)
    : m_record(record),
      m_visitor(RosterOf(teams.visitor)),
      m_home(RosterOf(teams.home)),
      m_visitorsBat(IntegerValue(record.Value(127)) == 1) {}

double Game::Inning() const { return DoubleValue(Text(52)); }

std::vector<std::string> Game::Names(int field) const {
    std::vector<std::string> names;
    for (const std::string& entry : Lines(field)) names.push_back(lineups::NamePart(entry));
    return names;
}

int Game::GridRows(int field) const { return static_cast<int>(Lines(field).size()) / kStatsGridColumns; }

const std::string& Game::GridCell(int field, int row, int col) const {
    return Lines(field)[static_cast<std::size_t>(row * kStatsGridColumns + col)];
}

const std::string& Game::LineCell(int row, int col) const {
    return Lines(173)[static_cast<std::size_t>(row * stats::kLineCols + col)];
}

void Fail(int field, const std::string& value, const std::string& why) {
    RaiseFieldError(basic::kErrInvalidProperty, field, value, why);
}

std::string PlayerOf(const Roster& team, std::string_view who) {
    return std::string(who) + " of the " + team.team;
}

bool Formed(const std::string& entry) {
    if (entry.empty()) return false;
    const std::string code = lineups::PositionCode(entry);
    return !code.empty() && lineups::Entry(lineups::NamePart(entry), code) == entry;
}

// A lineup, bench, staff or batting order entry: a player of the team, "=" and a position.
void Entry(int field, const std::string& entry, const Roster& team, bool staff) {
    const std::string name = lineups::NamePart(entry);
    const bool known = staff ? team.Pitches(name) : team.Bats(name);
    if (!Formed(entry) || !known)
        Fail(field, entry, PlayerOf(team, staff ? "a pitcher" : "a batter") + ", \"=\" and his position");
}

bool Blank(const std::string& cell) { return basic::Trim(cell).empty(); }
double Number(const std::string& cell) { return Blank(cell) ? 0 : DoubleValue(cell); }

}  // namespace checks

namespace {

// A UTF-8 byte order mark as a Windows-1252 reading of the file shows it.
constexpr std::string_view kUtf8MarkRead = "\xC3\xAF\xC2\xBB\xC2\xBF";

// The checks the table of holds names, in the order they run.
constexpr std::pair<Check, void (*)(const checks::Game&)> kChecks[] = {
    {Check::Teams, checks::Teams},
    {Check::Half, checks::Half},
    {Check::Bases, checks::Bases},
    {Check::Lineups, checks::Lineups},
    {Check::AtBat, checks::AtBat},
    {Check::Defense, checks::Defense},
    {Check::Cards, checks::Cards},
    {Check::Pitchers, checks::Pitchers},
    {Check::Statistics, checks::Statistics},
    {Check::Benches, checks::Benches},
    {Check::Staffs, checks::Staffs},
    {Check::OwnedRunners, checks::OwnedRunners},
    {Check::Scoreboard, checks::Scoreboard},
    {Check::LineScore, checks::LineScore},
    {Check::InningsPitched, checks::InningsPitched},
    {Check::Fatigue, checks::Fatigue},
    {Check::Call, checks::Call},
};

// Every check a field's hold names runs (None and Range are the reader's), and none runs that no
// field names.
constexpr bool ChecksAreTheHolds() {
    for (const FieldHold& hold : kFieldHolds) {
        if (hold.check == Check::None || hold.check == Check::Range) continue;
        bool runs = false;
        for (const auto& entry : kChecks) runs = runs || entry.first == hold.check;
        if (!runs) return false;
    }
    for (const auto& entry : kChecks) {
        bool named = false;
        for (const FieldHold& hold : kFieldHolds) named = named || hold.check == entry.first;
        if (!named) return false;
    }
    return true;
}
static_assert(ChecksAreTheHolds(), "the checks run are the checks the table of holds names");

}  // namespace

SavedTeams ReadSavedTeams(db::Database& database, const SavedGameRecord& record) {
    SavedTeams teams;
    for (int field : {1, 2}) {
        const std::string& team = record.Value(field);
        TeamRows& rows = field == 1 ? teams.visitor : teams.home;
        rows.batting = teams::QueryBattingRows(database, team);
        rows.pitching = teams::QueryPitchingRows(database, team);
        if (rows.batting.rows.empty() || rows.pitching.rows.empty()) {
            // An editor that keeps a saved game as UTF-8 text puts its mark before the first team.
            if (field == 1 && team.rfind(kUtf8MarkRead, 0) == 0) {
                basic::Raise(
                    basic::kErrInvalidCall,
                    "The saved game begins with a UTF-8 byte order mark: it was saved again as UTF-8 "
                    "text, and Load Game reads a saved game as Save Game writes it, in Windows-1252 "
                    "(\"ANSI\" in an editor's save dialog)");
            }
            basic::Raise(basic::kErrInvalidCall, "The team \"" + team + "\" of field " +
                                                     std::to_string(field) +
                                                     " of the saved game is not in the game database");
        }
        // The team as the database holds it now: a line edited since the save that the game
        // cannot play stops the load here.
        const teams::TeamLines stored = teams::LinesOf(rows.batting, rows.pitching);
        const std::string problem = teams::TeamPlayProblem(team, stored);
        if (!problem.empty()) {
            basic::Raise(basic::kErrInvalidCall,
                         problem + " (field " + std::to_string(field) + " of the saved game)");
        }
        rows.lines = teams::AsLoaded(stored);
    }
    return teams;
}

// Each check the table of holds names runs once, in the order of the checks.
void CheckSavedGame(const SavedGameRecord& record, const SavedTeams& teams) {
    const checks::Game game(record, teams);
    for (const auto& [check, run] : kChecks) run(game);
}

}  // namespace savegame
