// The statistics window and the box report: the current game's statistics grids, editing and
// printing them, saving a finished game to the game database with its HTML box score, and the box
// report window.
#pragma once

#include <ctime>
#include <functional>
#include <string>

class Program;

namespace forms {
class FlexGrid;
}

namespace stats {

class BoxRpt;
class HtmlRpt;
class StatsForm;

// The procedures, by the names the game has always used. The statistics window's controls are the
// store every other subsystem reads and writes directly.
class Stats {
  public:
    // Binds the event procedures of the statistics, box report and HTML report windows.
    explicit Stats(Program& program);
    Stats(const Stats&) = delete;
    Stats& operator=(const Stats&) = delete;

    // --- The statistics window ---
    void Form_Load(StatsForm& form);
    // Hides the window and gives the game screen its input back.
    void CloseStats();
    // Writes "0" into every blank counting cell of both team stats grids (pitcher cells only where
    // the row has a pitcher), as the window is shown with.
    void FillBlankCounts();
    // The grids as "Game Stats" and the box report show them: the blank counts "0" and, once the
    // game is over, the TOTALS rows (added once).
    void ReadyGrids();
    // The game ended under a window opened while it was under way: its grids get what "Game Stats"
    // gives a finished game before anything reads them as a finished game's, the cells the player
    // has set in the window since it opened left as he set them. Nothing while the game goes on or
    // once the totals are in.
    void CompleteFinishedGrids();
    // The rosters window hides the statistics window off screen while it is up, and brings it back.
    void ParkStatsForm();
    void UnparkStatsForm();

    // --- Editing and printing ---
    void GridClick(forms::FlexGrid& grid);
    // Enter and Delete in the visitors' grid.
    void grd_VisStats_KeyDown(int& keyCode);
    void Text1_KeyDown(int& keyCode);
    void Command2_Click();  // PRINT

    // --- Saving a finished game ---
    void Command5_Click();  // SAVE to DB
    void RecordBattingData();
    void PrintBoxScore();
    void Command4_Click();
    void HtmlRptLaunch();
    void WebBrowser1_DocumentComplete();

    // --- The box report ---
    void RunBoxRpt();
    void RunBoxRpt2();
    void mnuSave_Click();

    // The local time, for the game key and the report's time stamp; tests replace it.
    std::function<std::tm()> clock;

  private:
    void Bind(StatsForm& form);
    void Bind(BoxRpt& form);
    void Bind(HtmlRpt& form);
    // The twelve digits of the game key: year (two digits), month, day, hour, minute, second.
    std::string GameID() const;

    Program& m_program;
};

}  // namespace stats
