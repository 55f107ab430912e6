#include "stats/EditedCells.h"

#include <algorithm>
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

void PlayerCells::Set(forms::FlexGrid& grid, const std::string& text) {
    const int row = grid.Row;
    const int col = grid.Col;
    const std::string now = grid.TextMatrix(row, col);
    if (text == now) return;
    const auto cell = std::find_if(m_cells.begin(), m_cells.end(), [&](const Cell& c) {
        return c.grid == &grid && c.row == row && c.col == col;
    });
    if (cell == m_cells.end()) {
        m_cells.push_back({&grid, row, col, now, text});
    } else {
        // The game has written the cell since he set it: what it holds now is the game's.
        if (cell->player != now) cell->game = now;
        cell->player = text;
    }
    grid.Text = text;
}

void PlayerCells::Beneath(basic::FunctionRef<void()> ready) {
    std::vector<const Cell*> his;
    for (const Cell& cell : m_cells) {
        forms::FlexGrid& grid = *cell.grid;
        if (cell.row >= grid.Rows || grid.TextMatrix(cell.row, cell.col) != cell.player) continue;
        grid.SetTextMatrix(cell.row, cell.col, cell.game);
        his.push_back(&cell);
    }
    ready();
    for (const Cell* cell : his) cell->grid->SetTextMatrix(cell->row, cell->col, cell->player);
}

}  // namespace stats
