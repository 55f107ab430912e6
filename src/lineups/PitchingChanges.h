// The pitching staffs: pressing and clicking a staff list, the drop on "P" that makes a pitcher
// his side's current pitcher, the bookkeeping of the change ("SET Pitcher(s)"), and the two
// current-pitcher labels.
#pragma once

class Program;

namespace forms {
class DataObject;
}

namespace lineups {

class PitchingChanges {
  public:
    explicit PitchingChanges(Program& program) : m_program(program) {}

    void lb_VisPitchers_MouseDown() { Press(false); }
    void lb_HomePitchers_MouseDown() { Press(true); }
    void lb_VisPitchers_Click() { Click(false); }
    void lb_HomePitchers_Click() { Click(true); }
    void lbl_P_OLEDragDrop(forms::DataObject& data);

    // "SET Pitcher(s)": the fielding side's innings bookkeeping and its pitcher on the field.
    void lbl_SetPitcher_Click();
    void Do_PlayerDataForm_Stuff();

    void lbl_HomePitcher_Click() { CurrentPitcherLabel(true); }
    void lbl_VisPitcher_MouseDown() { CurrentPitcherLabel(false); }

    // A staff entry's drag start: the selected entry, as a move.
    void StartDrag(bool home, forms::DataObject& data, int& allowedEffects);

  private:
    void Press(bool home);
    void Click(bool home);
    void CurrentPitcherLabel(bool home);
    // The pitcher data card from the fielding side's current pitcher.
    void RefreshPitcherCard();

    Program& m_program;
};

}  // namespace lineups
