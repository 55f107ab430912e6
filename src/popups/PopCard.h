// The player pop-up card's two fills: a player of the team at bat, or a fielder, looked up by the
// name in Main.tb_FindSelection and shown in his team's colours.
#pragma once

#include <string>

#include "popups/Tables.h"

class Program;

namespace popups {

// The text of a card line for a team store cell.
std::string CardText(CardRule rule, const std::string& cell);

class PopCard {
  public:
    explicit PopCard(Program& program) : m_program(program) {}

    // Main.PopData_Offense: the batter, a runner or a batting list entry, from the batting table
    // of the team at bat. Nothing while a ball flies (the game screen measures in pixels).
    void PopData_Offense();
    // Main.PopData_Defense: a fielder, from the fielding side's pitching table (a pitcher's row)
    // and then its batting table.
    void PopData_Defense();

    // Neither fill shows, hides or moves the card; a name found nowhere leaves it as it was. An
    // error ends a fill where it stands and goes to the hover that asked for it.

  private:
    Program& m_program;
};

}  // namespace popups
