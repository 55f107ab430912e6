// Access to the pitching staffs during a game: which side's staff list is open, opening the
// rosters window for a pitching change, and moving a row of a pitching grid.
#pragma once

class Program;

namespace forms {
class FlexGrid;
}

namespace teams {

class PitchingStaff {
  public:
    explicit PitchingStaff(Program& program) : m_program(program) {}

    // While a game is under way only the fielding side's staff list takes input.
    void Enable_Pitchers();
    // Opens the rosters window modally (or hides it when open) and records the current
    // pitchers as the previous ones.
    void PitchingChange();

    // Exchange the current row of a pitching grid with its neighbour.
    void MoveVisPitcherRowDown();
    void MoveVisPitcherRowUp();
    void MoveHomePitcherRowDown();
    void MoveHomePitcherRowUp();

  private:
    void MoveRow(forms::FlexGrid& grid, bool down, const char* code);

    Program& m_program;
};

}  // namespace teams
