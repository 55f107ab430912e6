// Saved games and the start of play: Save Game writes the game in progress to a file, Load Game
// restores it and play resumes with the card die waiting; fetching both teams' season rows again
// by name, and showing the game screen's play panels when play begins.
#pragma once

#include <string>

class Program;

namespace db {
class Database;
}

namespace savegame {

class SavedGameRecord;
struct SavedTeams;
struct TeamRows;

class SaveGame {
  public:
    explicit SaveGame(Program& program) : m_program(program) {}
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // --- Save Game ---
    // Main.mnu_SaveGame_Click: the refusals, then the save.
    void mnu_SaveGame_Click();
    // Main.SaveSettings: the save dialog and the file.
    void SaveSettings();
    // Whether the game on screen is one a save can hold: a plate appearance prepared by "Next
    // Up..." whose card die has not been clicked yet.
    bool PlateAppearanceWaits() const;

    // --- Load Game ---
    // Main.mnu_LoadGame_Click: the refusals, the open dialog, then the load.
    void mnu_LoadGame_Click();
    // Main.LoadSavedGame: the whole file is read and checked first, against itself and both
    // teams, then restored; a file that fails its check changes nothing, and a restore that fails
    // all the same puts the game back as it was before.
    void LoadSavedGame(const std::string& path);

    // Main.ReLoad_Visitor / Main.ReLoad_Home: the side's batting and pitching grids filled again
    // with its rows of the game database, as Load Game has read them by the team's name and checked
    // the file against them. A failure shows the side's own error box.
    void ReLoad_Visitor(const TeamRows& rows) { ReLoad(false, rows); }
    void ReLoad_Home(const TeamRows& rows) { ReLoad(true, rows); }

    // Main.StartGame: the play panels appear with the die at rest, and the options open up. New Game
    // (its "X") and Load Game start every game here.
    void StartGame();

  private:
    // One side's grids filled with its rows, as the team load leaves them.
    void ReLoad(bool home, const TeamRows& rows);
    db::Database OpenDatabase();

    // The save's own steps: the counts, and every field from the live game in file order.
    void SetCounts();
    SavedGameRecord Capture();
    // Why Load Game would refuse the file of `record` (its description), "" when it takes it.
    std::string LoadGameRefusal(const SavedGameRecord& record);
    // Both teams' rows of the game database for the file of `record`, once the whole file has
    // passed its check against itself and against them; raises the check's error otherwise.
    SavedTeams CheckedTeams(const SavedGameRecord& record);
    // The load's steps after the check, in the order of the fields.
    void Restore(const SavedGameRecord& record, const SavedTeams& teams);
    void RestoreFixedFields(const SavedGameRecord& record, const SavedTeams& teams);
    void RestoreLooks(const SavedGameRecord& record);
    void FinishLoad(const SavedGameRecord& record);
    void StandCall(const SavedGameRecord& record);

    Program& m_program;
};

}  // namespace savegame
