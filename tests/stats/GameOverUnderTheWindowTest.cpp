// "Game Stats" opened while the game is under way, GAME OVER under the open window, then "SAVE to
// DB": the save stores what it stores through "Game Stats" opened after GAME OVER, every player row
// of both grids, and the box score file shows the same TOTALS. The window is opened during a play
// of the last plate appearance played by hand, and on autoplay, which plays on under it, from a
// tick before the end to a few plays before it. A cell the player empties in the window stays
// blank at the save either way, and "SAVE to DB" and PRINT while the game goes on fill nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "savegame/SaveGameFixture.h"
#include "shell/CustMsgBox.h"
#include "stats/Tables.h"

namespace stats_test {
namespace {

using savegame_test::SaveGameFixture;
using testing_support::HeadlessProgram;

constexpr std::uint64_t kSeed = 7;
constexpr double kTickMs = 15.625;
constexpr int kMostTicks = 400000;
constexpr int kEnter = 13;
constexpr int kDelete = 46;

// When the player opens "Game Stats".
struct Moment {
    const char* what;
    // The last plate appearances played by hand, autoplay off: the window opens `ticks` ticks after
    // the numbers of the last one are rolled. Otherwise the whole game on autoplay: the window opens
    // `ticks` ticks before the tick that shows GAME OVER, or at the game's first tick when it has not
    // that many (or at the first tick after it at which a play runs).
    bool byHand;
    int ticks;
};

// The plate appearances played by hand at the end of the game.
constexpr int kWaitsLeftToHand = 4;

// The game's course without the window: on autoplay, the ticks from the first "Next Up..." to GAME
// OVER and the autoplay waits begun before it; by hand, the plate appearances it takes from there.
struct Course {
    int endTick = 0;
    int waitsBeforeEnd = 0;
    int byHand = 0;
};

// What the player does in the window besides "SAVE to DB", the same in both windows.
enum class Edit {
    None,
    // Once GAME OVER has settled, the IP of the visitors' first pitcher emptied in the edit box; after
    // the question, an IP typed there and "SAVE to DB" again.
    InningsEmptied,
    // Once GAME OVER has settled, the visitors' leadoff man's at-bats emptied with Delete.
    CountEmptied,
    // As the window opens, the at-bats of the fielding team's leadoff man emptied in the edit box.
    // The windows opened during the game here open in its last plate appearance: this is before GAME
    // OVER, and the game adds no more to those at-bats.
    FieldersCountEmptiedAtOpen,
};

// The cell the player emptied, and what it held then.
struct Emptied {
    bool home = false;
    int row = 0;
    int col = 0;
    std::string held;
};

class UnderTheWindow : public SaveGameFixture {
  protected:
    // The fixture's game in a started program, up to its first "Next Up..." pressed.
    static std::unique_ptr<HeadlessProgram> Begun() {
        auto game = Started();
        EXPECT_EQ(savegame_test::SetUpFixtureGame(*game, kSeed), "");
        AsUser(*game, [&] { MainOf(*game).lbl_Command3.DeliverClick(); });
        return game;
    }

    static bool Over(HeadlessProgram& game) { return MainOf(game).lbl_GameOver.Visible.get(); }
    static void Tick(HeadlessProgram& game) { game.io.clock.Advance(kTickMs); }
    static void TickUntil(HeadlessProgram& game, const std::function<bool()>& done) {
        for (int tick = 0; tick < kMostTicks && !done(); ++tick) Tick(game);
    }

    // Autoplay on until `waits` waits between plays have begun; then "[ STOP ]", and each plate
    // appearance by hand ("Next Up...", the card die and the two numbers clicked) until GAME OVER,
    // or until the numbers of the `last`th are rolled. The plate appearances played by hand.
    static int ByHand(HeadlessProgram& game, int waits, int last = -1) {
        shell::Main& m = MainOf(game);
        int begun = 0;
        bool waiting = false;
        TickUntil(game, [&] {
            const bool now = m.tmr_AutoPlayWait.Enabled.get();
            if (now && !waiting) ++begun;
            waiting = now;
            return begun == waits || Over(game);
        });
        EXPECT_EQ(begun, waits);
        AsUser(game, [&] { m.lbl_Stop.DeliverClick(); });
        int played = 0;
        while (!Over(game) && played != last) {
            TickUntil(game, [&] { return m.lbl_Command3.Enabled.get() || Over(game); });
            if (Over(game)) break;
            AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
            if (!game.program->savegame.PlateAppearanceWaits()) {
                ADD_FAILURE() << "the plate appearance does not wait at the card die";
                break;
            }
            AsUser(game, [&] { m.img_RedDie[0].DeliverClick(); });
            TickUntil(game, [&] {
                return m.lbl_value.Caption.get() == "0000" && !m.tmrDieRoll.Enabled.get() &&
                       !m.tmrDice1.Enabled.get();
            });
            AsUser(game, [&] { m.lbl_value.DeliverClick(); });
            ++played;
            if (played != last) TickUntil(game, [&] { return m.lbl_Command3.Enabled.get() || Over(game); });
        }
        return played;
    }

    static Course CourseOf() {
        Course course;
        auto game = Begun();
        const shell::Main& m = MainOf(*game);
        bool waiting = false;
        while (course.endTick < kMostTicks && !Over(*game)) {
            Tick(*game);
            ++course.endTick;
            const bool now = m.tmr_AutoPlayWait.Enabled.get();
            if (now && !waiting && !Over(*game)) ++course.waitsBeforeEnd;
            waiting = now;
        }
        EXPECT_TRUE(Over(*game));
        auto byHand = Begun();
        course.byHand = ByHand(*byHand, course.waitsBeforeEnd - kWaitsLeftToHand);
        EXPECT_TRUE(Over(*byHand));
        return course;
    }

    // What one save left: the grids, the messages and the rows of every table (`StoredGame`) with
    // the box score file's lines, its GameID taken out; and the Batting rows stored under its GameID
    // against the player rows of both grids (every data row but the TOTALS row).
    struct Saved {
        std::vector<std::string> rows;
        long long battingRows = 0;
        int playerRows = 0;
        std::string told;  // the completion message
        Emptied emptied;
    };

    static forms::FlexGrid& TeamGrid(stats::StatsForm& f, bool home) {
        return home ? f.grd_HomeStats : f.grd_VisStats;
    }

    // The cell clicked with "Edit grids" ticked, `text` typed into the edit box and Enter.
    static void Type(HeadlessProgram& game, stats::StatsForm& f, forms::FlexGrid& grid, int row, int col,
                     const std::string& text) {
        AsUser(game, [&] {
            if (!f.Check1.Ticked()) f.Check1.DeliverUserToggle();
            grid.DeliverCellPress(row, col);
            grid.DeliverClick();
            f.Text1.DeliverTextEdit(text);
            int key = kEnter;
            f.Text1.KeyDown(key, 0);
        });
    }

    // The cell of a team grid emptied, in the edit box or with Delete (the visitors' grid).
    static Emptied Empty(HeadlessProgram& game, stats::StatsForm& f, bool home, int row, int col,
                         bool byDelete) {
        forms::FlexGrid& grid = TeamGrid(f, home);
        Emptied emptied{home, row, col, grid.TextMatrix(row, col)};
        if (byDelete) {
            AsUser(game, [&] {
                grid.DeliverCellPress(row, col);
                int key = kDelete;
                grid.KeyDown(key, 0);
            });
        } else {
            Type(game, f, grid, row, col, "");
        }
        EXPECT_EQ(grid.TextMatrix(row, col), "");
        return emptied;
    }

    static int FirstPitcherRow(const forms::FlexGrid& grid) {
        for (int r = 1; r < grid.Rows; ++r) {
            if (!grid.TextMatrix(r, stats::kPitcherNameCol).empty()) return r;
        }
        ADD_FAILURE() << "no pitcher in " << grid.Name();
        return 1;
    }

    // "Game Stats" now; in the window, `edit` made, the game played on until GAME OVER has settled,
    // then "SAVE to DB". `like` is the save of the other window, whose emptied cell this one empties.
    static Saved SavedFromTheWindow(HeadlessProgram& game, Edit edit, const Saved* like) {
        Program& p = *game.program;
        const long reports = p.errorReport.Count();
        const std::size_t said = game.io.dialogs.Messages().size();
        bool shown = false;
        Saved saved;
        game.io.modal.OnceModal("StatsForm", [&](forms::Form& form) {
            auto& f = static_cast<stats::StatsForm&>(form);
            shown = true;
            if (edit == Edit::FieldersCountEmptiedAtOpen) {
                const bool home = like ? like->emptied.home : p.vars.TeamAtBat == 1;
                saved.emptied = Empty(game, f, home, 1, stats::kAtBatsCol, false);
            }
            TickUntil(game, [&] { return Over(game); });
            game.io.clock.Advance(10000);
            if (edit == Edit::CountEmptied) saved.emptied = Empty(game, f, false, 1, stats::kAtBatsCol, true);
            const int pitcher = FirstPitcherRow(f.grd_VisStats);
            if (edit == Edit::InningsEmptied)
                saved.emptied = Empty(game, f, false, pitcher, stats::kInningsPitchedCol, false);
            f.Command5.DeliverClick();
            if (edit != Edit::InningsEmptied) return;
            saved.rows = StoredGame(game, reports, said);
            saved.rows.emplace_back("the innings typed");
            Type(game, f, f.grd_VisStats, pitcher, stats::kInningsPitchedCol, "7");
            f.Command5.DeliverClick();
        });
        AsUser(game, [&] { MainOf(game).mnu_Stats.DeliverClick(); });
        EXPECT_TRUE(shown) << "the window did not open";
        for (std::string& row : StoredGame(game, reports, said)) saved.rows.push_back(std::move(row));
        saved.told = p.forms.Get<shell::CustMsgBox>().Label1.Caption;
        const stats::StatsForm& f = p.forms.Get<stats::StatsForm>();
        for (const forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats}) {
            const int last = grid->Rows - 1;
            EXPECT_EQ(grid->TextMatrix(last, stats::kBatterNameCol), stats::kTotalsName) << grid->Name();
            EXPECT_EQ(grid->TextMatrix(last, stats::kPitcherNameCol), stats::kTotalsName) << grid->Name();
            saved.playerRows += last - 1;
        }
        const std::string gameId = f.tb_TimeStamp.Text;
        saved.battingRows = std::stoll(
            db::Database::Open((game.root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly)
                .Query("SELECT COUNT(*) FROM Batting WHERE GameID = ?", {gameId})
                .Text(0, 0));
        const std::filesystem::path file = game.root / "gamedata" / (gameId + ".html");
        if (gameId.empty() || !std::filesystem::exists(file)) {
            saved.rows.emplace_back("no box score file");
            return saved;
        }
        for (std::string line : platform::TextFile::ReadLines(file)) {
            for (std::size_t at = line.find(gameId); at != std::string::npos; at = line.find(gameId))
                line.replace(at, gameId.size(), "GameID");
            saved.rows.push_back("html|" + line);
        }
        return saved;
    }

    // The game played as `moment` says, up to where "Game Stats" opens: at the moment, or, for a
    // negative `ticks`, once GAME OVER has settled.
    static std::unique_ptr<HeadlessProgram> Prepared(const Moment& moment, const Course& course) {
        auto game = Begun();
        shell::Main& m = MainOf(*game);
        const bool early = moment.ticks >= 0;
        if (moment.byHand) {
            ByHand(*game, course.waitsBeforeEnd - kWaitsLeftToHand, early ? course.byHand : -1);
            for (int tick = 0; early && tick < moment.ticks; ++tick) Tick(*game);
        } else if (early) {
            for (int tick = 0; tick < std::max(0, course.endTick - moment.ticks); ++tick) Tick(*game);
            // Between two plays autoplay waits, and "Game Stats" does not show the window.
            TickUntil(*game, [&] { return !m.tmr_AutoPlayWait.Enabled.get() || Over(*game); });
        }
        if (early) {
            EXPECT_FALSE(Over(*game)) << "the game ended before the window opened";
            EXPECT_FALSE(m.lbl_Command3.Enabled.get()) << "no play runs";
        } else {
            TickUntil(*game, [&] { return Over(*game); });
            game->io.clock.Advance(10000);
        }
        return game;
    }

    // The game played to GAME OVER as `moment` says, with "Game Stats" opened at it, `edit` made in
    // the window and "SAVE to DB" pressed in it.
    static Saved Played(const Moment& moment, const Course& course, Edit edit = Edit::None,
                        const Saved* like = nullptr) {
        return SavedFromTheWindow(*Prepared(moment, course), edit, like);
    }

    // The two windows' saves store the same, every player row, and end with the completion message.
    static void ExpectAlike(const Saved& opened, const Saved& after) {
        EXPECT_EQ(opened.rows, after.rows);
        for (const Saved* saved : {&opened, &after}) {
            EXPECT_EQ(saved->battingRows, saved->playerRows);
            EXPECT_EQ(saved->told, stats::kSavedText);
        }
    }

    static const Course& TheCourse() {
        static const Course course = CourseOf();
        return course;
    }
};

class GameOverUnderTheWindow : public UnderTheWindow, public ::testing::WithParamInterface<Moment> {};

TEST_P(GameOverUnderTheWindow, StoresWhatTheWindowOpenedAfterGameOverStores) {
    const Moment& moment = GetParam();
    const Course& course = TheCourse();
    ExpectAlike(Played(moment, course), Played({"after GAME OVER", moment.byHand, -1}, course));
}

constexpr Moment kMoments[] = {
    {"ByHandAtTheNumbersRoll", true, 0},
    {"ByHandTenTicksIntoThePlay", true, 10},
    {"OnAutoplayOneTickBeforeTheEnd", false, 1},
    {"OnAutoplayTwentyTicksBeforeTheEnd", false, 20},
    {"OnAutoplaySixtyTicksBeforeTheEnd", false, 60},
    {"OnAutoplayAtTheFirstPlay", false, kMostTicks},
};

INSTANTIATE_TEST_SUITE_P(OnePerMoment, GameOverUnderTheWindow, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& param) { return param.param.what; });

struct EditCase {
    const char* what;
    Edit edit;
    Moment moment;
};

class EditedUnderTheWindow : public UnderTheWindow, public ::testing::WithParamInterface<EditCase> {};

// The same rows, TOTALS and questions as the window opened after GAME OVER with the same edit: an
// emptied IP asks "Missing pitcher IP data detected." and stores nothing until an IP is typed, an
// emptied count is stored blank.
TEST_P(EditedUnderTheWindow, StoresWhatTheWindowOpenedAfterGameOverStores) {
    const EditCase& edited = GetParam();
    const Course& course = TheCourse();
    const Saved opened = Played(edited.moment, course, edited.edit);
    const Saved after = Played({"after GAME OVER", edited.moment.byHand, -1}, course, edited.edit, &opened);
    // The same cell, holding what the game left in it, as each window empties it.
    EXPECT_EQ(opened.emptied.home, after.emptied.home);
    EXPECT_EQ(opened.emptied.row, after.emptied.row);
    EXPECT_EQ(opened.emptied.held, after.emptied.held);
    EXPECT_GT(basic::Val(after.emptied.held), 0);
    ExpectAlike(opened, after);
    const std::string question = "said: " + std::string(stats::kMissingInningsText);
    EXPECT_EQ(std::count(opened.rows.begin(), opened.rows.end(), question),
              edited.edit == Edit::InningsEmptied ? 2 : 0);
}

constexpr Moment kIntoThePlay = kMoments[1];
constexpr Moment kBeforeTheEnd = kMoments[3];

const EditCase kEdits[] = {
    {"InningsEmptiedByHand", Edit::InningsEmptied, kIntoThePlay},
    {"InningsEmptiedOnAutoplay", Edit::InningsEmptied, kBeforeTheEnd},
    {"CountEmptiedByHand", Edit::CountEmptied, kIntoThePlay},
    {"CountEmptiedOnAutoplay", Edit::CountEmptied, kBeforeTheEnd},
    {"CountEmptiedBeforeGameOverByHand", Edit::FieldersCountEmptiedAtOpen, kIntoThePlay},
    {"CountEmptiedBeforeGameOverOnAutoplay", Edit::FieldersCountEmptiedAtOpen, kBeforeTheEnd},
};

INSTANTIATE_TEST_SUITE_P(OnePerEdit, EditedUnderTheWindow, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& param) { return param.param.what; });

// In a window opened while the game goes on, "SAVE to DB" asks for the IP the player emptied, and
// PRINT prints: neither fills the cells he emptied, nor changes any other.
TEST_F(UnderTheWindow, SaveAndPrintDuringTheGameFillNothing) {
    auto game = Prepared(kIntoThePlay, TheCourse());
    const std::size_t said = game->io.dialogs.Messages().size();
    bool shown = false;
    game->io.modal.OnceModal("StatsForm", [&](forms::Form& form) {
        auto& f = static_cast<stats::StatsForm&>(form);
        shown = true;
        const Emptied count = Empty(*game, f, false, 1, stats::kAtBatsCol, true);
        const Emptied innings =
            Empty(*game, f, true, FirstPitcherRow(f.grd_HomeStats), stats::kInningsPitchedCol, false);
        const auto state = [&] { return StoredGame(*game, 0, game->io.dialogs.Messages().size()); };
        const std::vector<std::string> before = state();
        f.Command5.DeliverClick();
        EXPECT_EQ(state(), before);
        game->io.dialogs.QueuePrinter(true);
        f.Command2.DeliverClick();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(game->io.printer.GridPages().size(), 1u);
        EXPECT_EQ(f.grd_VisStats.TextMatrix(count.row, count.col), "");
        EXPECT_EQ(f.grd_HomeStats.TextMatrix(innings.row, innings.col), "");
        EXPECT_FALSE(Over(*game));
    });
    AsUser(*game, [&] { MainOf(*game).mnu_Stats.DeliverClick(); });
    EXPECT_TRUE(shown) << "the window did not open";
    std::vector<std::string> messages;
    for (std::size_t i = said; i < game->io.dialogs.Messages().size(); ++i)
        messages.push_back(game->io.dialogs.Messages()[i].text);
    EXPECT_EQ(messages, std::vector<std::string>{stats::kMissingInningsText});
}

}  // namespace
}  // namespace stats_test
