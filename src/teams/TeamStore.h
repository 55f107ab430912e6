// The team store's own procedures: the rosters window's loading, the grids' headers and number
// formats, and building each side's batting order, staff and name from its loaded grids.
#pragma once

class Program;

namespace forms {
class FlexGrid;
}

namespace teams {

class PlayerDataForm;

class TeamStore {
  public:
    explicit TeamStore(Program& program) : m_program(program) {}

    // The rosters window's load: runs once, when the window is first touched.
    void Form_Load(PlayerDataForm& form);

    // Main.FlexGrid_Headers: all four grids 22 columns wide, with their header rows.
    void FlexGrid_Headers();
    // Colours and ".000" forms of two grids each. The names are crossed with the sides: the
    // "home" one formats the visitor grids and the "visitor" one the home grids.
    void FormatHomeFlexGrids();
    void FormatVisFlexGrids();

    // A side's staff, batting order and name from its grids; nothing once the pitchers are set.
    void Load_Visitor();
    void Load_Home();

  private:
    void FormatGrids(forms::FlexGrid& pitching, forms::FlexGrid& batting);
    // The first nine batting rows into the batting order; a batting grid with fewer fails at the
    // first missing row.
    void BuildBattingOrder(bool home);
    void BuildStaff(bool home);

    Program& m_program;
};

}  // namespace teams
