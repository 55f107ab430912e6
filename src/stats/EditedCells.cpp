#include "stats/EditedCells.h"

#include <cmath>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/forms/FlexGrid.h"
#include "savegame/SavedGameFile.h"
#include "stats/StatsForm.h"

namespace stats {

namespace {

constexpr double kLargestTypedCount = 2147483647;
// 2^53: every whole number up to it is a Double, so one more is counted exactly, and its text (15
// digits) reads back no larger.
constexpr double kLargestCountedCount = 9007199254740992;

double LargestCount(CountLimit limit) {
    return limit == CountLimit::Typed ? kLargestTypedCount : kLargestCountedCount;
}

std::string AtMost(CountLimit limit) {
    return "at most " + std::to_string(static_cast<long long>(LargestCount(limit))) + " either way";
}

}  // namespace

std::string CellFault(const std::string& text, bool count, CountLimit limit) {
    if (const auto character = savegame::UnholdableCharacter(text))
        return savegame::UnholdableText(*character) + ", which a saved game cannot keep";
    if (!count) return "";
    // The number the count starts with, which the plays add to; one Val cannot read is too large.
    bool inBounds = false;
    try {
        inBounds = std::fabs(basic::Val(text)) <= LargestCount(limit);
    } catch (const basic::Error&) {
    }
    if (!inBounds) return "a number too large for a count, which is " + AtMost(limit);
    // The game database takes a count only as a number: a text that merely starts with one (or
    // none) would be refused at "SAVE to DB", after the player has left the cell.
    if (limit == CountLimit::Typed && !text.empty() && !basic::IsNumeric(text))
        return "\"" + text + "\", which is not a number";
    return "";
}

std::string CellHolds(bool count, CountLimit limit) {
    return count ? "one line of text, a count " + AtMost(limit) : "one line of text";
}

bool CountCell(const StatsForm& form, const forms::FlexGrid& grid, int col) {
    return CountCell(&grid == &form.grd_BoxScore ? StatGrid::LineScore : StatGrid::Team, col);
}

std::string CellPlace(const StatsForm& form, const forms::FlexGrid& grid, int row, int col) {
    const char* rows = &grid == &form.grd_BoxScore   ? "line score's"
                       : &grid == &form.grd_VisStats ? "visitors'"
                                                     : "home team's";
    return "in column \"" + grid.TextMatrix(0, col) + "\" of the " + rows + " row " + std::to_string(row);
}

std::string CellRefusal(const StatsForm& form, const forms::FlexGrid& grid, int row, int col,
                        const std::string& text) {
    const std::string fault = CellFault(text, CountCell(form, grid, col), CountLimit::Typed);
    if (fault.empty()) return "";
    return "The cell " + CellPlace(form, grid, row, col) + " cannot hold " + fault;
}

}  // namespace stats
