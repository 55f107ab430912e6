// The hidden companion form of the game screen: state fields, timers and dialogs shared by the
// game screen's procedures. It is created during start-up and never shown.
#pragma once

#include "platform/forms/Array.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "state/CommonDialog.h"

class Main_ctrls : public forms::Form {
  public:
    // --- Game state ---
    // The game state code: "0" no game, "999" first plate appearance being prepared, "1" game under way.
    forms::TextBox tb_GameInProgress{this, "tb_GameInProgress"};
    // "1" from the first plate appearance of a half inning to its third out, "0" otherwise.
    forms::TextBox tb_InningInProgress{this, "tb_InningInProgress"};
    // The fielders' fielding percentages by position index, (0) the pitcher.
    forms::Array<forms::TextBox> tb_FieldPosition{this, nullptr, "tb_FieldPosition", 9};
    // The batter label's Left, kept with a saved game.
    forms::TextBox tb_BatterLabelLeft{this, "tb_BatterLabelLeft"};
    // The screen size in pixels, "1280 X 1024".
    forms::Label lbl_ScreenRes{this, "lbl_ScreenRes"};
    // "1" while a decision dialog is open.
    forms::TextBox tb_ItemIsOpen{this, "tb_ItemIsOpen"};

    // --- The plate appearance ---
    // The play call code: "0" none, "1" hit-and-run, "555" squeeze bunt, "777" sacrifice bunt.
    forms::TextBox tb_HitNRun{this, "tb_HitNRun"};
    // The pitchers' fatigue counters (1 for a pitcher who has just entered) and factors.
    forms::TextBox tb_HomeFatigueCounter{this, "tb_HomeFatigueCounter"};
    forms::TextBox tb_VisFatigueCounter{this, "tb_VisFatigueCounter"};
    forms::TextBox tb_HomePitcherFatigue{this, "tb_HomePitcherFatigue"};
    forms::TextBox tb_VisPitcherFatigue{this, "tb_VisPitcherFatigue"};
    // "1": this plate appearance is a walk and charges no at-bat.
    forms::TextBox tb_IntBB{this, "tb_IntBB"};
    // "1" while the out in play is a pop-up.
    forms::TextBox tb_PopoutStatus{this, "tb_PopoutStatus"};
    // The last hit's word, "Single", "Double" or "Triple", for the stretch-a-hit offer.
    forms::TextBox tb_RawHit{this, "tb_RawHit"};
    // The sacrifice flag: "1" until an at-bat has been taken back.
    forms::TextBox tb_SacBuntSuccess{this, "tb_SacBuntSuccess"};
    // The tag-up advance value: "0" before each plate appearance, then the tag-up dialog's dice
    // sum, "9999" when the manager declines, or the value a deep fly gives.
    forms::TextBox tb_FlyoutAdvance{this, "tb_FlyoutAdvance"};
    // The runner sent on a steal.
    forms::TextBox tb_ManRunning{this, "tb_ManRunning"};
    // The odds and the roll of a stretch attempt.
    forms::Label lbl_SafePct{this, "lbl_SafePct"};
    forms::Label lbl_StretchGenNum{this, "lbl_StretchGenNum"};
    // The hit roll as the hit test drew it.
    forms::TextBox tb_TestGenNum{this, "tb_TestGenNum"};
    // The hit being stretched.
    forms::TextBox tb_Stretch{this, "tb_Stretch"};
    // The infield spot of the current pop-up ("3B", "SS", "2B", "1B"), "" for any other ball.
    forms::TextBox tb_Popout_Loc{this, "tb_Popout_Loc"};
    // The card die as drawn.
    forms::TextBox tb_DieRoll_genNum{this, "tb_DieRoll_genNum"};
    // The batter label's Top, kept with a saved game beside its Left.
    forms::TextBox tb_BatterLabelTop{this, "tb_BatterLabelTop"};
    // "0" while the game may be saved again.
    forms::Label lbl_SaveGame{this, "lbl_SaveGame"};
    // Kept with a saved game and read by nothing else.
    forms::TextBox tb_Tavlo{this, "tb_Tavlo"};
    forms::Label lbl_SafePctRaw{this, "lbl_SafePctRaw"};
    // The number of play-by-play lines a loaded game holds.
    forms::Label lbl_ResultsTicker_linecount{this, "lbl_ResultsTicker_linecount"};

    // --- Ball in play ---
    forms::CommandButton cmd_PrepLaunch{this, "cmd_PrepLaunch"};
    // The outfielder of the current ground single: "1" right, "2" centre, "3" left, "0" none.
    forms::TextBox tb_single_GroundLoc{this, "tb_single_GroundLoc"};
    forms::CommandButton cmd_Launch{this, "cmd_Launch"};

    // --- Timers ---
    // Keeps the secondary windows in place; the play adds its own work to each tick.
    forms::Timer tmr_AlwaysRefresh{this, "tmr_AlwaysRefresh"};
    forms::Timer tmr_NoPitch{this, "tmr_NoPitch"};
    // Draws the ball's path while the tracer option is ticked; the ball-in-play code runs it.
    forms::Timer tmr_tracer{this, "tmr_tracer"};
    // Blinks the label of the fielder who covers the ball's zone while it flies.
    forms::Timer tmr_HitLoc{this, "tmr_HitLoc"};

    // --- Dialogs ---
    // The logo pickers' open dialog.
    CommonDialog cdl_Logos;
    // The ballpark layout's open and save dialogs.
    CommonDialog CommonDialog2;
    CommonDialog CommonDialog4;
    // The saved games' open and save dialogs.
    CommonDialog c1;
    CommonDialog CommonDialog3;

    Main_ctrls();
    ~Main_ctrls() override;
};
