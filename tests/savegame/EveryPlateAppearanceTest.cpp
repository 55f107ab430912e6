// A whole game saved at every plate appearance, with the pitching changes, pinch runners, pinch
// hitters and fielders moved that a player makes between the plays: Load Game takes every file the
// game writes.
#include <gtest/gtest.h>

#include <string>

#include "platform/ProgramFolder.h"
#include "platform/basic/Error.h"
#include "platform/db/Database.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"
#include "support/RosterChanges.h"

namespace savegame_test {
namespace {

// With the changes below the fixture's game on this seed goes into extra innings.
constexpr std::uint64_t kSeed = 9;

using EveryPlateAppearance = SaveGameFixture;

TEST_F(EveryPlateAppearance, LoadGameTakesEveryFileTheGameWrites) {
    auto game = Started();
    shell::Main& m = MainOf(*game);
    testing_support::RosterChanges changes;
    int play = 0;
    // After every third play the player opens the rosters window with a right click on the pitcher
    // and makes one change in turn, then closes it with "X". While a half inning is being closed the
    // window does not open: the change waits for the next play.
    const auto change = [&] {
        if (++play % 3 != 0 && !changes.owed) return;
        EXPECT_EQ(testing_support::MakeRosterChange(*game, changes), "") << "after play " << play;
    };

    const std::filesystem::path file = game->root / "gamedata" / "every.klv";
    int saves = 0;
    bool extraInnings = false;
    while (PlayUntil(
        *game, [](const shell::Main&) { return true; }, kSeed, change)) {
        extraInnings |= basic::Val(m.tb_INN.Text) >= 10;
        std::filesystem::remove(file);
        Save(*game, file);
        ASSERT_TRUE(std::filesystem::exists(file)) << "after play " << play << ": " << LastText(*game);
        ++saves;
        try {
            const savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
            db::Database database = db::Database::Open((game->root / platform::kGameDatabase).string(),
                                                       db::Database::Mode::ReadOnly);
            savegame::CheckSavedGame(record, savegame::ReadSavedTeams(database, record));
        } catch (const basic::Error& e) {
            ADD_FAILURE() << "after play " << play << ": " << e.Description();
        }
    }
    EXPECT_TRUE(m.lbl_GameOver.Visible.get());
    EXPECT_TRUE(extraInnings);
    EXPECT_GT(saves, 60);
    for (const char* kind : {"pitching change", "pinch hitter", "pinch runner", "fielders moved"})
        EXPECT_GT(changes.made[kind], 0) << kind;
}

}  // namespace
}  // namespace savegame_test
