#include <gtest/gtest.h>

#include "platform/KeyState.h"

using namespace platform;

TEST(KeyState, PressedSinceLastAskedAnswersOncePerPress) {
    KeyState keys;
    keys.Press(vbKeyG);
    EXPECT_TRUE(keys.IsDown(vbKeyG));
    EXPECT_TRUE(keys.PressedSinceLastAsked(vbKeyG));
    EXPECT_FALSE(keys.PressedSinceLastAsked(vbKeyG));  // still held, but not pressed again
    EXPECT_TRUE(keys.IsDown(vbKeyG));

    keys.Press(vbKeyG);  // auto-repeat
    EXPECT_TRUE(keys.PressedSinceLastAsked(vbKeyG));

    keys.Press(vbKeyE);
    keys.Release(vbKeyE);  // a quick tap between two queries still counts
    EXPECT_FALSE(keys.IsDown(vbKeyE));
    EXPECT_TRUE(keys.PressedSinceLastAsked(vbKeyE));
    EXPECT_FALSE(keys.IsDown(vbKeyY));
    EXPECT_FALSE(keys.PressedSinceLastAsked(1000));
}

TEST(KeyState, AsyncKeyStateCombinesBothAnswers) {
    KeyState keys;
    EXPECT_EQ(keys.AsyncKeyState(vbKeyControl), 0);

    keys.Press(vbKeyControl);
    keys.Press(vbKeyX);
    const std::int16_t ctrl = keys.AsyncKeyState(vbKeyControl);
    EXPECT_EQ(static_cast<std::uint16_t>(ctrl), 0x8001);
    EXPECT_LT(ctrl, 0);
    EXPECT_EQ(static_cast<std::uint16_t>(keys.AsyncKeyState(vbKeyControl)), 0x8000);
    // Ctrl+X as the game tests it: the bitwise And of both answers is non-zero.
    EXPECT_NE(keys.AsyncKeyState(vbKeyControl) & keys.AsyncKeyState(vbKeyX), 0);

    keys.Press(vbKeyF12);
    keys.ReleaseAll();
    EXPECT_EQ(keys.AsyncKeyState(vbKeyF12), 1);
    EXPECT_EQ(keys.AsyncKeyState(vbKeyControl), 0);
}
