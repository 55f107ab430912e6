// Saved games and the start of play: fetching both teams' season rows again by name, and showing
// the game screen's play panels when play begins.
#pragma once

class Program;

namespace savegame {

class SaveGame {
  public:
    explicit SaveGame(Program& program) : m_program(program) {}
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // Main.ReLoad_Visitor / Main.ReLoad_Home: the side's batting and pitching grids again from
    // the game database, by the team name on the rosters window.
    void ReLoad_Visitor() { ReLoad(false); }
    void ReLoad_Home() { ReLoad(true); }

    // Main.StartGame: the play panels appear and the options open up.
    void StartGame();

  private:
    void ReLoad(bool home);

    Program& m_program;
};

}  // namespace savegame
