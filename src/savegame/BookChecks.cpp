// The saved game's books: the scoreboard and the line score, both teams' statistics, the innings
// of the pitchers and their fatigue, each as the plays so far have kept them.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "flow/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "savegame/CheckedGame.h"
#include "stats/InningsPitched.h"
#include "stats/Tables.h"
#include "teams/Tables.h"

namespace savegame::checks {

namespace {

// Whether a figure is whole innings and thirds: 5, 5.33 or 5.67.
bool InThirds(double innings) {
    return std::fabs(innings * 3 - static_cast<double>(stats::ThirdsOf(innings))) < 0.05;
}

// The line score's totals and innings of one side, and the fields the scoreboard holds them in.
struct LineSide {
    bool home;
    int row;
    int runs;
    int hits;
    int errors;
};
constexpr LineSide kLineSides[] = {{false, stats::kVisitorRow, 53, 56, 58},
                                   {true, stats::kHomeRow, 54, 57, 59}};

std::string TeamName(const Game& game, bool home) { return game.Side(home).team; }

// A count of the statistics: blank, or a whole number the game keeps.
bool CountCell(const std::string& cell) { return InRange(kLineScoreCell, cell); }

// Innings pitched: blank, or whole innings and thirds.
bool InningsCell(const std::string& cell) {
    return InRange(ValueRange{ValueRange::Kind::Number, 0, teams::kLargestCount, {}, true}, cell) &&
           (Blank(cell) || InThirds(DoubleValue(cell)));
}

// The sum of one column over a grid's rows whose player column holds a name.
double ColumnSum(const Game& game, int field, int nameCol, int col) {
    double sum = 0;
    for (int row = 1; row < game.GridRows(field); ++row) {
        if (!Blank(game.GridCell(field, row, nameCol))) sum += Number(game.GridCell(field, row, col));
    }
    return sum;
}

}  // namespace

// The scoreboard names the two teams, the team at bat marked, and shows that name as the team at bat.
void Scoreboard(const Game& game) {
    const std::string mark(teams::kAtBatMark);
    const std::string visitor = (game.VisitorsBat() ? mark : "") + game.Text(1);
    const std::string home = (game.VisitorsBat() ? "" : mark) + game.Text(2);
    for (const auto& [field, name] : {std::pair{50, visitor}, std::pair{51, home}}) {
        if (game.Text(field) != name) {
            Fail(field, game.Text(field),
                 "the team's name, marked \"" + mark + "\" for the team at bat only: \"" + name + "\"");
        }
    }
    const std::string& atBat = game.VisitorsBat() ? visitor : home;
    if (game.Text(64) != atBat)
        Fail(64, game.Text(64), "the team at bat as the scoreboard names it, \"" + atBat + "\"");
}

// The line score: its headings, the teams' names, a count in each half inning begun (none may stay
// blank once it is over, and none is there before it begins), the runs the sum of the innings, and
// the scoreboard's runs, hits and errors its totals. The total outs count the half innings played,
// and the game is still under way: the home team has not taken the lead in the last inning or
// after it, and an extra inning began tied.
void LineScore(const Game& game) {
    for (int col = 0; col < stats::kLineCols; ++col) {
        const std::string heading =
            col == 0 ? ""
            : col <= stats::kLastInningCol
                ? std::to_string(col)
                : std::string(stats::kTotalsHeadings[static_cast<std::size_t>(col - stats::kRunsCol)]);
        if (game.LineCell(0, col) != heading)
            Fail(173, game.LineCell(0, col), "the line score's heading \"" + heading + "\"");
    }
    const double inningNumber = game.Inning();
    const bool topHalf = game.TopHalf();
    const double totalOuts = 6 * (inningNumber - 1) + (topHalf ? 0 : 3);
    if (DoubleValue(game.Text(55)) != totalOuts)
        Fail(55, game.Text(55),
             basic::CStr(totalOuts) + ", three for each half inning played before this one");
    const int inning = static_cast<int>(inningNumber);
    for (const LineSide& side : kLineSides) {
        const std::string& team = TeamName(game, side.home);
        if (game.LineCell(side.row, 0) != game.Text(side.home ? 2 : 1))
            Fail(173, game.LineCell(side.row, 0),
                 "the " + std::string(side.home ? "home" : "visiting") + " team's name, \"" +
                     game.Text(side.home ? 2 : 1) + "\"");
        double innings = 0;
        for (int col = 1; col < stats::kLineCols; ++col) {
            const std::string& cell = game.LineCell(side.row, col);
            // A total is a count from the game's start; an inning's is blank until its half begins.
            const bool held = InRange(kLineScoreCell, cell) && (col <= stats::kLastInningCol || !Blank(cell));
            if (!held) {
                Fail(173, cell,
                     (col <= stats::kLastInningCol ? RangeText(kLineScoreCell) : "a count from 0 to 32767") +
                         " in column " + std::to_string(col) + " of the " + team + " line");
            }
            if (col <= stats::kLastInningCol) innings += Number(cell);
        }
        const struct {
            int field;
            int col;
        } totals[] = {
            {side.runs, stats::kRunsCol}, {side.hits, stats::kHitsCol}, {side.errors, stats::kErrorsCol}};
        for (const auto& total : totals) {
            const std::string& cell = game.LineCell(side.row, total.col);
            if (DoubleValue(game.Text(total.field)) != Number(cell)) {
                Fail(total.field, game.Text(total.field),
                     "the " +
                         std::string(
                             stats::kTotalsHeadings[static_cast<std::size_t>(total.col - stats::kRunsCol)]) +
                         " of the " + team + " line score, " + basic::CStr(Number(cell)));
            }
        }
        if (innings != Number(game.LineCell(side.row, stats::kRunsCol))) {
            Fail(173, game.LineCell(side.row, stats::kRunsCol),
                 "the " + team + " runs of the innings, " + basic::CStr(innings));
        }
        for (int col = 1; col <= stats::kLastInningCol; ++col) {
            // The half inning of this column: over, under way or to come.
            const bool over = col < inning || (col == inning && !side.home && !topHalf);
            const bool begun = over || (col == inning && (side.home ? !topHalf : topHalf));
            const std::string& cell = game.LineCell(side.row, col);
            if ((over && Blank(cell)) || (!begun && !Blank(cell))) {
                Fail(52, game.Text(52),
                     "the inning the line score has come to, where the " + team + " inning " +
                         std::to_string(col) + (Blank(cell) ? " is blank" : " holds \"" + cell + "\""));
            }
        }
    }
    // The half inning counts as begun, for the scoring of a pitching change, from the game's first
    // pitch until the first change of sides.
    const bool firstHalf = inning == 1 && topHalf;
    if ((DoubleValue(game.Text(26)) == 1) != firstHalf) {
        Fail(26, game.Text(26),
             std::string(firstHalf ? "1" : "0") + ": the game's first half inning " +
                 (firstHalf ? "is under way" : "is over"));
    }
    const double visitors = DoubleValue(game.Text(53));
    const double home = DoubleValue(game.Text(54));
    if (!topHalf && inning >= stats::kLastRegularInning && home > visitors) {
        Fail(54, game.Text(54),
             "at most the visitors' " + game.Text(53) + " in the bottom of inning " + std::to_string(inning) +
                 ", where a home lead ends the game");
    }
    if (topHalf && inning > stats::kLastRegularInning) {
        // Past the line score's last column the innings share it.
        const double before = inning <= stats::kLastInningCol
                                  ? visitors - Number(game.LineCell(stats::kVisitorRow, inning))
                                  : visitors;
        if (inning <= stats::kLastInningCol ? home != before : home > before) {
            Fail(54, game.Text(54),
                 "the visitors' " + basic::CStr(before) + " before the top of inning " +
                     std::to_string(inning) + ": a game goes into extra innings tied");
        }
    }
}

// A team's statistics grid: its headings; below them each batter (column 1) and each pitcher
// (column 11) of the team who has played, once, with his counts; the pitcher in the game among them.
// What the batters have done adds up to the line score and to what the other team's pitchers have
// given up.
void Statistics(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::StatisticsField(home);
        const Roster& team = game.Side(home);
        for (int col = 0; col < stats::kTeamCols; ++col) {
            const stats::TeamColumn& column = stats::kTeamColumns[static_cast<std::size_t>(col)];
            const std::string heading(home ? column.homeHeading : column.visitorHeading);
            if (game.GridCell(field, 0, col) != heading)
                Fail(field, game.GridCell(field, 0, col), "the heading \"" + heading + "\"");
        }
        std::set<std::string> batters;
        std::set<std::string> pitchers;
        for (int row = 1; row < game.GridRows(field); ++row) {
            const auto cell = [&](int col) -> const std::string& { return game.GridCell(field, row, col); };
            if (!Blank(cell(0))) Fail(field, cell(0), "nothing before the batter's name");
            const std::string& batter = cell(stats::kBatterNameCol);
            const std::string& pitcher = cell(stats::kPitcherNameCol);
            if (!batter.empty() && !team.Bats(batter)) Fail(field, batter, PlayerOf(team, "a batter"));
            if (!batter.empty() && !batters.insert(batter).second)
                Fail(field, batter, "one line for each batter");
            if (!pitcher.empty() && !team.Pitches(pitcher)) Fail(field, pitcher, PlayerOf(team, "a pitcher"));
            if (!pitcher.empty() && !pitchers.insert(pitcher).second)
                Fail(field, pitcher, "one line for each pitcher");
            for (int col = stats::kBatterFirstCountCol; col <= stats::kBatterLastCountCol; ++col) {
                const bool held = CountCell(cell(col)) && (!batter.empty() || Number(cell(col)) == 0);
                if (!held) {
                    Fail(field, cell(col),
                         batter.empty() ? "no count in a line without a batter"
                                        : "a count from 0 to 32767 (or nothing) for " + batter);
                }
            }
            for (int col = stats::kPitcherFirstCountCol; col <= stats::kInningsPitchedCol; ++col) {
                const bool innings = col == stats::kInningsPitchedCol;
                const bool held = pitcher.empty() ? CountCell(cell(col)) && Number(cell(col)) == 0
                                  : innings       ? InningsCell(cell(col))
                                                  : CountCell(cell(col));
                if (!held) {
                    Fail(field, cell(col),
                         pitcher.empty() ? "no count in a line without a pitcher"
                         : innings       ? "innings in whole innings and thirds (or nothing) for " + pitcher
                                         : "a count from 0 to 32767 (or nothing) for " + pitcher);
                }
            }
        }
        // A hit and a strikeout are each an at-bat.
        for (int row = 1; row < game.GridRows(field); ++row) {
            const auto count = [&](int col) { return Number(game.GridCell(field, row, col)); };
            const std::string& batter = game.GridCell(field, row, stats::kBatterNameCol);
            const double atBats = count(stats::kAtBatsCol);
            const double needed = count(2) + count(4) + count(5) + count(6) + count(7);
            if (!batter.empty() && atBats < needed) {
                Fail(field, game.GridCell(field, row, stats::kAtBatsCol),
                     "at least " + basic::CStr(needed) + " at-bats for " + batter +
                         ", one for each hit and strikeout");
            }
        }
        const std::string& inGame = game.Text(Game::PitcherField(home));
        if (pitchers.count(inGame) == 0)
            Fail(field, inGame,
                 "a line for the pitcher in the game (field " + std::to_string(Game::PitcherField(home)) +
                     ")");
    }
    // What the batters of each side have done, against the line score and the other side's pitchers.
    for (const LineSide& side : kLineSides) {
        const int field = Game::StatisticsField(side.home);
        const int other = Game::StatisticsField(!side.home);
        const std::string& team = TeamName(game, side.home);
        // A line score that holds no counts there is the line score's own check to name.
        if (!InRange(kLineScoreCell, game.LineCell(side.row, stats::kHitsCol)) ||
            !InRange(kLineScoreCell, game.LineCell(side.row, stats::kRunsCol)))
            continue;
        const double hits = Number(game.LineCell(side.row, stats::kHitsCol));
        const double runs = Number(game.LineCell(side.row, stats::kRunsCol));
        const auto batting = [&](int col) { return ColumnSum(game, field, stats::kBatterNameCol, col); };
        const auto pitching = [&](int col) { return ColumnSum(game, other, stats::kPitcherNameCol, col); };
        double batted = 0;
        for (int col = 4; col <= 7; ++col) batted += batting(col);
        if (batted != hits)
            Fail(field, basic::CStr(batted),
                 "singles, doubles, triples and home runs adding up to the " + team +
                     " hits of the line score, " + basic::CStr(hits));
        if (pitching(14) != hits)
            Fail(other, basic::CStr(pitching(14)),
                 "hits given up adding up to the " + team + " hits of the line score, " + basic::CStr(hits));
        const struct {
            int batterCol;
            int pitcherCol;
            const char* what;
        } pairs[] = {{7, 15, "home runs"}, {2, 12, "strikeouts"}, {3, 13, "walks"}};
        for (const auto& pair : pairs) {
            if (pitching(pair.pitcherCol) != batting(pair.batterCol)) {
                Fail(other, basic::CStr(pitching(pair.pitcherCol)),
                     std::string(pair.what) + " given up adding up to the " + team + " batters' " +
                         basic::CStr(batting(pair.batterCol)));
            }
        }
        if (pitching(stats::kRunsChargedCol) > runs)
            Fail(other, basic::CStr(pitching(stats::kRunsChargedCol)),
                 "runs charged adding up to at most the " + team + " runs, " + basic::CStr(runs));
        if (batting(stats::kBattedInCol) > runs)
            Fail(field, basic::CStr(batting(stats::kBattedInCol)),
                 "runs batted in adding up to at most the " + team + " runs, " + basic::CStr(runs));
    }
}

// Each side's pitcher in the game came in at an entry mark: whole innings and thirds, no more than
// the inning under way, and the innings of the pitchers he followed added up. Those innings are the
// ones their statistics show, and the pitcher in the game has none yet.
void InningsPitched(const Game& game) {
    for (const bool home : {true, false}) {
        const int markField = home ? 138 : 140;
        const int replacedField = home ? 139 : 141;
        const int grid = Game::StatisticsField(home);
        const std::string& team = TeamName(game, home);
        const std::string& markText = game.Lines(markField).front();
        const double mark = DoubleValue(markText);
        if (!InThirds(mark)) Fail(markField, markText, "an innings figure of whole innings and thirds");
        std::vector<long> replaced;
        long replacedThirds = 0;
        for (const std::string& innings : game.Lines(replacedField)) {
            if (!InningsCell(innings) || Blank(innings))
                Fail(replacedField, innings, "an innings figure of whole innings and thirds");
            const double n = DoubleValue(innings);
            if (stats::ThirdsOf(n) > 0) replaced.push_back(stats::ThirdsOf(n));
            replacedThirds += stats::ThirdsOf(n);
        }
        const std::string& inGame = game.Text(Game::PitcherField(home));
        std::vector<long> shown;
        for (int row = 1; row < game.GridRows(grid); ++row) {
            const std::string& pitcher = game.GridCell(grid, row, stats::kPitcherNameCol);
            const std::string& innings = game.GridCell(grid, row, stats::kInningsPitchedCol);
            if (pitcher.empty() || Blank(innings)) continue;
            if (pitcher == inGame && Number(innings) != 0)
                Fail(grid, innings, "no innings yet for " + pitcher + ", the pitcher in the game");
            if (pitcher != inGame && stats::ThirdsOf(Number(innings)) > 0)
                shown.push_back(stats::ThirdsOf(Number(innings)));
        }
        std::sort(replaced.begin(), replaced.end());
        std::sort(shown.begin(), shown.end());
        if (replaced != shown)
            Fail(replacedField, game.Lines(replacedField).empty() ? "" : game.Lines(replacedField).back(),
                 "the innings of the " + team + " pitchers replaced, as their statistics (field " +
                     std::to_string(grid) + ") show them");
        // The game's watch counts the innings from the inning and the outs, whichever side fields:
        // no mark goes past the inning under way.
        if (mark > game.Inning()) Fail(markField, markText, "at most the inning under way, " + game.Text(52));
        if (stats::ThirdsOf(mark) != replacedThirds)
            Fail(markField, markText,
                 "the innings of the " + team + " pitchers replaced added up, " +
                     basic::CStr(stats::InningsOfThirds(replacedThirds)));
    }
}

// A pitcher's fatigue counter is 1 in the inning he came in and one more each inning after, and
// the fielding pitcher's fatigue, shown on the game screen, is worked out from his counter. The
// other side's is worked out again before it is read. The entry mark is the innings the game's
// watch took from the inning and the outs at its last tick, which may be before the play that
// ended a half inning (then of either half), or while a misplayed grounder held its out in
// advance: a mark of 5.00 may be the fifth inning's, the sixth's or the seventh's, one of 4.67
// the fifth's or the sixth's.
void Fatigue(const Game& game) {
    for (const bool home : {false, true}) {
        const int counterField = home ? 178 : 176;
        const int markField = home ? 138 : 140;
        const double mark = DoubleValue(game.Lines(markField).front());
        const double first = std::ceil(mark - 0.05);
        const double last = std::floor(mark + 0.05) + 2;
        const double counter = DoubleValue(game.Text(counterField));
        const double most = game.Inning() - first + 1;
        const double least = std::max(1.0, game.Inning() - last + 1);
        if (counter < least || counter > most || counter != std::floor(counter)) {
            Fail(counterField, game.Text(counterField),
                 "a count from " + basic::CStr(least) + " to " + basic::CStr(most) +
                     ": 1 in the inning the pitcher in the game came in (after the innings of his entry "
                     "mark, field " +
                     std::to_string(markField) + "), and one more each inning since");
        }
    }
    const bool homeFields = game.VisitorsBat();
    const int counterField = homeFields ? 178 : 176;
    const int factorField = homeFields ? 177 : 175;
    const std::string factor =
        basic::Format(flow::FatigueFactor(DoubleValue(game.Text(counterField))), ".000");
    if (basic::Val(game.Text(factorField)) != basic::Val(factor))
        Fail(factorField, game.Text(factorField),
             "the fatigue of the pitcher in the field's counter, " + factor);
    if (basic::Val(game.Text(179)) != basic::Val(factor))
        Fail(
            179, game.Text(179),
            "the fatigue of the pitcher in the field (field " + std::to_string(factorField) + "), " + factor);
}

}  // namespace savegame::checks
