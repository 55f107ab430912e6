// What the hovers and the right clicks ask of the game before they act. Asking whether a window
// shows never loads it: a window that is not loaded does not show, and one loaded by the asking
// would run its load in the middle of a pointer move.
#pragma once

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "teams/PlayerDataForm.h"

namespace popups {

template <class T>
bool Shows(Program& p) {
    return p.forms.IsLoaded<T>() && p.forms.Get<T>().Visible.get();
}

// The game state code: 0 no game, 999 the first plate appearance being prepared, 1 under way.
inline double GameState(Program& p) { return basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text); }

// A play runs: the game is under way and "Next Up..." waits for its end.
inline bool PlayRunning(Program& p) {
    return GameState(p) == 1 && !p.forms.Get<shell::Main>().lbl_Command3.Enabled.get();
}

// " Make field dimension markers visible": the field is being set up, no card shows. The option
// starts unticked, which is what a panel not loaded yet holds.
inline bool MarkersShown(Program& p) {
    return p.forms.IsLoaded<options::OptionsForm>() && p.forms.Get<options::OptionsForm>().Check4.Ticked();
}

inline bool RostersShow(Program& p) { return Shows<teams::PlayerDataForm>(p); }

// Whether a play-call dialog is open: the intentional walk, bunt, hit-and-run, squeeze bunt or
// steal dialog. The hit-and-run, bunt and squeeze stay loaded, hidden, after GO: only a shown one
// counts.
inline bool PlayCallDialogShows(Program& p) {
    return Shows<strategy::BBForm>(p) || Shows<strategy::Bunt>(p) || Shows<strategy::HitNRun>(p) ||
           Shows<strategy::SqueezeBunt>(p) || Shows<strategy::StealForm>(p);
}

}  // namespace popups
