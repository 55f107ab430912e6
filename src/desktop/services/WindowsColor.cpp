#include "desktop/services/WindowsColor.h"

namespace desktop {

namespace {

// The palette colour standing in for each system colour index (COLOR_SCROLLBAR = 0 ...
// COLOR_INFOBK = 24), as the desktop draws the same element.
QColor SystemColor(int index, const QPalette& palette) {
    switch (index) {
        case 0:
            return palette.color(QPalette::Button);  // scroll bars
        case 1:
            return palette.color(QPalette::Dark);  // desktop
        case 2:
            return palette.color(QPalette::Highlight);  // active caption
        case 3:
            return palette.color(QPalette::Mid);  // inactive caption
        case 4:
            return palette.color(QPalette::Window);  // menu bar
        case 5:
            return palette.color(QPalette::Base);  // window background
        case 6:
            return palette.color(QPalette::Shadow);  // window frame
        case 7:
            return palette.color(QPalette::WindowText);  // menu text
        case 8:
            return palette.color(QPalette::Text);  // window text
        case 9:
            return palette.color(QPalette::HighlightedText);  // caption text
        case 10:
            return palette.color(QPalette::Window);  // active border
        case 11:
            return palette.color(QPalette::Window);  // inactive border
        case 12:
            return palette.color(QPalette::Dark);  // application workspace
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);  // button face
        case 16:
            return palette.color(QPalette::Dark);  // button shadow
        case 17:
            return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18:
            return palette.color(QPalette::ButtonText);
        case 19:
            return palette.color(QPalette::Disabled, QPalette::WindowText);  // inactive caption text
        case 20:
            return palette.color(QPalette::Light);  // button highlight
        case 21:
            return palette.color(QPalette::Shadow);  // 3D dark shadow
        case 22:
            return palette.color(QPalette::Midlight);  // 3D light
        case 23:
            return palette.color(QPalette::ToolTipText);  // info text
        case 24:
            return palette.color(QPalette::ToolTipBase);  // info background
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ColorFromWindows(forms::Color color, const QPalette& palette) {
    if (forms::IsSystemColor(color)) return SystemColor(forms::SystemColorIndex(color), palette);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

forms::Color WindowsFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return forms::Rgb(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace desktop
