// The hidden companion form of the game screen: state fields, timers and dialogs shared by the
// game screen's procedures. It is created during start-up and never shown.
#pragma once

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
    // The screen size in pixels, "1280 X 1024".
    forms::Label lbl_ScreenRes{this, "lbl_ScreenRes"};

    // --- Ball in play ---
    forms::CommandButton cmd_PrepLaunch{this, "cmd_PrepLaunch"};

    // --- Timers ---
    // Keeps the secondary windows in place; the play adds its own work to each tick.
    forms::Timer tmr_AlwaysRefresh{this, "tmr_AlwaysRefresh"};
    forms::Timer tmr_NoPitch{this, "tmr_NoPitch"};
    // Draws the ball's path while the tracer option is ticked; the ball-in-play code runs it.
    forms::Timer tmr_tracer{this, "tmr_tracer"};

    // --- Dialogs ---
    // The logo pickers' open dialog.
    CommonDialog cdl_Logos;
    // The ballpark layout's open and save dialogs.
    CommonDialog CommonDialog2;
    CommonDialog CommonDialog4;

    Main_ctrls();
    ~Main_ctrls() override;
};
