// Corrections a player types into the statistics window in mid-game, as he makes them: "Edit
// grids" ticked, a click on the cell, the text typed and Enter (or Delete in the visitors' grid).
// Save Game keeps each; Load Game takes it back in a fresh program; the loaded game and the
// unbroken one play on to GAME OVER and store the same rows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/basic/Conversions.h"
#include "savegame/SaveGameFixture.h"
#include "stats/Tables.h"

namespace savegame_test {
namespace {

// The fixture's game is edited in the top of the fourth inning: every batter of both nines has
// batted, and the visitors are at bat.
constexpr std::uint64_t kGameSeed = 7;
constexpr std::uint64_t kPlaySeed = 5;
constexpr int kEnter = 13;
constexpr int kDelete = 46;

// The team grids by side, or by who is at bat now.
enum class Grid { Visitors, Home, LineScore, Batting, Fielding };

// Where the edit goes: a row of a team grid found by what it holds, or a row of the line score.
enum class Row { First, Second, BatterAtThePlate, PitcherInTheGame, VisitorsLine, HomeLine };

struct CellEdit {
    const char* what;
    Grid grid;
    Row row;
    int col;
    // The text typed, from the cell's text and the grids as they stand.
    std::function<std::string(const std::string& cell, const stats::StatsForm& f)> typed;
    // Delete pressed in the visitors' grid, not a text typed.
    bool deleted = false;
    // The edit box refuses the text with a message and the cell keeps its own.
    bool refused = false;
};

std::string Plus(const std::string& cell, double n) { return basic::CStr(basic::Val(cell) + n); }
auto Raised() {
    return [](const std::string& cell, const stats::StatsForm&) { return Plus(cell, 1); };
}
auto Lowered() {
    return [](const std::string& cell, const stats::StatsForm&) { return Plus(cell, -1); };
}
auto Text(std::string text) {
    return [text](const std::string&, const stats::StatsForm&) { return text; };
}

class StatisticsWindowEdits : public SaveGameFixture {
  protected:
    static forms::FlexGrid& GridOf(HeadlessProgram& game, stats::StatsForm& f, Grid grid) {
        const bool visitorsBat = game.program->vars.TeamAtBat == 1;
        switch (grid) {
            case Grid::Visitors:
                return f.grd_VisStats;
            case Grid::Home:
                return f.grd_HomeStats;
            case Grid::LineScore:
                return f.grd_BoxScore;
            case Grid::Batting:
                return visitorsBat ? f.grd_VisStats : f.grd_HomeStats;
            case Grid::Fielding:
                return visitorsBat ? f.grd_HomeStats : f.grd_VisStats;
        }
        return f.grd_BoxScore;
    }

    static int RowOf(HeadlessProgram& game, const forms::FlexGrid& grid, Row row) {
        const shell::Main& m = MainOf(game);
        const auto rowHolding = [&](int col, const std::string& name) {
            for (int r = 1; r < grid.Rows; ++r) {
                if (grid.TextMatrix(r, col) == name) return r;
            }
            return -1;
        };
        switch (row) {
            case Row::First:
                return 1;
            case Row::Second:
                return 2;
            case Row::BatterAtThePlate:
                return rowHolding(stats::kBatterNameCol, m.Text1[0].Text);
            case Row::PitcherInTheGame:
                return rowHolding(stats::kPitcherNameCol, m.Text2[0].Text);
            case Row::VisitorsLine:
                return stats::kVisitorRow;
            case Row::HomeLine:
                return stats::kHomeRow;
        }
        return -1;
    }

    // "Game Stats", "Edit grids" ticked, the cell clicked, the text typed and Enter (or Delete), and
    // the window closed with its "X". Returns the cell's text after the edit.
    static std::string EditInWindow(HeadlessProgram& game, const CellEdit& edit, std::string& before) {
        std::string after;
        game.io.modal.OnceModal("StatsForm", [&](forms::Form& form) {
            auto& f = static_cast<stats::StatsForm&>(form);
            forms::FlexGrid& grid = GridOf(game, f, edit.grid);
            const int row = RowOf(game, grid, edit.row);
            ASSERT_GE(row, 1) << "no row for the edit";
            ASSERT_LT(row, grid.Rows.get());
            before = grid.TextMatrix(row, edit.col);
            AsUser(game, [&] {
                if (!f.Check1.Ticked() && !edit.deleted) f.Check1.DeliverUserToggle();
                grid.DeliverCellPress(row, edit.col);
                grid.DeliverClick();
            });
            if (edit.deleted) {
                AsUser(game, [&] {
                    int key = kDelete;
                    grid.KeyDown(key, 0);
                });
            } else {
                ASSERT_TRUE(f.Text1.Visible.get());
                AsUser(game, [&] {
                    f.Text1.DeliverTextEdit(edit.typed(before, f));
                    int key = kEnter;
                    f.Text1.KeyDown(key, 0);
                });
            }
            after = grid.TextMatrix(row, edit.col);
            AsUser(game, [&] { f.lbl_Exit.DeliverClick(); });
        });
        AsUser(game, [&] { MainOf(game).mnu_Stats.DeliverClick(); });
        return after;
    }

    // The fixture's game played to the top of the fourth inning.
    static std::unique_ptr<HeadlessProgram> Reached() {
        auto game = Started();
        const bool reached = PlayUntil(
            *game,
            [](const shell::Main& m) {
                return basic::Val(m.tb_INN.Text) >= 4 && m.tb_INN_status.Text.get() == "T";
            },
            kGameSeed);
        EXPECT_TRUE(reached);
        return reached ? std::move(game) : nullptr;
    }

    // The game in `game` saved with Save Game and loaded into a fresh program.
    static std::unique_ptr<HeadlessProgram> SavedAndLoaded(HeadlessProgram& game) {
        const std::filesystem::path file = game.root / "gamedata" / "edited.klv";
        Save(game, file);
        EXPECT_TRUE(std::filesystem::exists(file)) << LastText(game);
        if (!std::filesystem::exists(file)) return nullptr;
        auto loaded = Started();
        Load(*loaded, file);
        EXPECT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->description;
        return LastReport(*loaded).has_value() ? nullptr : std::move(loaded);
    }

    // Save Game, Load Game in a fresh program, and both games played on alike to GAME OVER and
    // "SAVE to DB"; `stored`, when given, takes what the unbroken game stored.
    static void SavedLoadedAndPlayedOn(HeadlessProgram& unbroken,
                                       std::vector<std::string>* stored = nullptr) {
        auto loaded = SavedAndLoaded(unbroken);
        ASSERT_TRUE(loaded);
        const std::vector<std::string> unbrokenRows = PlayedOn(unbroken, kPlaySeed);
        EXPECT_EQ(PlayedOn(*loaded, kPlaySeed), unbrokenRows);
        if (stored) *stored = unbrokenRows;
    }
};

class StatisticsEdits : public StatisticsWindowEdits, public ::testing::WithParamInterface<CellEdit> {};

TEST_P(StatisticsEdits, AreSavedLoadedAndPlayedOnAsTheUnbrokenGame) {
    const CellEdit& edit = GetParam();
    auto unbroken = Reached();
    ASSERT_TRUE(unbroken);
    std::string before;
    const std::size_t said = unbroken->io.dialogs.Messages().size();
    const std::string after = EditInWindow(*unbroken, edit, before);
    if (HasFatalFailure()) return;
    if (edit.refused) {
        EXPECT_EQ(after, before);
        ASSERT_EQ(unbroken->io.dialogs.Messages().size(), said + 1);
        EXPECT_EQ(LastText(*unbroken).rfind("The cell in column ", 0), 0u) << LastText(*unbroken);
    } else {
        EXPECT_EQ(after,
                  edit.deleted ? "" : edit.typed(before, unbroken->program->forms.Get<stats::StatsForm>()));
        EXPECT_NE(after, before);
        EXPECT_EQ(unbroken->io.dialogs.Messages().size(), said);
    }
    SavedLoadedAndPlayedOn(*unbroken);
}

// The edit box takes a count up to what the game database stores; the plays then add to it, and
// the game they leave is saved and loaded all the same.
TEST_F(StatisticsWindowEdits, ACountThePlaysCarryPastWhatTheBoxTakesIsSavedAndLoaded) {
    auto unbroken = Reached();
    ASSERT_TRUE(unbroken);
    const CellEdit edit{"AtBatsAtTheLargest", Grid::Batting, Row::BatterAtThePlate, stats::kAtBatsCol,
                        Text("2147483647")};
    std::string before;
    ASSERT_EQ(EditInWindow(*unbroken, edit, before), "2147483647");
    const std::string batter = MainOf(*unbroken).Text1[0].Text;
    // His plate appearance, and the next: the at-bat is counted once the play has ended.
    for (int play = 0; play < 2; ++play)
        ASSERT_TRUE(PlayUntil(
            *unbroken, [](const shell::Main&) { return true; }, kGameSeed));
    const forms::FlexGrid& grid = unbroken->program->forms.Get<stats::StatsForm>().grd_VisStats;
    int row = 1;
    while (row < grid.Rows && grid.TextMatrix(row, stats::kBatterNameCol) != batter) ++row;
    ASSERT_LT(row, grid.Rows.get());
    ASSERT_EQ(grid.TextMatrix(row, stats::kAtBatsCol), "2147483648");
    SavedLoadedAndPlayedOn(*unbroken);
}

const CellEdit kEdits[] = {
    {"VisitorsSingleRaised", Grid::Visitors, Row::First, 4, Raised()},
    {"VisitorsAtBatsLowered", Grid::Visitors, Row::Second, stats::kAtBatsCol, Lowered()},
    {"HomePitchersStrikeoutRaised", Grid::Home, Row::First, 12, Raised()},
    {"HomePitchersHitsLowered", Grid::Home, Row::First, 14, Lowered()},
    {"LineScoreHitsRaised", Grid::LineScore, Row::VisitorsLine, stats::kHitsCol, Raised()},
    {"LineScoreFirstInningLowered", Grid::LineScore, Row::HomeLine, 1, Lowered()},
    {"LineScoreRunsOf40000", Grid::LineScore, Row::VisitorsLine, stats::kRunsCol, Text("40000")},
    {"BatterAtThePlateEmptied", Grid::Batting, Row::BatterAtThePlate, stats::kBatterNameCol, Text(""), true},
    {"PitcherInTheGameEmptied", Grid::Fielding, Row::PitcherInTheGame, stats::kPitcherNameCol, Text("")},
    {"ANameOnASecondRow", Grid::Home, Row::Second, stats::kBatterNameCol,
     [](const std::string&, const stats::StatsForm& f) { return f.grd_HomeStats.TextMatrix(1, 1); }},
    {"TextInACount", Grid::Home, Row::First, 2, Text("abc"), false, true},
    {"AtBatsOf40000", Grid::Visitors, Row::First, stats::kAtBatsCol, Text("40000")},
    {"NegativeWalks", Grid::Home, Row::Second, 3, Text("-3")},
    {"NegativeInnings", Grid::Visitors, Row::First, stats::kInningsPitchedCol, Text("-5")},
    {"TooLargeACount", Grid::Visitors, Row::First, 4, Text("1e400"), false, true},
    {"TooLargeALineScoreCount", Grid::LineScore, Row::HomeLine, stats::kHitsCol, Text("1e400"), false, true},
    {"ACharacterASavedGameCannotKeep", Grid::Home, Row::First, stats::kBatterNameCol,
     Text("Jos\xC3\xA9 \xE2\x9A\xBE"), false, true},
};

INSTANTIATE_TEST_SUITE_P(OnePerEdit, StatisticsEdits, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<CellEdit>& param) { return param.param.what; });

// What a player may do in the window that must reach no fixed cell: the heading row and column 0
// (the line score's team names) stay as the game wrote them, whatever he presses or clicks.
enum class Act {
    DeleteAtOnce,     // the window opened and Delete pressed in the grid
    EnterAtOnce,      // "Edit grids" ticked, Enter in the grid, and a text typed and Enter if a box opened
    FixedCellTyped,   // "Edit grids" ticked, a click on a fixed cell, a text typed and Enter
    FixedCellDelete,  // a click on a fixed cell, then Delete
};

// Where the game stands when "Game Stats" opens.
enum class From {
    MidGame,     // the fixture's game in the top of the fourth
    FirstPitch,  // New Game and "Next Up...": each team grid has only its starting pitcher's row
    Loaded,      // the mid-game game saved and loaded into a fresh program
};

struct FixedCellAct {
    const char* what;
    From from;
    Grid grid;
    Act act;
    int row = 0;  // the fixed cell clicked
    int col = 0;
    // The edit box opens over the grid's current data cell (a click or Enter with "Edit grids").
    bool boxOpens = false;
};

class FixedCells : public StatisticsWindowEdits, public ::testing::WithParamInterface<FixedCellAct> {
  protected:
    // Every cell of the heading row and of column 0 of the three grids, by its place.
    static std::map<std::string, std::string> FixedTexts(const stats::StatsForm& f) {
        std::map<std::string, std::string> texts;
        for (const forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats, &f.grd_BoxScore}) {
            const auto keep = [&](int r, int c) {
                texts[grid->Name() + "(" + std::to_string(r) + "," + std::to_string(c) + ")"] =
                    grid->TextMatrix(r, c);
            };
            for (int c = 0; c < grid->Cols; ++c) keep(0, c);
            for (int r = 1; r < grid->Rows; ++r) keep(r, 0);
        }
        return texts;
    }

    // The fixed cells whose texts changed, as "place: before -> after".
    static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after) {
        std::vector<std::string> changed;
        for (const auto& [place, text] : before) {
            const auto found = after.find(place);
            const std::string now = found == after.end() ? "(gone)" : found->second;
            if (now != text) changed.push_back(place + ": \"" + text + "\" -> \"" + now + "\"");
        }
        return changed;
    }

    static std::unique_ptr<HeadlessProgram> GameFrom(From from) {
        if (from == From::FirstPitch) {
            auto game = Started();
            PlayTo(*game, 0, kGameSeed);
            return game;
        }
        auto game = Reached();
        if (!game || from == From::MidGame) return game;
        return SavedAndLoaded(*game);
    }
};

TEST_P(FixedCells, KeepTheirTextsAndTheGameSavesLoadsAndStoresItsTeams) {
    const FixedCellAct& act = GetParam();
    auto game = GameFrom(act.from);
    ASSERT_TRUE(game);
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
    bool boxOpened = false;
    game->io.modal.OnceModal("StatsForm", [&](forms::Form& form) {
        auto& f = static_cast<stats::StatsForm&>(form);
        forms::FlexGrid& grid = GridOf(*game, f, act.grid);
        before = FixedTexts(f);
        const auto press = [&](forms::Control& control, int key) {
            AsUser(*game, [&] { control.KeyDown(key, 0); });
        };
        AsUser(*game, [&] {
            if (act.act != Act::DeleteAtOnce && act.act != Act::FixedCellDelete) f.Check1.DeliverUserToggle();
            if (act.act == Act::FixedCellTyped || act.act == Act::FixedCellDelete) {
                grid.DeliverCellPress(act.row, act.col);
                grid.DeliverClick();
            }
        });
        if (act.act == Act::DeleteAtOnce || act.act == Act::FixedCellDelete) press(grid, kDelete);
        if (act.act == Act::EnterAtOnce) press(grid, kEnter);
        boxOpened = f.Text1.Visible;
        if (boxOpened) {
            AsUser(*game, [&] { f.Text1.DeliverTextEdit("9"); });
            press(f.Text1, kEnter);
        }
        after = FixedTexts(f);
        AsUser(*game, [&] { f.lbl_Exit.DeliverClick(); });
    });
    AsUser(*game, [&] { MainOf(*game).mnu_Stats.DeliverClick(); });
    ASSERT_FALSE(before.empty()) << "the window did not open";
    EXPECT_EQ(Changed(before, after), std::vector<std::string>{});
    EXPECT_EQ(boxOpened, act.boxOpens);

    std::vector<std::string> stored;
    SavedLoadedAndPlayedOn(*game, &stored);
    // The line scores and the standings under the teams' names, as "table|team".
    std::vector<std::string> teams;
    for (const std::string& row : stored) {
        if (row.rfind("BoxScores|", 0) != 0 && row.rfind("WinLoss|", 0) != 0) continue;
        const std::size_t team = row.find('|') + 1;
        teams.push_back(row.substr(0, row.find('|', team)));
    }
    EXPECT_EQ(teams, (std::vector<std::string>{
                         "BoxScores|" + testing_support::kFoxes, "BoxScores|" + testing_support::kHerons,
                         "WinLoss|" + testing_support::kFoxes, "WinLoss|" + testing_support::kHerons}));
}

const FixedCellAct kFixedCellActs[] = {
    {"VisitorsDelete", From::MidGame, Grid::Visitors, Act::DeleteAtOnce},
    {"HomeDelete", From::MidGame, Grid::Home, Act::DeleteAtOnce},
    {"LineScoreDelete", From::MidGame, Grid::LineScore, Act::DeleteAtOnce},
    {"VisitorsEnter", From::MidGame, Grid::Visitors, Act::EnterAtOnce, 0, 0, true},
    {"HomeEnter", From::MidGame, Grid::Home, Act::EnterAtOnce},
    {"LineScoreEnter", From::MidGame, Grid::LineScore, Act::EnterAtOnce},
    {"VisitorsHeadingTyped", From::MidGame, Grid::Visitors, Act::FixedCellTyped, 0, stats::kAtBatsCol, true},
    {"VisitorsColumn0Typed", From::MidGame, Grid::Visitors, Act::FixedCellTyped, 2, 0, true},
    {"HomeHeadingTyped", From::MidGame, Grid::Home, Act::FixedCellTyped, 0, stats::kPitcherNameCol, true},
    {"HomeColumn0Typed", From::MidGame, Grid::Home, Act::FixedCellTyped, 1, 0, true},
    {"LineScoreHeadingTyped", From::MidGame, Grid::LineScore, Act::FixedCellTyped, 0, 3, true},
    {"LineScoreTeamNameTyped", From::MidGame, Grid::LineScore, Act::FixedCellTyped, stats::kHomeRow, 0, true},
    {"LineScoreHeadingThenDelete", From::MidGame, Grid::LineScore, Act::FixedCellDelete, 0, stats::kRunsCol},
    {"FirstPitchVisitorsDelete", From::FirstPitch, Grid::Visitors, Act::DeleteAtOnce},
    {"FirstPitchHomeHeadingTyped", From::FirstPitch, Grid::Home, Act::FixedCellTyped, 0, 1, true},
    {"LoadedVisitorsDelete", From::Loaded, Grid::Visitors, Act::DeleteAtOnce},
    {"LoadedLineScoreDelete", From::Loaded, Grid::LineScore, Act::DeleteAtOnce},
    {"LoadedVisitorsEnter", From::Loaded, Grid::Visitors, Act::EnterAtOnce, 0, 0, true},
    {"LoadedHomeEnter", From::Loaded, Grid::Home, Act::EnterAtOnce},
    {"LoadedHomeHeadingTyped", From::Loaded, Grid::Home, Act::FixedCellTyped, 0, 4, true},
    {"LoadedLineScoreTeamNameTyped", From::Loaded, Grid::LineScore, Act::FixedCellTyped, stats::kVisitorRow,
     0, true},
};

INSTANTIATE_TEST_SUITE_P(OnePerAct, FixedCells, ::testing::ValuesIn(kFixedCellActs),
                         [](const ::testing::TestParamInfo<FixedCellAct>& param) {
                             return param.param.what;
                         });

}  // namespace
}  // namespace savegame_test
