// The saved game's books: the scoreboard and the line score, both teams' statistics, the innings
// of the pitchers and their fatigue, each as the plays so far have kept them.
#include <cmath>
#include <string>

#include "flow/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "savegame/CheckedGame.h"
#include "stats/EditedCells.h"
#include "stats/InningsPitched.h"
#include "stats/Tables.h"
#include "teams/Tables.h"

namespace savegame::checks {

namespace {

// Whether a figure is whole innings and thirds: 5, 5.33 or 5.67.
bool InThirds(double innings) {
    return std::fabs(innings * 3 - static_cast<double>(stats::ThirdsOf(innings))) < 0.05;
}

// The line score's row of each side.
struct LineSide {
    bool home;
    int row;
};
constexpr LineSide kLineSides[] = {{false, stats::kVisitorRow}, {true, stats::kHomeRow}};

std::string TeamName(const Game& game, bool home) { return game.Side(home).team; }

// Innings pitched: blank, or whole innings and thirds.
bool InningsCell(const std::string& cell) {
    return InRange(ValueRange{ValueRange::Kind::Number, 0, teams::kLargestCount, {}, true}, cell) &&
           (Blank(cell) || InThirds(DoubleValue(cell)));
}

// A cell the statistics window lets the player edit holds what he typed there, so long as a saved
// game keeps it and the game can count on from it.
void EditedCell(int field, const std::string& cell, stats::StatGrid grid, int row, int col) {
    const bool count = stats::CountCell(grid, col);
    if (!stats::CellFault(cell, count, stats::CountLimit::Counted).empty())
        Fail(field, cell,
             stats::CellHolds(count, stats::CountLimit::Counted) + " in column " + std::to_string(col) +
                 " of row " + std::to_string(row));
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

// The line score: its headings and the teams' names, which the statistics window never edits; its
// innings and totals are the player's to correct there, so they are held to what an edited cell
// holds, not to the scoreboard. The total outs count the half innings played, and the game is
// still under way: the home team has not taken the lead in the last inning or after it, and an
// extra inning began tied, so in its top half the home team is not ahead.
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
        if (game.LineCell(side.row, 0) != game.Text(side.home ? 2 : 1))
            Fail(173, game.LineCell(side.row, 0),
                 "the " + std::string(side.home ? "home" : "visiting") + " team's name, \"" +
                     game.Text(side.home ? 2 : 1) + "\"");
        for (int col = 1; col < stats::kLineCols; ++col)
            EditedCell(173, game.LineCell(side.row, col), stats::StatGrid::LineScore, side.row, col);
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
    if (topHalf && inning > stats::kLastRegularInning && home > visitors) {
        Fail(54, game.Text(54),
             "at most the visitors' " + game.Text(53) + " in the top of inning " + std::to_string(inning) +
                 ": a game goes into extra innings tied");
    }
}

// A team's statistics grid: its headings and an empty column 0, which the statistics window never
// edits, and below them what the plays wrote and the player corrected: names and counts as he
// left them, each a text an edited cell holds.
void Statistics(const Game& game) {
    for (const bool home : {false, true}) {
        const int field = Game::StatisticsField(home);
        for (int col = 0; col < stats::kTeamCols; ++col) {
            const stats::TeamColumn& column = stats::kTeamColumns[static_cast<std::size_t>(col)];
            const std::string heading(home ? column.homeHeading : column.visitorHeading);
            if (game.GridCell(field, 0, col) != heading)
                Fail(field, game.GridCell(field, 0, col), "the heading \"" + heading + "\"");
        }
        for (int row = 1; row < game.GridRows(field); ++row) {
            if (!Blank(game.GridCell(field, row, 0)))
                Fail(field, game.GridCell(field, row, 0), "nothing before the batter's name");
            for (int col = 1; col < stats::kTeamCols; ++col)
                EditedCell(field, game.GridCell(field, row, col), stats::StatGrid::Team, row, col);
        }
    }
}

// Each side's pitcher in the game came in at an entry mark: whole innings and thirds, no more than
// the inning under way, and the innings of the pitchers he followed added up. (Their statistics
// show those innings as the player left them: he may have corrected them.)
void InningsPitched(const Game& game) {
    for (const bool home : {true, false}) {
        const int markField = home ? 138 : 140;
        const int replacedField = home ? 139 : 141;
        const std::string& team = TeamName(game, home);
        const std::string& markText = game.Lines(markField).front();
        const double mark = DoubleValue(markText);
        if (!InThirds(mark)) Fail(markField, markText, "an innings figure of whole innings and thirds");
        long replacedThirds = 0;
        for (const std::string& innings : game.Lines(replacedField)) {
            if (!InningsCell(innings) || Blank(innings))
                Fail(replacedField, innings, "an innings figure of whole innings and thirds");
            replacedThirds += stats::ThirdsOf(DoubleValue(innings));
        }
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
