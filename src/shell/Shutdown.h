// The ways the program ends: the window's close request, its unload, the Exit menu entry and the
// two exits without a question.
#pragma once

class Program;

namespace shell {

class Shutdown {
  public:
    explicit Shutdown(Program& program) : m_program(program) {}

    // The close request of the game screen: the exit rule; `cancel` is set when the user stays.
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    // "Exit": the exit rule, then the exit sequence.
    void mnu_Exit_Click();
    // The exit sequence without a question.
    void ExitProgram();
    // Ends the program without a question when the team store lacks data.
    void ExitGame();
    // Ends the process at once.
    void EndProgram();

    // True when the exit rule lets the program end: at once, or by the user's Yes.
    bool ExitRuleAllows();

  private:
    // Unloads the windows in order and ends the process; `withRosters` for ExitGame's list.
    void ExitSequence(bool withRosters);

    Program& m_program;
    bool m_exiting = false;
};

}  // namespace shell
