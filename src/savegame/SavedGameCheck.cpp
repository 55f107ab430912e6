#include "savegame/SavedGameCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "flow/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "savegame/SavedGameFile.h"
#include "state/Colours.h"
#include "strategy/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"
#include "teams/TeamStoreQueries.h"

namespace savegame {

namespace {

using Kind = ValueRange::Kind;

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

constexpr std::string_view kEmptyBase = ".";
constexpr forms::Color kBaseOccupied = flow::kBaseOccupied;
constexpr forms::Color kBaseEmpty = flow::kBaseEmpty;

// One team as the reload will hold it: the names of its batting and pitching rows, each once.
struct Roster {
    std::string team;
    std::set<std::string> batters;
    std::set<std::string> pitchers;

    bool Bats(const std::string& name) const { return batters.count(name) > 0; }
    bool Pitches(const std::string& name) const { return pitchers.count(name) > 0; }
    bool Plays(const std::string& name) const { return Bats(name) || Pitches(name); }
    // The pitching grid's rows below its header once each name is kept once.
    int PitchingRows() const { return static_cast<int>(pitchers.size()); }
};

std::set<std::string> NamesOf(const db::Result& rows) {
    std::set<std::string> names;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) names.insert(rows.Text(r, 0));
    return names;
}

Roster RosterOf(const std::string& team, const TeamRows& rows) {
    return Roster{team, NamesOf(rows.batting), NamesOf(rows.pitching)};
}

std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class Checker {
  public:
    Checker(const SavedGameRecord& record, const SavedTeams& teams)
        : m_record(record),
          m_visitor(RosterOf(record.Value(1), teams.visitor)),
          m_home(RosterOf(record.Value(2), teams.home)),
          m_visitorsBat(IntegerValue(record.Value(127)) == 1) {}

    void Run() {
        const Roster& batting = m_visitorsBat ? m_visitor : m_home;
        const Roster& fielding = m_visitorsBat ? m_home : m_visitor;
        for (int field = 3; field <= 11; ++field) {
            const std::string& fielder = Text(field);
            if (!fielder.empty() && !fielding.Plays(fielder))
                Fail(field, fielder, PlayerOf(fielding, "a player"));
        }
        Batter(12, Text(12), batting);
        const std::vector<std::string>& queue = Lines(39);
        for (int field = 13; field <= 15; ++field) {
            Runner(field, Text(field), batting);
            // The runners stand where the runner queue has them: first base its last place.
            const std::string& queued = queue[static_cast<std::size_t>(16 - field)];
            if (Text(field) != queued)
                Fail(field, Text(field), "the runner the runner queue has there, \"" + queued + "\"");
        }
        const bool topHalf = Text(18) == "T";
        if (topHalf != m_visitorsBat)
            Fail(18, Text(18), "T with the visitors at bat and B with the home team");
        for (const std::string& runner : queue) Runner(39, runner, batting);
        // A game is saved between plate appearances, when a misplayed grounder's play has ended.
        if (IntegerValue(Text(19)) != 0) Fail(19, Text(19), "0 between plate appearances");
        // The data cards' colours tell the play whether a roll has been drawn on each card.
        for (int field : {36, 37}) {
            const forms::Color card = ColourValue(Text(field));
            if (card != IdleColour && card != CardUsedColour) {
                Fail(field, Text(field),
                     std::to_string(IdleColour) + " (no roll drawn on it) or " +
                         std::to_string(CardUsedColour) + " (drawn on)");
            }
        }
        for (int field = 40; field <= 42; ++field) {
            const bool occupied = Text(field - 27) != kEmptyBase;
            const forms::Color light = occupied ? kBaseOccupied : kBaseEmpty;
            if (ColourValue(Text(field)) != light) {
                Fail(field, Text(field),
                     std::to_string(light) +
                         (occupied ? " (green) with a runner there" : " (white) with none"));
            }
        }
        Card(45, teams::kBattingColumns, batting, false);
        Card(46, teams::kPitchingColumns, fielding, true);
        const bool visitorMarked = Text(50).rfind('*', 0) == 0;
        const bool homeMarked = Text(51).rfind('*', 0) == 0;
        if (visitorMarked != m_visitorsBat)
            Fail(50, Text(50), "a \"*\" before the name of the team at bat only");
        if (homeMarked == m_visitorsBat)
            Fail(51, Text(51), "a \"*\" before the name of the team at bat only");
        const double inning = DoubleValue(Text(52));
        const double totalOuts = 6 * (inning - 1) + (topHalf ? 0 : 3);
        if (DoubleValue(Text(55)) != totalOuts) {
            Fail(55, Text(55),
                 basic::CStr(totalOuts) + ", three for each half inning played before this one");
        }
        for (const std::string& entry : Lines(142)) Entry(142, entry, batting, false);
        for (const std::string& entry : Lines(144)) OwnedRunner(entry, batting, fielding);
        Lineup(145, m_visitor);
        Lineup(146, m_home);
        for (const std::string& entry : Lines(148)) Entry(148, entry, m_visitor, false);
        for (const std::string& entry : Lines(150)) Entry(150, entry, m_home, false);
        PitcherRow(153, m_visitor);
        PitcherRow(154, m_home);
        Pitcher(155, Text(155), m_home);
        Pitcher(156, Text(156), m_visitor);
        if (Text(157) != Text(1)) Fail(157, Text(157), "the visiting team's name, \"" + Text(1) + "\"");
        if (Text(158) != Text(2)) Fail(158, Text(158), "the home team's name, \"" + Text(2) + "\"");
        for (const std::string& entry : Lines(160)) Entry(160, entry, m_visitor, true);
        for (const std::string& entry : Lines(162)) Entry(162, entry, m_home, true);
        Fatigue(inning);
        Call();
    }

  private:
    const std::string& Text(int field) const { return m_record.Value(field); }
    const std::vector<std::string>& Lines(int field) const { return m_record.Lines(field); }

    [[noreturn]] static void Fail(int field, const std::string& value, const std::string& why) {
        RaiseFieldError(basic::kErrInvalidProperty, field, value, why);
    }
    static std::string PlayerOf(const Roster& team, std::string_view who) {
        return std::string(who) + " of the " + team.team;
    }

    void Batter(int field, const std::string& name, const Roster& team) const {
        if (!team.Bats(name)) Fail(field, name, PlayerOf(team, "a batter"));
    }
    void Runner(int field, const std::string& name, const Roster& team) const {
        if (name != kEmptyBase && !team.Bats(name)) Fail(field, name, PlayerOf(team, "\".\" or a batter"));
    }
    void Pitcher(int field, const std::string& name, const Roster& team) const {
        if (!team.Pitches(name)) Fail(field, name, PlayerOf(team, "a pitcher"));
    }

    // A lineup, bench, staff or batting order entry: a player of the team, "=" and a position.
    void Entry(int field, const std::string& entry, const Roster& team, bool staff) const {
        const std::size_t mark = entry.find('=');
        const std::string name = entry.substr(0, mark);
        const bool known = staff ? team.Pitches(name) : team.Bats(name);
        if (mark == std::string::npos || mark + 1 == entry.size() || !known) {
            Fail(field, entry, PlayerOf(team, staff ? "a pitcher" : "a batter") + ", \"=\" and his position");
        }
    }

    // Nine entries of the team's batters, each "name=position" read as the defense reads it (the
    // position after the last "="), with a position a lineup can hold, none twice.
    void Lineup(int field, const Roster& team) const {
        std::set<std::string> positions;
        for (const std::string& entry : Lines(field)) {
            Entry(field, entry, team, false);
            const std::size_t mark = entry.rfind('=');
            const std::string position = entry.substr(mark + 1);
            if (!team.Bats(entry.substr(0, mark)) || !teams::IsBatterPosition(position))
                Fail(field, entry,
                     PlayerOf(team, "a batter") + ", \"=\" and one of " + teams::BatterPositionsText());
            if (!positions.insert(Folded(position)).second)
                Fail(field, entry, "nine players in nine positions");
        }
    }

    // "runner=pitcher": a runner of the team at bat and the pitcher he reached against.
    void OwnedRunner(const std::string& entry, const Roster& batting, const Roster& fielding) const {
        const std::size_t mark = entry.find('=');
        if (mark == std::string::npos || !batting.Bats(entry.substr(0, mark)) ||
            !fielding.Pitches(entry.substr(mark + 1))) {
            Fail(144, entry,
                 PlayerOf(batting, "a runner") + ", \"=\" and " + PlayerOf(fielding, "the pitcher"));
        }
    }

    // The pitcher's row in his team's pitching grid, 0 for none.
    void PitcherRow(int field, const Roster& team) const {
        if (DoubleValue(Text(field)) > team.PitchingRows()) {
            Fail(field, Text(field),
                 "a row from 0 to " + std::to_string(team.PitchingRows()) + " of the " + team.team +
                     " pitchers");
        }
    }

    // A data card: its player's name, then each box as his roster column takes it.
    void Card(int field, const teams::RosterColumns& boxes, const Roster& team, bool pitcher) const {
        const std::vector<std::string>& card = Lines(field);
        if (pitcher) {
            Pitcher(field, card[0], team);
        } else {
            Batter(field, card[0], team);
        }
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            const ValueRange range = CardBoxRange(boxes[i].kind);
            if (!InRange(range, card[i]))
                Fail(field, card[i], RangeText(range) + " for the " + std::string(boxes[i].holds));
        }
    }

    // A pitcher's count goes up by one an inning, and his fatigue follows from it: neither can be
    // beyond what the innings played so far give.
    void Fatigue(double inning) const {
        const double freshest = flow::FatigueFactor(0);
        for (int field : {176, 178}) {
            if (DoubleValue(Text(field)) > inning + 1) {
                Fail(field, Text(field), "a count up to the inning and one more, " + basic::CStr(inning + 1));
            }
        }
        for (int field : {175, 177, 179}) {
            // The factor is shown with three decimals.
            if (DoubleValue(Text(field)) > freshest + 0.0005) {
                Fail(field, Text(field),
                     "a fatigue from 0 to " + basic::CStr(freshest) + ", a rested pitcher's");
            }
        }
    }

    // A call stands only where the bases allow it.
    void Call() const {
        const int code = static_cast<int>(DoubleValue(Text(181)));
        strategy::Call call = strategy::Call::HitAndRun;
        if (code == 0) return;
        if (code == 555) call = strategy::Call::Squeeze;
        if (code == 777) call = strategy::Call::Bunt;
        const int bases = (Text(13) != kEmptyBase ? strategy::kOnFirst : 0) |
                          (Text(14) != kEmptyBase ? strategy::kOnSecond : 0) |
                          (Text(15) != kEmptyBase ? strategy::kOnThird : 0);
        if (!strategy::BasesAllow(call, bases)) Fail(181, Text(181), "a call the runners on base allow");
    }

    const SavedGameRecord& m_record;
    Roster m_visitor;
    Roster m_home;
    bool m_visitorsBat;
};

}  // namespace

SavedTeams ReadSavedTeams(db::Database& database, const SavedGameRecord& record) {
    SavedTeams teams;
    for (int field : {1, 2}) {
        const std::string& team = record.Value(field);
        TeamRows& rows = field == 1 ? teams.visitor : teams.home;
        rows.batting = teams::QueryBattingRows(database, team);
        rows.pitching = teams::QueryPitchingRows(database, team);
        if (rows.batting.rows.empty() || rows.pitching.rows.empty()) {
            basic::Raise(basic::kErrInvalidCall, "The team \"" + team + "\" of field " +
                                                     std::to_string(field) +
                                                     " of the saved game is not in the game database");
        }
        // The team as the database holds it now: a line edited since the save that the game
        // cannot play stops the load here.
        const std::string problem = teams::TeamPlayProblem(team, teams::LinesOf(rows.batting, rows.pitching));
        if (!problem.empty()) {
            basic::Raise(basic::kErrInvalidCall,
                         problem + " (field " + std::to_string(field) + " of the saved game)");
        }
    }
    return teams;
}

void CheckSavedGame(const SavedGameRecord& record, const SavedTeams& teams) { Checker(record, teams).Run(); }

}  // namespace savegame
