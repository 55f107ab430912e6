// The builder grid after a build: moving its rows, typing into its cells, the team's colours and
// logo, and "SAVE TEAM", which stores the team in the game database and empties the builder.
#pragma once

#include <string>

class Program;

namespace forms {
class Control;
}

namespace reports {
class Form1;
}

namespace builder {

class TeamBuild;

class TeamEditing {
  public:
    TeamEditing(Program& program, TeamBuild& build) : m_program(program), m_build(build) {}

    void Command19_Click();  // "Move UP"
    void Command20_Click();  // "Move DOWN"
    void MSHFlexGrid8_KeyPress(int& ascii);
    void Command26_Click();  // "Team Back Color"
    void Command27_Click();  // "Team Font Color"
    void Command28_Click();  // "Set Logo"
    void Command22_Click();  // "SAVE TEAM"

  private:
    reports::Form1& Window();
    // The look choices' common start: a team name, and the lineup confirmed as done.
    bool ReadyForLooks();
    // "Team Back Color" and "Team Font Color": the colour chosen into its sample label.
    void PickColour(forms::Control& sample);
    void Warn(const std::string& text);

    Program& m_program;
    TeamBuild& m_build;
};

}  // namespace builder
