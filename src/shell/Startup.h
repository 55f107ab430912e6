// The start-up of the program: the game screen's load, and the screen check it shares with the
// options panel.
#pragma once

class Program;

namespace shell {

class Main;

class Startup {
  public:
    explicit Startup(Program& program) : m_program(program) {}

    // The game screen's load: the start-up sequence of the whole program.
    void Form_Load();
    // Writes the screen size, places the game screen at the screen's bottom edge and warns about a
    // screen narrower than 1280 pixels.
    void ScreenResolution();

    // Empty. The start-up calls Position_PlayerPhotos; the other two have no caller and stay as
    // the form's procedures.
    void Position_PlayerPhotos() {}
    void ZoomPicture(int, int) {}
    void ResizePicboxImg() {}

  private:
    void TrappedSteps(Main& main);
    // The pending-backup flag from the settings store; a stored value that is no Boolean is
    // reported, counts as False and is replaced by "False".
    bool ReadBackupFlag(Main& main);
    void GuardedSteps(Main& main);

    Program& m_program;
};

}  // namespace shell
