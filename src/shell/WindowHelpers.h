// Small window helpers many windows use: keep a window above the others, the hand cursor over a
// label that acts as a button, and the colour chooser.
#pragma once

#include <cstdint>

#include "platform/forms/Types.h"

class Program;

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace shell {

class WindowHelpers {
  public:
    explicit WindowHelpers(Program& program) : m_program(program) {}

    // FormOnTop.SetFormOnTop: the secondary windows are drawn inside the game window, so "above
    // all others" means in front of the other windows drawn there.
    void SetFormOnTop(forms::Form& form, bool onTop);
    // basMouseMove.SetMouseCursor: shows the system cursor `cursor` (the hand, 32649) over
    // `over`; callers call it on every pointer move over the control.
    void SetMouseCursor(forms::Control& over, int cursor);
    // Module1.ShowColorDialog: the chosen colour number, or -1 when the user cancels.
    std::int32_t ShowColorDialog(bool fullOpen, forms::Color initial);

  private:
    Program& m_program;
};

}  // namespace shell
