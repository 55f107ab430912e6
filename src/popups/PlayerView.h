// A right click on a fielder: the rosters window opens at his row and photo; on the pitcher it is
// the way into a pitching change. Any button on the catcher first brings the batter under him.
#pragma once

#include "popups/Tables.h"

class Program;

namespace forms {
class Label;
}

namespace popups {

class PlayerView {
  public:
    explicit PlayerView(Program& program) : m_program(program) {}

    // The seven fielders that add nothing to the plain view (1B, 2B, 3B, SS, LF, CF, RF).
    void FielderUp(Fielder fielder, int button);
    void lbl_Catch_MouseUp(int button);
    void lbl_Pitch_MouseUp(int button);

  private:
    void RightClick(forms::Label& fielder, int button);
    // The photo named by the caption, into the rosters window; one that does not load leaves the
    // photo shown before.
    void LoadPhoto(const forms::Label& fielder);

    Program& m_program;
};

}  // namespace popups
