// The data and reports window on screen over stored games between the sample teams with the longest
// names: every tab shows its texts whole, the grids' in their own font, and readable; a double-click
// sorts a list; a click on a GameID opens the game's report; the team builder builds and saves a
// season's team through its controls. KLV_SHOT_DIR keeps a picture of each tab.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/FlexGridDelegate.h"
#include "desktop/FlexGridTableModel.h"
#include "desktop/Fonts.h"
#include "desktop/GameShot.h"
#include "desktop/LabelWidget.h"
#include "desktop/Misfits.h"
#include "desktop/services/WindowsColor.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/db/Database.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "stats/StatsStore.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Row = stats::GameRecord::Row;

const std::string kODowds = "Port Brannagh O'Dowds";
const std::string kStokers = "Cinder Falls Stokers";
const std::string kTides = "Saltmere Tides";
const std::string kHerons = "Quillan Herons";
const std::string kOlderGame = "260101100000";
const std::string kNewerGame = "260101110000";

struct Side {
    std::string team;
    std::array<std::string, 2> batters;
    std::string pitcher;
    int runs;
};

// One stored game as "SAVE to DB" stores it: two batters and a pitcher a side, nine innings.
void StoreGame(db::Database& database, const std::string& gameId, const Side& visitor, const Side& home,
               std::int64_t atBats) {
    stats::GameRecord record;
    for (const Side* side : {&home, &visitor}) {
        for (const std::string& batter : side->batters) {
            record.batting.push_back(Row{batter, std::int64_t{1}, std::int64_t{0}, std::int64_t{1},
                                         std::int64_t{0}, std::int64_t{0}, std::int64_t{1}, std::int64_t{0},
                                         std::int64_t{2}, atBats++, side->team, gameId});
        }
        record.pitching.push_back(Row{side->pitcher, std::int64_t{5}, std::int64_t{2}, std::int64_t{7},
                                      std::int64_t{1}, std::int64_t{3}, 9.0, side->team, gameId});
    }
    for (const Side* side : {&visitor, &home}) {
        Row line{side->team};
        for (int inning = 1; inning <= 20; ++inning)
            line.push_back(inning > 9 ? db::Param(nullptr)
                                      : db::Param(std::int64_t{inning == 9 ? side->runs : 0}));
        line.push_back(std::int64_t{side->runs});
        line.push_back(std::int64_t{8});
        line.push_back(std::int64_t{0});
        line.push_back(std::string(side == &visitor ? "a_VIS" : "b_HOME"));
        line.push_back(gameId);
        record.boxScores.push_back(line);
    }
    const bool visitorWon = visitor.runs > home.runs;
    record.winLoss.push_back({visitor.team, visitorWon ? db::Param(std::int64_t{1}) : nullptr,
                              visitorWon ? nullptr : db::Param(std::int64_t{1}), nullptr});
    record.winLoss.push_back({home.team, visitorWon ? nullptr : db::Param(std::int64_t{1}),
                              visitorWon ? db::Param(std::int64_t{1}) : nullptr, nullptr});
    record.matchups.push_back({visitor.team + "  @  " + home.team, std::int64_t{1}});
    stats::StoreGameRecord(database, record);
}

// WCAG's contrast of two colours: 1 for the same, 21 for black on white.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// Readable as large or bold text is readable.
constexpr double kReadable = 3.0;

struct ReportsView : ::testing::Test {
    desktop_test::GameShot shot;
    reports::Form1* f = nullptr;

    void SetUp() override {
        {
            db::Database database =
                db::Database::Open((shot.headless.root / std::string(platform::kGameDatabase)).string());
            StoreGame(database, kOlderGame,
                      {kTides, {"Thaddeus_Merriweather", "Clement_Barrowclough"}, "Quentin_Winterbottom", 2},
                      {kHerons, {"Ambrose_Shackleford", "Ignacio_Tillinghast"}, "Joaquín_Prendergast", 5}, 4);
            StoreGame(database, kNewerGame,
                      {kODowds, {"Desmond_Merriweather", "Ernesto_Farnsworth"}, "Stellan_Vandermeer", 3},
                      {kStokers, {"Thaddeus_Winterbottom", "Bertram_Shackleford"}, "Forrest_Villanueva", 1},
                      2);
        }
        // A bracket with the longest sample name in every round.
        std::vector<std::string> bracket(31);
        for (const int place : {0, 1, 16, 24, 28, 30}) bracket[std::size_t(place)] = kODowds;
        bracket[2] = kStokers;
        platform::TextFile::WriteLines(shot.headless.root / std::string(reports::kBracketFile), bracket);
        shell::Main& main = shot.Start();
        shot.view.Window().findChild<QAction*>(QString::fromStdString(main.mnuStats.Name()))->trigger();
        desktop_test::Settle();
        f = &shot.program.forms.Get<reports::Form1>();
    }

    QTabBar* Tabs() { return shot.view.WidgetOf(f->SSTab1)->findChild<QTabBar*>(); }
    QTableView* Table(const forms::FlexGrid& grid) {
        return shot.view.WidgetOf(grid)->findChild<QTableView*>();
    }
    QWidget* W(const forms::Control& control) { return shot.view.WidgetOf(control); }
    bool Shown(const forms::Control& control) {
        QWidget* widget = W(control);
        return widget && widget->isVisibleTo(&shot.view.Window());
    }
    void ChooseTab(int tab) {
        QTabBar* tabs = Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        desktop_test::Settle();
    }
    void Click(const forms::Control& control) {
        QTest::mouseClick(W(control), Qt::LeftButton, {}, W(control)->rect().center());
        desktop_test::Settle();
    }
    // The 1954 ALD built on the Team Builder tab, chosen through its year and team boxes.
    void BuildSeason() {
        ChooseTab(reports::kTeamBuilderTab);
        for (const auto& [combo, text] : {std::pair{&f->Combo1, "1954"}, std::pair{&f->Combo2, "ALD"}}) {
            auto* box = qobject_cast<QComboBox*>(W(*combo));
            ASSERT_NE(box, nullptr);
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QString::fromLatin1(text));
        }
        Click(f->Command23);  // BUILD TEAM
    }
    QModelIndex Cell(const forms::FlexGrid& grid, int row, int col) {
        return Table(grid)->model()->index(row, col);
    }
    std::string ShownText(const forms::FlexGrid& grid, int row, int col) {
        return Cell(grid, row, col).data().toString().toStdString();
    }

    // The cells of a shown grid whose text shows cut; with `ownFont`, whose text the column cannot
    // hold in the grid's own font (a cell draws a text too wide for it a little smaller).
    std::vector<std::string> CutCells(const forms::FlexGrid& grid, bool ownFont = false) {
        std::vector<std::string> cut;
        if (!Shown(grid)) return cut;
        QTableView* table = Table(grid);
        const QAbstractItemModel& model = *table->model();
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex cell = model.index(r, c);
                const QString text = cell.data().toString();
                if (table->isColumnHidden(c) || table->isRowHidden(r) || text.isEmpty()) continue;
                QFont font = table->font();
                font.setBold(cell.data(desktop::FlexGridTableModel::kBoldRole).toBool());
                const int room = table->columnWidth(c) - desktop::kCellTextMargin;
                if (!ownFont)
                    font = desktop::FittedFont(font, text, room,
                                               font.pointSizeF() * desktop::kSmallestCellShare);
                if (QFontMetricsF(font).horizontalAdvance(text) > room)
                    cut.push_back(grid.Name() + " cuts \"" + text.toStdString() + "\"");
            }
        }
        return cut;
    }

    // The labels shown whose caption stands on a colour too close to its own.
    std::vector<std::string> Unreadable() {
        std::vector<std::string> faults;
        const QPalette& system = QApplication::palette();
        for (forms::Control* control : f->Controls()) {
            auto* label = dynamic_cast<desktop::LabelWidget*>(W(*control));
            if (!label || !Shown(*control) || label->Text().trimmed().isEmpty()) continue;
            const auto& model = static_cast<forms::Label&>(*control);
            // A transparent label stands on its container; on the tab control itself, on its page.
            QColor back = desktop::ColorFromWindows(model.BackColor, system);
            if (model.BackStyle == forms::vbTransparent) {
                const forms::Control* container = control->Container();
                back = container && container != &f->SSTab1
                           ? desktop::ColorFromWindows(container->BackColor, system)
                           : W(f->SSTab1)->palette().color(QPalette::Window);
            }
            if (Contrast(back, desktop::ColorFromWindows(model.ForeColor, system)) < kReadable)
                faults.push_back(control->Name() + " \"" + label->Text().toStdString() +
                                 "\" is hard to read");
        }
        return faults;
    }

    // The controls standing on the tab control itself must stand below its row of tabs.
    std::vector<std::string> UnderTheTabs() {
        std::vector<std::string> faults;
        const int tabsBottom = Tabs()->geometry().bottom();
        for (forms::Control* control : f->Controls()) {
            QWidget* widget = W(*control);
            if (!widget || !Shown(*control) || widget->parentWidget() != W(f->SSTab1)) continue;
            if (widget->geometry().top() <= tabsBottom)
                faults.push_back(control->Name() + " is cut by the row of tabs");
        }
        return faults;
    }
};

TEST_F(ReportsView, EveryTabShowsItsTextsWholeAndReadable) {
    // A saved team on "Team Options", picked and fetched through its controls.
    ChooseTab(reports::kTeamOptionsTab);
    auto* teams = qobject_cast<QComboBox*>(W(f->Combo3));
    ASSERT_NE(teams, nullptr);
    teams->setFocus();
    teams->lineEdit()->selectAll();
    QTest::keyClicks(teams->lineEdit(), QString::fromStdString(kODowds));
    Click(f->Command40);
    ASSERT_EQ(f->grd_LogoColorData.TextMatrix(1, 1), kODowds);

    std::vector<std::string> faults;
    QTabBar* tabs = Tabs();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabVisible(tab)) continue;
        ChooseTab(tab);
        EXPECT_EQ(f->SSTab1.GetTab(), tab);
        const std::string name = tabs->tabText(tab).toStdString() + ": ";
        for (const std::string& fault : desktop_test::Misfits(shot.view, *f)) faults.push_back(name + fault);
        for (const std::string& fault : Unreadable()) faults.push_back(name + fault);
        for (const std::string& fault : UnderTheTabs()) faults.push_back(name + fault);
        for (forms::Control* control : f->Controls()) {
            if (control->GetKind() != forms::Kind::FlexGrid) continue;
            for (const std::string& fault : CutCells(static_cast<forms::FlexGrid&>(*control)))
                faults.push_back(name + fault);
        }
        if (!desktop_test::GameShot::Folder().isEmpty())
            shot.Save(QStringLiteral("reports-tab-%1.png").arg(tab, 2, 10, QLatin1Char('0')));
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    // The team names of the batting aggregate in the grid's own font, as the rest of it; of the
    // matchups only the longest pair is drawn smaller.
    ChooseTab(reports::kBattingAggregateTab);
    EXPECT_THAT(CutCells(f->MSHFlexGrid4, true), IsEmpty());
    ChooseTab(reports::kWinLossTab);
    EXPECT_THAT(CutCells(f->MSHFlexGrid9, true), IsEmpty());
    EXPECT_THAT(CutCells(f->MSHFlexGrid10, true), ElementsAre(HasSubstr(kODowds + "  @  " + kStokers)));

    // The bracket's places keep their captions to themselves: none grows over the next.
    std::vector<QRect> places;
    for (forms::Control* control : f->Controls()) {
        if (control->Container() == &f->Picture1[0] && control->GetKind() == forms::Kind::Label)
            places.push_back(W(*control)->geometry());
    }
    ChooseTab(reports::kTournamentTab);
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j]))
                << "bracket places " << i << " and " << j << " overlap";
    }
    EXPECT_EQ(W(f->lbl_Team[0])->height(), W(f->lbl_Team[1])->height());
}

TEST_F(ReportsView, ADoubleClickSortsAListByItsColumn) {
    ChooseTab(reports::kBattingGameTab);
    forms::FlexGrid& list = f->MSHFlexGrid2;
    constexpr int kAtBats = 10;
    QTableView* table = Table(list);
    // Through the window, as the pointer delivers it: two presses and releases on one cell, the
    // second press timed as a double-click.
    const QPoint cell = table->visualRect(Cell(list, 2, kAtBats)).center();
    QWidget* window = table->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       window->mapFromGlobal(table->viewport()->mapToGlobal(cell)));
    desktop_test::Settle();
    // The first sort after the window opens is descending.
    std::vector<int> shown;
    for (int r = 1; r < list.Rows; ++r) shown.push_back(std::stoi(ShownText(list, r, kAtBats)));
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << ShownText(list, 1, kAtBats);
    EXPECT_EQ(shown.front(), 7);

    // A click on a name, a drag down two rows, then a double-click on the heading of the at-bats:
    // every row is ordered by the at-bats, ascending now.
    const QPoint name = table->visualRect(Cell(list, 2, 1)).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseMove(table->viewport(), table->visualRect(Cell(list, 4, 1)).center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, table->visualRect(Cell(list, 4, 1)).center());
    desktop_test::Settle();
    ASSERT_EQ(std::pair(list.Row.get(), list.RowSel.get()), std::pair(2, 4));
    const QPoint heading = table->visualRect(Cell(list, 0, kAtBats)).center();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       window->mapFromGlobal(table->viewport()->mapToGlobal(heading)));
    desktop_test::Settle();
    shown.clear();
    for (int r = 1; r < list.Rows; ++r) shown.push_back(std::stoi(ShownText(list, r, kAtBats)));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ShownText(list, 1, kAtBats);
    EXPECT_EQ(list.TextMatrix(0, kAtBats), "AB");
}

TEST_F(ReportsView, AClickOnAGameIdOpensTheGamesReport) {
    ASSERT_EQ(f->SSTab1.GetTab(), reports::kLineScoresTab);
    forms::FlexGrid& lines = f->MSHFlexGrid1;
    // The newest game first, its home row with the GameID.
    ASSERT_EQ(ShownText(lines, 2, reports::kLineGameIdCol), kNewerGame);
    QTableView* table = Table(lines);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(Cell(lines, 2, reports::kLineGameIdCol)).center());
    desktop_test::Settle();

    EXPECT_EQ(f->SSTab1.GetTab(), reports::kGameStatsTab);
    EXPECT_EQ(Tabs()->currentIndex(), reports::kGameStatsTab);
    for (const forms::FlexGrid* report :
         {&f->MSHFlexGrid60, &f->MSHFlexGrid70, &f->MSHFlexGrid80, &f->MSHFlexGrid110, &f->MSHFlexGrid120}) {
        EXPECT_TRUE(Shown(*report)) << report->Name();
        EXPECT_THAT(CutCells(*report, true), IsEmpty());
    }
    EXPECT_EQ(ShownText(f->MSHFlexGrid120, 1, 1), kODowds);
    EXPECT_EQ(ShownText(f->MSHFlexGrid120, 2, 1), kStokers);
    EXPECT_EQ(ShownText(f->MSHFlexGrid80, 1, 1), "Thaddeus_Winterbottom");
    if (!desktop_test::GameShot::Folder().isEmpty()) shot.Save(QStringLiteral("reports-game-report.png"));
}

// A key typed into a grid that takes typing goes into the selected cell and nowhere else: the keys
// that begin the texts of other cells in its column leave the current cell where it is.
TEST_F(ReportsView, TypingEditsOnlyTheSelectedCell) {
    const auto typeInto = [&](forms::FlexGrid& grid, int row, int col, int shown) {
        SCOPED_TRACE(grid.Name());
        QTableView* table = Table(grid);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(Cell(grid, shown, col)).center());
        desktop_test::Settle();
        ASSERT_EQ(grid.GetRow(), row);
        ASSERT_EQ(grid.GetCol(), col);
        // The first characters of the texts below it, with a key that begins none between them.
        std::string typed;
        for (int r = row + 1; r < grid.Rows && typed.size() < 3; ++r) {
            if (!grid.TextMatrix(r, col).empty()) typed += grid.TextMatrix(r, col).front();
            if (typed.size() == 1) typed += '~';
        }
        ASSERT_GE(typed.size(), 2u);
        std::vector<std::string> column;
        for (int r = 0; r < grid.Rows; ++r) column.push_back(grid.TextMatrix(r, col));
        const QModelIndex current = table->currentIndex();
        QTest::keyClicks(table, QString::fromStdString(typed));
        desktop_test::Settle();
        EXPECT_EQ(grid.GetRow(), row);
        EXPECT_EQ(grid.GetCol(), col);
        EXPECT_EQ(table->currentIndex(), current);
        column[static_cast<std::size_t>(row)] += typed;
        for (int r = 0; r < grid.Rows; ++r)
            EXPECT_EQ(grid.TextMatrix(r, col), column[static_cast<std::size_t>(r)]) << r;
    };

    ChooseTab(reports::kWinLossTab);
    typeInto(f->MSHFlexGrid9, 1, 1, 1);

    BuildSeason();
    ASSERT_TRUE(Shown(f->MSHFlexGrid8));
    constexpr int kAtBats = 5;
    typeInto(f->MSHFlexGrid8, 1, kAtBats, 1);
}

// Keys through the rendered grid as a keyboard delivers them, each with the text the X keyboard
// gives it: a key that types no character (Delete, a Tab or Shift+Tab that moves the focus on, an
// arrow, a function key) leaves every cell as it was; Backspace takes the last character off the
// selected cell, and a digit, a letter, Ctrl with a letter, Enter and Escape add theirs.
TEST_F(ReportsView, OnlyAKeyThatTypesACharacterEditsACell) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;   // as the keyboard gives it
        const char* typed;  // added to the cell; nullptr for Backspace, which takes one off
    };
    const Case cases[] = {
        {"Delete", Qt::Key_Delete, {}, "\x7f", ""},
        {"Tab", Qt::Key_Tab, {}, "\t", ""},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", ""},
        {"Down", Qt::Key_Down, {}, "", ""},
        {"F2", Qt::Key_F2, {}, "", ""},
        {"Backspace", Qt::Key_Backspace, {}, "\b", nullptr},
        {"7", Qt::Key_7, {}, "7", "7"},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "\x02", "\x02"},
        {"Enter", Qt::Key_Return, {}, "\r", "\r"},
        {"Escape", Qt::Key_Escape, {}, "\x1b", "\x1b"},
        // The letters of the game's character set (Windows-1252) beyond ASCII, AltGr+E's "€" among
        // them; one the set lacks types nothing, as no saved game or stored team could hold it.
        {"é", Qt::Key_Eacute, {}, "é", "é"},
        {"€", 0x20AC, {}, "€", "€"},  // the key of a character Qt has no name for is its code
        {"œ", 0x152, {}, "œ", "œ"},
        {"ł", 0x141, {}, "ł", ""},
    };
    const auto cells = [](const forms::FlexGrid& grid) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.Rows; ++r) {
            for (int c = 0; c < grid.Cols; ++c) texts.push_back(grid.TextMatrix(r, c));
        }
        return texts;
    };
    const auto keysInto = [&](forms::FlexGrid& grid, int row, int col) {
        SCOPED_TRACE(grid.Name());
        QTableView* table = Table(grid);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(Cell(grid, row, col)).center());
            desktop_test::Settle();
            ASSERT_EQ(std::pair(grid.GetRow(), grid.GetCol()), std::pair(row, col));
            std::vector<std::string> expected = cells(grid);
            std::string& cell = expected[static_cast<std::size_t>(row * grid.Cols + col)];
            ASSERT_FALSE(cell.empty());
            if (c.typed) {
                cell += c.typed;
            } else {
                cell.pop_back();
            }
            QTest::sendKeyEvent(QTest::Click, table, static_cast<Qt::Key>(c.key), QString::fromUtf8(c.text),
                                c.modifiers);
            desktop_test::Settle();
            EXPECT_EQ(cells(grid), expected);
        }
    };

    ChooseTab(reports::kWinLossTab);
    keysInto(f->MSHFlexGrid9, 1, 1);

    BuildSeason();
    ASSERT_TRUE(Shown(f->MSHFlexGrid8));
    keysInto(f->MSHFlexGrid8, 1, 1);
    if (!desktop_test::GameShot::Folder().isEmpty()) shot.Save(QStringLiteral("reports-builder-keys.png"));
}

TEST_F(ReportsView, TheTeamBuilderBuildsAndSavesASeasonThroughItsControls) {
    BuildSeason();
    ASSERT_TRUE(Shown(f->MSHFlexGrid8));
    EXPECT_GT(Table(f->MSHFlexGrid8)->model()->rowCount(), 10);
    EXPECT_EQ(f->lbl_count3.Caption.get(), "Row Count = " + std::to_string(f->MSHFlexGrid8.Rows - 1));

    shot.headless.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    Click(f->Command22);  // SAVE TEAM
    db::Database database =
        db::Database::Open((shot.headless.root / std::string(platform::kGameDatabase)).string());
    EXPECT_GT(
        std::stoi(database.Query("SELECT COUNT(*) FROM AllTeamsBatting WHERE Team = '1954ALD'").Text(0, 0)),
        8);
    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM TeamsColorsLogos WHERE TeamName = '1954ALD'").Text(0, 0),
              "1");
    // The builder is empty again, ready for the next team.
    EXPECT_FALSE(Shown(f->MSHFlexGrid8));
    EXPECT_TRUE(W(f->Command23)->isEnabled());
}

}  // namespace
