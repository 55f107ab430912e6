// The team builder's grid work on its own: formats, repeats, rates, the merge, moving rows and
// reading the team out for the save.
#include <gtest/gtest.h>

#include "builder/BuilderGrid.h"
#include "builder/TeamCheck.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"

namespace builder_test {
namespace {

// A bare form holding three flex grids, so the builder's grid functions can be called without the
// program.
class GridForm : public forms::Form {
  public:
    GridForm() : forms::Form("GridForm") {}
    forms::FlexGrid a{this, "a"};
    forms::FlexGrid b{this, "b"};
    forms::FlexGrid c{this, "c"};
};

// Fills the grid with `rows`, row 0 first; every row as wide as the first.
void Fill(forms::FlexGrid& grid, const std::vector<std::vector<std::string>>& rows) {
    // rows must hold at least one row, because the column count comes from rows[0].
    grid.Rows = static_cast<int>(rows.size());
    grid.Cols = static_cast<int>(rows[0].size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
}

// Unlike the fixture's Column, this one starts at row 0 and so includes the header.
std::vector<std::string> Column(const forms::FlexGrid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.Rows; ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

// FormatCell reads the cell's leading number and shows it with as many decimals as the pattern
// has. Text with no leading number reads as 0, so "abc" gives .000, and a trailing non-digit is
// ignored, so ".25x" gives .250. A zero before the point is dropped (0.3126 gives .313), while 1
// gives 1.000 and 37.666... gives 37.67.
TEST(BuilderGrid, FormatsReadTheLeadingNumber) {
    struct Case {
        std::string text, pattern, shown;
    };
    const Case cases[] = {
        {"0.3126", ".000", ".313"}, {"1", ".000", "1.000"},   {"", ".000", ".000"},
        {"abc", ".000", ".000"},    {"3.456", ".00", "3.46"}, {"37.6666666666667", ".00", "37.67"},
        {".25x", ".000", ".250"},
    };
    GridForm f;
    f.a.Rows = 2;
    f.a.Cols = 2;
    for (const Case& c : cases) {
        f.a.SetTextMatrix(1, 1, c.text);
        builder::FormatCell(f.a, 1, 1, c.pattern);
        EXPECT_EQ(f.a.TextMatrix(1, 1), c.shown) << c.text;
    }
}

// Rows whose column-1 text repeats an earlier row's are removed and the first row of each name is
// kept. The comparison is case-sensitive, so "a" stays beside "A".
TEST(BuilderGrid, ARepeatedNameLeavesItsFirstRowOnly) {
    GridForm f;
    Fill(f.a, {{"", "Player"}, {"", "A"}, {"", "B"}, {"", "A"}, {"", "a"}, {"", "B"}, {"", "A"}});
    builder::RemoveRepeatedRows(f.a, 1);
    EXPECT_EQ(Column(f.a, 1), (std::vector<std::string>{"Player", "A", "B", "a"}));
}

// In a 28-column random row, column 19 becomes 6 / 20 = 0.3, with the empty walk, hit-by-pitch and
// sacrifice-fly cells counted as 0. Column 22 becomes (10 + 4) / (10 + 4 + 1) = 14/15, which shows
// as .933 with three decimals.
TEST(BuilderGrid, RandomRatesCountAnEmptyCellAsNone) {
    GridForm f;
    std::vector<std::string> header(28), row(28);
    header[3] = "Player";
    row[3] = "Ann_Lee";
    row[7] = "20";  // at-bats
    row[9] = "6";   // hits; no walks, and hit-by-pitch and sacrifice flies left empty
    row[23] = "10";
    row[24] = "4";
    row[25] = "1";
    Fill(f.a, {header, row});
    builder::ComputeRandomRates(f.a);
    EXPECT_DOUBLE_EQ(std::stod(f.a.TextMatrix(1, 19)), 0.3);
    EXPECT_NEAR(std::stod(f.a.TextMatrix(1, 22)), 14.0 / 15, 1e-12);
    builder::FormatCell(f.a, 1, 22, ".000");
    EXPECT_EQ(f.a.TextMatrix(1, 22), ".933");
}

// The merge replaces c's contents with a's rows followed by b's rows, b's header included: 3 + 2 =
// 5 rows. The result has 24 columns with column 0 blank, and a's 28-column row is cut at column
// 23, which still holds "x".
TEST(BuilderGrid, TheMergeStacksBothGridsWithThePitchingHeaderAsARow) {
    GridForm f;
    std::vector<std::string> wide(28, "x");  // a random batter's extra columns reach column 27
    wide[0] = "";
    Fill(f.a, {{"", "Player", "Team"}, {"", "Ann", "1954XYZ"}, {"", "Bo", ""}});
    f.a.Cols = 28;
    for (int c = 1; c < 28; ++c) f.a.SetTextMatrix(2, c, wide[static_cast<std::size_t>(c)]);
    Fill(f.b, {{"", "Player", "Team"}, {"", "Cy", "1954XYZ"}});
    Fill(f.c, {{"old", "old"}});
    builder::MergeBuildGrids(f.a, f.b, f.c);
    EXPECT_EQ(f.c.Rows, 5);
    EXPECT_EQ(f.c.Cols, 24);
    EXPECT_EQ(Column(f.c, 1), (std::vector<std::string>{"Player", "Ann", "x", "Player", "Cy"}));
    EXPECT_EQ(Column(f.c, 0), (std::vector<std::string>(5, "")));
    EXPECT_EQ(f.c.TextMatrix(2, 23), "x");
}

// The data rows are 1-5. Up moves the current row only from row 2 or lower, so it never passes row
// 1. Down only moves a row to row 4 at most, so down from row 4 or row 5 changes nothing. The
// return value tells whether a swap happened, and Row follows the moved row.
TEST(BuilderGrid, RowsMoveUpFromRowTwoAndDownToTheSecondLowestAtMost) {
    struct Case {
        bool up;
        int row;
        std::vector<std::string> names;  // rows 1..5 afterwards
        int current;
    };
    const Case cases[] = {
        {true, 1, {"1", "2", "3", "4", "5"}, 1},  {true, 2, {"2", "1", "3", "4", "5"}, 1},
        {true, 5, {"1", "2", "3", "5", "4"}, 4},  {false, 3, {"1", "2", "4", "3", "5"}, 4},
        {false, 4, {"1", "2", "3", "4", "5"}, 4}, {false, 5, {"1", "2", "3", "4", "5"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.up ? "up from " : "down from ") << c.row);
        GridForm f;
        Fill(f.a, {{"", "Player", "POS"},
                   {"", "1", "C"},
                   {"", "2", "1B"},
                   {"", "3", "2B"},
                   {"", "4", "3B"},
                   {"", "5", "SS"}});
        f.a.Row = c.row;
        const bool moved = c.up ? builder::MoveRowUp(f.a) : builder::MoveRowDown(f.a);
        EXPECT_EQ(moved, c.current != c.row);
        std::vector<std::string> names = Column(f.a, 1);
        names.erase(names.begin());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(f.a.Row, c.current);
        if (c.current != c.row) {
            // The moved row is selected whole, its first data cell current.
            EXPECT_EQ(f.a.Col, 1);
            EXPECT_EQ(f.a.ColSel, 2);
        }
        // Each position moved with its name.
        const std::vector<std::string> positions = {"C", "1B", "2B", "3B", "SS"};
        // Each name is its original row number, so it indexes the position it started with; each
        // position has to stay with its name.
        for (int r = 1; r < 6; ++r)
            EXPECT_EQ(f.a.TextMatrix(r, 2), positions[std::stoul(f.a.TextMatrix(r, 1)) - 1]) << r;
    }
}

// The layout is read with header row 3. Rows 1-2 become batters, and rows after the header become
// pitchers only when POS is exactly "P", so row 5's "p" goes to batting. Each saved row is grid
// columns 3 to 22, with the team's name in place of the Team column, so ndx and Expr1 are left
// out.
TEST(BuilderGrid, TheSaveReadsEveryRowButThePitchingHeaderWithTheTeamsName) {
    GridForm f;
    // A random team's layout: ndx and the random key first.
    std::vector<std::vector<std::string>> rows = {
        {"", "ndx", "Expr1", "Player", "Team", "POS"},
        {"", "7", ".5", "Ann_Lee", "1954XYZ", "SS"},
        {"", "8", ".6", "Bo_Ray", "1961ABC", "Pi"},
        {"", "ndx", "Expr1", "Player", "Team", "POS"},
        {"", "9", ".7", "Cy_Kim", "1970DEF", "P"},
        {"", "10", ".8", "Di_Fox", "1980GHI", "p"},  // not exactly "P": a batter
        {"", "11", ".9", "Ed_Orr", "1990JKL", "P"},  // the last row is saved too
    };
    // Pads every row to 24 columns so each field the save reads has a cell.
    for (auto& row : rows) row.resize(24);
    rows[1][22] = ".933";
    Fill(f.a, rows);
    const int header = 3;
    const builder::NewTeam team = builder::ReadTeam(f.a, builder::kRandomLayout, header, "Harbor O'Malleys");
    ASSERT_EQ(team.batting.size(), 3u);
    ASSERT_EQ(team.pitching.size(), 2u);
    EXPECT_EQ(team.batting[0], (builder::NewTeam::Row{"Ann_Lee", "Harbor O'Malleys",
                                                      "SS",      "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        "",
                                                      "",        ".933"}));
    EXPECT_EQ(team.batting[2][0], "Di_Fox");
    EXPECT_EQ(team.pitching[1][0], "Ed_Orr");
    EXPECT_EQ(team.pitching[1][1], "Harbor O'Malleys");
}

// HasControlCharacter flags a carriage return, a tab and an embedded NUL, but not accented
// letters. Printable drops CR, LF and DEL (0x7F) and keeps every other character in order.
TEST(BuilderGrid, ControlCharactersAreFoundAndLeftOutWhenNamed) {
    EXPECT_FALSE(builder::HasControlCharacter("Port Brannagh O'Dowds"));
    EXPECT_FALSE(builder::HasControlCharacter("Ibáñez"));
    EXPECT_TRUE(builder::HasControlCharacter("Ann_Lee\r"));
    EXPECT_TRUE(builder::HasControlCharacter("A\tB"));
    EXPECT_TRUE(builder::HasControlCharacter(std::string("A\0B", 3)));
    EXPECT_EQ(builder::Printable("Ann_\r\nLee\x7F"), "Ann_Lee");
}

}  // namespace
}  // namespace builder_test
