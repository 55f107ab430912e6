// A side that has brought in every pitcher of its staff plays on with the last of them, as a player
// reaches it by a pitching change after every play: "Next Up..." goes on to GAME OVER, the pitching
// change's right click shows the empty staff, and a game saved with a staff used up loads and plays
// on to its end as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "savegame/SaveGameFixture.h"

namespace savegame_test {
namespace {

constexpr std::uint64_t kSeed = 7;

class UsedUpStaff : public SaveGameFixture {
  protected:
    static forms::ListBox& FieldingStaff(Program& p) {
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        return p.vars.TeamAtBat == 1 ? s.lb_HomePitchers : s.lb_VisPitchers;
    }
    static const std::string& FieldingPitcher(Program& p) {
        const teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        return p.vars.TeamAtBat == 1 ? s.lbl_HomePitcher.Caption.get() : s.lbl_VisPitcher.Caption.get();
    }
    // The player's pitching change: a right click on the pitcher, the first pitcher left on the
    // fielding side's staff dragged onto "P" (none when the staff is used up), and "X". False when
    // the window does not open (while a half inning is being closed).
    static bool PitchingChange(HeadlessProgram& game) {
        Program& p = *game.program;
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        AsUser(game, [&] { MainOf(game).lbl_Pitch.DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
        if (!s.Visible.get()) return false;
        forms::ListBox& staff = FieldingStaff(p);
        if (staff.ListCount() > 0) {
            AsUser(game, [&] {
                staff.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
                staff.DeliverUserSelect(0);
                game.io.drag.Next(&s.lbl_P);
                staff.OLEDrag();
            });
        }
        AsUser(game, [&] { s.lbl_exit.DeliverClick(); });
        EXPECT_FALSE(s.Visible.get());
        return true;
    }
    static bool Always(const shell::Main&) { return true; }
    static bool EitherStaffUsedUp(Program& p) {
        const teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        return s.lb_VisPitchers.ListCount() == 0 || s.lb_HomePitchers.ListCount() == 0;
    }
    // What "Next Up..." says when the last plate appearance did not come.
    static std::string WhyStopped(HeadlessProgram& game) {
        game.io.dialogs.ClearCalls();
        AsUser(game, [&] { MainOf(game).lbl_Command3.DeliverClick(); });
        return LastText(game);
    }
};

TEST_F(UsedUpStaff, ASideWithoutAPitcherLeftPlaysOnToGameOverAndSavesAndLoads) {
    auto game = Started();
    Program& p = *game->program;
    shell::Main& m = MainOf(*game);
    int changes = 0;
    int playsOnAnEmptyStaff = 0;
    const auto change = [&] {
        if (EitherStaffUsedUp(p)) ++playsOnAnEmptyStaff;
        const bool usedUp = FieldingStaff(p).ListCount() == 0;
        const std::string onTheMound = FieldingPitcher(p);
        if (!PitchingChange(*game)) return;
        if (usedUp) {
            // Nothing to drag: the man on the mound stays.
            EXPECT_EQ(FieldingPitcher(p), onTheMound);
            EXPECT_EQ(m.lbl_Pitch.Caption.get(), onTheMound);
        } else {
            ++changes;
        }
    };
    const std::filesystem::path file = game->root / "gamedata" / "usedup.klv";
    bool saved = false;
    while (PlayUntil(*game, Always, kSeed, change)) {
        if (saved || !EitherStaffUsedUp(p)) continue;
        Save(*game, file);
        ASSERT_TRUE(std::filesystem::exists(file)) << LastText(*game);
        saved = true;
    }
    ASSERT_TRUE(m.lbl_GameOver.Visible.get()) << "after " << changes << " changes: " << WhyStopped(*game);
    EXPECT_TRUE(saved);
    EXPECT_GE(changes, 11);
    EXPECT_GT(playsOnAnEmptyStaff, 10);
    EXPECT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->code;

    // The saved game, one staff empty, in a fresh program: it loads and plays on to its end.
    auto loaded = Started();
    Load(*loaded, file);
    ASSERT_TRUE(loaded->program->savegame.PlateAppearanceWaits()) << LastText(*loaded);
    EXPECT_TRUE(EitherStaffUsedUp(*loaded->program));
    while (PlayUntil(*loaded, Always, kSeed)) {
    }
    shell::Main& copy = MainOf(*loaded);
    ASSERT_TRUE(copy.lbl_GameOver.Visible.get()) << WhyStopped(*loaded);
    EXPECT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->code;
}

}  // namespace
}  // namespace savegame_test
