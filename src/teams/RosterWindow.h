// The rosters window's upkeep: the team colours on its captions and frames, "ABORT GAME", the
// hover look of its clickable labels, the pitching grids' highlight rule and its tab strips.
#pragma once

class Program;

namespace teams {

class PlayerDataForm;

class RosterWindow {
  public:
    explicit RosterWindow(Program& program) : m_program(program) {}

    // Binds the window's event procedures; run on every creation of the window.
    void Bind(PlayerDataForm& form);

    // Paints each team's colours from the store's colour fields, and the options panel's colour
    // buttons from the panel's own boxes.
    void SetTeamColors();

    // "ABORT GAME".
    void Label16_Click();

  private:
    Program& m_program;
};

}  // namespace teams
