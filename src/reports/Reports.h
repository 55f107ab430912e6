// The data and reports window: the stored statistics per game and summed, the line scores with the
// one-game report, deleting stored statistics, the standings and matchups, and the tournament
// bracket. The game screen's "Stats/Rpts" and the statistics window's hidden "RPT" open it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/Types.h"

class Program;

namespace forms {
class FlexGrid;
class Label;
}  // namespace forms

namespace db {
class Database;
}

namespace reports {

class Form1;

// The procedures, by the names the window has always used. Each list fill opens its own connection
// to the game database and lets it go when it ends. The team builder's tabs (5, 6, 7 and 12) bind
// their own controls through the form registry's OnCreate<Form1>, as this class does.
class Reports {
  public:
    // Binds the window's event procedures whenever a new window is created.
    explicit Reports(Program& program);
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    // --- The window ---
    // "Stats/Rpts" opens the window over the game database it shows: when the window is not open
    // yet, the database is opened once (waiting for another program's lock at most once) and held
    // to the columns the window reads. When that fails, one message says why and the window stays
    // closed, to be opened again once the database can be read: false.
    bool WindowCanOpen();
    void Form_Load(Form1& form);
    // Every change of tab: the line scores are read again.
    void SSTab1_Click();
    void lbl_exit_Click() { CloseDataForm(); }
    // Unloads the window: the next "Stats/Rpts" builds a new one.
    void CloseDataForm();

    // --- Sorting and marking rows ---
    // A double-click on a list: sorted by the clicked column, descending and ascending by turns,
    // one direction for all four lists.
    void SortByColumn(forms::FlexGrid& grid);
    // Ctrl + click on an aggregate: the row takes the grid's selection colour or loses it.
    void MarkRow(forms::FlexGrid& grid);
    // The right button on an aggregate: every data cell white again.
    void ClearMarks(forms::FlexGrid& grid, int button);

    // --- Stored rows per game ---
    void Command5_Click();   // batting by player
    void Command3_Click();   // batting by team
    void Command9_Click();   // batting by GameID
    void Command2_Click();   // pitching by player
    void Command1_Click();   // pitching by team
    void Command10_Click();  // pitching by GameID

    // --- Aggregates ---
    void Command6_Click();   // every batter
    void Command7_Click();   // batters by player
    void Command8_Click();   // batters by team
    void Command14_Click();  // every pitcher
    void Command12_Click();  // pitchers by team
    void Command13_Click();  // pitchers by player

    // --- Line scores and deletes ---
    void Command4_Click();  // fills the line scores
    void MSHFlexGrid1_Click();
    void MSHFlexGrid2_Click();
    void cmd_ClearLinescores_Click();
    void Command25_Click();  // PURGE ALL STATS
    void Command35_Click();  // DELETE STATS by GameID

    // --- The game statistics report, a chain: each calls the next ---
    void GetHomeBoxScore();
    void GetVisBoxScore();
    void GetLineScore();

    // --- Standings and matchups ---
    void Command30_Click();                                     // the standings
    void Command34_Click();                                     // the matchups
    void Command33_Click();                                     // clear all
    void Command36_Click();                                     // delete the selection
    void StandingsClick(forms::FlexGrid& grid);                 // MSHFlexGrid9_Click, MSHFlexGrid10_Click
    void StandingsKeyPress(forms::FlexGrid& grid, int& ascii);  // their KeyPress

    // --- The tournament bracket ---
    void ReadPlayoffData();
    void WritePlayoffData();
    // Any bracket label; the finalists' clicks also write the file.
    void BracketClick(forms::Label& label, bool finalist);
    void BracketDblClick(forms::Label& label);
    void cmd_Reset_Click();

  private:
    void Bind(Form1& form);
    Form1& Window();
    // Why the game database cannot be read for the window, in a player's words: missing, locked
    // past the wait, damaged; "" when it can.
    std::string GameDatabaseTrouble();
    // The line-score dressing of the load and the tab change: the GameID column in blue, shown on
    // home rows only; ends on row 1, column 1.
    void DressLineScores();
    // The per-game lists, the aggregates, the line scores and the standings: filled by the load
    // and read again after a delete.
    void RefillAll();
    // A delete command's common course after its question was answered Yes: the statements in one
    // transaction, the notice only after the commit, or the error box with nothing deleted; then
    // the refills either way.
    void DeleteCommand(std::string_view question, std::string_view notice, const char* tag,
                       const std::function<void(db::Database&)>& remove, const std::function<void()>& refill);
    void RefillStandings();
    // The two halves of the report: one team's batting and pitching into its grids.
    void LoadTeamBox(forms::FlexGrid& batting, forms::FlexGrid& pitching, const std::string& team);

    Program& m_program;
};

}  // namespace reports
