// Lineup and substitution editing in the rosters window: the player and staff lists as drag
// sources, the drops on the field diagram, the batting order buttons, the pitching change's
// bookkeeping and the lineup check that starts play.
#pragma once

#include "lineups/LineupLists.h"
#include "lineups/PitchingChanges.h"
#include "lineups/PositionDrops.h"

class Program;

namespace teams {
class PlayerDataForm;
}

namespace lineups {

class Lineups {
  public:
    // Binds the editing procedures of the rosters window, on every creation of the window.
    explicit Lineups(Program& program);
    Lineups(const Lineups&) = delete;
    Lineups& operator=(const Lineups&) = delete;

    // --- Called by other windows by the names the game has always used ---
    void RemoveDuplicates(forms::ListBox& list) { PositionDrops::RemoveDuplicates(list); }
    void DoUpdate() { drops.DoUpdate(); }
    void lbl_SetPitcher_Click() { pitching.lbl_SetPitcher_Click(); }
    void Do_PlayerDataForm_Stuff() { pitching.Do_PlayerDataForm_Stuff(); }

    // "X": the lineup check, and play starts when it passes.
    void lbl_exit_Click() { CheckLineupsAndStart(); }
    void CheckLineupsAndStart();

    LineupLists lists;
    PositionDrops drops;
    PitchingChanges pitching;

  private:
    void Bind(teams::PlayerDataForm& form);

    Program& m_program;
};

}  // namespace lineups
