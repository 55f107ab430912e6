// The small controls of the game screen: the number click, the hand cursor, the "PLAY BALL!"
// banner, the out lights, the colour readouts, the play-by-play clean-up, the pop-up reset and
// the logo pickers.
#pragma once

#include <string>

class Program;

namespace shell {

class GameScreenControls {
  public:
    explicit GameScreenControls(Program& program) : m_program(program) {}

    void lbl_value_Click();
    void lbl_value_MouseMove();
    void lbl_Stop_MouseMove();
    void tmr_PlayBall_Timer();
    void lbl_ScoreboardOuts_Change();
    void lbl_BatterStats_DblClick();
    void lbl_PitcherStats_DblClick();
    void lb_ResultsTicker_Change();
    void Picture2_MouseMove();
    // The pointer over the bare game window.
    void Form_MouseMove();
    void tb_FindSelection_Change();
    void Picture3_DblClick() { PickLogo(true); }
    void Picture4_Click() { PickLogo(false); }

  private:
    void PickLogo(bool visitor);
    void HidePopUpAndWatch();

    Program& m_program;
};

// Every CR LF CR LF of `text` becomes one CR LF, in one pass from the left.
std::string WithoutDoubledLineBreaks(const std::string& text);
// The same in place: the play-by-play text grows all game and is cleaned after every play, when
// it mostly holds no doubled break at all.
void DropDoubledLineBreaks(std::string& text);

}  // namespace shell
