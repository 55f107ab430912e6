// Right after a walk-off: the game as GAME OVER shows it is the settled game, whenever "SAVE to DB"
// is pressed, and the game screen answers the player's clicks without an error box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "savegame/SaveGameFixture.h"

namespace savegame_test {
namespace {

class WalkOff : public SaveGameFixture {
  protected:
    // The pairing of the sample teams the game on `seed` plays, to GAME OVER on autoplay with the
    // animations on; `waitMs` later "Game Stats" is clicked, again at every tick until it opens (it
    // does once autoplay's last wait has ticked), and its "SAVE to DB" pressed. The rows it stored,
    // every table's but their GameID.
    static std::vector<std::string> SavedAfter(std::uint64_t seed, double waitMs) {
        auto game = Started();
        shell::Main& m = MainOf(*game);
        testing_support::WholeGameSettings settings;
        settings.visitor = testing_support::kSampleTeams[seed % 9];
        settings.home = testing_support::kSampleTeams[(seed + 1 + seed / 9 % 8) % 9];
        game->io.clock.SetTickMs(settings.tickMs);
        game->io.random.Seed(seed);
        EXPECT_EQ(testing_support::SetUpGame(*game, settings), "");
        AsUser(*game, [&] { m.lbl_Command3.DeliverClick(); });
        for (int tick = 0; tick < 400000 && !m.lbl_GameOver.Visible.get(); ++tick)
            game->io.clock.Advance(settings.tickMs);
        EXPECT_TRUE(m.lbl_GameOver.Visible.get());
        game->io.clock.Advance(waitMs);
        stats::StatsForm& statistics = game->program->forms.Get<stats::StatsForm>();
        game->io.modal.OnModal("StatsForm", [](forms::Form& form) {
            static_cast<stats::StatsForm&>(form).Command5.DeliverClick();
        });
        for (int tick = 0; tick < 8 && statistics.tb_TimeStamp.Text.get().empty(); ++tick) {
            AsUser(*game, [&] { m.mnu_Stats.DeliverClick(); });
            if (statistics.tb_TimeStamp.Text.get().empty()) game->io.clock.Advance(settings.tickMs);
        }
        const std::string gameId = statistics.tb_TimeStamp.Text;
        EXPECT_FALSE(gameId.empty()) << LastText(*game);
        db::Database database =
            db::Database::Open((game->root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
        std::vector<std::string> rows;
        for (const char* table : {"Batting", "Pitching", "BoxScores"}) {
            const db::Result result = database.Query(
                std::string("SELECT * FROM ") + table + " WHERE GameID = ? ORDER BY 1", {gameId});
            for (std::size_t r = 0; r < result.rows.size(); ++r) {
                std::string row = table;
                for (std::size_t c = 0; c < result.columns.size(); ++c) {
                    if (result.columns[c] != "GameID") row += "|" + result.Text(r, c);
                }
                rows.push_back(row);
            }
        }
        return rows;
    }
};

// Games that end while the grounder of the winning play still rolls to its fielder: the fixture's
// pairings on seed 1 (the winning run scores on the groundout, the batter's out comes when the ball
// gets there) and 348 (the run forced in on a misplayed grounder, whose arrival gives back the out
// the error took in advance). "SAVE to DB" the moment GAME OVER shows stores what it stores once
// the ball has stopped: the batter's out is in the visiting pitcher's innings either way.
TEST_F(WalkOff, SaveToDbAtGameOverStoresTheSettledGame) {
    for (std::uint64_t seed : {1, 348}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> atOnce = SavedAfter(seed, 0);
        const std::vector<std::string> settled = SavedAfter(seed, 3000);
        EXPECT_FALSE(settled.empty());
        EXPECT_EQ(atOnce, settled);
    }
}

// The fixture's game on these seeds ends on a walk-off, but for one that ends with the top of the
// ninth. A right click on a fielder opens the rosters window only between plays; after GAME OVER
// the window stays closed to input, and the click does nothing, at once as a while later.
TEST_F(WalkOff, ARightClickOnEachFielderRightAfterIsAnsweredWithoutAnErrorBox) {
    int walkOffs = 0;
    for (std::uint64_t seed : {113, 115, 116, 119, 125, 135}) {
        SCOPED_TRACE(seed);
        auto game = Started();
        Program& p = *game->program;
        shell::Main& m = MainOf(*game);
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        while (PlayUntil(
            *game, [](const shell::Main&) { return true; }, seed)) {
        }
        ASSERT_TRUE(m.lbl_GameOver.Visible.get());
        if (m.tb_INN_status.Text.get() == "B" &&
            basic::Val(m.lbl_HomeScore.Caption.get()) > basic::Val(m.lbl_VisitorScore.Caption.get()))
            ++walkOffs;
        EXPECT_FALSE(s.Enabled.get());
        game->io.dialogs.ClearCalls();
        for (double wait : {0.0, 2000.0}) {
            game->io.clock.Advance(wait);
            for (forms::Label* fielder : {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd,
                                          &m.lbl_SS, &m.lbl_LF, &m.lbl_CF, &m.lbl_RF}) {
                SCOPED_TRACE(fielder->Name());
                AsUser(*game, [&] { fielder->DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
                EXPECT_TRUE(game->io.dialogs.Messages().empty()) << LastText(*game);
                EXPECT_FALSE(s.Visible.get());
                EXPECT_TRUE(m.Enabled.get());
            }
        }
        EXPECT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->code;
    }
    EXPECT_EQ(walkOffs, 5);
}

}  // namespace
}  // namespace savegame_test
