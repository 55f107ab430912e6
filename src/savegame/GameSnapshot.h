// The game as it stands before Load Game changes it: every loaded window's controls (their common
// properties, their caption, text, value or picture, a list's items and a grid's contents) and the
// game's variables. A restore that fails half-way puts all of it back, so that no half-loaded game
// is left: nothing reacts to the values coming back (no change or click runs), the view is told of
// each. A window unloaded since, or loaded anew, is left as it now is: it is not the window taken.
#pragma once

#include <memory>
#include <vector>

class Program;

namespace savegame {

class GameSnapshot {
  public:
    explicit GameSnapshot(Program& program);
    ~GameSnapshot();
    GameSnapshot(const GameSnapshot&) = delete;
    GameSnapshot& operator=(const GameSnapshot&) = delete;

    // Puts every control and variable back as it was taken.
    void Restore();

  private:
    struct Window;
    struct Control;
    struct Taken;
    Program& m_program;
    std::unique_ptr<Taken> m_taken;
};

}  // namespace savegame
