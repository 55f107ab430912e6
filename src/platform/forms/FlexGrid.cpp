/*
 * Implements a grid of text cells in which every row holds one text per column and, once a cell is
 * formatted, a row of per-cell formats. The leading m_fixedRows rows and m_fixedCols columns form
 * a fixed header; the rest are data cells. The current cell (m_row, m_col) and the selection
 * corner (m_rowSel, m_colSel) mark a rectangle, and m_topRow and m_leftCol give the scroll
 * position. Setters check their input, change the state, clamp the indices with KeepInside and
 * report through Announce. Input from the view enters through the Deliver methods, which run Pick
 * or Extend inside the registry's dispatch scope and end in MoveCurrent, the one place that raises
 * the cell and selection events.
 */
#include "platform/forms/FlexGrid.h"

#include <algorithm>
#include <cstdlib>

#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

namespace {

// Error numbers of the grid itself: the two raised by the Row and Col setters, and the one raised
// when a remove would leave no non-fixed row.
constexpr int kErrInvalidRow = 30009;
constexpr int kErrInvalidCol = 30010;
constexpr int kErrLastNonFixedRow = 30015;

// Index checks on cells, rows and columns raise the subscript error; the Row, RowSel and TopRow
// setters raise the Row error instead, and the column setters the Col error.
[[noreturn]] void RaiseSubscript() { basic::Raise(basic::kErrInvalidArrayIndex, "Subscript out of range"); }
[[noreturn]] void RaiseInvalidRow() { basic::Raise(kErrInvalidRow, "Invalid Row value"); }
[[noreturn]] void RaiseInvalidCol() { basic::Raise(kErrInvalidCol, "Invalid Col value"); }

// Valid alignments are the inclusive range between the two constants; SetColAlignment,
// SetColAlignmentFixed and SetCellAlignment raise for anything outside it.
bool IsAlignment(int alignment) { return alignment >= flexAlignLeftTop && alignment <= flexAlignGeneral; }

// A three-way compare: -1, 0 or 1.
int CompareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// How two cells of a sort key compare under a sort setting, whatever its direction.
int CompareCells(int setting, const std::string& a, const std::string& b) {
    // Each ascending setting shares its case with the matching descending one; SetSort applies the
    // direction with IsDescending. Under the numeric settings "10" against "9" gives 1, while the
    // default byte-wise compare gives -1.
    switch (setting) {
        case flexSortNumericAscending:
        case flexSortNumericDescending:
            return CompareNumbers(basic::Val(a), basic::Val(b));
        case flexSortGenericAscending:
        case flexSortGenericDescending: {
            // Numbers come before texts, so that the order stays one order whatever the mix.
            const bool numberA = basic::IsNumeric(a);
            const bool numberB = basic::IsNumeric(b);
            // Two numbers compare by value and two texts compare without regard to case; in a
            // mixed pair the number comes first, so "5" sorts before "abc".
            if (numberA && numberB) return CompareNumbers(basic::CDbl(a), basic::CDbl(b));
            if (numberA != numberB) return numberA ? -1 : 1;
            return basic::StrComp(a, b, basic::kTextCompare);
        }
        case flexSortStringNoCaseAscending:
        case flexSortStringNoCaseDescending:
            return basic::StrComp(a, b, basic::kTextCompare);
        default:
            // Any other setting compares byte by byte, so "B" sorts before "a".
            return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
}

// An even setting counts as descending. SetSort returns on flexSortNone before it calls this.
bool IsDescending(int setting) { return setting % 2 == 0; }

// Writes `value` into `field` of entry `index`, or of every entry for index -1 (a checked index);
// true when any entry changed.
template <class Entry>
bool SetOneOrAll(std::vector<Entry>& entries, int index, int Entry::*field, int value) {
    // Index -1 covers every entry, and any other index covers only that entry. No bounds check is
    // made here: callers check the index first. With three columns, -1 visits 0..2 and 1 visits
    // only 1.
    const std::size_t first = index == -1 ? 0 : static_cast<std::size_t>(index);
    const std::size_t end = index == -1 ? entries.size() : first + 1;
    bool changed = false;
    for (std::size_t i = first; i < end; ++i) {
        int& current = entries[i].*field;
        // Each entry covered is written even after the first change is found; the result only
        // tells the caller whether to announce.
        changed = changed || current != value;
        current = value;
    }
    return changed;
}

// Along one side of the grid, its rows or its columns: the data lines are first..end - 1, and
// `shown` tells a line the grid shows (a row with a height, a column with a width).
template <class Shown>
int FirstShown(int first, int end, Shown shown) {
    for (int i = first; i < end; ++i) {
        if (shown(i)) return i;
    }
    return -1;
}

template <class Shown>
int LastShown(int first, int end, Shown shown) {
    for (int i = end - 1; i >= first; --i) {
        if (shown(i)) return i;
    }
    return -1;
}

// `from` itself when it is a shown data line, else the nearest one after it, else before it; -1
// when there is none.
template <class Shown>
int NearestShown(int from, int first, int end, Shown shown) {
    if (from >= first && from < end && shown(from)) return from;
    const int after = FirstShown(std::max(from, first), end, shown);
    return after >= 0 ? after : LastShown(first, std::min(from, end), shown);
}

// `steps` shown data lines on from `from` (back for a negative count), no further than the last
// one that way: a step that would leave the data lines stops at their edge.
template <class Shown>
int StepShown(int from, int steps, int first, int end, Shown shown) {
    const int way = steps < 0 ? -1 : 1;
    int at = -1;
    for (int i = from + way, left = std::abs(steps); left > 0 && i >= 0 && i < end; i += way) {
        if (i < first || !shown(i)) continue;
        at = i;
        --left;
    }
    return at >= 0 ? at : NearestShown(from, first, end, shown);
}

}  // namespace

// Starts as two rows by two columns. Every row's cells vector must stay as long as m_cols;
// SetCols, AddItem and the Bind methods keep that.
FlexGrid::FlexGrid(Form* form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), Kind::FlexGrid, index), m_cols(2) {
    BackColor.Init(kSysWindowBackground);
    ForeColor.Init(kSysWindowText);
    m_rows.resize(2);
    for (RowData& row : m_rows) row.cells.resize(m_cols.size());
}

// --- Size ---------------------------------------------------------------------------------------

void FlexGrid::SetRows(int rows) {
    // Negative counts raise and an equal count returns without announcing. Shrinking drops rows
    // from the end; growing appends rows whose cells are sized to the current columns.
    if (rows < 0) basic::Raise(basic::kErrInvalidProperty);
    if (rows == GetRows()) return;
    if (rows < GetRows()) {
        m_rows.resize(static_cast<std::size_t>(rows));
    } else {
        m_rows.reserve(static_cast<std::size_t>(rows));
        while (GetRows() < rows) {
            RowData& row = m_rows.emplace_back();
            row.cells.resize(m_cols.size());
        }
    }
    // The fixed rows cannot outnumber the rows: with FixedRows 1, setting Rows to 0 leaves
    // FixedRows at 0.
    m_fixedRows = std::min(m_fixedRows, rows);
    KeepInside();
    Announce(PropId::GridLayout);
}

void FlexGrid::SetCols(int cols) {
    if (cols < 0) basic::Raise(basic::kErrInvalidProperty);
    if (cols == GetCols()) return;
    m_cols.resize(static_cast<std::size_t>(cols));
    for (RowData& row : m_rows) {
        row.cells.resize(m_cols.size());
        // Rows that hold formats get them resized too, so FormatAt may index any column.
        if (row.formats) row.formats->resize(m_cols.size());
    }
    m_fixedCols = std::min(m_fixedCols, cols);
    KeepInside();
    Announce(PropId::GridLayout);
}

void FlexGrid::SetFixedRows(int fixedRows) {
    // FixedRows may equal Rows, which leaves a grid with no data row.
    if (fixedRows < 0 || fixedRows > GetRows()) basic::Raise(basic::kErrInvalidProperty);
    if (fixedRows == m_fixedRows) return;
    m_fixedRows = fixedRows;
    // The current cell leaves what became the fixed part.
    if (m_row < fixedRows && fixedRows < GetRows()) m_row = m_rowSel = fixedRows;
    KeepInside();
    Announce(PropId::GridLayout);
}

void FlexGrid::SetFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > GetCols()) basic::Raise(basic::kErrInvalidProperty);
    if (fixedCols == m_fixedCols) return;
    m_fixedCols = fixedCols;
    if (m_col < fixedCols && fixedCols < GetCols()) m_col = m_colSel = fixedCols;
    KeepInside();
    Announce(PropId::GridLayout);
}

// Clamps every position after the size changes. On an empty grid the upper bound is 0, so the
// indices rest at 0 even though no cell exists; the cell checks then raise. TopRow and LeftCol
// also stay at or past the fixed part unless it covers the whole grid.
void FlexGrid::KeepInside() {
    const int lastRow = std::max(0, GetRows() - 1);
    const int lastCol = std::max(0, GetCols() - 1);
    m_row = std::clamp(m_row, 0, lastRow);
    m_rowSel = std::clamp(m_rowSel, 0, lastRow);
    m_col = std::clamp(m_col, 0, lastCol);
    m_colSel = std::clamp(m_colSel, 0, lastCol);
    m_topRow = std::clamp(m_topRow, std::min(m_fixedRows, lastRow), lastRow);
    m_leftCol = std::clamp(m_leftCol, std::min(m_fixedCols, lastCol), lastCol);
}

// --- Texts --------------------------------------------------------------------------------------

void FlexGrid::CheckCell(int row, int col) const {
    // Raises the subscript error for a cell outside the grid; TextMatrix, StyleAt and the cell
    // geometry call it first.
    if (row < 0 || row >= GetRows() || col < 0 || col >= GetCols()) RaiseSubscript();
}

void FlexGrid::CheckRowIndex(int row) const {
    if (row < 0 || row >= GetRows()) RaiseSubscript();
}

void FlexGrid::CheckColIndex(int col) const {
    if (col < 0 || col >= GetCols()) RaiseSubscript();
}

const std::string& FlexGrid::TextMatrix(int row, int col) const {
    CheckCell(row, col);
    // The reference points into the row storage and is no longer valid after the rows change
    // (SetRows, AddItem, SetSort, Bind).
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    CheckCell(row, col);
    std::string& cell = m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
    // An unchanged text announces nothing; a change announces just this one cell.
    if (cell == text) return;
    cell = text;
    Announce(PropId::GridContents, {row, col, row, col});
}

// Raises through TextMatrix when the grid has no cell.
std::string FlexGrid::GetText() const { return TextMatrix(m_row, m_col); }

// Writes the whole Target rectangle and announces that rectangle once, only when at least one cell
// really changed.
void FlexGrid::SetText(const std::string& text) {
    const Range t = Target();
    bool changed = false;
    for (int r = t.row1; r <= t.row2; ++r) {
        for (int c = t.col1; c <= t.col2; ++c) {
            std::string& cell = m_rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)];
            if (cell == text) continue;
            cell = text;
            changed = true;
        }
    }
    if (changed) Announce(PropId::GridContents, {t.row1, t.col1, t.row2, t.col2});
}

// Under flexFillRepeat this is the rectangle between the current cell and the selection corner,
// set in order: row 3, RowSel 1, col 2, ColSel 4 give rows 1..3 and cols 2..4. Otherwise it is the
// current cell alone. Only the current cell is checked; the corner is kept in range by the setters
// and KeepInside.
FlexGrid::Range FlexGrid::Target() const {
    CheckCell(m_row, m_col);
    if (FillStyle != flexFillRepeat) return {m_row, m_col, m_row, m_col};
    return {std::min(m_row, m_rowSel), std::min(m_col, m_colSel), std::max(m_row, m_rowSel),
            std::max(m_col, m_colSel)};
}

// --- Current cell and selection -----------------------------------------------------------------

void FlexGrid::SetRow(int row) {
    if (row < 0 || row >= GetRows()) RaiseInvalidRow();
    // Setting Row collapses the selection onto the new cell: RowSel becomes the row and ColSel
    // becomes the current column.
    MoveCurrent(row, m_col, row, m_col);
}

void FlexGrid::SetCol(int col) {
    if (col < 0 || col >= GetCols()) RaiseInvalidCol();
    MoveCurrent(m_row, col, m_row, col);
}

void FlexGrid::SetRowSel(int row) {
    if (row < 0 || row >= GetRows()) RaiseInvalidRow();
    // Moves only the selection corner; the current cell and ColSel stay.
    MoveCurrent(m_row, m_col, row, m_colSel);
}

void FlexGrid::SetColSel(int col) {
    if (col < 0 || col >= GetCols()) RaiseInvalidCol();
    MoveCurrent(m_row, m_col, m_rowSel, col);
}

// The order matters: LeaveCell runs while the old cell is still current, then the state is written
// and announced, then EnterCell and RowColChange run only when the cell itself moved. SelChange
// runs on any change, and nothing runs when all four values are equal.
void FlexGrid::MoveCurrent(int row, int col, int rowSel, int colSel) {
    const bool cellChanged = row != m_row || col != m_col;
    if (!cellChanged && rowSel == m_rowSel && colSel == m_colSel) return;
    if (cellChanged) LeaveCell();
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    Announce(PropId::GridSelection);
    if (cellChanged) {
        EnterCell();
        RowColChange();
    }
    SelChange();
}

void FlexGrid::SetTopRow(int row) {
    if (row < 0 || row >= GetRows()) RaiseInvalidRow();
    // The top row is never inside the fixed part: with FixedRows 1 and 10 rows, SetTopRow(0) gives
    // 1. When every row is fixed, the bound is the last row.
    row = std::max(row, std::min(m_fixedRows, GetRows() - 1));
    if (row == m_topRow) return;
    m_topRow = row;
    Announce(PropId::GridSelection);
    // Scroll runs only when the top row really moved.
    Scroll();
}

void FlexGrid::SetLeftCol(int col) {
    if (col < 0 || col >= GetCols()) RaiseInvalidCol();
    col = std::max(col, std::min(m_fixedCols, GetCols() - 1));
    if (col == m_leftCol) return;
    m_leftCol = col;
    Announce(PropId::GridSelection);
    Scroll();
}

// --- Widths, heights, alignments ----------------------------------------------------------------

int FlexGrid::ColWidth(int col) const {
    CheckColIndex(col);
    return m_cols[static_cast<std::size_t>(col)].width;
}

void FlexGrid::SetColWidth(int col, int twips) {
    // -1 stands for the default width; any other negative raises. Column -1 sets every column, and
    // the layout is announced only when a width changed.
    if (twips < -1) basic::Raise(basic::kErrInvalidProperty);
    if (twips == -1) twips = kDefaultColWidth;
    if (col != -1) CheckColIndex(col);
    if (SetOneOrAll(m_cols, col, &ColData::width, twips)) Announce(PropId::GridLayout);
}

int FlexGrid::RowHeight(int row) const {
    CheckRowIndex(row);
    return m_rows[static_cast<std::size_t>(row)].height;
}

void FlexGrid::SetRowHeight(int row, int twips) {
    if (twips < -1) basic::Raise(basic::kErrInvalidProperty);
    if (twips == -1) twips = kDefaultRowHeight;
    if (row != -1) CheckRowIndex(row);
    if (SetOneOrAll(m_rows, row, &RowData::height, twips)) Announce(PropId::GridLayout);
}

int FlexGrid::ColAlignment(int col) const {
    CheckColIndex(col);
    return m_cols[static_cast<std::size_t>(col)].alignment;
}

void FlexGrid::SetColAlignment(int col, int alignment) {
    if (!IsAlignment(alignment)) basic::Raise(basic::kErrInvalidProperty);
    if (col != -1) CheckColIndex(col);
    // An alignment does not change sizes, so only the contents are announced.
    if (SetOneOrAll(m_cols, col, &ColData::alignment, alignment)) Announce(PropId::GridContents);
}

int FlexGrid::ColAlignmentFixed(int col) const {
    CheckColIndex(col);
    return m_cols[static_cast<std::size_t>(col)].alignmentFixed;
}

void FlexGrid::SetColAlignmentFixed(int col, int alignment) {
    if (!IsAlignment(alignment)) basic::Raise(basic::kErrInvalidProperty);
    if (col != -1) CheckColIndex(col);
    if (SetOneOrAll(m_cols, col, &ColData::alignmentFixed, alignment)) Announce(PropId::GridContents);
}

// --- Cell formatting ----------------------------------------------------------------------------

const FlexGrid::CellFormat* FlexGrid::FormatAt(int row, int col) const {
    // Returns null when the row has no formats yet. There is no bounds check; callers have checked
    // the cell or are walking Target.
    const RowData& data = m_rows[static_cast<std::size_t>(row)];
    return data.formats ? &(*data.formats)[static_cast<std::size_t>(col)] : nullptr;
}

FlexGrid::CellFormat& FlexGrid::MutableFormat(int row, int col) {
    RowData& data = m_rows[static_cast<std::size_t>(row)];
    // A row's format vector is created on its first write, one format per current column.
    if (!data.formats) data.formats = std::make_unique<std::vector<CellFormat>>(m_cols.size());
    return (*data.formats)[static_cast<std::size_t>(col)];
}

// Each target cell's format is changed on a copy and written back only when the copy differs, so a
// change that makes no difference creates no format vector and announces nothing.
template <class F>
void FlexGrid::FormatTarget(F&& change) {
    const Range t = Target();
    bool changed = false;
    for (int r = t.row1; r <= t.row2; ++r) {
        for (int c = t.col1; c <= t.col2; ++c) {
            const CellFormat* current = FormatAt(r, c);
            const CellFormat before = current ? *current : CellFormat{};
            CellFormat format = before;
            change(format);
            if (format == before) continue;
            MutableFormat(r, c) = format;
            changed = true;
        }
    }
    if (changed) Announce(PropId::GridContents, {t.row1, t.col1, t.row2, t.col2});
}

// A cell in a fixed row or a fixed column takes the fixed colours and the column's fixed
// alignment. The cell's own format then overrides the grid: a colour of 0 counts as unset, and so
// does a negative bold or alignment.
FlexGrid::CellStyle FlexGrid::StyleAt(int row, int col) const {
    CheckCell(row, col);
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    const CellFormat* f = FormatAt(row, col);
    const ColData& column = m_cols[static_cast<std::size_t>(col)];
    CellStyle style{fixed ? BackColorFixed.get() : BackColor.get(),
                    fixed ? ForeColorFixed.get() : ForeColor.get(), FontBold.get(),
                    fixed ? column.alignmentFixed : column.alignment};
    if (f) {
        if (f->back != 0) style.back = f->back;
        if (f->fore != 0) style.fore = f->fore;
        if (f->bold >= 0) style.bold = f->bold != 0;
        if (f->alignment >= 0) style.alignment = f->alignment;
    }
    return style;
}

// The getters return the cell's style as StyleAt resolves it, so an unformatted cell reports the
// grid's colour.
Color FlexGrid::GetCellBackColor() const { return StyleAt(m_row, m_col).back; }

void FlexGrid::SetCellBackColor(Color color) {
    FormatTarget([color](CellFormat& f) { f.back = color; });
}

Color FlexGrid::GetCellForeColor() const { return StyleAt(m_row, m_col).fore; }

void FlexGrid::SetCellForeColor(Color color) {
    FormatTarget([color](CellFormat& f) { f.fore = color; });
}

bool FlexGrid::GetCellFontBold() const { return StyleAt(m_row, m_col).bold; }

void FlexGrid::SetCellFontBold(bool bold) {
    // Stored as 1 or 0, both of which StyleAt treats as set, so either one overrides the grid's
    // bold.
    FormatTarget([bold](CellFormat& f) { f.bold = bold ? 1 : 0; });
}

int FlexGrid::GetCellAlignment() const { return StyleAt(m_row, m_col).alignment; }

void FlexGrid::SetCellAlignment(int alignment) {
    if (!IsAlignment(alignment)) basic::Raise(basic::kErrInvalidProperty);
    FormatTarget([alignment](CellFormat& f) { f.alignment = static_cast<signed char>(alignment); });
}

// --- Geometry of the current cell ---------------------------------------------------------------

int FlexGrid::BorderTwips() const {
    // The border width in twips: none for no border, two pixels for the 3D look and one pixel
    // otherwise.
    if (BorderStyle == vbBSNone) return 0;
    return (Appearance == vb3D ? 2 : 1) * kTwipsPerPixel;
}

// Adds the widths of the fixed columns left of the current one, then the widths of the scrolled
// columns from LeftCol up to it. Example: fixed column 500 wide, LeftCol 3, Col 5, columns 3 and 4
// of 800 and 900 give border + 2200. A column scrolled off to the left adds nothing in the second
// loop.
int FlexGrid::CellLeft() const {
    CheckCell(m_row, m_col);
    int left = BorderTwips();
    for (int c = 0; c < std::min(m_col, m_fixedCols); ++c) left += m_cols[static_cast<std::size_t>(c)].width;
    for (int c = m_leftCol; c < m_col; ++c) left += m_cols[static_cast<std::size_t>(c)].width;
    return left;
}

// Works as CellLeft does, over rows, the fixed rows and TopRow.
int FlexGrid::CellTop() const {
    CheckCell(m_row, m_col);
    int top = BorderTwips();
    for (int r = 0; r < std::min(m_row, m_fixedRows); ++r) top += m_rows[static_cast<std::size_t>(r)].height;
    for (int r = m_topRow; r < m_row; ++r) top += m_rows[static_cast<std::size_t>(r)].height;
    return top;
}

int FlexGrid::CellWidth() const {
    CheckCell(m_row, m_col);
    return ColWidth(m_col);
}

int FlexGrid::CellHeight() const {
    CheckCell(m_row, m_col);
    return RowHeight(m_row);
}

// --- Rows as a whole ----------------------------------------------------------------------------

void FlexGrid::AddItem(const std::string& item, int index) {
    // Index -1 appends, and an index equal to Rows is allowed. Tabs split the item into cells from
    // column 0: "a\tb" in three columns gives "a", "b", "". Fields beyond the last column are
    // dropped.
    if (index == -1) index = GetRows();
    if (index < 0 || index > GetRows()) RaiseSubscript();
    RowData row;
    row.cells.resize(m_cols.size());
    std::size_t col = 0;
    std::size_t start = 0;
    while (col < row.cells.size()) {
        const std::size_t tab = item.find('\t', start);
        row.cells[col++] = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    m_rows.insert(m_rows.begin() + index, std::move(row));
    KeepInside();
    Announce(PropId::GridLayout);
}

void FlexGrid::RemoveItem(int index) {
    CheckRowIndex(index);
    // At least one non-fixed row must remain: with two rows and one fixed, any remove raises, even
    // that of the fixed row.
    if (GetRows() - m_fixedRows <= 1) basic::Raise(kErrLastNonFixedRow, "Cannot remove last non-fixed row");
    m_rows.erase(m_rows.begin() + index);
    KeepInside();
    Announce(PropId::GridLayout);
}

// Empties every text and drops all cell formats; the sizes, widths, heights and current cell stay.
void FlexGrid::Clear() {
    for (RowData& row : m_rows) {
        for (std::string& cell : row.cells) cell.clear();
        row.formats.reset();
    }
    Announce(PropId::GridContents);
}

// The setting is stored even when nothing is sorted. With a single selected row, the rows from the
// first data row to the end are sorted; otherwise only the rows from Row to RowSel are. Example:
// six rows, one fixed, Row equal to RowSel sorts rows 1..5.
void FlexGrid::SetSort(int setting) {
    if (setting < flexSortNone || setting > flexSortStringDescending)
        basic::Raise(basic::kErrInvalidProperty);
    m_sort = setting;
    if (setting == flexSortNone || GetRows() == 0 || GetCols() == 0) return;
    const int first = m_row == m_rowSel ? m_fixedRows : std::min(m_row, m_rowSel);
    const int last = m_row == m_rowSel ? GetRows() - 1 : std::max(m_row, m_rowSel);
    if (first >= last) return;
    // The key columns run from Col to ColSel in order; the first one that differs decides the
    // order.
    const std::size_t key1 = static_cast<std::size_t>(std::min(m_col, m_colSel));
    const std::size_t key2 = static_cast<std::size_t>(std::max(m_col, m_colSel));
    const bool descending = IsDescending(setting);
    // The sort is stable, so equal rows keep their order, and each row takes its formats along.
    // The current cell is not moved.
    std::stable_sort(m_rows.begin() + first, m_rows.begin() + last + 1,
                     [&](const RowData& a, const RowData& b) {
                         for (std::size_t c = key1; c <= key2; ++c) {
                             const int order = CompareCells(setting, a.cells[c], b.cells[c]);
                             if (order != 0) return descending ? order > 0 : order < 0;
                         }
                         return false;
                     });
    Announce(PropId::GridLayout);
}

// Builds one more column than there are fields and leaves column 0 empty as the fixed column. Row
// 0 holds the field names and each record fills a row below it. Null values and fields that a
// short record lacks stay "". Three fields and ten records give 4 columns and 11 rows.
void FlexGrid::Bind(const db::Result& result) {
    const std::size_t fields = result.columns.size();
    m_cols.assign(fields + 1, ColData{});
    m_rows.clear();
    m_rows.reserve(result.rows.size() + 1);
    RowData& header = m_rows.emplace_back();
    header.cells.resize(fields + 1);
    for (std::size_t f = 0; f < fields; ++f) header.cells[f + 1] = result.columns[f];
    for (const std::vector<db::Cell>& record : result.rows) {
        RowData& row = m_rows.emplace_back();
        row.cells.resize(fields + 1);
        for (std::size_t f = 0; f < fields && f < record.size(); ++f)
            row.cells[f + 1] = record[f].value_or("");
    }
    BoundAnew();
}

// The column count is that of the longest row, and shorter rows are padded with "". No header is
// added: the first given row becomes the fixed row through BoundAnew. Widths and alignments go
// back to their defaults.
void FlexGrid::BindRows(std::vector<std::vector<std::string>> rows) {
    std::size_t cols = 0;
    for (const std::vector<std::string>& row : rows) cols = std::max(cols, row.size());
    m_cols.assign(cols, ColData{});
    m_rows.clear();
    m_rows.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        m_rows[r].cells = std::move(rows[r]);
        m_rows[r].cells.resize(cols);
    }
    BoundAnew();
}

// Makes one fixed row and one fixed column unless the grid is empty, and puts the current cell,
// the selection and the scroll on cell (1, 1). KeepInside pulls these back on a smaller grid: a
// grid with only one row gets row 0. No cell event is raised.
void FlexGrid::BoundAnew() {
    m_fixedRows = std::min(1, GetRows());
    m_fixedCols = std::min(1, GetCols());
    m_row = m_rowSel = m_topRow = 1;
    m_col = m_colSel = m_leftCol = 1;
    KeepInside();
    Announce(PropId::GridLayout);
}

// --- Focus and input ----------------------------------------------------------------------------

void FlexGrid::SetFocus() {
    // Only other grids of the form are cleared, each one announcing and raising LostFocus. The
    // form is told of the focus even when this grid already had it, and GotFocus runs only on a
    // real gain.
    if (!TakesInput()) basic::Raise(basic::kErrInvalidCall);
    // One control of a form has the focus: the grid that had it loses it.
    for (Control* c : Parent().Controls()) {
        if (c == this || c->GetKind() != Kind::FlexGrid) continue;
        auto* other = static_cast<FlexGrid*>(c);
        if (!other->m_hasFocus) continue;
        other->m_hasFocus = false;
        other->Announce(PropId::GridSelection);
        other->LostFocus();
    }
    Parent().Notify(this, PropId::Focus);
    if (m_hasFocus) return;
    m_hasFocus = true;
    Announce(PropId::GridSelection);
    GotFocus();
}

// For focus changes reported by the view; an unchanged state does nothing. The registry's dispatch
// scope spans the events this raises.
void FlexGrid::DeliverFocus(bool focused) {
    if (focused == m_hasFocus) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    m_hasFocus = focused;
    Announce(PropId::GridSelection);
    if (focused) {
        GotFocus();
    } else {
        LostFocus();
    }
}

// A data cell lies inside the grid and outside both fixed parts.
bool FlexGrid::IsDataCell(int row, int col) const {
    return row >= m_fixedRows && col >= m_fixedCols && row < GetRows() && col < GetCols();
}

// A row of height 0 or a column of width 0 counts as hidden and is skipped by the key and
// whole-line selection.
bool FlexGrid::RowShown(int row) const { return m_rows[static_cast<std::size_t>(row)].height > 0; }

bool FlexGrid::ColShown(int col) const { return m_cols[static_cast<std::size_t>(col)].width > 0; }

bool FlexGrid::IsShownDataCell(int row, int col) const {
    return IsDataCell(row, col) && RowShown(row) && ColShown(col);
}

int FlexGrid::FirstShownDataCol() const {
    return FirstShown(m_fixedCols, GetCols(), [this](int c) { return ColShown(c); });
}

bool FlexGrid::UserCanSelect(int row, int col) const { return TakesInput() && IsDataCell(row, col); }

void FlexGrid::DeliverCellPress(int row, int col) {
    // Presses outside the grid or on a control that takes no input are dropped. A fixed cell
    // selects a whole line only under AllowBigSelection.
    if (!TakesInput() || row < 0 || col < 0 || row >= GetRows() || col >= GetCols()) return;
    const bool data = IsDataCell(row, col);
    if (!data && !AllowBigSelection) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    if (data) {
        Pick(row, col);
    } else {
        PickWhole(row, col);
    }
}

// By row, the selection spans the row from its first shown data column to the last column; by
// column, it spans every row from the first data row down. Otherwise the press selects just the
// cell.
void FlexGrid::Pick(int row, int col) {
    switch (SelectionMode) {
        case flexSelectionByRow: {
            const int first = FirstShownDataCol();
            // When no data column is shown, the first non-fixed column is used.
            MoveCurrent(row, first >= 0 ? first : m_fixedCols, row, GetCols() - 1);
            break;
        }
        case flexSelectionByColumn:
            MoveCurrent(m_fixedRows, col, GetRows() - 1, col);
            break;
        default:
            MoveCurrent(row, col, row, col);
            break;
    }
}

// A press in the fixed column of a data row selects that row, in the fixed row over a data column
// selects that column, and in the corner selects all data cells. A hidden line is ignored, and
// nothing happens when there is no shown data row or column.
void FlexGrid::PickWhole(int row, int col) {
    const int firstRow = FirstShown(m_fixedRows, GetRows(), [this](int r) { return RowShown(r); });
    const int firstCol = FirstShownDataCol();
    if (firstRow < 0 || firstCol < 0) return;
    const int lastRow = GetRows() - 1;
    const int lastCol = GetCols() - 1;
    if (row >= m_fixedRows) {
        if (RowShown(row)) MoveCurrent(row, firstCol, row, lastCol);
    } else if (col >= m_fixedCols) {
        if (ColShown(col)) MoveCurrent(firstRow, col, lastRow, col);
    } else {
        MoveCurrent(firstRow, firstCol, lastRow, lastCol);
    }
}

// Returns whether the key is a move key, even when nothing moves. With Shift the step starts from
// the selection corner and only extends the selection; otherwise it starts from the current cell.
// PageUp and PageDown step at least one row.
bool FlexGrid::DeliverMoveKey(int keyCode, int shift, int pageRows) {
    const auto rowShown = [this](int r) { return RowShown(r); };
    const auto colShown = [this](int c) { return ColShown(c); };
    const int rows = GetRows();
    const int cols = GetCols();
    const bool extend = (shift & vbShiftMask) != 0;
    const int fromRow = extend ? m_rowSel : m_row;
    const int fromCol = extend ? m_colSel : m_col;
    const int page = std::max(1, pageRows);
    int row = -1;
    int col = -1;
    switch (keyCode) {
        case platform::vbKeyUp:
        case platform::vbKeyDown:
        case platform::vbKeyPageUp:
        case platform::vbKeyPageDown: {
            // Up and Down step one shown row and the page keys pageRows of them; the column is
            // kept on the nearest shown one.
            const int steps = keyCode == platform::vbKeyUp       ? -1
                              : keyCode == platform::vbKeyDown   ? 1
                              : keyCode == platform::vbKeyPageUp ? -page
                                                                 : page;
            row = StepShown(fromRow, steps, m_fixedRows, rows, rowShown);
            col = NearestShown(fromCol, m_fixedCols, cols, colShown);
            break;
        }
        case platform::vbKeyLeft:
        case platform::vbKeyRight:
            row = NearestShown(fromRow, m_fixedRows, rows, rowShown);
            col = StepShown(fromCol, keyCode == platform::vbKeyLeft ? -1 : 1, m_fixedCols, cols, colShown);
            break;
        case platform::vbKeyHome:
        case platform::vbKeyEnd: {
            const bool home = keyCode == platform::vbKeyHome;
            // Home and End go to the first or last shown data column. With Ctrl they also go to
            // the first or last shown data row; without it the row stays on the nearest shown one.
            col = home ? FirstShown(m_fixedCols, cols, colShown) : LastShown(m_fixedCols, cols, colShown);
            if ((shift & vbCtrlMask) == 0) {
                row = NearestShown(fromRow, m_fixedRows, rows, rowShown);
            } else {
                row = home ? FirstShown(m_fixedRows, rows, rowShown) : LastShown(m_fixedRows, rows, rowShown);
            }
            break;
        }
        default:
            return false;
    }
    // A grid with no data cell on screen has nowhere to go.
    if (row < 0 || col < 0 || !TakesInput()) return true;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    if (extend) {
        Extend(row, col);
    } else {
        Pick(row, col);
    }
    return true;
}

// For drag selection from the view: only a data cell, on a grid that takes input, extends the
// selection.
void FlexGrid::DeliverSelectionExtend(int row, int col) {
    if (!UserCanSelect(row, col)) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    Extend(row, col);
}

// The current cell stays. By row only RowSel follows, by column only ColSel does, and otherwise
// both do.
void FlexGrid::Extend(int row, int col) {
    switch (SelectionMode) {
        case flexSelectionByRow:
            MoveCurrent(m_row, m_col, row, m_colSel);
            break;
        case flexSelectionByColumn:
            MoveCurrent(m_row, m_col, m_rowSel, col);
            break;
        default:
            MoveCurrent(m_row, m_col, row, col);
            break;
    }
}

// The values are clamped into the grid; SetTopRow and SetLeftCol then keep them past the fixed
// part, and each raises Scroll only on a real move.
void FlexGrid::DeliverScroll(int topRow, int leftCol) {
    if (GetRows() == 0 || GetCols() == 0) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    SetTopRow(std::clamp(topRow, 0, GetRows() - 1));
    SetLeftCol(std::clamp(leftCol, 0, GetCols() - 1));
}

// Negative sizes from the view are ignored rather than raised, so the view never reaches the -1
// default of SetColWidth.
void FlexGrid::DeliverColWidth(int col, int twips) {
    if (col < 0 || col >= GetCols() || twips < 0) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    SetColWidth(col, twips);
}

void FlexGrid::DeliverRowHeight(int row, int twips) {
    if (row < 0 || row >= GetRows() || twips < 0) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    SetRowHeight(row, twips);
}

// A snapshot of the cells, formats, sizes, fixed parts, cursor, scroll and sort setting, for
// Restore.
FlexGrid::Contents FlexGrid::Copy() const {
    return Contents{m_rows,   m_cols,   m_fixedRows, m_fixedCols, m_row, m_col,
                    m_rowSel, m_colSel, m_topRow,    m_leftCol,   m_sort};
}

// Writes the snapshot back without KeepInside and without cell events, so it must come from Copy;
// only the layout is announced.
void FlexGrid::Restore(const Contents& contents) {
    m_rows = contents.rows;
    m_cols = contents.cols;
    m_fixedRows = contents.fixedRows;
    m_fixedCols = contents.fixedCols;
    m_row = contents.row;
    m_col = contents.col;
    m_rowSel = contents.rowSel;
    m_colSel = contents.colSel;
    m_topRow = contents.topRow;
    m_leftCol = contents.leftCol;
    m_sort = contents.sort;
    Announce(PropId::GridLayout);
}

// While Redraw is false, changes are made but the form is not told of them.
void FlexGrid::Announce(PropId id, const CellRange& cells) {
    if (Redraw) Parent().Notify(this, id, cells);
}

}  // namespace forms
