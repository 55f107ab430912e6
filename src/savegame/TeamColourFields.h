// The team colours a saved game holds, in the file's order: Save Game writes them and Load Game
// reads them back from one list, so the two cannot drift apart.
#pragma once

#include <array>

#include "platform/forms/Prop.h"
#include "platform/forms/Types.h"
#include "shell/Main.h"
#include "teams/PlayerDataForm.h"

namespace savegame {

// Fields 197-210.
inline std::array<forms::Prop<forms::Color>*, 14> TeamColourFields(shell::Main& m, teams::PlayerDataForm& s) {
    return {&m.lbl_VisitorTeam.BackColor,  &m.lbl_HomeTeam.BackColor,     &m.lbl_VisitorTeam.ForeColor,
            &m.lbl_HomeTeam.ForeColor,     &s.lbl_VisitingTeam.ForeColor, &s.lbl_HomeTeam.ForeColor,
            &s.lbl_VisitingTeam.BackColor, &s.lbl_HomeTeam.BackColor,     &s.Shape1.BorderColor,
            &s.Shape2.BorderColor,         &s.lbl_VisPitchers.ForeColor,  &s.lbl_HomePitchers.ForeColor,
            &s.lbl_VisPitchers.BackColor,  &s.lbl_HomePitchers.BackColor};
}

}  // namespace savegame
