/*
 * Checks the FlexGrid model: cell texts and their bounds, resizing, hiding lines with zero sizes,
 * cell formatting, sorting, adding and removing rows, and binding database results or raw text
 * rows. It also covers the current cell and selection with their events, simulated presses and
 * keys, cell geometry, redraw notices and focus. The fixture gives each test a fresh Stats form
 * whose first grid starts with two rows, two columns and one fixed row and column. Fill widens
 * that grid to three columns and writes names and numbers from row 1, and Column reads one column
 * of the data rows back. Formatting and sorting act on the current cell or the Row..RowSel by
 * Col..ColSel block, so most tests set those first.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "platform/basic/ErrorNumberOf.h"
#include "platform/db/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"

namespace {

using namespace forms;

class Stats : public Form {
  public:
    FlexGrid grd_VisStats{this, "grd_VisStats"};
    FlexGrid grd_HomeStats{this, "grd_HomeStats"};
    Stats() : Form("Stats") {}
};

struct FlexGridTest : ::testing::Test {
    Stats form;
    // This binds to a member of form, which works because form is declared first and so is
    // constructed first.
    FlexGrid& grid = form.grd_VisStats;

    // Names in column 1, numbers as text in column 2, from row 1.
    void Fill(const std::vector<std::pair<std::string, std::string>>& rows) {
        // Row 0 and column 0 are left untouched, and three pairs give Rows = 4.
        grid.Cols = 3;
        grid.Rows = static_cast<int>(rows.size()) + 1;
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            grid.SetTextMatrix(r, 1, rows[static_cast<std::size_t>(r - 1)].first);
            grid.SetTextMatrix(r, 2, rows[static_cast<std::size_t>(r - 1)].second);
        }
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        // Reading starts at FixedRows, so the header is never included, and a grid of one row
        // yields an empty vector.
        for (int r = grid.FixedRows; r < grid.Rows; ++r) texts.push_back(grid.TextMatrix(r, col));
        return texts;
    }
};

TEST_F(FlexGridTest, OutOfRangeCellsRowsAndColumnsRaise) {
    // These defaults leave a single data cell, (1, 1), so an index of 2 or more, or below 0, is
    // out of range.
    EXPECT_EQ(grid.Rows, 2);
    EXPECT_EQ(grid.Cols, 2);
    EXPECT_EQ(grid.FixedRows, 1);
    EXPECT_EQ(grid.FixedCols, 1);
    const struct {
        const char* call;
        std::function<void()> run;
        int error;
    } cases[] = {
        {"TextMatrix(2, 0)", [&] { (void)grid.TextMatrix(2, 0); }, 381},
        {"TextMatrix(0, 2)", [&] { (void)grid.TextMatrix(0, 2); }, 381},
        {"TextMatrix(-1, 0) =", [&] { grid.SetTextMatrix(-1, 0, "x"); }, 381},
        {"ColWidth(2)", [&] { (void)grid.ColWidth(2); }, 381},
        {"RowHeight(-2) =", [&] { grid.SetRowHeight(-2, 0); }, 381},
        {"ColAlignment(5) =", [&] { grid.SetColAlignment(5, flexAlignLeftTop); }, 381},
        {"RemoveItem(3)", [&] { grid.RemoveItem(3); }, 381},
        {"RemoveItem of the last data row", [&] { grid.RemoveItem(1); }, 30015},
        {"Row = 2", [&] { grid.Row = 2; }, 30009},
        {"RowSel = -1", [&] { grid.RowSel = -1; }, 30009},
        {"Col = 2", [&] { grid.Col = 2; }, 30010},
        {"Rows = -1", [&] { grid.Rows = -1; }, 380},
        {"FixedRows = 3", [&] { grid.FixedRows = 3; }, 380},
        {"Sort = 9", [&] { grid.Sort = 9; }, 380},
    };
    // Each case must raise exactly the listed number. Bad indexes raise 381, whose description is
    // checked below, while removing the only data row and moving the current cell or selection
    // outside the grid raise numbers of their own.
    for (const auto& c : cases) EXPECT_EQ(ErrorNumberOf(c.run), c.error) << c.call;
    try {
        (void)grid.TextMatrix(5, 5);
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.Description(), "Subscript out of range");
    }
}

TEST_F(FlexGridTest, ResizingKeepsTheTextsThatRemain) {
    Fill({{"Adams", "1"}, {"Baker", "2"}, {"Cole", "3"}});
    // Rows = 3 cuts row 3 away, so the current row moves to 2, the last one remaining. Col 1
    // survives Cols = 2.
    grid.Row = 3;
    grid.Rows = 3;
    grid.Cols = 2;
    EXPECT_EQ(grid.Row, 2);  // the current cell moved inside
    EXPECT_EQ(grid.Col, 1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Adams", "Baker"}));
    // Growing again adds empty cells, and the texts dropped with column 2 do not return.
    grid.Rows = 5;
    grid.Cols = 3;
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Adams", "Baker", "", ""}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "", "", ""}));  // dropped texts do not come back
    grid.Rows = 1;                                                     // the idiom that keeps only the header
    // Rows = 1 keeps FixedRows at 1 and leaves the current row on the header, 0.
    EXPECT_EQ(grid.FixedRows, 1);
    EXPECT_EQ(grid.Row, 0);
}

TEST_F(FlexGridTest, HiddenRowsAndColumnsKeepTheirTexts) {
    Fill({{"Adams", "1"}, {"Baker", "2"}});
    // A height or width of 0 hides the line but its text stays readable.
    grid.SetRowHeight(1, 0);
    grid.SetColWidth(2, 0);
    EXPECT_EQ(grid.TextMatrix(1, 2), "1");
    EXPECT_EQ(grid.RowHeight(1), 0);
    // Column -1 sets every column's width, which brings column 2 back. A row height of -1 restores
    // kDefaultRowHeight.
    grid.SetColWidth(-1, 300);
    grid.SetRowHeight(1, -1);
    EXPECT_EQ(grid.ColWidth(2), 300);
    EXPECT_EQ(grid.RowHeight(1), FlexGrid::kDefaultRowHeight);
}

TEST_F(FlexGridTest, CellFormattingAppliesToTheCurrentCellOrTheWholeSelection) {
    Fill({{"Adams", "1"}, {"Baker", "2"}, {"Cole", "3"}});
    grid.BackColor = vbWhite;
    // An unformatted cell reports the grid's colours, which is what the row marking compares.
    EXPECT_EQ(grid.CellBackColor, vbWhite);
    // A fixed-row cell reports kSysButtonFace instead of the grid's BackColor.
    grid.Row = 0;
    EXPECT_EQ(grid.CellBackColor, kSysButtonFace);

    grid.Row = 2;
    grid.Col = 1;
    // Under the single fill style each write goes to the current cell (2, 1) alone, so (2, 2)
    // keeps the grid's white.
    grid.CellBackColor = vbYellow;
    grid.CellFontBold = true;
    grid.CellForeColor = 1;  // black: 0 would mean the default
    EXPECT_EQ(grid.StyleAt(2, 2).back, vbWhite);
    EXPECT_TRUE(grid.StyleAt(2, 1).bold);
    EXPECT_EQ(grid.StyleAt(2, 1).fore, 1);

    // ColSel = 2 widens the selection to (2, 1)..(2, 2). flexFillRepeat sends the next write to
    // every selected cell, and flexFillSingle returns later writes to the current cell.
    grid.ColSel = 2;
    grid.FillStyle = flexFillRepeat;
    grid.CellBackColor = Rgb(192, 192, 255);
    grid.FillStyle = flexFillSingle;
    EXPECT_EQ(grid.StyleAt(2, 1).back, Rgb(192, 192, 255));
    EXPECT_EQ(grid.StyleAt(2, 2).back, Rgb(192, 192, 255));
    EXPECT_EQ(grid.StyleAt(1, 1).back, vbWhite);
    // Writing 0 removes the cell's own colour, so the cell reads the grid's BackColor again.
    grid.CellBackColor = 0;
    EXPECT_EQ(grid.CellBackColor, vbWhite);

    // Clear empties texts and formatting but keeps all four rows.
    grid.Clear();
    EXPECT_EQ(grid.StyleAt(2, 2).back, vbWhite);
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    EXPECT_EQ(grid.Rows, 4);
}

TEST_F(FlexGridTest, SortSettingsOrderNumbersAsTextAndTexts) {
    // Every case refills the same five rows. Numeric settings read "" and "abc" as 0 and keep
    // their tie order, so ascending gives Cole, Ames, then 2.5, 9 and 10. Generic settings order
    // numbers first and texts after them, "" before "abc", and descending reverses the whole
    // order. On names, the generic and no-case settings ignore case and put baker between Ames and
    // Cole. flexSortStringAscending puts capitals first and baker last.
    const struct {
        int setting;
        int key;
        std::vector<std::string> names;
    } cases[] = {
        {flexSortNumericAscending, 2, {"Cole", "Ames", "Drew", "baker", "Adams"}},
        {flexSortNumericDescending, 2, {"Adams", "baker", "Drew", "Cole", "Ames"}},
        {flexSortGenericAscending, 2, {"Drew", "baker", "Adams", "Cole", "Ames"}},
        {flexSortGenericDescending, 2, {"Ames", "Cole", "Adams", "baker", "Drew"}},
        {flexSortGenericAscending, 1, {"Adams", "Ames", "baker", "Cole", "Drew"}},
        {flexSortStringNoCaseAscending, 1, {"Adams", "Ames", "baker", "Cole", "Drew"}},
        {flexSortStringNoCaseDescending, 1, {"Drew", "Cole", "baker", "Ames", "Adams"}},
        {flexSortStringAscending, 1, {"Adams", "Ames", "Cole", "Drew", "baker"}},
    };
    for (const auto& c : cases) {
        // "10" against "9" shows a numeric order; "" and a word read as 0 and keep their order.
        Fill({{"Adams", "10"}, {"baker", "9"}, {"Cole", ""}, {"Drew", "2.5"}, {"Ames", "abc"}});
        grid.Row = 3;  // Row = RowSel: every non-fixed row is sorted
        grid.Col = c.key;
        grid.Sort = c.setting;
        EXPECT_EQ(Column(1), c.names) << "setting " << c.setting << " on column " << c.key;
    }
}

TEST_F(FlexGridTest, SortTakesTheSelectedRowsAndKeysWithTheirFormatting) {
    Fill({{"Adams", "3"}, {"Cole", "1"}, {"Baker", "1"}, {"Drew", "2"}, {"Ames", "0"}});
    // Column 0 gets "1", "1" and "0" for rows 2 to 4. Drew in row 4 therefore sorts first, and
    // Baker and Cole tie, which column 1 settles by name.
    for (int r = 2; r <= 4; ++r) grid.SetTextMatrix(r, 0, r == 4 ? "0" : "1");
    grid.Row = 4;
    grid.Col = 1;
    // Drew's row carries a yellow name cell and a zero height. Both move with it to row 2, and row
    // 4, now Cole, shows the plain BackColor.
    grid.CellBackColor = vbYellow;
    grid.SetRowHeight(4, 0);
    // Rows 2..4 by column 0, ties by column 1 (Col..ColSel, left to right); rows 1 and 5 stay.
    grid.Row = 2;
    grid.Col = 0;
    grid.RowSel = 4;
    grid.ColSel = 1;
    grid.Sort = flexSortGenericAscending;
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Adams", "Drew", "Baker", "Cole", "Ames"}));
    EXPECT_EQ(grid.StyleAt(2, 1).back, vbYellow);
    EXPECT_EQ(grid.RowHeight(2), 0);
    EXPECT_EQ(grid.StyleAt(4, 1).back, grid.BackColor.get());
}

TEST_F(FlexGridTest, AddItemSplitsAtTabsAndRemoveItemCloses) {
    grid.Cols = 4;
    // Without an index AddItem appends, and tabs split the text into columns from 0; "extra" lies
    // past column 3 and is dropped. With index 1 the row is inserted there, so Baker lands in
    // column 1 of row 1. The empty string appends an empty row, taking Rows from 2 to 5.
    grid.AddItem("1\tAdams\t.300\t12\textra");
    grid.AddItem("\tBaker", 1);
    grid.AddItem("");
    EXPECT_EQ(grid.Rows, 5);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Baker", "", "Adams", ""}));
    EXPECT_EQ(grid.TextMatrix(3, 2), ".300");
    EXPECT_EQ(grid.TextMatrix(3, 3), "12");
    // The rows below the removed one move up.
    grid.RemoveItem(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "Adams", ""}));
}

TEST_F(FlexGridTest, BindingAResultPutsFieldNamesInRowZeroAndAnEmptyColumnZero) {
    // The nine rows and the hidden column are set first so the test shows that Bind discards both.
    grid.Rows = 9;
    grid.SetColWidth(1, 0);
    db::Result result;
    result.columns = {"Player", "Team", "AB"};
    result.rows = {{"Adams", "Anchors", "512"}, {"Baker", std::nullopt, "3"}};
    // Bind makes a header row of field names plus one row per record, with an extra empty column
    // 0. Three fields and two records give 4 columns and 3 rows. The null field shows as "",
    // widths return to kDefaultColWidth, and the current cell goes to (1, 1).
    grid.Bind(result);
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_EQ(grid.Cols, 4);
    EXPECT_EQ(grid.FixedRows, 1);
    EXPECT_EQ(grid.FixedCols, 1);
    const std::vector<std::vector<std::string>> expected = {
        {"", "Player", "Team", "AB"}, {"", "Adams", "Anchors", "512"}, {"", "Baker", "", "3"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.TextMatrix(r, c), expected[r][c]) << r << "," << c;
    }
    EXPECT_EQ(grid.ColWidth(1), FlexGrid::kDefaultColWidth);
    EXPECT_EQ(grid.Row, 1);
    EXPECT_EQ(grid.Col, 1);

    // With no records, only the header row remains.
    result.rows.clear();
    grid.Bind(result);
    EXPECT_EQ(grid.Rows, 1);  // the header alone
}

TEST_F(FlexGridTest, BindingTextsTakesTheirRowsAsTheyAreLaidOut) {
    grid.Rows = 9;
    grid.Row = 5;
    // Row 5 is given a red background so the bind below can be seen to drop it.
    grid.CellBackColor = vbRed;
    // Each inner vector is a whole row, column 0 included. Cols comes from the widest row, shorter
    // rows are padded with "", and the first row becomes the fixed header.
    grid.BindRows({{"", "Team", "W"}, {"", "Anchors", "3"}, {"", "Bays"}});
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_EQ(grid.Cols, 3);
    EXPECT_EQ(grid.FixedRows, 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "Anchors");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");  // a short row is padded
    EXPECT_EQ(grid.Row, 1);
    grid.Row = 2;
    EXPECT_EQ(grid.CellBackColor, grid.BackColor.get());  // no formatting survives a bind

    grid.BindRows({{"", "Team", "W"}});
    EXPECT_EQ(grid.Rows, 1);  // the header alone
}

TEST_F(FlexGridTest, CurrentCellAndSelectionEventsFireOnRealChanges) {
    Fill({{"Adams", "1"}, {"Baker", "2"}, {"Cole", "3"}});
    std::vector<std::string> log;
    grid.RowColChange = [&] {
        log.push_back("RowCol " + std::to_string(grid.Row) + "," + std::to_string(grid.Col));
    };
    grid.SelChange = [&] {
        log.push_back("Sel " + std::to_string(grid.RowSel) + "," + std::to_string(grid.ColSel));
    };
    // The first Row = 1 changes nothing, and ColSel = 2 fires SelChange alone. The next Row = 1
    // keeps the cell but collapses the selection, so SelChange fires again. Row = 3 fires
    // RowColChange and then SelChange, and scrolling with TopRow fires neither.
    grid.Row = 1;  // already there
    grid.ColSel = 2;
    grid.Row = 1;  // the same cell, but the selection collapses onto it
    grid.Row = 3;
    grid.TopRow = 3;
    EXPECT_EQ(log, (std::vector<std::string>{"Sel 1,2", "Sel 1,1", "RowCol 3,1", "Sel 3,1"}));
    EXPECT_EQ(grid.TopRow, 3);
    grid.TopRow = 0;  // the fixed rows do not scroll
    EXPECT_EQ(grid.TopRow, 1);
}

TEST_F(FlexGridTest, UserPressSelectsByTheSelectionMode) {
    Fill({{"Adams", "1"}, {"Baker", "2"}});
    form.Visible = true;
    grid.DeliverCellPress(0, 2);  // a header press moves nothing
    EXPECT_EQ(grid.Row, 1);
    grid.DeliverCellPress(2, 2);
    EXPECT_EQ(grid.Row, 2);
    EXPECT_EQ(grid.Col, 2);
    // By row, a press in row 1 selects that row from column 1 to the last column, 2, with Col at
    // the first data column.
    grid.SelectionMode = flexSelectionByRow;
    grid.DeliverCellPress(1, 2);
    EXPECT_EQ(grid.Col, 1);
    EXPECT_EQ(grid.ColSel, 2);
    EXPECT_EQ(grid.RowSel, 1);
}

// With AllowBigSelection a press on a heading picks its column from the first data row shown, one
// on the fixed column its row from the first data column shown, one on the corner every cell;
// hidden lines are never current.
TEST_F(FlexGridTest, ABigSelectionPressPicksAWholeColumnRowOrGrid) {
    // Fill makes rows 0 to 3 and Cols = 4 adds an empty column 3. Hiding row 1 and column 1 leaves
    // rows 2 to 3 and columns 2 to 3 as the shown data cells.
    Fill({{"Adams", "1"}, {"Baker", "2"}, {"Cole", "3"}});
    grid.Cols = 4;
    grid.SetColWidth(1, 0);
    grid.SetRowHeight(1, 0);
    grid.AllowBigSelection = true;
    form.Visible = true;
    struct Case {
        int row, col;
        std::array<int, 4> picked;  // Row, Col, RowSel, ColSel
    };
    const Case cases[] = {
        {0, 2, {2, 2, 3, 2}}, {0, 3, {2, 3, 3, 3}}, {3, 0, {3, 2, 3, 3}},
        {0, 0, {2, 2, 3, 3}}, {0, 1, {2, 2, 3, 3}},  // a hidden column's heading cannot be pressed: nothing
                                                     // changes
    };
    // The cases run in order on one grid, and the last press changes nothing, so it expects what
    // the corner press left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        grid.DeliverCellPress(c.row, c.col);
        EXPECT_EQ((std::array{grid.Row.get(), grid.Col.get(), grid.RowSel.get(), grid.ColSel.get()}),
                  c.picked);
    }
}

// The keys that move the current cell stop at the data cells the grid shows, whatever the grid: no
// key reaches a heading, the fixed column or a hidden row or column; one that would goes to the
// edge of the data. Rows 1 to 8 and columns 1 to 5 hold data; row 2 and column 2 are hidden.
TEST_F(FlexGridTest, KeysMoveTheCurrentCellWithinTheShownDataCells) {
    grid.Rows = 9;
    grid.Cols = 6;
    grid.SetRowHeight(2, 0);
    grid.SetColWidth(2, 0);
    form.Visible = true;
    // A page is three shown rows. PageDown from row 1 skips hidden row 2 and lands on 5 (3, 4, 5).
    // PageUp from row 4 finds only rows 3 and 1 above it and stops at 1.
    constexpr int kPage = 3;
    struct Case {
        const char* what;
        std::array<int, 2> from;  // Row, Col before
        int key;
        int shift;
        std::array<int, 4> after;  // Row, Col, RowSel, ColSel
    };
    using platform::vbKeyDown, platform::vbKeyEnd, platform::vbKeyHome, platform::vbKeyLeft,
        platform::vbKeyPageDown, platform::vbKeyPageUp, platform::vbKeyRight, platform::vbKeyUp;
    const Case cases[] = {
        {"Up from the first data row", {1, 3}, vbKeyUp, 0, {1, 3, 1, 3}},
        {"Up over a hidden row", {3, 3}, vbKeyUp, 0, {1, 3, 1, 3}},
        {"Down over a hidden row", {1, 3}, vbKeyDown, 0, {3, 3, 3, 3}},
        {"Down from the last row", {8, 3}, vbKeyDown, 0, {8, 3, 8, 3}},
        {"Left from the first data column", {4, 1}, vbKeyLeft, 0, {4, 1, 4, 1}},
        {"Left over a hidden column", {4, 3}, vbKeyLeft, 0, {4, 1, 4, 1}},
        {"Right over a hidden column", {4, 1}, vbKeyRight, 0, {4, 3, 4, 3}},
        {"Right from the last column", {4, 5}, vbKeyRight, 0, {4, 5, 4, 5}},
        {"PageUp from near the top", {4, 3}, vbKeyPageUp, 0, {1, 3, 1, 3}},
        {"PageUp from the first data row", {1, 3}, vbKeyPageUp, 0, {1, 3, 1, 3}},
        {"PageUp a page", {8, 3}, vbKeyPageUp, 0, {5, 3, 5, 3}},
        {"PageDown a page over a hidden row", {1, 3}, vbKeyPageDown, 0, {5, 3, 5, 3}},
        {"PageDown past the end", {7, 3}, vbKeyPageDown, 0, {8, 3, 8, 3}},
        {"Home", {5, 4}, vbKeyHome, 0, {5, 1, 5, 1}},
        {"End", {5, 1}, vbKeyEnd, 0, {5, 5, 5, 5}},
        {"Ctrl+Home", {6, 4}, vbKeyHome, vbCtrlMask, {1, 1, 1, 1}},
        {"Ctrl+Home from the first data cell", {1, 1}, vbKeyHome, vbCtrlMask, {1, 1, 1, 1}},
        {"Ctrl+End", {3, 3}, vbKeyEnd, vbCtrlMask, {8, 5, 8, 5}},
        {"Shift+Down stretches", {3, 3}, vbKeyDown, vbShiftMask, {3, 3, 4, 3}},
        {"Shift+Ctrl+Home stretches to the first data cell",
         {4, 4},
         vbKeyHome,
         vbShiftMask | vbCtrlMask,
         {4, 4, 1, 1}},
        {"Down from a hidden column", {3, 2}, vbKeyDown, 0, {4, 3, 4, 3}},
        {"Down from the heading code left current", {0, 0}, vbKeyDown, 0, {1, 1, 1, 1}},
        {"Up from the heading code left current", {0, 4}, vbKeyUp, 0, {1, 4, 1, 4}},
    };
    // Setting Row and then Col collapses the selection onto the cell, so RowSel and ColSel match
    // the start unless Shift stretches them. For example, Shift+Down keeps (3, 3) current and
    // moves RowSel to 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.Row = c.from[0];
        grid.Col = c.from[1];
        // The result is true for any move key, even one that cannot move the cell.
        EXPECT_TRUE(grid.DeliverMoveKey(c.key, c.shift, kPage));
        EXPECT_EQ((std::array{grid.Row.get(), grid.Col.get(), grid.RowSel.get(), grid.ColSel.get()}),
                  c.after);
    }
    // Other keys are the grid's events' alone; a grid of headings alone has nowhere to go.
    grid.Row = 4;
    EXPECT_FALSE(grid.DeliverMoveKey(platform::vbKeyTab, 0, kPage));
    EXPECT_FALSE(grid.DeliverMoveKey(platform::vbKeyA, 0, kPage));
    // With the header alone, Down is still handled but Row stays 0.
    grid.Rows = 1;
    EXPECT_TRUE(grid.DeliverMoveKey(vbKeyDown, 0, kPage));
    EXPECT_EQ(grid.Row, 0);
}

// Code that colours a heading through the current cell puts the player's cell back, selection and
// all, once it is done; the heading row and the fixed column are no data cells, nor is a grid of
// headings alone.
TEST_F(FlexGridTest, TheCurrentCellKeptComesBackAfterAFormattingPass) {
    Fill({{"Adams", "1"}, {"Baker", "2"}});
    // Fill leaves (1, 1) current, which is a data cell. Row 3 lies past the last of three rows.
    EXPECT_TRUE(grid.CurrentIsDataCell());
    EXPECT_FALSE(grid.IsDataCell(0, 1));
    EXPECT_FALSE(grid.IsDataCell(1, 0));
    EXPECT_FALSE(grid.IsDataCell(3, 1));
    grid.Row = 2;
    grid.ColSel = 2;
    {
        // CurrentCellKept records Row, Col, RowSel and ColSel when made and restores them when it
        // leaves scope.
        const FlexGrid::CurrentCellKept kept(grid);
        grid.Row = 0;
        grid.Col = 0;
        grid.CellBackColor = vbYellow;
        EXPECT_FALSE(grid.CurrentIsDataCell());
    }
    EXPECT_EQ(grid.StyleAt(0, 0).back, vbYellow);
    // The cell comes back as (2, 1) with the selection reaching column 2, and the yellow stays on
    // (0, 0).
    EXPECT_EQ((std::array{grid.Row.get(), grid.Col.get(), grid.RowSel.get(), grid.ColSel.get()}),
              (std::array{2, 1, 2, 2}));

    grid.Rows = 1;
    EXPECT_FALSE(grid.CurrentIsDataCell());
}

TEST_F(FlexGridTest, CellPlaceFollowsWidthsHeightsAndScrolling) {
    Fill({{"Adams", "1"}, {"Baker", "2"}, {"Cole", "3"}});
    grid.SetColWidth(0, 300);
    grid.SetColWidth(1, 1500);
    grid.Row = 3;
    grid.Col = 2;
    // CellLeft is 30 plus the widths of columns 0 and 1: 30 + 300 + 1500 = 1830. CellTop for row 3
    // with nothing scrolled is 30 plus the heights of rows 0 to 2.
    EXPECT_EQ(grid.CellLeft(), 30 + 300 + 1500);
    EXPECT_EQ(grid.CellTop(), 30 + 3 * FlexGrid::kDefaultRowHeight);
    // TopRow = 2 scrolls row 1 out, so only rows 0 and 2 lie above row 3. CellWidth is column 2's
    // untouched default.
    grid.TopRow = 2;
    EXPECT_EQ(grid.CellTop(), 30 + 2 * FlexGrid::kDefaultRowHeight);
    EXPECT_EQ(grid.CellWidth(), FlexGrid::kDefaultColWidth);
}

TEST_F(FlexGridTest, RedrawOffHoldsNoticesUntilItIsOnAgain) {
    Fill({{"Adams", "1"}, {"Baker", "2"}});
    std::vector<PropId> notices;
    form.Subscribe([&](const Notice& n) {
        if (n.control == &grid) notices.push_back(n.prop);
    });
    // The two cell writes and the alignment change yield exactly two GridLayout notices in all
    // once Redraw is back on.
    grid.Redraw = false;
    for (int r = 1; r < grid.Rows; ++r) grid.SetTextMatrix(r, 2, ".500");
    grid.SetColAlignment(2, flexAlignRightCenter);
    grid.Redraw = true;
    EXPECT_EQ(notices, (std::vector<PropId>{PropId::GridLayout, PropId::GridLayout}));
}

TEST_F(FlexGridTest, FocusNeedsAShownGridAndMovesBetweenGrids) {
    EXPECT_EQ(ErrorNumberOf([&] { grid.SetFocus(); }), 5);  // the form is hidden
    form.Visible = true;
    FlexGrid& home = form.grd_HomeStats;
    int lost = 0;
    grid.LostFocus = [&] { ++lost; };
    // Giving focus to the other grid takes it from this one and fires its LostFocus once.
    grid.SetFocus();
    home.SetFocus();
    EXPECT_FALSE(grid.HasFocus());
    EXPECT_TRUE(home.HasFocus());
    EXPECT_EQ(lost, 1);
}

}  // namespace
