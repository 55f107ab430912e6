#include "builder/BuilderGrid.h"

#include <utility>

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/forms/FlexGrid.h"
#include "reports/GridWork.h"
#include "teams/Tables.h"

namespace builder {

namespace {

// The random batting build grid's columns the rates are computed from.
enum RandomBattingCol {
    kAbCol = 7,
    kHitsCol = 9,
    kWalksCol = 15,
    kObpCol = 19,
    kFpctCol = 22,
    kPutOutsCol = 23,
    kAssistsCol = 24,
    kErrorsCol = 25,
    kHitByPitchCol = 26,
    kSacrificeFliesCol = 27,
};

using reports::CellNumber;

// Swaps the data of rows `r` and `other` (column 0 stays), then selects `other` whole: from its
// first data cell shown, which becomes current, so that a key typed next goes into the moved row,
// never into the fixed column nor into a random team's hidden columns.
void SwapRowsAndSelect(forms::FlexGrid& grid, int r, int other) {
    for (int c = 1; c < grid.Cols; ++c) {
        std::string moved = grid.TextMatrix(other, c);
        grid.SetTextMatrix(other, c, grid.TextMatrix(r, c));
        grid.SetTextMatrix(r, c, moved);
    }
    grid.Row = other;
    grid.Col = FirstPlayerCol(grid);
    grid.ColSel = grid.Cols - 1;
}

}  // namespace

int FirstPlayerCol(const forms::FlexGrid& grid) {
    const int shown = grid.FirstShownDataCol();
    return shown >= 0 ? shown : grid.GetFixedCols();
}

void FormatCell(forms::FlexGrid& grid, int row, int col, std::string_view pattern) {
    grid.SetTextMatrix(row, col, basic::Format(CellNumber(grid, row, col), pattern));
}

void FormatRows(forms::FlexGrid& grid, std::span<const ColumnFormat> formats) {
    const bool drawing = grid.Redraw;
    grid.Redraw = false;
    for (int r = 1; r < grid.Rows; ++r) {
        for (const ColumnFormat& format : formats) FormatCell(grid, r, format.col, format.pattern);
    }
    grid.Redraw = drawing;
}

void RemoveRepeatedRows(forms::FlexGrid& grid, int col) {
    for (int r = 1; r < grid.Rows; ++r) {
        const std::string text = grid.TextMatrix(r, col);
        for (int later = r + 1; later < grid.Rows;) {
            if (grid.TextMatrix(later, col) == text) {
                grid.RemoveItem(later);
            } else {
                ++later;
            }
        }
    }
}

void ComputeRandomRates(forms::FlexGrid& batting) {
    // The draws only take seasons with hits and fielding rows with put-outs, so neither divisor is
    // 0 for a real season line.
    for (int r = 1; r < batting.Rows; ++r) {
        const double hbp = CellNumber(batting, r, kHitByPitchCol);
        const double onBase = CellNumber(batting, r, kHitsCol) + CellNumber(batting, r, kWalksCol) + hbp;
        const double chances = CellNumber(batting, r, kAbCol) + CellNumber(batting, r, kWalksCol) + hbp +
                               CellNumber(batting, r, kSacrificeFliesCol);
        batting.SetTextMatrix(r, kObpCol, basic::CStr(onBase / chances));
        const double plays = CellNumber(batting, r, kPutOutsCol) + CellNumber(batting, r, kAssistsCol);
        batting.SetTextMatrix(r, kFpctCol, basic::CStr(plays / (plays + CellNumber(batting, r, kErrorsCol))));
    }
}

void MergeBuildGrids(const forms::FlexGrid& batting, const forms::FlexGrid& pitching,
                     forms::FlexGrid& builder) {
    builder.Clear();
    builder.Rows = batting.Rows + pitching.Rows;
    builder.Cols = kBuilderCols;
    const auto copy = [&](const forms::FlexGrid& from, int firstRow) {
        const int cols = std::min<int>(from.Cols, kBuilderCols);
        for (int r = 0; r < from.Rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const std::string& text = from.TextMatrix(r, c);
                if (!text.empty()) builder.SetTextMatrix(firstRow + r, c, text);
            }
        }
    };
    copy(batting, 0);
    copy(pitching, batting.Rows);
}

bool MoveRowUp(forms::FlexGrid& grid) {
    const int r = grid.Row;
    if (r <= 1) return false;
    SwapRowsAndSelect(grid, r, r - 1);
    return true;
}

bool MoveRowDown(forms::FlexGrid& grid) {
    const int r = grid.Row;
    // The two lowest rows stay where they are.
    if (r > grid.Rows - 3 || r <= 0) return false;
    SwapRowsAndSelect(grid, r, r + 1);
    return true;
}

int RowAfterSwap(int row, int a, int b) {
    if (row == a) return b;
    if (row == b) return a;
    return row;
}

NewTeam ReadTeam(const forms::FlexGrid& grid, const Layout& layout, int headerRow, const std::string& name) {
    NewTeam team;
    team.name = name;
    for (int r = 1; r < grid.Rows; ++r) {
        if (r == headerRow) continue;
        NewTeam::Row row;
        row.reserve(teams::kRosterColumns);
        for (int c = layout.firstField; c < layout.firstField + teams::kRosterColumns; ++c) {
            row.push_back(c == layout.teamCol ? name : grid.TextMatrix(r, c));
        }
        const bool pitcher = grid.TextMatrix(r, layout.posCol) == kPitcherPosition;
        (pitcher ? team.pitching : team.batting).push_back(std::move(row));
    }
    return team;
}

}  // namespace builder
