// The data and reports window as a whole: what its opening fills, the line scores' dressing, its
// lifetime from "Stats/Rpts" to "X", the double-click sort and the marking of aggregate rows.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "reports/ReportsFixture.h"
#include "reports/Tables.h"
#include "stats/StatsForm.h"
#include "support/FixedCells.h"

namespace reports_test {
namespace {

namespace fs = std::filesystem;
using namespace reports;

using Window = ReportsFixture;

TEST_F(Window, OpensOnTheLineScoresWithEveryListFilled) {
    main().Move(1200, 900, 19200, 11520);
    Open();
    Form1& f = window();
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.Left.Twips(), 1200 + 19200 * 0.5f - kFormWidth * 0.5f);
    EXPECT_EQ(f.Top.Twips(), 900 + 11520 * 0.5f - kFormHeight * 0.5f);
    EXPECT_EQ(f.SSTab1.Tab, kLineScoresTab);
    for (int tab : {5, 6, 10}) EXPECT_FALSE(f.SSTab1.TabVisible(tab)) << tab;
    EXPECT_TRUE(f.SSTab1.TabVisible(kTeamOptionsTab));
    EXPECT_TRUE(ErrorTags().empty());

    // The line scores: newest game first, visitor above home; each GameID once, on the home row,
    // and the whole column blue.
    forms::FlexGrid& lines = f.MSHFlexGrid1;
    ASSERT_TRUE(lines.Visible);
    EXPECT_EQ(Column(lines, kLineTeamCol),
              (std::vector<std::string>{kLookalikeClub, kMontreal, kUnderscoreClub, kInjection, kODowds,
                                        kPercentClub, kSox, kRedSox}));
    EXPECT_EQ(Column(lines, kLineGameIdCol),
              (std::vector<std::string>{"", kAccentGame, "", kInjectionGame, "", kODowdsGame, "", kSoxGame}));
    for (int r = 1; r < lines.Rows; ++r) EXPECT_EQ(lines.StyleAt(r, kLineGameIdCol).fore, kHintBlue) << r;
    EXPECT_EQ(lines.StyleAt(3, 5).back, kLineScoreCyan);
    EXPECT_EQ(lines.StyleAt(5, 5).back, kGridWhite);
    EXPECT_EQ(lines.TextMatrix(0, 2), "I1");
    EXPECT_EQ(lines.ColWidth(kLineHostCol), 0);
    EXPECT_EQ(lines.TextMatrix(8, 10), "");  // the home half the Red Sox did not bat

    // Every stored row in the per-game lists, the newest game first.
    EXPECT_EQ(f.MSHFlexGrid2.Rows - 1, Count("Batting"));
    EXPECT_EQ(f.MSHFlexGrid2.TextMatrix(1, 12), kAccentGame);
    EXPECT_EQ(f.MSHFlexGrid3.Rows - 1, Count("Pitching"));
    EXPECT_EQ(f.MSHFlexGrid3.ColWidth(9), kGameIdWidthByPlayer);  // the search by player ran last
    // The batting aggregate sorted by batter; the standings and matchups.
    const std::vector<std::string> batters = Column(f.MSHFlexGrid4, 1);
    EXPECT_TRUE(
        std::is_sorted(batters.begin(), batters.end(), [](const std::string& a, const std::string& b) {
            return basic::StrComp(a, b, basic::kTextCompare) < 0;
        }));
    EXPECT_EQ(f.MSHFlexGrid5.TextMatrix(0, 9), "K/9");
    EXPECT_EQ(f.MSHFlexGrid9.Rows - 1, 8);
    EXPECT_EQ(f.MSHFlexGrid10.Rows - 1, 4);
    EXPECT_EQ(f.lbl_instr[1].Caption.get(), std::string(kBracketHelp[1]));

    // The statistics database's seasons, newest first, and team ids.
    ASSERT_GT(f.Combo1.ListCount(), 1);
    EXPECT_GT(std::stoi(f.Combo1.List(0)), std::stoi(f.Combo1.List(1)));
    EXPECT_GT(f.Combo2.ListCount(), 1);
    EXPECT_EQ(f.Combo1.Text.get(), "Year");
    EXPECT_TRUE(f.conData.has_value());
}

TEST_F(Window, StatsRptsAgainOnlyCentresItAndEveryXClosesItForAFreshOne) {
    int created = 0;
    program().forms.AddObserver(
        [&](forms::Form& form) {
            if (form.Name() == "Form1") ++created;
        },
        [](forms::Form&) {});
    Open();
    window().Text1.Text = "Ann";
    AsUser([&] { window().MSHFlexGrid4.DeliverDblClick(); });
    EXPECT_EQ(window().bytSortOrder, kSortDescending);
    main().Move(3000, 600, 19200, 11520);
    Open();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(window().Text1.Text.get(), "Ann");
    EXPECT_EQ(window().Left.Twips(), 3000 + 19200 * 0.5f - kFormWidth * 0.5f);
    const int years = window().Combo1.ListCount();

    // Closed from another tab, it comes back as new: on the line scores, lists filled once, the sort
    // descending first again.
    window().SSTab1.Tab = kTournamentTab;
    Click(window().lbl_exit[7]);
    EXPECT_FALSE(WindowLoaded());
    Open();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(window().SSTab1.Tab, kLineScoresTab);
    EXPECT_EQ(window().Text1.Text.get(), "");
    EXPECT_EQ(window().Combo1.ListCount(), years);
    EXPECT_EQ(window().bytSortOrder, 0);
}

TEST_F(Window, RptOfTheStatisticsWindowOpensItModal) {
    stats::StatsForm& statistics = program().forms.Get<stats::StatsForm>();
    statistics.Show();
    // A hidden button: its procedure runs as code runs it.
    AsUser([&] { statistics.Command4.Click(); });
    EXPECT_FALSE(statistics.Visible);
    ASSERT_FALSE(p.io.modal.Opened().empty());
    EXPECT_EQ(p.io.modal.Opened().back(), "Form1");
}

// A game database the window cannot read is said once, with why, and the window stays closed until
// "Stats/Rpts" finds the database readable again; a lock is waited for once, five seconds at most.
TEST_F(Window, AGameDatabaseItCannotReadIsSaidOnceAndTheWindowStaysClosed) {
    const fs::path file = p.root / "KLVBB.db";
    const fs::path kept = p.root / "kept.db";
    fs::copy_file(file, kept);
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string said;  // the message's first paragraph, in part
    };
    std::optional<db::Database> holder;
    const Case cases[] = {
        {"missing", [&] { fs::remove(file); },
         "The game database is missing: there is no KLVBB.db in the program folder (" + p.root.string() +
             ")."},
        {"no database", [&] { std::ofstream(file, std::ios::trunc) << "not a database"; },
         "The game database is damaged or unreadable: file is not a database"},
        {"a column the lists read dropped",
         [&] {
             GameDatabase().ExecuteScript("DROP INDEX Batting_Totals; ALTER TABLE Batting DROP COLUMN k;");
         },
         "The game database is damaged: the table Batting has no column \"k\"."},
        {"a table dropped", [&] { GameDatabase().ExecuteScript("DROP TABLE Matchups;"); },
         "The game database is damaged: there is no table Matchups."},
        {"locked by another program",
         [&] {
             holder.emplace(GameDatabase());
             holder->ExecuteScript("BEGIN EXCLUSIVE;");
         },
         "Another program holds the game database locked: the game waited five seconds for it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        p.io.dialogs.ClearCalls();
        const int hourglass = p.io.screen.HourglassShown();
        Open();
        ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
        const std::string said = p.io.dialogs.Messages().front().text;
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        EXPECT_NE(said.find("choose Stats/Rpts again once it can be read."), std::string::npos) << said;
        EXPECT_FALSE(WindowLoaded());
        EXPECT_LE(p.io.screen.HourglassShown() - hourglass, 1);
        EXPECT_FALSE(p.io.screen.Hourglass());

        // Mended (or let go), the same menu opens the window with its lists filled.
        holder.reset();
        fs::remove(file);
        fs::copy_file(kept, file);
        p.io.dialogs.ClearCalls();
        Open();
        EXPECT_TRUE(WindowLoaded() && window().Visible);
        EXPECT_TRUE(p.io.dialogs.Messages().empty());
        EXPECT_EQ(window().MSHFlexGrid2.Rows - 1, Count("Batting"));
        Click(window().lbl_exit[0]);
    }
    EXPECT_EQ(p.io.screen.HourglassShown(), 1);  // the lock's wait, once
}

TEST_F(Window, WithoutTheStatisticsDatabaseTheBuilderListsStayEmpty) {
    // The folder's "teams" links to the build's own: replaced, never emptied.
    fs::remove(p.root / "teams");
    fs::create_directory(p.root / "teams");
    Open();
    EXPECT_TRUE(window().Visible);
    EXPECT_EQ(window().Combo1.ListCount(), 0);
    EXPECT_EQ(window().Combo2.ListCount(), 0);
    EXPECT_TRUE(ErrorTags().empty());
}

TEST_F(Window, AChangeOfTabReadsTheLineScoresAgain) {
    Open();
    GameDatabase().Execute("DELETE FROM BoxScores WHERE GameID = ?", {kAccentGame});
    window().SSTab1.Tab = kBattingGameTab;
    EXPECT_EQ(window().MSHFlexGrid1.Rows - 1, 6);
    EXPECT_EQ(window().MSHFlexGrid1.TextMatrix(2, kLineGameIdCol), kInjectionGame);
    EXPECT_TRUE(window().Picture2.Visible);
}

// --- Sorting and marking -------------------------------------------------------------------------

TEST_F(Window, ADoubleClickSortsDescendingFirstThenByTurnsAcrossTheFourLists) {
    Open();
    Form1& f = window();
    struct Step {
        forms::FlexGrid* grid;
        int col;
        bool descending;
    };
    const Step steps[] = {{&f.MSHFlexGrid4, kAggTabCol, true},
                          {&f.MSHFlexGrid5, kPitchTipCol, false},
                          {&f.MSHFlexGrid2, 10, true},
                          {&f.MSHFlexGrid4, kAggSinglesCol, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.grid->Name() + " column " + std::to_string(step.col));
        DoubleClickCell(*step.grid, 2, step.col);
        std::vector<double> values;
        for (const std::string& text : Column(*step.grid, step.col)) values.push_back(basic::Val(text));
        if (step.descending) {
            EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
        } else {
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        }
        EXPECT_EQ(step.grid->Row, 1);
        EXPECT_EQ(step.grid->Col, 1);
    }
}

// A double-click on a heading sorts every row of the list by that heading's column, after a click
// on a cell of another column and after a drag over some rows; each list, the direction turning.
TEST_F(Window, AHeadingDoubleClickSortsEveryRowByItsColumn) {
    Open();
    Form1& f = window();
    struct List {
        forms::FlexGrid* grid;
        int heading;
        int other;
    };
    const List lists[] = {{&f.MSHFlexGrid2, 10, 1},
                          {&f.MSHFlexGrid3, kGamePitchingIpCol, 1},
                          {&f.MSHFlexGrid4, kAggSinglesCol, 1},
                          {&f.MSHFlexGrid5, kPitchTipCol, 2}};
    const auto sortedBy = [](Rows rows, int col, bool descending) {
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            const double x = basic::Val(a[std::size_t(col - 1)]);
            const double y = basic::Val(b[std::size_t(col - 1)]);
            return descending ? x > y : x < y;
        });
        return rows;
    };
    for (const List& list : lists) {
        forms::FlexGrid& grid = *list.grid;
        const PlayerStep before[] = {
            {"a cell of another column clicked", [&] { ClickCell(grid, 3, list.other); }},
            {"a drag over rows 2 to 4",
             [&] {
                 ClickCell(grid, 2, list.other);
                 AsUser([&] { grid.DeliverSelectionExtend(4, list.other); });
             }},
        };
        for (const PlayerStep& step : before) {
            SCOPED_TRACE(grid.Name() + ", " + step.what);
            ASSERT_GT(grid.Rows, 5);
            step.run();
            const Rows rows = DataRows(grid);
            const bool descending = f.bytSortOrder != kSortDescending;
            const Rows expected = sortedBy(rows, list.heading, descending);
            ASSERT_NE(rows, expected) << "the list already stands in that order";
            DoubleClickCell(grid, 0, list.heading);
            EXPECT_EQ(f.bytSortOrder, descending ? kSortDescending : kSortAscending);
            EXPECT_EQ(DataRows(grid), expected);
            EXPECT_EQ((std::array{grid.Row.get(), grid.Col.get(), grid.RowSel.get(), grid.ColSel.get()}),
                      (std::array{1, 1, 1, 1}));
        }
    }
}

TEST_F(Window, CtrlClickMarksARowAndTheRightButtonClearsEveryMark) {
    Open();
    Form1& f = window();
    for (forms::FlexGrid* grid : {&f.MSHFlexGrid4, &f.MSHFlexGrid5}) {
        SCOPED_TRACE(grid->Name());
        const forms::Color mark = grid == &f.MSHFlexGrid4 ? kBattingMark : kPitchingMark;
        const int last = grid->Cols - 1;
        ClickCell(*grid, 2, 3);  // without Ctrl: nothing
        EXPECT_EQ(grid->StyleAt(2, 1).back, kGridWhite);
        p.io.keys.Press(platform::vbKeyControl);
        ClickCell(*grid, 2, 3);
        ClickCell(*grid, 3, 5);
        EXPECT_EQ(grid->StyleAt(2, 1).back, mark);
        EXPECT_EQ(grid->StyleAt(2, last).back, mark);
        EXPECT_EQ(grid->StyleAt(3, 4).back, mark);
        ClickCell(*grid, 3, 5);  // marked: unmarked again
        EXPECT_EQ(grid->StyleAt(3, 4).back, kGridWhite);
        p.io.keys.Release(platform::vbKeyControl);
        p.io.keys.ReleaseAll();
        (void)p.io.keys.AsyncKeyState(platform::vbKeyControl);  // the press is forgotten once asked

        AsUser([&] { grid->DeliverMouseDown(forms::vbLeftButton, 0, 1, 1); });
        EXPECT_EQ(grid->StyleAt(2, 1).back, mark);
        AsUser([&] { grid->DeliverMouseDown(forms::vbRightButton, 0, 1, 1); });
        for (int r = 1; r < grid->Rows; ++r) {
            for (int c = 1; c < grid->Cols; ++c)
                ASSERT_EQ(grid->StyleAt(r, c).back, kGridWhite) << r << "," << c;
        }
        EXPECT_EQ(grid->StyleAt(0, 1).back, kGridHeaderGrey);
        EXPECT_TRUE(grid->Visible);
    }
}

// Ctrl + click on a heading or on the fixed column marks no row, after the opening, a double-click
// sort and a search that finds nobody; the right button clears every mark and leaves the current
// cell where the player put it.
TEST_F(Window, AHeadingOrTheFixedColumnMarksNoRowAndClearingKeepsTheCurrentCell) {
    Open();
    Form1& f = window();
    for (forms::FlexGrid* grid : {&f.MSHFlexGrid4, &f.MSHFlexGrid5}) {
        const auto backs = [grid] {
            std::vector<forms::Color> colours;
            for (int r = 0; r < grid->Rows; ++r) {
                for (int c = 0; c < grid->Cols; ++c) colours.push_back(grid->StyleAt(r, c).back);
            }
            return colours;
        };
        const PlayerStep steps[] = {
            {"opened", [] {}},
            {"sorted", [&] { DoubleClickCell(*grid, 2, 3); }},
            {"a search that finds nobody",
             [&] {
                 if (grid == &f.MSHFlexGrid4) {
                     Search(f.Text6, f.Command7, "Nobody");
                 } else {
                     Search(f.Text10, f.Command13, "Nobody");
                 }
             }},
        };
        for (const PlayerStep& step : steps) {
            SCOPED_TRACE(grid->Name() + ", " + step.what);
            step.run();
            p.io.keys.Press(platform::vbKeyControl);
            if (grid->Rows > 3) ClickCell(*grid, 3, 4);  // marked, and the current cell
            const int row = grid->Row;
            const int col = grid->Col;
            const std::vector<forms::Color> marked = backs();
            const std::vector<std::string> fixed = testing_support::FixedTexts(*grid);
            for (const auto& [r, c] : {std::pair{0, 4}, std::pair{0, 0}, std::pair{grid->Rows - 1, 0}})
                ClickCell(*grid, r, c);
            EXPECT_EQ(backs(), marked);
            EXPECT_EQ(testing_support::FixedTexts(*grid), fixed);
            p.io.keys.Release(platform::vbKeyControl);
            p.io.keys.ReleaseAll();
            (void)p.io.keys.AsyncKeyState(platform::vbKeyControl);

            AsUser([&] { grid->DeliverMouseDown(forms::vbRightButton, 0, 1, 1); });
            EXPECT_EQ(grid->Row, row);
            EXPECT_EQ(grid->Col, col);
            for (int r = grid->FixedRows; r < grid->Rows; ++r) {
                for (int c = grid->FixedCols; c < grid->Cols; ++c)
                    ASSERT_EQ(grid->StyleAt(r, c).back, kGridWhite) << r << "," << c;
            }
        }
    }
}

}  // namespace
}  // namespace reports_test
