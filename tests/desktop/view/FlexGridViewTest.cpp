#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <array>
#include <cmath>
#include <utility>

#include "desktop/ColumnFit.h"
#include "desktop/FlexGridDelegate.h"
#include "desktop/FlexGridTableModel.h"
#include "desktop/view/ViewFixture.h"

namespace view_test {
namespace {

struct FlexGridView : ViewFixture {
    Everything* m = nullptr;
    forms::FlexGrid* grid = nullptr;
    QTableView* table = nullptr;

    void SetUp() override {
        m = &ShowMain();
        grid = &m->MSFlexGrid1;
        grid->Rows = 12;
        grid->Cols = 4;
        for (int r = 0; r < 12; ++r) {
            for (int c = 0; c < 4; ++c)
                grid->SetTextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
        }
        table = W(*grid)->findChild<QTableView*>();
        Settle();
    }
    QVariant Data(int r, int c, int role = Qt::DisplayRole) const {
        return table->model()->index(r, c).data(role);
    }
};

TEST_F(FlexGridView, ShowsTextsSizesAndHiddenRowsAndColumns) {
    EXPECT_FALSE(table->horizontalHeader()->isVisible());
    EXPECT_EQ(Data(3, 2).toString(), QStringLiteral("3:2"));
    EXPECT_EQ(table->columnWidth(1), forms::FlexGrid::kDefaultColWidth / 15);
    EXPECT_EQ(table->rowHeight(1), forms::FlexGrid::kDefaultRowHeight / 15);
    grid->SetColWidth(2, 0);
    grid->SetRowHeight(3, 0);
    grid->SetColWidth(1, 1500);
    Settle();
    EXPECT_TRUE(table->isColumnHidden(2));
    EXPECT_TRUE(table->isRowHidden(3));
    EXPECT_EQ(table->columnWidth(1), 100);
}

TEST_F(FlexGridView, StylesFixedCellsAsHeadersAndFormattedCellsAsSet) {
    grid->Row = 2;
    grid->Col = 1;
    grid->CellBackColor = forms::vbRed;
    grid->CellFontBold = true;
    Settle();
    const QColor fixedBack = Data(0, 1, Qt::BackgroundRole).value<QColor>();
    EXPECT_EQ(fixedBack, Data(2, 0, Qt::BackgroundRole).value<QColor>());
    EXPECT_NE(fixedBack, Data(3, 2, Qt::BackgroundRole).value<QColor>());
    EXPECT_EQ(Data(2, 1, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(Data(2, 1, desktop::FlexGridTableModel::kBoldRole).toBool());
    EXPECT_FALSE(Data(2, 2, desktop::FlexGridTableModel::kBoldRole).toBool());
}

TEST_F(FlexGridView, CurrentCellAndSelectionGoBothWays) {
    grid->Row = 4;
    grid->Col = 2;
    grid->RowSel = 5;
    Settle();
    EXPECT_EQ(table->currentIndex(), table->model()->index(4, 2));
    // The selection beyond the current cell is drawn in the selection colours.
    const QColor selection = Data(5, 2, Qt::BackgroundRole).value<QColor>();
    EXPECT_NE(selection, Data(6, 2, Qt::BackgroundRole).value<QColor>());

    int changes = 0;
    grid->RowColChange = [&] { ++changes; };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(7, 3)).center());
    EXPECT_EQ(grid->GetRow(), 7);
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->MouseRow(), 7);
    EXPECT_EQ(changes, 1);
    // A press on a fixed cell moves nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, 2)).center());
    EXPECT_EQ(grid->GetRow(), 7);
    Settle();
    EXPECT_EQ(table->currentIndex(), table->model()->index(7, 3));
}

TEST_F(FlexGridView, TopRowScrollsUnderTheFixedRows) {
    grid->TopRow = 4;
    Settle();
    // The table holds the fixed row, then the rows from the first one shown.
    EXPECT_EQ(Data(0, 2).toString(), QStringLiteral("0:2"));
    EXPECT_EQ(Data(1, 2).toString(), QStringLiteral("4:2"));
    auto* bar = W(*grid)->findChild<QScrollBar*>(QStringLiteral("VerticalBar"));
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 4);
    // A press on a scrolled row reaches the grid as its own row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(2, 1)).center());
    EXPECT_EQ(grid->GetRow(), 5);
    bar->setValue(2);
    EXPECT_EQ(grid->GetTopRow(), 2);
    Settle();
    EXPECT_EQ(Data(1, 2).toString(), QStringLiteral("2:2"));
    EXPECT_EQ(table->currentIndex(), table->model()->index(4, 1));
}

// A drag over cells stretches the selection from the cell pressed, which stays current.
TEST_F(FlexGridView, ADragStretchesTheSelectionFromThePressedCell) {
    const auto at = [&](int shownRow, int col) {
        return table->visualRect(table->model()->index(shownRow, col)).center();
    };
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at(2, 1));
    QTest::mouseMove(table->viewport(), at(3, 1));
    QTest::mouseMove(table->viewport(), at(5, 2));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at(5, 2));
    Settle();
    EXPECT_EQ((std::array{grid->GetRow(), grid->GetCol(), grid->GetRowSel(), grid->GetColSel()}),
              (std::array{2, 1, 5, 2}));
    EXPECT_EQ(table->currentIndex(), table->model()->index(2, 1));
}

// The keys that move the current cell come through the grid's KeyDown first and then move it by
// the grid's one rule: never onto the headings, the fixed column or a hidden column, a page at a
// time by the rows on screen, and scrolled into sight.
TEST_F(FlexGridView, KeysMoveTheCurrentCellWithinTheDataAndScrollToIt) {
    grid->Rows = 40;
    grid->SetColWidth(2, 0);
    Settle();
    grid->SetFocus();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(table, k, modifiers);
        Settle();
        return std::pair(grid->GetRow(), grid->GetCol());
    };
    const auto press = [&](int shownRow, int col) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(shownRow, col)).center());
        Settle();
    };
    press(2, 3);
    EXPECT_EQ(key(Qt::Key_PageUp), std::pair(1, 3));
    EXPECT_EQ(key(Qt::Key_Up), std::pair(1, 3));
    EXPECT_EQ(key(Qt::Key_Left), std::pair(1, 1));  // over the hidden column
    EXPECT_EQ(key(Qt::Key_Left), std::pair(1, 1));
    EXPECT_EQ(key(Qt::Key_End), std::pair(1, 3));
    press(3, 3);
    EXPECT_EQ(key(Qt::Key_Home, Qt::ControlModifier), std::pair(1, 1));

    // A page is the rows on screen; a cell below them scrolls into sight, and Ctrl+End goes to the
    // last one.
    const int page = table->model()->rowCount() - 2;  // the fixed row, and the last one perhaps in part
    ASSERT_GT(page, 2);
    const auto [row, col] = key(Qt::Key_PageDown);
    EXPECT_GE(row, page);
    EXPECT_LE(row, page + 1);
    EXPECT_EQ(key(Qt::Key_End, Qt::ControlModifier), std::pair(39, 3));
    EXPECT_GT(grid->GetTopRow(), 30);
    const QRect shown = table->visualRect(table->currentIndex());
    EXPECT_TRUE(table->viewport()->rect().contains(shown)) << grid->GetTopRow();
    EXPECT_EQ(key(Qt::Key_Home, Qt::ControlModifier), std::pair(1, 1));
    EXPECT_EQ(grid->GetTopRow(), 1);

    // Shift stretches the selection; a key the grid's KeyDown zeroed moves nothing.
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(grid->GetRowSel(), grid->GetRow()), std::pair(2, 1));
    grid->KeyDown = [](int& keyCode, int) { keyCode = 0; };
    EXPECT_EQ(key(Qt::Key_Down), std::pair(1, 1));
    EXPECT_TRUE(errors.empty());
}

// With AllowBigSelection a press on a heading picks the column from its first data row; without
// it the press moves nothing. A press past the last row notes no cell under the mouse.
TEST_F(FlexGridView, AHeadingPressPicksItsColumnWhereTheGridAllowsIt) {
    const QPoint heading = table->visualRect(table->model()->index(0, 2)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(4, 3)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, heading);
    Settle();
    EXPECT_EQ(std::pair(grid->GetRow(), grid->GetCol()), std::pair(4, 3));
    EXPECT_EQ(std::pair(grid->MouseRow(), grid->MouseCol()), std::pair(0, 2));
    grid->AllowBigSelection = true;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, heading);
    Settle();
    EXPECT_EQ((std::array{grid->GetRow(), grid->GetCol(), grid->GetRowSel(), grid->GetColSel()}),
              (std::array{1, 2, 11, 2}));

    grid->Rows = 3;
    Settle();
    const QRect last = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    EXPECT_EQ(std::pair(grid->MouseRow(), grid->MouseCol()), std::pair(-1, 1));
}

// A grid of many rows is copied only as far as it shows: the table holds the rows that fit, and a
// write far below them costs nothing on screen.
TEST_F(FlexGridView, CopiesOnlyTheRowsOnScreen) {
    grid->Rows = 100000;
    grid->SetTextMatrix(99999, 1, "last");
    Settle();
    const int shown = table->model()->rowCount();
    EXPECT_GT(shown, 3);
    EXPECT_LT(shown, 100);
    grid->TopRow = 99995;
    Settle();
    EXPECT_EQ(Data(1 + 99999 - grid->GetTopRow(), 1).toString(), QStringLiteral("last"));
}

// A long name widens its column into the room the grid leaves free at its right, so that it shows
// whole in the grid's own font; the grid keeps the width it was given.
TEST_F(FlexGridView, ALongTextWidensItsColumnIntoTheFreeRoom) {
    const QString name = QStringLiteral("Port Brannagh O'Dowds");
    grid->SetTextMatrix(3, 1, name.toStdString());
    Settle();
    const int needs =
        int(std::ceil(QFontMetricsF(table->font()).horizontalAdvance(name))) + desktop::kCellTextMargin;
    EXPECT_GE(table->columnWidth(1), needs);
    EXPECT_EQ(table->columnWidth(2), forms::FlexGrid::kDefaultColWidth / 15);
    EXPECT_EQ(grid->ColWidth(1), forms::FlexGrid::kDefaultColWidth);
    // A new layout measures afresh.
    grid->SetTextMatrix(3, 1, "3:1");
    grid->SetColWidth(1, forms::FlexGrid::kDefaultColWidth);
    grid->Cols = 4;
    grid->SetColWidth(3, 900);
    Settle();
    EXPECT_EQ(table->columnWidth(1), forms::FlexGrid::kDefaultColWidth / 15);
}

struct FitCase {
    const char* what;
    std::vector<int> widths, needs;
    int space;
    std::vector<int> fitted;
};

TEST(ColumnFit, WidensShortColumnsIntoFreeRoomThenIntoSlack) {
    const FitCase cases[] = {
        {"all fit", {50, 50}, {40, 50}, 200, {50, 50}},
        {"free room at the right", {50, 50}, {80, 20}, 200, {80, 50}},
        {"free room shared by need, an empty column kept", {50, 50, 20}, {80, 110}, 180, {70, 90, 20}},
        {"slack of roomy columns", {50, 50, 50}, {90, 20, 30}, 160, {90, 32, 38}},
        {"not enough anywhere", {50, 50}, {200, 50}, 110, {60, 50}},
        {"hidden columns stay hidden", {0, 50}, {100, 100}, 200, {0, 100}},
        {"a grid that scrolls across", {100, 100}, {150, 10}, 150, {100, 100}},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(desktop::FitColumns(c.widths, c.needs, c.space), c.fitted) << c.what;
}

}  // namespace
}  // namespace view_test
