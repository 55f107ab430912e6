/*
 * Tests desktop::ColorFromWindows and WindowsFromColor, which convert between QColor and colour
 * numbers laid out as 0x00BBGGRR, and looks up the system colour constants in the palette given.
 */
#include <gtest/gtest.h>

#include "desktop/services/WindowsColor.h"

using desktop::ColorFromWindows;
using desktop::WindowsFromColor;

TEST(WindowsColor, ColourNumbersAreBlueGreenRedFromHighToLow) {
    const QPalette palette;
    const struct {
        forms::Color number;
        QColor color;
    } cases[] = {
        {255, QColor(255, 0, 0)},     {0xFF0000, QColor(0, 0, 255)}, {65280, QColor(0, 255, 0)},
        {65535, QColor(255, 255, 0)}, {33023, QColor(255, 128, 0)},  {0x004E88A5, QColor(0xA5, 0x88, 0x4E)},
        {0, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorFromWindows(c.number, palette), c.color) << c.number;
        // Each number also comes back from its colour, so the conversion works both ways for
        // ordinary colours.
        EXPECT_EQ(WindowsFromColor(c.color), c.number) << c.number;
    }
}

TEST(WindowsColor, SystemColoursComeFromThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Window, QColor(7, 8, 9));
    // The three system constants read the Button, Base and Window roles of the palette passed in.
    EXPECT_EQ(ColorFromWindows(forms::kSysButtonFace, palette), QColor(1, 2, 3));
    EXPECT_EQ(ColorFromWindows(forms::kSysWindowBackground, palette), QColor(4, 5, 6));
    EXPECT_EQ(ColorFromWindows(forms::kSysMenuBar, palette), QColor(7, 8, 9));
}
