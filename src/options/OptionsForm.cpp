/*
 * Sets the options panel's design values: the caption, place, size, colours, fonts, tooltips and
 * starting state of every control. Repeated kinds of control go through small lambdas, so each
 * check box, colour box, colour button, nudge button and style button of a kind shares one size
 * and look. Many controls start disabled. The wall distance labels and boxes are laid out in a
 * loop over kWallZones, whose length must match the seven-element Label and tb_WallDX arrays.
 */
#include "options/OptionsForm.h"

namespace options {

// The design values.
OptionsForm::OptionsForm() : Form("OptionsForm") {
    using forms::vbChecked;
    constexpr forms::Color white = forms::vbWhite;

    Caption.Init("Options");
    // The panel is 7815 wide and 10740 tall; every later Design call places a control inside this
    // area, with the right column ending at 4020 + 3255 = 7275.
    Design(0, 0, 7815, 10740);
    // With no border and no control box there is no title bar to close the panel, so lbl_exit's
    // "X" is the way out.
    BorderStyle.Init(forms::vbFormBorderNone);
    ControlBox.Init(false);
    BackColor.Init(kPanelGrey);

    // The frame runs from 2250 down to 4410, so it encloses the colour boxes at 2385 and 2400 and
    // the back colour buttons, which end at 3705 + 500 = 4205.
    Shape1.Design(375, 2250, 3165, 2160);
    Shape1.BorderColor.Init(white);
    // The rule spans the panel's full width at 8880, between chk_NoFlash (8400 + 285 = 8685) and
    // the wall distance caption at 8985.
    Line1.DesignEnds(0, 8880, 7815, 8880);
    Line1.BorderColor.Init(white);

    // A check box of the panel: caption, place and text colour, on the panel's grey.
    auto check = [](forms::CheckBox& box, const char* caption, float left, float top, float width,
                    forms::Color colour, bool enabled) {
        // Every check box is 285 high and sits on the panel grey, so only its text colour shows
        // its group; `enabled` decides whether it can be used before a game starts.
        box.Caption.Init(caption);
        box.Design(left, top, width, 285);
        box.BackColor.Init(kPanelGrey);
        box.ForeColor.Init(colour);
        box.Enabled.Init(enabled);
    };
    // leftWidth equals the width of Frame1 and Frame2, and the right column's boxes use the
    // narrower rightWidth.
    constexpr float leftWidth = 3255;
    constexpr float rightWidth = 3135;

    // In the left column only Check12, Check14, cb_RunScored and chk_NoFlash start enabled.
    check(chk_Tracer, "Use 'Ball Flight Tracer'", 500, 150, leftWidth, white, false);
    check(Check1, " Make defense labels transparent", 500, 480, leftWidth, white, false);
    check(Check3, " Turn on 'sticking' ball", 500, 825, leftWidth, white, false);
    // A Value set at design is that option's default until the user changes it.
    Check3.Value.Init(vbChecked);
    check(Check2, " Make offense labels transparent", 500, 1185, leftWidth, white, false);
    check(Check4, " Make field dimension markers visible", 500, 1545, leftWidth, kDisplayGroup, false);
    check(chk_billboard, " Hide Result-Of-Play billboard", 500, 1875, leftWidth, white, false);

    auto colourBox = [](forms::TextBox& box, float left, float top, const char* tip, std::string_view text) {
        // Colour boxes only show a number: they start disabled and centred, and they are as wide
        // as the colour buttons.
        box.Design(left, top, 1335, 285);
        box.Alignment.Init(forms::vbCenter);
        box.BackColor.Init(kCaptionGrey);
        box.ForeColor.Init(kColourBoxText);
        box.ToolTipText.Init(tip);
        box.Text.Init(std::string(text));
        box.Enabled.Init(false);
    };
    auto colourButton = [](forms::CommandButton& button, const char* caption, const char* tip, float left,
                           float top, float height) {
        button.Caption.Init(caption);
        button.ToolTipText.Init(tip);
        button.Design(left, top, 1335, height);
        button.DesignFont("Arial", 8.25f);
        button.Style.Init(1);
        button.Enabled.Init(false);
    };
    // The font colour boxes hold the colour as decimal text. kDefaultTeamFontColour and
    // kDefaultTeamFontColourNumber must stay the same value, or box and button disagree until a
    // team is loaded.
    colourBox(tb_VisFontColor, 500, 2400, "font color number", kDefaultTeamFontColour);
    colourBox(tb_HomeFontColor, 2070, 2385, "font color number", kDefaultTeamFontColour);
    colourButton(Command1, "Set VIS font color", "Set VIS font color", 500, 2745, 495);
    colourButton(Command2, "Set HOME font color", "Set HOME font color", 2070, 2745, 495);
    // The two font colour buttons show their box's colour from the start.
    Command1.BackColor.Init(kDefaultTeamFontColourNumber);
    Command2.BackColor.Init(kDefaultTeamFontColourNumber);
    // The back colour boxes start empty, and Command3 and Command4 get no BackColor here.
    colourBox(tb_VisBackColor, 500, 3345, "back color number", "");
    colourBox(tb_HomeBackColor, 2070, 3345, "back color number", "");
    colourButton(Command3, "Set VIS BackColor", "Set VIS back color", 525, 3705, 500);
    colourButton(Command4, "Set HOME BackColor", "Set HOME back color", 2070, 3705, 495);

    check(Check5, "Show Base-Tracker", 525, 4560, leftWidth, kPanelsGroup, false);
    Check5.Value.Init(vbChecked);
    check(Check6, " Show batter/pitcher matchup photos", 525, 4905, leftWidth, kPanelsGroup, false);
    Check6.Value.Init(vbChecked);
    check(Check8, " Ball Flight Animation = OFF", 525, 5865, leftWidth, kDisplayGroup, false);
    check(Check9, " Throw Pitch = OFF", 525, 6165, leftWidth, kDisplayGroup, false);
    // Check12 and Check14 start both checked and enabled.
    check(Check12, "TURN OFF On-Field-Result Box", 525, 6480, leftWidth, kResultBoxGroup, true);
    Check12.Value.Init(vbChecked);
    check(Check14, "Make On-Field-Result Box STATIC", 525, 6810, leftWidth, kResultBoxGroup, true);
    Check14.Value.Init(vbChecked);
    check(cb_RunScored, "TURN OFF 'Run Scored' MsgBox", 525, 7170, leftWidth, white, true);
    check(Check11, " Bat and Glove sounds", 525, 7485, leftWidth, kEffectsGroup, false);
    check(chk_mute, "MUTE dice roll sound", 525, 7815, leftWidth, kEffectsGroup, false);
    chk_mute.Value.Init(vbChecked);
    check(chk_batter, "Hide batter photo", 525, 8115, leftWidth, white, false);
    // chk_batter is placed but starts hidden, like chk_fielders below.
    chk_batter.Visible.Init(false);
    check(chk_NoFlash, "Turn OFF flashing fielder labels", 525, 8400, leftWidth, white, true);

    lbl_ScreenRes.Caption.Init("Screen Resolution");
    lbl_ScreenRes.Design(4050, 90, 3255, 255);
    lbl_ScreenRes.BackColor.Init(kCaptionGrey);
    lbl_ScreenRes.ForeColor.Init(kDisplayGroup);
    // At 7425 with width 315 the "X" ends at 7740, inside the 7815-wide panel; the transparent
    // back shows only the letter.
    lbl_exit.Caption.Init("X");
    lbl_exit.Design(7425, 75, 315, 315);
    lbl_exit.DesignFont("Arial Rounded MT Bold", 12);
    lbl_exit.BackStyle.Init(forms::vbTransparent);
    lbl_exit.ForeColor.Init(white);
    Command9.Caption.Init("Default all control positions");
    Command9.ToolTipText.Init(" put on-screen controls back to their default positions ");
    Command9.Design(4560, 420, 2295, 495);
    Command9.Enabled.Init(false);

    // Both frames are borderless, on the panel grey and disabled at design.
    Frame2.Design(4020, 990, 3255, 1815);
    Frame2.BorderStyle.Init(forms::vbBSNone);
    Frame2.BackColor.Init(kPanelGrey);
    Frame2.Enabled.Init(false);
    lbl_MoveAll.Caption.Init("Move all field dimension markers at once");
    // Controls created with &Frame2 or &Frame1 as parent are placed from the frame's corner, so
    // their small coordinates fit inside the 3255 by 1815 frame.
    lbl_MoveAll.Design(120, 60, 3015, 255);
    lbl_MoveAll.BackStyle.Init(forms::vbTransparent);
    lbl_MoveAll.ForeColor.Init(white);
    lbl_MoveAll.Alignment.Init(forms::vbCenter);
    auto nudge = [](forms::CommandButton& button, const char* caption, float left, float top) {
        button.Caption.Init(caption);
        button.Design(left, top, 855, 615);
        button.DesignFont("MS Sans Serif", 8.25f, true);
    };
    // The four buttons form a cross. UP and DOWN share left 1200, while LEFT (240) and RIGHT
    // (2160) sit 960 to either side. UP covers 360 to 975, DOWN 1080 to 1695, and the side buttons
    // 720 to 1335, overlapping both in height.
    nudge(Command8, "LEFT", 240, 720);
    nudge(Command5, "UP", 1200, 360);
    nudge(Command7, "RIGHT", 2160, 720);
    nudge(Command6, "DOWN", 1200, 1080);

    // Frame1 starts at 2880, just below Frame2's bottom at 990 + 1815 = 2805.
    Frame1.Design(4020, 2880, 3255, 1815);
    Frame1.BorderStyle.Init(forms::vbBSNone);
    Frame1.BackColor.Init(kPanelGrey);
    Frame1.Enabled.Init(false);
    check(Check7, " Continuous Autoplay = ON", 135, 60, 3015, white, false);
    lbl_Speed.Caption.Init("Autoplay SPEED 1 = fast   10 = slow");
    lbl_Speed.Design(120, 375, 3135, 225);
    lbl_Speed.BackStyle.Init(forms::vbTransparent);
    lbl_Speed.ForeColor.Init(white);
    // The speed box starts at "1", the value of kFastestSpeed.
    cmb_Speed.Text.Init("1");
    cmb_Speed.Design(135, 600, 1215, 345);
    cmb_Speed.DesignFont("Arial Narrow", 9.75f);
    lbl_StopInning.Caption.Init("AutoPlay THROUGH a specific half inning");
    lbl_StopInning.ToolTipText.Init("Play THROUGH the specific inning selected");
    lbl_StopInning.Design(120, 1125, 3135, 225);
    lbl_StopInning.BackStyle.Init(forms::vbTransparent);
    lbl_StopInning.ForeColor.Init(white);
    // The stop-inning box starts with kStopInningPrompt, which is not one of the kStopInnings
    // items.
    Combo1.Text.Init(std::string(kStopInningPrompt));
    Combo1.Design(120, 1350, 1815, 345);
    Combo1.DesignFont("Arial Narrow", 9.75f);

    auto styleButton = [](forms::CommandButton& button, const char* caption, float top, bool enabled) {
        button.Caption.Init(caption);
        button.Design(4350, top, 2700, 375);
        button.DesignFont("Calibri", 8.25f);
        button.Enabled.Init(enabled);
    };
    // The style buttons share left 4350 and width 2700 and stack every 450; only Command10 starts
    // enabled.
    styleButton(cmdFont, "Offense/Defense FONT size/style", 4875, false);
    styleButton(cmdTickerFont, "Results-Ticker FONT size/style", 5325, false);
    styleButton(cmdTickerFontColor, "Results-Ticker FONT color", 5775, false);
    styleButton(Command10, "Ball Flight Tracer Color", 6225, true);

    // Check13, Check15 and Check16 start enabled; the other right-column boxes start disabled.
    check(Check13, " Hide player data cards", 4095, 6750, rightWidth, white, true);
    check(Check15, " Hide on-screen objects during flyballs", 4095, 7080, rightWidth, white, true);
    check(Check10, " Ambient crowd noise", 4095, 7395, rightWidth, kCrowdGroup, false);
    check(chk_PBP, " PBP Announcer", 4110, 7740, rightWidth, kCrowdGroup, false);
    check(Check16, "Switch-Hitter alert ON", 4110, 8070, rightWidth, kAlertGroup, true);
    check(chk_fielders, "Hide fielder photos", 4110, 8400, rightWidth, white, false);
    chk_fielders.Visible.Init(false);
    // check() sets no tooltip, so these thirteen boxes carry kMovableTip and every other check box
    // has none.
    for (forms::CheckBox* box : {&Check4, &Check6, &Check7, &Check8, &Check9, &Check10, &Check11, &Check13,
                                 &Check15, &chk_mute, &chk_PBP, &chk_batter, &chk_fielders}) {
        box->ToolTipText.Init(std::string(kMovableTip));
    }

    auto option = [](forms::OptionButton& button, const char* caption, float left) {
        button.Caption.Init(caption);
        // Both option buttons share the row at 8580 and start hidden and disabled.
        button.Design(left, 8580, 1500, 255);
        button.BackColor.Init(kPanelGrey);
        button.ForeColor.Init(forms::vbWhite);
        button.Visible.Init(false);
        button.Enabled.Init(false);
    };
    option(Option1, "Card data at TOP", 4110);
    option(Option2, "Card data at BOTTOM", 5700);
    // Option1 starts selected, so the pair has a value even while hidden.
    Option1.Value.Init(true);

    lbl_WallDistances.Caption.Init("User-defined wall distances based on wall distance markers");
    lbl_WallDistances.Design(1725, 8985, 4860, 255);
    lbl_WallDistances.BackColor.Init(kCaptionGrey);
    lbl_WallDistances.ForeColor.Init(kDisplayGroup);
    // Each zone's label and box share one left edge. For zone 3 it is 1725 + 630 × 3 = 3615,
    // labelled "CF_B" with default "400"; zone 6 ends at 5505 + 510 = 6015, under the caption that
    // reaches 6585.
    for (int zone = 0; zone < static_cast<int>(kWallZones.size()); ++zone) {
        const WallZone& z = kWallZones[static_cast<std::size_t>(zone)];
        const float left = kFirstWallBoxLeft + kWallBoxStep * static_cast<float>(zone);
        Label[zone].Caption.Init(std::string(z.label));
        Label[zone].Design(left, 9300, 510, 255);
        Label[zone].Alignment.Init(forms::vbCenter);
        Label[zone].BackStyle.Init(forms::vbTransparent);
        Label[zone].ForeColor.Init(kZoneLabelRed);
        Label[zone].DesignFont("MS Sans Serif", 8.25f, true);
        // This default text is the box's first kept wall distance in Options, before the user
        // types anything.
        tb_WallDX[zone].Text.Init(std::string(z.defaultFeet));
        tb_WallDX[zone].ToolTipText.Init(std::string(z.tooltip));
        // Zone 6's box sits at 9630; every other box sits at 9615.
        tb_WallDX[zone].Design(left, zone == 6 ? 9630 : 9615, 510, 285);
        tb_WallDX[zone].Alignment.Init(forms::vbCenter);
    }

    cb_EditPath.Caption.Init("Edit path");
    cb_EditPath.ToolTipText.Init("Check to 'edit' path...UNcheck to 'save' path");
    cb_EditPath.Design(150, 9975, 1095, 255);
    cb_EditPath.BackColor.Init(kPanelGrey);
    cb_EditPath.ForeColor.Init(white);
    Label8.Caption.Init("The photo folder path must end with a slash ( / )");
    Label8.Design(1365, 10005, 4650, 255);
    Label8.BackColor.Init(kCaptionGrey);
    Label8.ForeColor.Init(kResultBoxGroup);
    lbl_PhotoPath.Caption.Init("Player photo folder path");
    lbl_PhotoPath.Design(150, 10380, 7485, 255);
    lbl_PhotoPath.DesignFont("Calibri", 9);
    lbl_PhotoPath.BackColor.Init(white);
    lbl_PhotoPath.ForeColor.Init(kPhotoPathBlue);
    // Text1 lies over lbl_PhotoPath (Text1 ends at 7755, the label at 7635) and starts hidden.
    Text1.Design(150, 10335, 7605, 315);
    Text1.DesignFont("Calibri", 8.25f);
    Text1.Visible.Init(false);
}

// The destructor is defaulted here, out of line.
OptionsForm::~OptionsForm() = default;

}  // namespace options
