// Units, colours, property identifiers and the control model's named constants.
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

// System colours as the game's code writes them (&H800000xx&).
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

// ComboBox Style.
inline constexpr int vbComboDropdown = 0;
inline constexpr int vbComboSimple = 1;
inline constexpr int vbComboDropdownList = 2;

// ListBox MultiSelect.
inline constexpr int vbMultiSelectNone = 0;
inline constexpr int vbMultiSelectSimple = 1;
inline constexpr int vbMultiSelectExtended = 2;

// Shape.Shape, FillStyle and the BorderStyle of shapes and lines.
inline constexpr int vbShapeRectangle = 0;
inline constexpr int vbShapeSquare = 1;
inline constexpr int vbShapeOval = 2;
inline constexpr int vbShapeCircle = 3;
inline constexpr int vbShapeRoundedRectangle = 4;
inline constexpr int vbShapeRoundedSquare = 5;
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;
inline constexpr int vbBSSolid = 1;
inline constexpr int vbBSDash = 2;
inline constexpr int vbBSDot = 3;

// Control Appearance.
inline constexpr int vbFlat = 0;
inline constexpr int vb3D = 1;

// Flex grid settings.
inline constexpr int flexHighlightNever = 0;
inline constexpr int flexHighlightAlways = 1;
inline constexpr int flexHighlightWithFocus = 2;
inline constexpr int flexSelectionFree = 0;
inline constexpr int flexSelectionByRow = 1;
inline constexpr int flexSelectionByColumn = 2;
inline constexpr int flexFillSingle = 0;
inline constexpr int flexFillRepeat = 1;
inline constexpr int flexSortNone = 0;
inline constexpr int flexSortGenericAscending = 1;
inline constexpr int flexSortGenericDescending = 2;
inline constexpr int flexSortNumericAscending = 3;
inline constexpr int flexSortNumericDescending = 4;
inline constexpr int flexSortStringNoCaseAscending = 5;
inline constexpr int flexSortStringNoCaseDescending = 6;
inline constexpr int flexSortStringAscending = 7;
inline constexpr int flexSortStringDescending = 8;
inline constexpr int flexAlignLeftTop = 0;
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignLeftBottom = 2;
inline constexpr int flexAlignCenterTop = 3;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignCenterBottom = 5;
inline constexpr int flexAlignRightTop = 6;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignRightBottom = 8;
inline constexpr int flexAlignGeneral = 9;
inline constexpr int flexScrollBarNone = 0;
inline constexpr int flexScrollBarHorizontal = 1;
inline constexpr int flexScrollBarVertical = 2;
inline constexpr int flexScrollBarBoth = 3;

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
    Focus,
    Other,
};

// The cells of a grid a change touched, corners included; row1 -1 for "not only some cells".
struct CellRange {
    int row1 = -1;
    int col1 = -1;
    int row2 = -1;
    int col2 = -1;
    bool IsSet() const { return row1 >= 0; }
};

}  // namespace forms
