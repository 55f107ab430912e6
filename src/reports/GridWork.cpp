/*
 * Carries out the grid helpers declared in the header. SetWidths clips a layout to the columns the
 * grid has. FormatColumn rewrites numbers with drawing held off by the Suspended guard. The colour
 * helpers steer the current cell and selection, and CurrentCellKept puts both back when the helper
 * returns. Clicks and typed keys are checked against data cells before anything is read or
 * written.
 */
#include "reports/GridWork.h"

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/forms/FlexGrid.h"

namespace reports {

namespace {

constexpr int kBackspace = 8;

// Suspends the grid's drawing for a pass over many cells; the grid is read afresh once at the end.
class Suspended {
  public:
    // The earlier Redraw is kept, so a pass inside another suspension leaves drawing off when it
    // ends.
    explicit Suspended(forms::FlexGrid& grid) : m_grid(grid), m_was(grid.Redraw.get()) {
        m_grid.Redraw = false;
    }
    ~Suspended() { m_grid.Redraw = m_was; }
    // A copy would restore Redraw a second time.
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;

  private:
    forms::FlexGrid& m_grid;
    bool m_was;
};

// A character typed into a text (its Windows-1252 code), appended; Backspace takes the last one away.
std::string TypedInto(const std::string& text, int ascii) {
    if (ascii == kBackspace) {
        if (text.empty()) return text;
        // The last character, however many bytes it takes.
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return text.substr(0, end);
    }
    // The code is converted from Windows-1252 first, so one above 127 becomes the multi-byte form
    // Backspace steps over.
    return text + platform::TextFile::FromWindows1252(std::string(1, static_cast<char>(ascii)));
}

}  // namespace

void SetWidths(forms::FlexGrid& grid, std::span<const ColumnWidth> widths) {
    for (const ColumnWidth& w : widths) {
        // With first 3 and last 5 on a four-column grid, only column 3 is set.
        for (int c = w.first; c <= w.last && c < grid.GetCols(); ++c) grid.SetColWidth(c, w.twips);
    }
}

double CellNumber(const forms::FlexGrid& grid, int row, int col) {
    return basic::Val(grid.TextMatrix(row, col));
}

std::string NumberText(double value) { return basic::CStr(value); }

void FormatColumn(forms::FlexGrid& grid, int col, const std::string& pattern, int alignment) {
    Suspended quiet(grid);
    // Starting at the fixed rows keeps headings as text; an empty cell is skipped rather than
    // becoming a formatted 0.
    for (int r = grid.GetFixedRows(); r < grid.GetRows(); ++r) {
        const std::string& text = grid.TextMatrix(r, col);
        if (!text.empty()) grid.SetTextMatrix(r, col, basic::Format(basic::Val(text), pattern));
    }
    grid.SetColAlignment(col, alignment);
}

void SetCellForeColor(forms::FlexGrid& grid, int row, int col, forms::Color color) {
    const forms::FlexGrid::CurrentCellKept kept(grid);
    grid.Row = row;
    grid.Col = col;
    grid.CellForeColor = color;
}

void FillBackColor(forms::FlexGrid& grid, int top, int left, int bottom, int right, forms::Color color) {
    const forms::FlexGrid::CurrentCellKept kept(grid);
    grid.Row = top;
    grid.Col = left;
    grid.RowSel = bottom;
    grid.ColSel = right;
    // The repeat fill spreads the colour over the whole selection; switching back to single keeps
    // later cell writes to the current cell only.
    grid.FillStyle = forms::flexFillRepeat;
    grid.CellBackColor = color;
    grid.FillStyle = forms::flexFillSingle;
}

void BlackBoldRow(forms::FlexGrid& grid, int row) {
    const forms::FlexGrid::CurrentCellKept kept(grid);
    grid.Row = row;
    grid.Col = 0;
    grid.RowSel = row;
    // The row runs over every column, the fixed one included.
    grid.ColSel = grid.GetCols() - 1;
    grid.FillStyle = forms::flexFillRepeat;
    grid.CellForeColor = kCellBlack;
    grid.CellFontBold = true;
    grid.FillStyle = forms::flexFillSingle;
}

bool ClickedDataCell(const forms::FlexGrid& grid) {
    return grid.IsDataCell(grid.MouseRow(), grid.MouseCol()) && grid.CurrentIsDataCell();
}

int ClickedColumn(const forms::FlexGrid& grid) {
    const int col = grid.MouseCol();
    // A pointer past the last column gives a MouseCol outside 0..Cols-1.
    return col >= 0 && col < grid.GetCols() ? col : grid.GetCol();
}

void TypeIntoCurrentCell(forms::FlexGrid& grid, int ascii) {
    const int row = grid.GetRow();
    const int col = grid.GetCol();
    if (!grid.IsShownDataCell(row, col)) return;
    grid.SetTextMatrix(row, col, TypedInto(grid.TextMatrix(row, col), ascii));
}

}  // namespace reports
