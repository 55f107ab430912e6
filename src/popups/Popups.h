// The player pop-up cards: the statistics card of the game screen and its two fills, the pointer
// over the fielders, the runners, the batter and the batting list, moving players on the field,
// and the right-click player view.
#pragma once

#include "popups/Hovers.h"
#include "popups/PlayerView.h"
#include "popups/PopCard.h"

class Program;
struct SubsystemAccess;

namespace popups {

// The procedures the game screen's events call, by the names the game has always used; the game
// screen binds them.
class Popups {
  public:
    explicit Popups(Program& program) : card(program), hovers(program), view(program) {}
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    // --- The card's fills ---
    void PopData_Offense() { card.PopData_Offense(); }
    void PopData_Defense() { card.PopData_Defense(); }

    // --- The pointer over a fielder: the card, or a drag with "Move players" ticked ---
    void lbl_Pitch_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Pitch, button, x, y); }
    void lbl_Catch_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Catch, button, x, y); }
    void lbl_1st_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::First, button, x, y); }
    void lbl_2nd_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Second, button, x, y); }
    void lbl_3rd_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Third, button, x, y); }
    void lbl_SS_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Short, button, x, y); }
    void lbl_LF_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Left, button, x, y); }
    void lbl_CF_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Center, button, x, y); }
    void lbl_RF_MouseMove(int button, int, float x, float y) { FielderMove(Fielder::Right, button, x, y); }

    // --- The pointer over the batting side ---
    void lbl_1Brunner_MouseMove(int button, int, float x, float y) { hovers.RunnerMove(1, button, x, y); }
    void lbl_2Brunner_MouseMove(int button, int, float x, float y) { hovers.RunnerMove(2, button, x, y); }
    void lbl_3Brunner_MouseMove(int button, int, float x, float y) { hovers.RunnerMove(3, button, x, y); }
    void lbl_Batter_MouseMove(int, int, float, float) { hovers.lbl_Batter_MouseMove(); }
    void lb_NowBatting_MouseMove(int, int, float, float y) { hovers.lb_NowBatting_MouseMove(y); }

    // --- A button released over a fielder: the right-click player view ---
    void lbl_Pitch_MouseUp(int button, int, float, float) { view.lbl_Pitch_MouseUp(button); }
    void lbl_Catch_MouseUp(int button, int, float, float) { view.lbl_Catch_MouseUp(button); }
    void lbl_1st_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::First, button); }
    void lbl_2nd_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Second, button); }
    void lbl_3rd_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Third, button); }
    void lbl_SS_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Short, button); }
    void lbl_LF_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Left, button); }
    void lbl_CF_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Center, button); }
    void lbl_RF_MouseUp(int button, int, float, float) { view.FielderUp(Fielder::Right, button); }

  private:
    friend struct ::SubsystemAccess;

    void FielderMove(Fielder fielder, int button, float x, float y) {
        hovers.FielderMove(fielder, button, x, y);
    }

    PopCard card;
    Hovers hovers;
    PlayerView view;
};

}  // namespace popups
