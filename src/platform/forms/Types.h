// Units, colours, property identifiers and the runtime's named constants.
#pragma once

#include <cstdint>

namespace forms {

// A Windows colour number: blue, green, red bytes from high to low; a set top bit names a system
// colour by the index in its low bits.
using Color = std::int32_t;

inline constexpr int kTwipsPerPixel = 15;

constexpr Color Rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr bool IsSystemColor(Color c) { return c < 0; }
constexpr int SystemColorIndex(Color c) { return c & 0xFF; }

// System colours as the runtime writes them (&H800000xx&).
inline constexpr Color kSysScrollBars = static_cast<Color>(0x80000000);
inline constexpr Color kSysDesktop = static_cast<Color>(0x80000001);
inline constexpr Color kSysWindowBackground = static_cast<Color>(0x80000005);
inline constexpr Color kSysWindowText = static_cast<Color>(0x80000008);
inline constexpr Color kSysMenuBar = static_cast<Color>(0x80000004);
inline constexpr Color kSysMenuText = static_cast<Color>(0x80000007);
inline constexpr Color kSysHighlight = static_cast<Color>(0x8000000D);
inline constexpr Color kSysHighlightText = static_cast<Color>(0x8000000E);
inline constexpr Color kSysButtonFace = static_cast<Color>(0x8000000F);
inline constexpr Color kSysButtonShadow = static_cast<Color>(0x80000010);
inline constexpr Color kSysGrayText = static_cast<Color>(0x80000011);
inline constexpr Color kSysButtonText = static_cast<Color>(0x80000012);
inline constexpr Color kSysInfoBackground = static_cast<Color>(0x80000018);

inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbGreen = 0x00FF00;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbYellow = 0x00FFFF;
inline constexpr Color vbCyan = 0xFFFF00;
inline constexpr Color vbMagenta = 0xFF00FF;

// Mouse buttons (a move reports the sum of those held) and shift states.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// ScaleMode values a container may switch its children to.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;

// Form.Show styles and WindowState values.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// QueryUnload modes.
inline constexpr int vbFormControlMenu = 0;
inline constexpr int vbFormCode = 1;
inline constexpr int vbAppWindows = 2;

// Text alignment of labels and text boxes.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// CheckBox values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// Label BackStyle and BorderStyle.
inline constexpr int vbTransparent = 0;
inline constexpr int vbOpaque = 1;
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;

// Form BorderStyle.
inline constexpr int vbFormBorderNone = 0;
inline constexpr int vbFormFixedSingle = 1;
inline constexpr int vbFormSizable = 2;
inline constexpr int vbFormFixedDialog = 3;
inline constexpr int vbFormFixedToolWindow = 4;
inline constexpr int vbFormSizableToolWindow = 5;

// MousePointer values used by the game.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbHourglass = 11;
inline constexpr int vbSizeAll = 15;
inline constexpr int vbCustom = 99;

// Every property a view may need to hear about. Values never reach disk; order is free.
enum class PropId : std::uint8_t {
    Caption,
    Text,
    BackColor,
    ForeColor,
    Left,
    Top,
    Width,
    Height,
    Visible,
    Enabled,
    FontName,
    FontSize,
    FontBold,
    FontItalic,
    FontUnderline,
    Tag,
    ToolTipText,
    Alignment,
    BackStyle,
    BorderStyle,
    WordWrap,
    AutoSize,
    MousePointer,
    Value,
    ListIndex,
    ListItems,
    TopIndex,
    Picture,
    Stretch,
    FillColor,
    FillStyle,
    BorderColor,
    BorderWidth,
    Shape,
    LineEnds,
    Interval,
    Checked,
    GridContents,
    GridLayout,
    GridSelection,
    ScaleMode,
    WindowState,
    Drawing,
    Locked,
    MultiLine,
    SelectedTab,
    Style,
    ZOrder,
    Other,
};

}  // namespace forms
