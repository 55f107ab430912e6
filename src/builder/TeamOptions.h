// "Team Options": a saved team's looks and rows, and new colours or a new logo for it, written
// into its looks row at once.
#pragma once

class Program;

namespace forms {
class Control;
}

namespace reports {
class Form1;
}

namespace builder {

class TeamOptions {
  public:
    explicit TeamOptions(Program& program) : m_program(program) {}

    // The names of the teams with looks into the list; the window's load runs it last.
    void GetTeamNames();
    void Command40_Click();  // "Get team options data"
    void GetTeamRosterData();
    void cmd_BackColor_Click();
    void cmd_FontColor_Click();
    void img_Logo_Click();
    // Writes the looks shown into the shown team's looks row (the one the team loader reads).
    void CustomTeamColors();
    void HandCursor(forms::Control& over);
    void Command41_Click();  // "Lineups"

  private:
    reports::Form1& Window();
    // The colour chosen for `button` and for its column `col` of the looks row, kept unless it is
    // the colour of `other`.
    void PickColour(forms::Control& button, const forms::Control& other, int col);

    Program& m_program;
};

}  // namespace builder
