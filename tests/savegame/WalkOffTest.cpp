// Right after a walk-off: the game screen as GAME OVER leaves it answers the player's clicks
// without an error box.
#include <gtest/gtest.h>

#include "savegame/SaveGameFixture.h"

namespace savegame_test {
namespace {

class WalkOff : public SaveGameFixture {};

// The fixture's game on these seeds ends on a walk-off, but for one that ends with the top of the
// ninth. A right click on a fielder opens the rosters window only between plays; after GAME OVER
// the window stays closed to input, and the click does nothing, at once as a while later.
TEST_F(WalkOff, ARightClickOnEachFielderRightAfterIsAnsweredWithoutAnErrorBox) {
    int walkOffs = 0;
    for (std::uint64_t seed : {113, 115, 119, 125, 128, 135}) {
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
