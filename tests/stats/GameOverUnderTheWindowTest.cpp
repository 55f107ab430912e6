// "Game Stats" opened while the game is under way, GAME OVER under the open window, then "SAVE to
// DB": the save stores what it stores through "Game Stats" opened after GAME OVER, every player row
// of both grids, and the box score file shows the same TOTALS. The window is opened during a play
// of the last plate appearance played by hand, and on autoplay, which plays on under it, from a
// tick before the end to a few plays before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TextFile.h"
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

class GameOverUnderTheWindow : public SaveGameFixture, public ::testing::WithParamInterface<Moment> {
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
    };

    // "Game Stats" now; in the window, the game played on until GAME OVER has settled, then "SAVE
    // to DB".
    static Saved SavedFromTheWindow(HeadlessProgram& game) {
        Program& p = *game.program;
        const long reports = p.errorReport.Count();
        const std::size_t said = game.io.dialogs.Messages().size();
        bool shown = false;
        game.io.modal.OnceModal("StatsForm", [&](forms::Form& form) {
            shown = true;
            TickUntil(game, [&] { return Over(game); });
            game.io.clock.Advance(10000);
            static_cast<stats::StatsForm&>(form).Command5.DeliverClick();
        });
        AsUser(game, [&] { MainOf(game).mnu_Stats.DeliverClick(); });
        EXPECT_TRUE(shown) << "the window did not open";
        Saved saved;
        saved.rows = StoredGame(game, reports, said);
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

    // The game played to GAME OVER as `moment` says, with "Game Stats" opened at it (or, for a
    // negative `ticks`, once GAME OVER has settled) and "SAVE to DB" pressed in it.
    static Saved Played(const Moment& moment, const Course& course) {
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
        return SavedFromTheWindow(*game);
    }

    static const Course& TheCourse() {
        static const Course course = CourseOf();
        return course;
    }
};

TEST_P(GameOverUnderTheWindow, StoresWhatTheWindowOpenedAfterGameOverStores) {
    const Moment& moment = GetParam();
    const Course& course = TheCourse();
    const Saved opened = Played(moment, course);
    const Saved after = Played({"after GAME OVER", moment.byHand, -1}, course);
    EXPECT_EQ(opened.rows, after.rows);
    for (const Saved* saved : {&opened, &after}) {
        EXPECT_EQ(saved->battingRows, saved->playerRows);
        EXPECT_EQ(saved->told, stats::kSavedText);
    }
}

const Moment kMoments[] = {
    {"ByHandAtTheNumbersRoll", true, 0},
    {"ByHandTenTicksIntoThePlay", true, 10},
    {"OnAutoplayOneTickBeforeTheEnd", false, 1},
    {"OnAutoplayTwentyTicksBeforeTheEnd", false, 20},
    {"OnAutoplaySixtyTicksBeforeTheEnd", false, 60},
    {"OnAutoplayAtTheFirstPlay", false, kMostTicks},
};

INSTANTIATE_TEST_SUITE_P(OnePerMoment, GameOverUnderTheWindow, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& param) { return param.param.what; });

}  // namespace
}  // namespace stats_test
