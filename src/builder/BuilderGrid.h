// The team builder's work on its grids: the build grids' cleaning and rates, the merge into the
// builder grid, moving its rows, and reading a team out of it for the save.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "builder/BuilderQueries.h"
#include "builder/Tables.h"

namespace forms {
class FlexGrid;
}

namespace builder {

// Where a player row's twenty fields stand in the builder grid: a team built by year and team has
// them from column 1, a random team from column 3 (after its ndx and random key).
struct Layout {
    int firstField;
    int nameCol;
    int teamCol;
    int posCol;
};
inline constexpr Layout kSeasonLayout{1, 1, 2, 3};
inline constexpr Layout kRandomLayout{3, 3, 4, 5};

// The first column of a player's fields the grid shows (a random team's hidden columns come
// before it): where a whole row picked begins.
int FirstPlayerCol(const forms::FlexGrid& grid);

// The cell's number (its leading numeric part, 0 for an empty or non-numeric text) written back in
// `pattern` (".000", ".00").
void FormatCell(forms::FlexGrid& grid, int row, int col, std::string_view pattern);
// Every data row's columns in their formats, each row in the formats' order; the grid draws
// nothing meanwhile.
void FormatRows(forms::FlexGrid& grid, std::span<const ColumnFormat> formats);

// Of the data rows whose column `col` reads the same (case counts), the first stays where it is and
// the later ones go; the rest keep their order.
void RemoveRepeatedRows(forms::FlexGrid& grid, int col);

// The random batting build grid's OBP (column 19) and FPCT (column 22), computed from its counts
// (an empty count is 0) and written as plain numbers.
void ComputeRandomRates(forms::FlexGrid& batting);

// FINALIZE's merge: the builder grid takes both build grids' rows, the batting grid's header as its
// header row, then the batters, the pitching grid's header row as an ordinary row and the pitchers,
// each cell in its own column (those past the builder grid's last are not copied).
void MergeBuildGrids(const forms::FlexGrid& batting, const forms::FlexGrid& pitching,
                     forms::FlexGrid& builder);

// "Move UP" and "Move DOWN": the current row changes places with the one above (below) and, moved,
// is selected whole, its first data cell current; false when it stays. Row 1 cannot move up, and
// neither of the two lowest rows down.
bool MoveRowUp(forms::FlexGrid& grid);
bool MoveRowDown(forms::FlexGrid& grid);
// Where a row is once rows `a` and `b` have changed places.
int RowAfterSwap(int row, int a, int b);

// The team the builder grid holds, as "SAVE TEAM" stores it: every row from row 1 to the last but
// `headerRow`, a pitcher when its position reads "P" (exactly), a batter otherwise; each row's
// twenty fields from the layout's first, with the team's name in its team field.
NewTeam ReadTeam(const forms::FlexGrid& grid, const Layout& layout, int headerRow, const std::string& name);

}  // namespace builder
