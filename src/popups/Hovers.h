// The pointer over the players on the game screen: the fielders, the runners, the batter and the
// batting list show their card beside them; with "Move players" ticked the left button drags the
// fielders and the runners by their centre instead.
#pragma once

#include <string>

#include "popups/Tables.h"

class Program;

namespace popups {

class Hovers {
  public:
    explicit Hovers(Program& program) : m_program(program) {}

    void FielderMove(Fielder fielder, int button, float x, float y);
    // The runners on first, second and third (1, 2, 3).
    void RunnerMove(int base, int button, float x, float y);
    void lbl_Batter_MouseMove();
    void lb_NowBatting_MouseMove(float y);

  private:
    // The batter's card after the first tests; the quiet second attempt after a failure only
    // fills it (`firstTry` false).
    void BatterCard(bool firstTry);
    // The card of the batting list's row under the pointer at `y`.
    void ListRowCard(float y);
    // Fills the card for `name` once: the key is written first, its change asks for a new fill.
    void OffenseCard(const std::string& name);

    Program& m_program;
};

}  // namespace popups
