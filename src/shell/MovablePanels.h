// The panels of the game screen the user moves with the mouse: held with Ctrl and the left
// button they keep the point where they were grabbed under the pointer; two follow a plain drag
// centred under the pointer; the scoreboard is kept on screen when released.
#pragma once

#include <cstdint>

class Program;

namespace forms {
class Control;
}

namespace shell {

class MovablePanels {
  public:
    explicit MovablePanels(Program& program) : m_program(program) {}

    // Presses: store the grab point.
    void StoreMouseDownPixels(int button, float x, float y);
    // Moves of the panels of the grab-point rule.
    void Frame8_MouseMove(int button, float x, float y);
    void Frame4_MouseMove(int button, float x, float y);
    void fra_RangeData_MouseMove(int index, int button, float x, float y);
    void lb_ResultsTicker_MouseMove(int button, float x, float y);
    void pbx_Controls_MouseMove(int button, float x, float y);
    void fra_logo_MouseMove(int button, float x, float y);
    void Picture3_MouseMove(int button, float x, float y);
    // Moves of the panels that follow centred under the pointer.
    void Image1_MouseMove(int button, float x, float y);
    void pb_OnFieldResult_MouseMove(int button, float x, float y);
    // The scoreboard's release keeps it inside the window and above the ballpark's bottom.
    void Frame8_MouseUp();
    // Double-clicks: the panel's position in a message.
    void Frame4_DblClick();
    void fra_RangeData_DblClick(int index);
    void pbx_Controls_DblClick();
    void Image1_DblClick();

    std::int16_t DragPointX = 0;
    std::int16_t DragPointY = 0;

  private:
    struct Previous {
        float x = 0;
        float y = 0;
    };
    void GrabPointMove(forms::Control& panel, Previous& previous, int button, float x, float y);
    void CentreMove(forms::Control& panel, int button, float x, float y);
    void ShowPosition(const forms::Control& panel);

    Program& m_program;
    Previous m_frame8;
    Previous m_frame4;
    Previous m_cards;  // both card panels share one
    Previous m_ticker;
    Previous m_controls;
    Previous m_logoFrame;
    Previous m_visitorLogo;
};

}  // namespace shell
