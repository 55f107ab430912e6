// The team loading dialog "Load Teams": the saved teams of the game database, a pick for each
// side, and "Set Pitchers/Lineups", which fills the team store. Its design, in design order.
#pragma once

#include "platform/forms/Controls.h"

namespace teams {

class LoadTeamsForm : public forms::Form {
  public:
    // The saved teams; an editable field, so a typed name is a pick too.
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Label lbl_LoadVisitor{this, "lbl_LoadVisitor"};
    forms::Label lbl_LoadHome{this, "lbl_LoadHome"};
    // "LOADED" once a side is picked; the team's name once it is loaded.
    forms::Label lbl_LoadedVisitor{this, "lbl_LoadedVisitor"};
    forms::Label lbl_LoadedHome{this, "lbl_LoadedHome"};
    // The picked names, for display only.
    forms::TextBox tb_VIS{this, "tb_VIS"};
    forms::TextBox tb_HOME{this, "tb_HOME"};
    // Shown once both sides are picked.
    forms::Label lbl_SetLineups{this, "lbl_SetLineups"};

    LoadTeamsForm();
    ~LoadTeamsForm() override;
};

}  // namespace teams
