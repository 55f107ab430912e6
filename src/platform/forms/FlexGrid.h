// A flex grid (serves the plain and the hierarchical grid): a table of texts with fixed header rows
// and columns, a current cell and a selection, per-cell formatting and a bound query result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ProxyProp.h"

namespace db {
struct Result;
}

namespace forms {

// Errors: a cell, row or column index out of range (TextMatrix, ColWidth, RowHeight, AddItem...)
// raises 381 "Subscript out of range", as the grid words it; Row, RowSel and TopRow out of range
// raise 30009 "Invalid Row value", Col, ColSel and LeftCol 30010 "Invalid Col value".
class FlexGrid : public Control {
  public:
    static constexpr int kDefaultColWidth = 960;   // twips
    static constexpr int kDefaultRowHeight = 240;  // twips

    FlexGrid(Form* form, Control* container, std::string name, int index = -1);
    FlexGrid(Form* form, std::string name) : FlexGrid(form, nullptr, std::move(name)) {}

    // --- Size. Growing adds blank rows (columns) at the end, shrinking drops them from the end;
    // the other texts stay. The current cell and selection move inside what is left.
    int GetRows() const { return static_cast<int>(m_rows.size()); }
    void SetRows(int rows);  // >= 0, else error 380; FixedRows shrinks with it
    int GetCols() const { return static_cast<int>(m_cols.size()); }
    void SetCols(int cols);
    int GetFixedRows() const { return m_fixedRows; }
    void SetFixedRows(int fixedRows);  // 0..Rows, else error 380
    int GetFixedCols() const { return m_fixedCols; }
    void SetFixedCols(int fixedCols);

    ProxyProp<FlexGrid, int, &FlexGrid::GetRows, &FlexGrid::SetRows> Rows{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetCols, &FlexGrid::SetCols> Cols{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetFixedRows, &FlexGrid::SetFixedRows> FixedRows{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetFixedCols, &FlexGrid::SetFixedCols> FixedCols{this};

    // --- Texts.
    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    // The current cell's text; a write with FillStyle repeat fills the whole selection.
    std::string GetText() const;
    void SetText(const std::string& text);
    ProxyProp<FlexGrid, std::string, &FlexGrid::GetText, &FlexGrid::SetText> Text{this};

    // --- Current cell and selection. Setting Row or Col makes the current cell the whole
    // selection (RowSel = Row, ColSel = Col); RowSel and ColSel then stretch it. A change of the
    // current cell fires EnterCell and RowColChange, a change of the selection SelChange.
    int GetRow() const { return m_row; }
    void SetRow(int row);
    int GetCol() const { return m_col; }
    void SetCol(int col);
    int GetRowSel() const { return m_rowSel; }
    void SetRowSel(int row);
    int GetColSel() const { return m_colSel; }
    void SetColSel(int col);
    // The first scrolling row (column) shown; kept within the scrolling part. A change fires Scroll.
    int GetTopRow() const { return m_topRow; }
    void SetTopRow(int row);
    int GetLeftCol() const { return m_leftCol; }
    void SetLeftCol(int col);

    ProxyProp<FlexGrid, int, &FlexGrid::GetRow, &FlexGrid::SetRow> Row{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetCol, &FlexGrid::SetCol> Col{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetRowSel, &FlexGrid::SetRowSel> RowSel{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetColSel, &FlexGrid::SetColSel> ColSel{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetTopRow, &FlexGrid::SetTopRow> TopRow{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetLeftCol, &FlexGrid::SetLeftCol> LeftCol{this};

    // Whether the cell lies below the heading rows and right of the fixed columns: the cells a
    // player's press can make current, and so the only ones his keys and clicks may change. A cell
    // out of range is none.
    bool IsDataCell(int row, int col) const;
    // Whether the current cell is one; a grid of headings alone has none.
    bool CurrentIsDataCell() const { return IsDataCell(m_row, m_col); }
    // A data cell the grid shows: its column has a width and its row a height. A press or a key of
    // the player makes no other cell current.
    bool IsShownDataCell(int row, int col) const;
    // The first data column the grid shows, or -1 when it shows none: where a whole row picked
    // begins.
    int FirstShownDataCol() const;
    // Holds the current cell and the selection while code moves the current cell only to format
    // cells, and puts them back when it ends, as one change without any event: the player's cell
    // stays where he left it, never on a heading the code coloured.
    class CurrentCellKept;

    // --- Column widths and row heights in twips; 0 hides the column (row), whose texts stay
    // readable; -1 restores the default. Index -1 sets every column (row).
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // flexAlign* codes; index -1 sets every column.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int ColAlignmentFixed(int col) const;
    void SetColAlignmentFixed(int col, int alignment);

    // --- Formatting of the current cell; a write with FillStyle repeat formats the whole
    // selection. A colour of 0 means the default: an unformatted cell reports the grid's
    // BackColor/ForeColor (BackColorFixed/ForeColorFixed in the fixed part), so code writes 1 for
    // black.
    Color GetCellBackColor() const;
    void SetCellBackColor(Color color);
    Color GetCellForeColor() const;
    void SetCellForeColor(Color color);
    bool GetCellFontBold() const;
    void SetCellFontBold(bool bold);
    int GetCellAlignment() const;
    void SetCellAlignment(int alignment);

    ProxyProp<FlexGrid, Color, &FlexGrid::GetCellBackColor, &FlexGrid::SetCellBackColor> CellBackColor{this};
    ProxyProp<FlexGrid, Color, &FlexGrid::GetCellForeColor, &FlexGrid::SetCellForeColor> CellForeColor{this};
    ProxyProp<FlexGrid, bool, &FlexGrid::GetCellFontBold, &FlexGrid::SetCellFontBold> CellFontBold{this};
    ProxyProp<FlexGrid, int, &FlexGrid::GetCellAlignment, &FlexGrid::SetCellAlignment> CellAlignment{this};

    // How any cell looks, everything resolved; for the view. Out of range raises error 381.
    struct CellStyle {
        Color back;
        Color fore;
        bool bold;
        int alignment;
    };
    CellStyle StyleAt(int row, int col) const;

    // The current cell's place within the grid in twips, border included, as the view draws it:
    // every column (row) exactly its width (height), scrolled by LeftCol (TopRow).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // The border on each side in twips: 2 pixels 3D, 1 pixel flat, none without a border.
    int BorderTwips() const;

    // --- Looks.
    Prop<Color> BackColorFixed{this, PropId::GridContents, kSysButtonFace};
    Prop<Color> ForeColorFixed{this, PropId::GridContents, kSysButtonText};
    Prop<Color> BackColorSel{this, PropId::GridContents, kSysHighlight};
    Prop<Color> ForeColorSel{this, PropId::GridContents, kSysHighlightText};
    Prop<Color> BackColorBkg{this, PropId::GridContents, kSysButtonShadow};
    Prop<Color> GridColor{this, PropId::GridContents, 0xC0C0C0};
    Prop<Color> GridColorFixed{this, PropId::GridContents, vbBlack};
    Prop<int> GridLines{this, PropId::GridContents, 1};  // 0 none, 1 flat, 2 inset, 3 raised
    Prop<int> HighLight{this, PropId::GridSelection, flexHighlightAlways};
    Prop<int> SelectionMode{this, PropId::GridSelection, flexSelectionFree};
    Prop<int> FocusRect{this, PropId::GridSelection, 1};  // 0 none, 1 light, 2 heavy
    Prop<int> FillStyle{this, PropId::Other, flexFillSingle};
    // Whether a press on a heading picks its whole column (the column's first data cell current,
    // the selection down to the last row), one on the fixed column its whole row and one on the
    // corner every cell. Off, such a press moves nothing.
    Prop<bool> AllowBigSelection{this, PropId::Other, false};
    Prop<int> ScrollBars{this, PropId::GridLayout, flexScrollBarBoth};
    Prop<int> AllowUserResizing{this, PropId::Other, 0};  // 0 none, 1 columns, 2 rows, 3 both
    Prop<int> MergeCells{this, PropId::GridContents, 0};  // kept; the view merges nothing
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFixedSingle};
    Prop<int> Appearance{this, PropId::BorderStyle, vb3D};
    // While false the grid announces no change of texts, layout or selection; turning it on
    // again announces one GridLayout notice, after which the view reads everything afresh.
    Prop<bool> Redraw{this, PropId::GridLayout, true};

    // --- Rows as a whole.
    // Inserts a row at `index` (0..Rows; -1 at the end) whose cells take the tab-separated
    // fields of `item` from column 0 on; fields beyond the last column are dropped.
    void AddItem(const std::string& item, int index = -1);
    // Removes a row; removing the last non-fixed row raises error 30015.
    void RemoveItem(int index);
    // Empties every cell and drops all cell formatting; rows, columns and sizes stay.
    void Clear();

    // Sorts the rows Row..RowSel (every non-fixed row when Row = RowSel) by the columns
    // Col..ColSel, left to right; flexSort* settings 1 to 8 (0 does nothing, others raise error
    // 380). Equal rows keep their order. Numeric sorts read a text's leading number ("" and
    // words read 0); generic sorts put numbers (in numeric order) before texts (compared without
    // regard to case). A row takes its formatting and height along.
    void SetSort(int setting);
    int GetSort() const { return m_sort; }
    ProxyProp<FlexGrid, int, &FlexGrid::GetSort, &FlexGrid::SetSort> Sort{this};

    // Replaces the whole grid by a query result: row 0 holds the field names in columns 1..n,
    // column 0 is an empty fixed column, the records follow from row 1 in the result's order
    // (NULL shows as ""); FixedRows 1, FixedCols 1, Rows = records + 1, Cols = fields + 1,
    // default widths and alignments, no formatting, the current cell at (1, 1).
    void Bind(const db::Result& result);
    // The same from texts already laid out as the grid shows them: row 0 the header, every row one
    // text per column from column 0 on (the rows' lengths give Cols; a shorter row is padded).
    // The texts are moved in, so a large result is not copied again.
    void BindRows(std::vector<std::vector<std::string>> rows);

    // Everything the grid holds (texts, sizes, formatting, the fixed part, the current cell, the
    // selection and the scrolling), to be put back later as one change without any event: for
    // code that must undo what it changed.
    struct Contents;
    Contents Copy() const;
    void Restore(const Contents& contents);

    // --- Focus. SetFocus raises error 5 when the grid cannot take input (hidden or disabled,
    // itself, a container or its form); the view moves the keyboard focus on the Focus notice.
    void SetFocus();
    bool HasFocus() const { return m_hasFocus; }

    // The cell under the mouse, kept by the view before it delivers a mouse event.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    void SetMouseCell(int row, int col) {
        m_mouseRow = row;
        m_mouseCol = col;
    }

    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> SelChange;
    Event<> Scroll;

    // --- Input from the view; cells out of range are ignored.
    // The user pressed on a cell: it becomes the current cell and the selection (the whole row
    // with SelectionMode by row, the whole column by column). A press in the fixed part moves
    // nothing, or picks a whole column or row with AllowBigSelection.
    void DeliverCellPress(int row, int col);
    // The user stretched the selection (drag or Shift) to this cell.
    void DeliverSelectionExtend(int row, int col);
    // The user pressed a key that moves the current cell, once the grid's KeyDown has let it
    // through: an arrow one shown cell that way, PageUp and PageDown `pageRows` shown rows (the
    // rows the grid shows at once), Home and End to the row's first and last shown data cell,
    // with Ctrl to the grid's first and last. With Shift the key stretches the selection from its
    // far end instead. Every key stops at the data cells the grid shows: none reaches a heading, the
    // fixed column or a hidden cell, and one that would goes as far as the edge of the data. False
    // for any other key.
    bool DeliverMoveKey(int keyCode, int shift, int pageRows);
    // The user scrolled.
    void DeliverScroll(int topRow, int leftCol);
    // The user dragged a column's or row's edge (AllowUserResizing).
    void DeliverColWidth(int col, int twips);
    void DeliverRowHeight(int row, int twips);
    // The keyboard focus came or went.
    void DeliverFocus(bool focused);

  private:
    struct CellFormat {
        Color back = 0;  // 0: the default
        Color fore = 0;
        signed char bold = -1;       // -1: the grid's FontBold
        signed char alignment = -1;  // -1: the column's
        bool operator==(const CellFormat&) const = default;
    };
    struct RowData {
        std::vector<std::string> cells;
        int height = kDefaultRowHeight;
        std::unique_ptr<std::vector<CellFormat>> formats;  // only rows with formatting have one

        RowData() = default;
        RowData(RowData&&) = default;
        RowData& operator=(RowData&&) = default;
        RowData(const RowData& other)
            : cells(other.cells),
              height(other.height),
              formats(other.formats ? std::make_unique<std::vector<CellFormat>>(*other.formats) : nullptr) {}
        RowData& operator=(const RowData& other) {
            if (this != &other) *this = RowData(other);
            return *this;
        }
    };
    struct ColData {
        int width = kDefaultColWidth;
        int alignment = flexAlignGeneral;
        int alignmentFixed = flexAlignGeneral;
    };
    struct Range {
        int row1, col1, row2, col2;
    };

    void CheckCell(int row, int col) const;  // error 381
    void CheckRowIndex(int row) const;       // error 381
    void CheckColIndex(int col) const;       // error 381
    const CellFormat* FormatAt(int row, int col) const;
    CellFormat& MutableFormat(int row, int col);
    Range Target() const;  // the current cell, or the selection with FillStyle repeat
    template <class F>
    void FormatTarget(F&& change);
    void MoveCurrent(int row, int col, int rowSel, int colSel);
    void KeepInside();                           // after a change of size or fixed part
    bool UserCanSelect(int row, int col) const;  // a non-fixed cell, while the grid takes input
    // A cell the player picked becomes current, the selection as SelectionMode stretches it.
    void Pick(int row, int col);
    // A press on the fixed part with AllowBigSelection: the whole column, row or grid.
    void PickWhole(int row, int col);
    void Extend(int row, int col);
    bool RowShown(int row) const;
    bool ColShown(int col) const;
    // After a bind: one fixed row and column, the current cell at (1, 1).
    void BoundAnew();
    // `cells`: what a change of texts or formatting touched, so that the view reads only those.
    void Announce(PropId id, const CellRange& cells = {});

    std::vector<RowData> m_rows;
    std::vector<ColData> m_cols;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_sort = flexSortNone;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    bool m_hasFocus = false;
};

class FlexGrid::CurrentCellKept {
  public:
    explicit CurrentCellKept(FlexGrid& grid)
        : m_grid(grid),
          m_row(grid.m_row),
          m_col(grid.m_col),
          m_rowSel(grid.m_rowSel),
          m_colSel(grid.m_colSel) {}
    ~CurrentCellKept() {
        m_grid.m_row = m_row;
        m_grid.m_col = m_col;
        m_grid.m_rowSel = m_rowSel;
        m_grid.m_colSel = m_colSel;
        m_grid.KeepInside();
        m_grid.Announce(PropId::GridSelection);
    }
    CurrentCellKept(const CurrentCellKept&) = delete;
    CurrentCellKept& operator=(const CurrentCellKept&) = delete;

  private:
    FlexGrid& m_grid;
    int m_row, m_col, m_rowSel, m_colSel;
};

struct FlexGrid::Contents {
    std::vector<RowData> rows;
    std::vector<ColData> cols;
    int fixedRows = 0, fixedCols = 0;
    int row = 0, col = 0, rowSel = 0, colSel = 0, topRow = 0, leftCol = 0;
    int sort = flexSortNone;
};

}  // namespace forms
