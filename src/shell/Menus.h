// The game screen's menu bar: the handlers of the entries that open the secondary windows.
#pragma once

#include <string_view>

class Program;

namespace shell {

class Menus {
  public:
    explicit Menus(Program& program) : m_program(program) {}

    void mnu_LoadTeams_Click();        // "New Game"
    void mnu_Layout_Click();           // "Load Ballpark Layout"
    void mnu_LineupRost_Click();       // "Lineups/Rosters"
    void mnu_Options_Click();          // "Options"
    void mnu_Stats_Click();            // "Game Stats"
    void mnuStats_Click();             // "Stats/Rpts"
    void mnu_About_Click();            // "About"
    void mnuHelp_Click();              // "Help"
    void mnu_BallparkPhoto_Click() {}  // "Load Ballpark Photo": never visible, does nothing

  private:
    void ExitRequired(std::string_view text);

    Program& m_program;
};

}  // namespace shell
