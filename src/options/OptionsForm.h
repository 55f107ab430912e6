// The options panel: its controls are the option store every part of the game reads live.
#pragma once

#include <string>

#include "options/Tables.h"
#include "platform/Dialogs.h"
#include "platform/basic/Error.h"
#include "platform/forms/Array.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TextBox.h"

namespace options {

// The panel's font dialog. Like the common dialog control it keeps its settings and the last
// chosen font between uses; with CancelError a cancel raises error 32755 instead of returning.
struct FontDialog {
    bool CancelError = false;
    std::string FontName;
    float FontSize = 8.25f;
    bool FontBold = false;
    bool FontItalic = false;

    void ShowFont(platform::Dialogs& dialogs) {
        platform::FontChoice start;
        start.name = FontName;
        start.size = FontSize;
        start.bold = FontBold;
        start.italic = FontItalic;
        const auto chosen = dialogs.ChooseFont(start);
        if (!chosen) {
            if (CancelError) basic::Raise(basic::kErrCancel);
            return;
        }
        FontName = chosen->name;
        FontSize = static_cast<float>(chosen->size);
        FontBold = chosen->bold;
        FontItalic = chosen->italic;
    }
};

// Controls are in design order. "Disabled" ones wait for a game to start (Options::EnableOptions).
class OptionsForm : public forms::Form {
  public:
    // --- Drawn under everything else ---
    // The white frame around the team colour group, and the rule above the wall distances.
    forms::Shape Shape1{this, "Shape1"};
    forms::Line Line1{this, "Line1"};

    // --- Left column: display options ---
    forms::CheckBox chk_Tracer{this, "chk_Tracer"};
    forms::CheckBox Check1{this, "Check1"};                // fielder labels transparent
    forms::CheckBox Check3{this, "Check3"};                // the ball stays where the play left it
    forms::CheckBox Check2{this, "Check2"};                // batter and runner labels transparent
    forms::CheckBox Check4{this, "Check4"};                // field dimension markers shown and movable
    forms::CheckBox chk_billboard{this, "chk_billboard"};  // shown, never enabled, read by nobody

    // --- Team colours: the numbers shown for the user, and the buttons that pick them ---
    forms::TextBox tb_VisFontColor{this, "tb_VisFontColor"};
    forms::TextBox tb_HomeFontColor{this, "tb_HomeFontColor"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::TextBox tb_VisBackColor{this, "tb_VisBackColor"};
    forms::TextBox tb_HomeBackColor{this, "tb_HomeBackColor"};
    forms::CommandButton Command3{this, "Command3"};
    forms::CommandButton Command4{this, "Command4"};

    // --- Left column: panels, animation, result box and sounds ---
    forms::CheckBox Check5{this, "Check5"};              // base tracker shown
    forms::CheckBox Check6{this, "Check6"};              // matchup photos shown
    forms::CheckBox Check8{this, "Check8"};              // ball flight not animated
    forms::CheckBox Check9{this, "Check9"};              // pitch not animated
    forms::CheckBox Check12{this, "Check12"};            // no on-field result box
    forms::CheckBox Check14{this, "Check14"};            // the result box stays where it is
    forms::CheckBox cb_RunScored{this, "cb_RunScored"};  // no message box when a run scores
    forms::CheckBox Check11{this, "Check11"};            // bat and mitt sounds
    forms::CheckBox chk_mute{this, "chk_mute"};          // no dice roll sound
    forms::CheckBox chk_batter{this, "chk_batter"};      // hidden, read by nobody
    forms::CheckBox chk_NoFlash{this, "chk_NoFlash"};    // the hit zone's fielder label does not blink

    // --- Right column ---
    forms::Label lbl_ScreenRes{this, "lbl_ScreenRes"};
    forms::Label lbl_exit{this, "lbl_exit"};
    forms::CommandButton Command9{this, "Command9"};  // put the game screen's panels back

    // Nudging every field marker and player label at once.
    forms::Frame Frame2{this, "Frame2"};
    forms::Label lbl_MoveAll{this, &Frame2, "lbl_MoveAll"};
    forms::CommandButton Command8{this, &Frame2, "Command8"};  // LEFT
    forms::CommandButton Command5{this, &Frame2, "Command5"};  // UP
    forms::CommandButton Command7{this, &Frame2, "Command7"};  // RIGHT
    forms::CommandButton Command6{this, &Frame2, "Command6"};  // DOWN

    // Continuous autoplay, its wait and the half inning it stops at.
    forms::Frame Frame1{this, "Frame1"};
    forms::CheckBox Check7{this, &Frame1, "Check7"};
    forms::Label lbl_Speed{this, &Frame1, "lbl_Speed"};
    forms::ComboBox cmb_Speed{this, &Frame1, "cmb_Speed"};
    forms::Label lbl_StopInning{this, &Frame1, "lbl_StopInning"};
    forms::ComboBox Combo1{this, &Frame1, "Combo1"};

    // Fonts and colours of the scoreboard, the results ticker and the ball-flight tracer.
    forms::CommandButton cmdFont{this, "cmdFont"};
    forms::CommandButton cmdTickerFont{this, "cmdTickerFont"};
    forms::CommandButton cmdTickerFontColor{this, "cmdTickerFontColor"};
    forms::CommandButton Command10{this, "Command10"};

    forms::CheckBox Check13{this, "Check13"};            // the player card panels hidden
    forms::CheckBox Check15{this, "Check15"};            // on-screen objects hidden while a ball flies
    forms::CheckBox Check10{this, "Check10"};            // crowd loop and hit reactions
    forms::CheckBox chk_PBP{this, "chk_PBP"};            // announcer clips
    forms::CheckBox Check16{this, "Check16"};            // ask a switch hitter's side
    forms::CheckBox chk_fielders{this, "chk_fielders"};  // hidden, read by nobody
    // Hidden and read by nobody; the game screen selects Option1 when it lays out its panels.
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};

    // --- Bottom: outfield wall distances, indexed by outfield zone ---
    forms::Label lbl_WallDistances{this, "lbl_WallDistances"};
    forms::Array<forms::Label> Label{this, nullptr, "Label", 7};
    forms::Array<forms::TextBox> tb_WallDX{this, nullptr, "tb_WallDX", 7};

    // --- Bottom: the player photo folder ---
    forms::CheckBox cb_EditPath{this, "cb_EditPath"};
    forms::Label Label8{this, "Label8"};
    // The folder: a path ending in a separator; a photo is this folder + the player's name + ".jpg".
    forms::Label lbl_PhotoPath{this, "lbl_PhotoPath"};
    // Takes the label's place while the folder is edited.
    forms::TextBox Text1{this, "Text1"};

    // Not drawn: the font dialog of the scoreboard and ticker font buttons.
    FontDialog CommonDialog1;

    OptionsForm();
    ~OptionsForm() override;
};

}  // namespace options
