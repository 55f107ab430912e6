#include "savegame/SavedGameCheck.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "play/hits/Tables.h"
#include "savegame/SavedGameFile.h"
#include "state/Colours.h"
#include "stats/Tables.h"
#include "strategy/Tables.h"
#include "teams/RosterCheck.h"
#include "teams/Tables.h"
#include "teams/TeamStoreQueries.h"

namespace savegame {

namespace {

using Kind = ValueRange::Kind;

using play::hits::kEmptyBase;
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

// The first eight positions a batter's row holds are the positions of the field.
constexpr std::size_t kFieldPositions = 8;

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
        Card(45, batting, false);
        Card(46, fielding, true);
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

        // The file against itself: what one field says of the game, every other field says too.
        FullNine(145);
        FullNine(146);
        Defense();
        AtBatAndOnBase();
        BattingOrder();
        LineScore(static_cast<int>(inning), topHalf);
        ScoreUnderWay(static_cast<int>(inning), topHalf);
        StatisticsGrid(169, m_visitor);
        StatisticsGrid(172, m_home);
        FatigueShown();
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
        if (name != kEmptyBase && !team.Bats(name))
            Fail(field, name, PlayerOf(team, "\"" + std::string(kEmptyBase) + "\" or a batter"));
    }
    void Pitcher(int field, const std::string& name, const Roster& team) const {
        if (!team.Pitches(name)) Fail(field, name, PlayerOf(team, "a pitcher"));
    }

    // "name=code" as the lineups make an entry: one "=", with the player's name before it and his
    // position (or, for a runner, the pitcher he reached against) after it.
    static bool Formed(const std::string& entry) {
        if (entry.empty()) return false;
        const std::string code = lineups::PositionCode(entry);
        return !code.empty() && lineups::Entry(lineups::NamePart(entry), code) == entry;
    }

    // A lineup, bench, staff or batting order entry: a player of the team, "=" and a position.
    void Entry(int field, const std::string& entry, const Roster& team, bool staff) const {
        const std::string name = lineups::NamePart(entry);
        const bool known = staff ? team.Pitches(name) : team.Bats(name);
        if (!Formed(entry) || !known) {
            Fail(field, entry, PlayerOf(team, staff ? "a pitcher" : "a batter") + ", \"=\" and his position");
        }
    }

    // Nine entries of the team's batters, each "name=position" read as the defense reads it, with a
    // position a lineup can hold, none twice.
    void Lineup(int field, const Roster& team) const {
        std::set<std::string> positions;
        for (const std::string& entry : Lines(field)) {
            Entry(field, entry, team, false);
            const std::string position = lineups::PositionCode(entry);
            if (!teams::IsBatterPosition(position))
                Fail(field, entry,
                     PlayerOf(team, "a batter") + ", \"=\" and one of " + teams::BatterPositionsText());
            if (!positions.insert(basic::LCase(position)).second)
                Fail(field, entry, "nine players in nine positions");
        }
    }

    // "runner=pitcher": a runner of the team at bat and the pitcher he reached against.
    void OwnedRunner(const std::string& entry, const Roster& batting, const Roster& fielding) const {
        if (!Formed(entry) || !batting.Bats(lineups::NamePart(entry)) ||
            !fielding.Pitches(lineups::PositionCode(entry))) {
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

    // A data card: its player's name, then its boxes by the card box rule of the team store.
    void Card(int field, const Roster& team, bool pitcher) const {
        const std::vector<std::string>& card = Lines(field);
        if (pitcher) {
            Pitcher(field, card[0], team);
        } else {
            Batter(field, card[0], team);
        }
        if (const auto problem = teams::DataCardProblem(card, pitcher))
            Fail(field, card[static_cast<std::size_t>(problem->box)], problem->expected);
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

    // --- The file against itself ---

    // A lineup's nine are nine players, and they hold every position of the field: eight fielders
    // and a designated hitter or the pitcher at bat.
    void FullNine(int field) const {
        std::set<std::string> names;
        std::set<std::string> positions;
        for (const std::string& entry : Lines(field)) {
            if (!names.insert(lineups::NamePart(entry)).second)
                Fail(field, entry, "each of the nine players once");
            positions.insert(lineups::PositionCode(entry));
        }
        for (std::size_t i = 0; i < kFieldPositions; ++i) {
            const std::string position(teams::kBatterPositions[i]);
            if (positions.count(position) == 0)
                Fail(field, Lines(field).back(),
                     "every position of the field held: nobody plays " + position);
        }
    }

    // The name of the lineup entry at `position`, "" when nobody holds it.
    std::string Holder(int lineupField, std::string_view position) const {
        for (const std::string& entry : Lines(lineupField)) {
            if (lineups::PositionCode(entry) == position) return lineups::NamePart(entry);
        }
        return "";
    }

    // The fielders stand where the fielding side's lineup puts them, and its pitcher in the game is
    // the one on the mound and on the pitcher's card: of the three fields that name him, the one
    // the other two disagree with is named.
    void Defense() const {
        const Roster& fielding = m_visitorsBat ? m_home : m_visitor;
        const int lineup = m_visitorsBat ? 146 : 145;
        const int inGame = m_visitorsBat ? 155 : 156;
        const std::string& mound = Text(3);
        const std::string& card = Lines(46).front();
        const std::string& pitcher = Text(inGame);
        if (mound == card && pitcher != mound) {
            Fail(inGame, pitcher,
                 "the " + fielding.team + " pitcher on the mound and on the pitcher's card, \"" + mound +
                     "\"");
        }
        if (mound != pitcher) {
            Fail(3, mound,
                 "the " + fielding.team + " pitcher in the game (field " + std::to_string(inGame) + "), \"" +
                     pitcher + "\"");
        }
        if (card != pitcher) Fail(46, card, "the pitcher on the mound, \"" + pitcher + "\"");
        for (int field = 4; field <= 11; ++field) {
            const std::string_view position = teams::kBatterPositions[static_cast<std::size_t>(field - 4)];
            const std::string holder = Holder(lineup, position);
            if (Text(field) != holder) {
                Fail(field, Text(field),
                     "the " + fielding.team + " " + std::string(position) + " of the lineup, \"" + holder +
                         "\"");
            }
        }
    }

    // The batter and the runners are players in the game, none of them on his bench, and each man
    // stands in one place only.
    void AtBatAndOnBase() const {
        const Roster& batting = m_visitorsBat ? m_visitor : m_home;
        std::set<std::string> bench;
        for (const std::string& entry : Lines(m_visitorsBat ? 148 : 150))
            bench.insert(lineups::NamePart(entry));
        const std::string inTheGame = PlayerOf(batting, "a player in the game, not one on the bench,");
        const std::string& batter = Text(12);
        if (bench.count(batter) > 0) Fail(12, batter, inTheGame);
        if (Lines(45).front() != batter)
            Fail(45, Lines(45).front(), "the batter at the plate (field 12), \"" + batter + "\"");
        std::set<std::string> onBase;
        for (int field = 13; field <= 15; ++field) {
            const std::string& runner = Text(field);
            if (runner == kEmptyBase) continue;
            if (runner == batter) Fail(field, runner, "a runner other than the batter");
            if (!onBase.insert(runner).second) Fail(field, runner, "each runner on one base only");
            if (bench.count(runner) > 0) Fail(field, runner, inTheGame);
        }
        // A pitcher owns a runner from the moment he reaches base until he scores or is put out. A
        // pinch runner takes the base but leaves the entry of the man he replaced, who has left the
        // game: neither in the lineup nor on the bench.
        const std::vector<std::string>& owned = Lines(144);
        if (owned.size() > onBase.size()) {
            Fail(
                143, Text(143),
                "at most one pitcher-owned runner for each runner on base, " + std::to_string(onBase.size()));
        }
        std::set<std::string> lineup;
        for (const std::string& entry : Lines(m_visitorsBat ? 145 : 146))
            lineup.insert(lineups::NamePart(entry));
        for (const std::string& entry : owned) {
            const std::string runner = lineups::NamePart(entry);
            if (onBase.count(runner) == 0 && (lineup.count(runner) > 0 || bench.count(runner) > 0))
                Fail(144, entry, "a runner on base, or one a pinch runner has replaced");
        }
    }

    // The batting list holds the lineup of the team at bat, from whichever batter it starts.
    void BattingOrder() const {
        const int lineup = m_visitorsBat ? 145 : 146;
        std::multiset<std::string> order(Lines(142).begin(), Lines(142).end());
        for (const std::string& entry : Lines(lineup)) {
            const auto found = order.find(entry);
            if (found == order.end()) {
                Fail(142, Lines(142).front(),
                     "the lineup of the team at bat (field " + std::to_string(lineup) + "), which holds \"" +
                         entry + "\"");
            }
            order.erase(found);
        }
    }

    // The line score's cell of row `row` and column `col`.
    const std::string& LineCell(int row, int col) const {
        return Lines(173)[static_cast<std::size_t>(row * stats::kLineCols + col)];
    }

    // The scoreboard's runs, hits and errors are the line score's totals, and the runs the sum of
    // its innings. A half inning's column holds a count once the half has begun (none may stay
    // blank once it is over) and nothing before: the line score has come as far as the inning.
    void LineScore(int inning, bool topHalf) const {
        struct Side {
            int row;
            int runs;
            int hits;
            int errors;
            const Roster& team;
        };
        for (const Side& side :
             {Side{stats::kVisitorRow, 53, 56, 58, m_visitor}, Side{stats::kHomeRow, 54, 57, 59, m_home}}) {
            const bool home = side.row == stats::kHomeRow;
            double innings = 0;
            for (int col = 1; col < stats::kLineCols; ++col) {
                const std::string& cell = LineCell(side.row, col);
                if (!InRange(kLineScoreCell, cell)) {
                    Fail(173, cell,
                         RangeText(kLineScoreCell) + " in column " + std::to_string(col) + " of the " +
                             side.team.team + " line");
                }
                if (col <= stats::kLastInningCol) innings += Number(cell);
            }
            const struct {
                int field;
                int col;
            } totals[] = {
                {side.runs, stats::kRunsCol}, {side.hits, stats::kHitsCol}, {side.errors, stats::kErrorsCol}};
            for (const auto& total : totals) {
                const std::string& cell = LineCell(side.row, total.col);
                if (DoubleValue(Text(total.field)) != Number(cell)) {
                    Fail(total.field, Text(total.field),
                         "the " +
                             std::string(stats::kTotalsHeadings[static_cast<std::size_t>(total.col -
                                                                                         stats::kRunsCol)]) +
                             " of the " + side.team.team + " line score, " + basic::CStr(Number(cell)));
                }
            }
            if (innings != Number(LineCell(side.row, stats::kRunsCol))) {
                Fail(173, LineCell(side.row, stats::kRunsCol),
                     "the " + side.team.team + " runs of the innings, " + basic::CStr(innings));
            }
            for (int col = 1; col <= stats::kLastInningCol; ++col) {
                // The half inning of this column: over, under way or to come.
                const bool over = col < inning || (col == inning && !home && !topHalf);
                const bool begun = over || (col == inning && (home ? !topHalf : topHalf));
                const std::string& cell = LineCell(side.row, col);
                if ((over && Blank(cell)) || (!begun && !Blank(cell))) {
                    Fail(52, Text(52),
                         "the inning the line score has come to, where the " + side.team.team + " inning " +
                             std::to_string(col) + (Blank(cell) ? " is blank" : " holds \"" + cell + "\""));
                }
            }
        }
    }

    // A game still under way: in the last inning and after it the home team has not taken the lead
    // in its half, and an extra inning began tied.
    void ScoreUnderWay(int inning, bool topHalf) const {
        const double visitors = DoubleValue(Text(53));
        const double home = DoubleValue(Text(54));
        if (!topHalf && inning >= stats::kLastRegularInning && home > visitors) {
            Fail(54, Text(54),
                 "at most the visitors' " + Text(53) + " in the bottom of inning " + std::to_string(inning) +
                     ", where a home lead ends the game");
        }
        if (topHalf && inning > stats::kLastRegularInning) {
            // Past the line score's last column the innings share it.
            const double before = inning <= stats::kLastInningCol
                                      ? visitors - Number(LineCell(stats::kVisitorRow, inning))
                                      : visitors;
            if (inning <= stats::kLastInningCol ? home != before : home > before) {
                Fail(54, Text(54),
                     "the visitors' " + basic::CStr(before) + " before the top of inning " +
                         std::to_string(inning) + ": a game goes into extra innings tied");
            }
        }
    }

    // A team's statistics grid holds the batters (column 1) and the pitchers (column 11) of that team
    // only, below its header row.
    void StatisticsGrid(int field, const Roster& team) const {
        const std::vector<std::string>& cells = Lines(field);
        for (std::size_t at = kStatsGridColumns; at < cells.size(); at += kStatsGridColumns) {
            const std::string& batter = cells[at + stats::kBatterNameCol];
            if (!batter.empty() && !team.Bats(batter)) Fail(field, batter, PlayerOf(team, "a batter"));
            const std::string& pitcher = cells[at + stats::kPitcherNameCol];
            if (!pitcher.empty() && !team.Pitches(pitcher)) Fail(field, pitcher, PlayerOf(team, "a pitcher"));
        }
    }

    // The fatigue shown is the fielding pitcher's, or a rested pitcher's after a pitching change:
    // the new man is shown fresh until his side next takes the field.
    void FatigueShown() const {
        const int field = m_visitorsBat ? 177 : 175;
        const double shown = DoubleValue(Text(179));
        const double freshest = flow::FatigueFactor(1);
        // The factors are shown with three decimals.
        const auto same = [](double a, double b) { return std::fabs(a - b) < 0.0005; };
        if (!same(shown, DoubleValue(Text(field))) && !same(shown, freshest)) {
            Fail(179, Text(179),
                 "the fatigue of the pitcher on the mound (field " + std::to_string(field) + "), " +
                     Text(field) + ", or a rested pitcher's " + basic::CStr(freshest));
        }
    }

    // A count the line score shows: a blank cell counts none.
    static bool Blank(const std::string& cell) { return basic::Trim(cell).empty(); }
    static double Number(const std::string& cell) { return Blank(cell) ? 0 : DoubleValue(cell); }

    // A call stands only where the bases allow it.
    void Call() const {
        const strategy::ArmedCall* armed = nullptr;
        for (const strategy::ArmedCall& call : strategy::kArmedCalls) {
            if (Text(181) == call.code.text) armed = &call;
        }
        if (!armed) return;
        const int bases = (Text(13) != kEmptyBase ? strategy::kOnFirst : 0) |
                          (Text(14) != kEmptyBase ? strategy::kOnSecond : 0) |
                          (Text(15) != kEmptyBase ? strategy::kOnThird : 0);
        if (!strategy::BasesAllow(armed->call, bases))
            Fail(181, Text(181), "a call the runners on base allow");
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
