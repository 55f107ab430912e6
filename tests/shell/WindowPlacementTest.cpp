/*
 * Checks where dialog windows sit relative to the game screen. The pure placement formula is
 * checked first with worked numbers, then the live forms after the game screen moves or resizes,
 * either through an explicit recentre or through the periodic tick. Each window is centred across
 * the game screen's width, and the space left below its top is divided by a per-window divisor. A
 * dragged window snaps back on the next tick, and an unloaded message box is loaded again with its
 * design values.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/CustMsgBox.h"
#include "shell/Shell.h"
#include "shell/WindowPlacement.h"
#include "shell/frmAbout.h"
#include "teams/LoadTeamsForm.h"

namespace shell_test {
namespace {

// A window's size and divisor, with the left and top offsets it must get from the game screen's
// corner.
struct PlacementCase {
    float width;
    float height;
    double divisor;
    double left;
    double top;
};

// The left centres the window, e.g. (20250 - 6015) / 2 = 7117.5, and the top divides the leftover
// height, e.g. (10635 - 2415) / 4 = 2055; a window larger than the screen gets negative offsets.
TEST(PlaceBelowTop, TheFormulaForEachKindOfWindow) {
    // The game screen at 0,0, 20250 x 10635 twips.
    const PlacementCase cases[] = {
        {6015, 2415, 4, 7117.5, 2055},            // the message box
        {6030, 3810, 2, 7110, 3412.5},            // the team loading dialog
        {5865, 2415, 1.15, 7192.5, 8220 / 1.15},  // the tag-up dialog, in double precision
        {22000, 12000, 2, -875, -682.5},          // larger than the game screen
    };
    for (const auto& c : cases) {
        const shell::Placement place = shell::PlaceBelowTop(0, 0, 20250, 10635, c.width, c.height, c.divisor);
        EXPECT_EQ(place.left, c.left) << c.width;
        // Compared with a tolerance, because 8220 / 1.15 is not exact in binary.
        EXPECT_DOUBLE_EQ(place.top, c.top) << c.width;
    }
    // Pins that same top to roughly 7147.8 twips.
    EXPECT_NEAR(shell::PlaceBelowTop(0, 0, 20250, 10635, 5865, 2415, 1.15).top, 7147.8, 0.05);
    // Offsets from the game screen's own place.
    const shell::Placement moved = shell::PlaceBelowTop(1500, 900, 20250, 10635, 6015, 2415, 4);
    EXPECT_EQ(moved.left, 8617.5);
    EXPECT_EQ(moved.top, 2955);
}

class Placement : public StartedShell {
  protected:
    // Moving alone changes no other window; CenterAllForms recomputes every placement from the new
    // game screen.
    void MoveGameScreen() {
        main().Move(1500, 900, 20250, 10635);
        program().shell.CenterAllForms();
    }
};

TEST_F(Placement, EveryWindowFollowsTheGameScreen) {
    MoveGameScreen();
    const auto& box = program().forms.Get<shell::CustMsgBox>();
    EXPECT_EQ(box.Left.Twips(), 1500 + 7117.5f);
    EXPECT_EQ(box.Top.Twips(), 900 + 2055.0f);
    const auto& loading = program().forms.Get<teams::LoadTeamsForm>();
    EXPECT_EQ(loading.Left.Twips(), 1500 + 7110.0f);
    EXPECT_EQ(loading.Top.Twips(), 900 + 3412.5f);
    const auto& about = program().forms.Get<shell::frmAbout>();
    // The about box divides the leftover height by 2 rather than 4, so it is centred both ways.
    EXPECT_EQ(about.Left.Twips(), 1500 + (20250 - 5835) / 2.0f);
    EXPECT_EQ(about.Top.Twips(), 900 + (10635 - 3645) / 2.0f);
}

TEST_F(Placement, ADraggedWindowIsBackAtTheNextTick) {
    auto& box = program().forms.Get<shell::CustMsgBox>();
    // Quiet ticks first, where nothing moved: the next change is still seen.
    p.io.clock.Advance(200);
    const float left = box.Left.Twips();
    const float top = box.Top.Twips();
    box.Move(100, 100);
    p.io.clock.Advance(20);
    EXPECT_EQ(box.Left.Twips(), left);
    EXPECT_EQ(box.Top.Twips(), top);

    // The game screen moved or resized after quiet ticks: every window follows at the next tick.
    p.io.clock.Advance(200);
    main().Move(1500, 900, 20250, 10635);
    p.io.clock.Advance(20);
    EXPECT_EQ(box.Left.Twips(), 1500 + 7117.5f);
    EXPECT_EQ(box.Top.Twips(), 900 + 2055.0f);
    main().Height.SetTwips(11635);
    p.io.clock.Advance(20);
    // The taller screen leaves (11635 - 2415) / 4 = 2305 twips above the box.
    EXPECT_EQ(box.Top.Twips(), 900 + 2305.0f);
}

TEST_F(Placement, AnUnloadedBoxComesBackHiddenWithItsDesignValues) {
    auto& box = program().forms.Get<shell::CustMsgBox>();
    box.Caption = "Game saved";
    box.Unload();
    EXPECT_FALSE(program().forms.IsLoaded<shell::CustMsgBox>());
    p.io.clock.Advance(20);
    ASSERT_TRUE(program().forms.IsLoaded<shell::CustMsgBox>());
    auto& again = program().forms.Get<shell::CustMsgBox>();
    EXPECT_EQ(again.Caption.get(), " ");
    EXPECT_FALSE(again.Visible);
    // A count of 2 shows a second box was created rather than the first one kept.
    EXPECT_EQ(created["CustMsgBox"], 2);
}

}  // namespace
}  // namespace shell_test
