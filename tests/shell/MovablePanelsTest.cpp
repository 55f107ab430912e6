/*
 * Tests how the game screen's panels move under the mouse. With Ctrl held, a left-button move
 * shifts a panel so that the point grabbed at the last press stays under the pointer. Mouse
 * coordinates are in twips relative to the panel, and the grab point is kept in pixels: a press at
 * 300,150 stores 20,10, and a move to 450,180 gives Left 3000 + 450 − 20·15 = 3150. The grab point
 * and the previous pointer position are shared across panels. Other cases cover the centred drag
 * of the result box and base tracker, the scoreboard being pulled back on screen on release, and
 * double-clicks that report a position.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "platform/KeyState.h"
#include "support/SubsystemAccess.h"

namespace shell_test {
namespace {

using forms::vbLeftButton;
using forms::vbRightButton;

class Panels : public StartedShell {
  protected:
    // Puts Frame4 at a known 3000,6000 after start-up, so every expected Left and Top below is
    // computed from it.
    void SetUp() override {
        StartedShell::SetUp();
        main().Frame4.Move(3000, 6000);
    }
    // Presses or releases Control in the headless key state, which the drag handlers read on each
    // move.
    void Ctrl(bool down) {
        if (down) {
            p.io.keys.Press(platform::vbKeyControl);
        } else {
            p.io.keys.Release(platform::vbKeyControl);
        }
    }
    forms::Frame& lineup() { return main().Frame4; }
};

TEST_F(Panels, CtrlAndTheLeftButtonKeepTheGrabPointUnderThePointer) {
    // Grabbed 20 x 10 pixels inside the panel; Ctrl is not needed for the press.
    lineup().MouseDown(vbLeftButton, 0, 300, 150);
    // 300 / 15 = 20 and 150 / 15 = 10: the grab point is stored in pixels.
    EXPECT_EQ(SubsystemAccess::Panels(program().shell).DragPointX, 20);
    EXPECT_EQ(SubsystemAccess::Panels(program().shell).DragPointY, 10);
    lineup().MouseMove(vbLeftButton, 0, 450, 180);
    EXPECT_EQ(lineup().Left.Twips(), 3000);  // no Ctrl yet

    Ctrl(true);
    lineup().MouseMove(vbLeftButton, 0, 450, 180);
    // 3000 + 450 − 20·15 = 3150, and 6000 + 180 − 10·15 = 6030.
    EXPECT_EQ(lineup().Left.Twips(), 3150);
    EXPECT_EQ(lineup().Top.Twips(), 6030);
    // Ctrl released mid-drag stops the panel; pressed again, it follows with the same grab point.
    Ctrl(false);
    lineup().MouseMove(vbLeftButton, 0, 600, 150);
    EXPECT_EQ(lineup().Left.Twips(), 3150);
    Ctrl(true);
    lineup().MouseMove(vbLeftButton, 0, 600, 150);
    // From the new place: 3150 + 600 − 300 = 3450. The top stays at 6030 + 150 − 150 = 6030.
    EXPECT_EQ(lineup().Left.Twips(), 3450);
    EXPECT_EQ(lineup().Top.Twips(), 6030);
}

// The press at 0,0 makes the grab point 0,0. Moves with the right button, or with both buttons,
// leave the panel where it is.
TEST_F(Panels, OnlyTheLeftButtonAloneDragsAndARepeatedPositionDoesNothing) {
    lineup().MouseDown(vbLeftButton, 0, 0, 0);
    Ctrl(true);
    lineup().MouseMove(vbRightButton, 0, 300, 300);
    lineup().MouseMove(vbLeftButton | vbRightButton, 0, 450, 450);
    EXPECT_EQ(lineup().Left.Twips(), 3000);
    // The moves above still count as the previous position: the same one again does nothing.
    lineup().MouseMove(vbLeftButton, 0, 450, 450);
    EXPECT_EQ(lineup().Left.Twips(), 3000);
    lineup().MouseMove(vbLeftButton, 0, 465, 450);
    // 3000 + 465 − 0 = 3465, once the position differs from the last one recorded.
    EXPECT_EQ(lineup().Left.Twips(), 3465);
}

// The logo has no press of its own: it drags using whatever grab point the last press on any panel
// left.
TEST_F(Panels, TheVisitorLogoUsesTheLastPressOnAnyPanel) {
    forms::Image& logo = main().Picture3;
    const float left = logo.Left.Twips();
    Ctrl(true);
    // No press since the start: the logo's top left follows the pointer.
    logo.MouseMove(vbLeftButton, 0, 90, 60);
    // With no press yet, the grab point is 0,0, so the logo's left edge moves by the full 90.
    EXPECT_EQ(logo.Left.Twips(), left + 90);
    lineup().MouseDown(vbLeftButton, 0, 150, 150);  // 10 x 10 pixels
    logo.MouseMove(vbLeftButton, 0, 300, 150);
    // The grab point is now 10·15 = 150 twips, so a move to 300 adds 300 − 150 = 150.
    EXPECT_EQ(logo.Left.Twips(), left + 90 + 150);
}

TEST_F(Panels, TheCardsShareOnePreviousPosition) {
    Ctrl(true);
    main().fra_RangeData[0].MouseDown(vbLeftButton, 0, 0, 0);
    // The right-button move records 600,600 as the previous position, even though it moves
    // nothing.
    main().fra_RangeData[0].MouseMove(vbRightButton, 0, 600, 600);
    const float left = main().fra_RangeData[1].Left.Twips();
    main().fra_RangeData[1].MouseMove(vbLeftButton, 0, 600, 600);
    // Card 1 sees the same 600,600 as a repeat and stays put.
    EXPECT_EQ(main().fra_RangeData[1].Left.Twips(), left);
}

// No Ctrl here: any left-button move centres the control on the pointer.
TEST_F(Panels, ResultBoxAndBaseTrackerFollowAPlainDragCentred) {
    forms::PictureBox& result = main().pb_OnFieldResult;  // 7830,1665; 2200 x 780
    result.MouseMove(vbLeftButton, 0, 100, 50);
    // 7830 + 100 − 2200/2 = 6830; the top is 1665 + 50 − 780/2 = 1325.
    EXPECT_EQ(result.Left.Twips(), 7830 + 100 - 1100);
    EXPECT_EQ(result.Top.Twips(), 1665 + 50 - 390);
    result.MouseMove(vbRightButton, 0, 900, 900);
    // A right-button move leaves the box at 6830.
    EXPECT_EQ(result.Left.Twips(), 6830);
    // The tracker's image covers it whole; the tracker is what moves.
    main().Image1.MouseMove(vbLeftButton, 0, 1132.5f, 840);
    EXPECT_EQ(main().Picture1.Left.Twips(), 16665);
    EXPECT_EQ(main().Picture1.Top.Twips(), 5865);
    main().Image1.MouseMove(vbLeftButton, 0, 1200, 900);
    // The second move shifts the tracker by the pointer's change, 1200 − 1132.5 = 67.5 twips.
    EXPECT_EQ(main().Picture1.Left.Twips(), 16665 + 67.5f);
}

struct ReleaseCase {
    const char* name;
    float left, top;
    float expectedLeft, expectedTop;
};

// On release the scoreboard is kept at least 135 twips from the top and left, at least 220 from
// the window's right edge, and its bottom at least 150 above the ballpark's bottom. For example,
// left −10 becomes 135, and the "past the right edge" case becomes width − (3765 + 220).
TEST_F(Panels, TheScoreboardIsKeptOnScreenWhenReleased) {
    forms::Frame& board = main().Frame8;  // 3765 x 1570
    const float width = main().Width.Twips();
    const float ballparkBottom = main().Picture2.Top.Twips() + main().Picture2.Height.Twips();
    const ReleaseCase cases[] = {
        {"past the top left", -10, -5, 135, 135},
        {"past the right edge", width - 1000, 500, width - (3765 + 220), 500},
        {"below the ballpark", 500, ballparkBottom - 100, 500, ballparkBottom - (1570 + 150)},
        {"within bounds", 4000, 2000, 4000, 2000},
    };
    for (const auto& c : cases) {
        board.Move(c.left, c.top);
        // The release is what applies the limits; Move alone just places the board anywhere.
        board.MouseUp(vbRightButton, 0, 0, 0);
        EXPECT_EQ(board.Left.Twips(), c.expectedLeft) << c.name;
        EXPECT_EQ(board.Top.Twips(), c.expectedTop) << c.name;
    }
}

// A double-click shows Left and Top in twips, separated by five spaces, with the information icon
// and the game's title.
TEST_F(Panels, ADoubleClickTellsThePanelsPosition) {
    main().Frame4.Move(3960, 8280);
    main().Frame4.DblClick();
    auto message = p.io.dialogs.LastMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "3960     8280");
    EXPECT_EQ(message->icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(message->title, "Kelvane Baseball");

    // A fractional twip position is printed as is, and double-clicking the tracker's image reports
    // Picture1, not Image1.
    main().Picture1.Move(1234.5f, 99);
    main().Image1.DblClick();
    EXPECT_EQ(p.io.dialogs.LastMessage()->text, "1234.5     99");
}

// Double-clicking card 1 copies card 0's caption back into lbl_Batter and also shows a position
// message.
TEST_F(Panels, ADoubleClickOnACardRestoresTheBatterLabel) {
    main().fra_RangeData[0].Caption = "Ada_Quill";
    main().lbl_Batter.Caption = ".";
    main().fra_RangeData[1].DblClick();
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "Ada_Quill");
    EXPECT_EQ(p.io.dialogs.LastMessage()->text, "14240     1610");
}

}  // namespace
}  // namespace shell_test
