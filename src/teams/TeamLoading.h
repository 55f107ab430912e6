// The team loading dialog's procedures: listing the saved teams, picking a side, and loading
// both picked teams into the team store.
#pragma once

#include <optional>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/GameDatabase.h"

class Program;

namespace forms {
class FlexGrid;
}

namespace teams {

class LoadTeamsForm;

class TeamLoading {
  public:
    explicit TeamLoading(Program& program) : m_program(program) {}

    // Binds the dialog's event procedures; run on every creation of the dialog.
    void Bind(LoadTeamsForm& form);

    // New Game: shows the dialog modally (creating it when it is not loaded); returns when it
    // has closed, whether teams were loaded or not.
    void ShowLoadTeams();

    void Form_Load(LoadTeamsForm& form);
    void lbl_LoadVisitor_Click(LoadTeamsForm& form);
    void lbl_LoadHome_Click(LoadTeamsForm& form);
    // "Set Pitchers/Lineups": fills the team store with both teams and opens the rosters window.
    void lbl_SetLineups_Click(LoadTeamsForm& form);
    void Form_Unload();

  private:
    struct Side;
    void Pick(LoadTeamsForm& form, bool home);
    // Loads one batting or pitching table into its grid; false when the load must stop there.
    bool LoadTable(const Side& side, bool batting);
    void FinishSide(const Side& side, LoadTeamsForm& form);
    void FormatNumbers();
    void SetPitchersAverages();
    // The game database while both teams load: opened by the first query that needs it, closed
    // when the load ends.
    db::Database& LoadDatabase();
    // Says which saved-team table or column the game database lacks, in the dialog's words.
    void SayMissing(const db::MissingColumn& missing);

    Program& m_program;
    std::optional<db::Database> m_loadDatabase;
    // A load has written into the team store in this run.
    bool m_storeFilled = false;
    // What the team list lacks in the game database, as the dialog's last loading found it.
    std::optional<db::MissingColumn> m_listMissing;
};

// Removes every later row whose name (column 1) repeats an earlier one exactly; row 0 is never
// compared. Each name keeps its first row.
void RemoveRepeatedPlayers(forms::FlexGrid& grid);
// A batting table's pitchers ("P") bat as "Pi".
void MarkPitchersBatting(forms::FlexGrid& batting);
// A batting table's rows without at-bats, and its pitchers with few, get the fixed averages
// against left- and right-handers.
void SetPitchersAverages(forms::FlexGrid& batting);

}  // namespace teams
