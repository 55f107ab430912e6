// Scoring and the game statistics while a game is played: the line score by inning and the
// half-inning counts, runs batted in and the pitcher charged with each run, the end-of-game rules,
// the batters' and pitchers' lines, at-bats, innings pitched through pitching changes, and the
// totals rows with the box report command.
#pragma once

class Program;

namespace forms {
class FlexGrid;
}

namespace stats {

// The procedures of the game screen that keep the score, by the names the game has always used.
// They write the statistics window's grids; the game screen's shell binds the scoreboard's change
// notifications and the ballpark picture's double click to them.
class Scoring {
  public:
    explicit Scoring(Program& program);
    Scoring(const Scoring&) = delete;
    Scoring& operator=(const Scoring&) = delete;

    // --- The line score: one run, hit or error per change of a scoreboard count ---
    void lbl_VisitorScore_Change();
    void lbl_HomeScore_Change();
    void lbl_VisHit_Change();
    void lbl_HomeHit_Change();
    void lbl_VisitorErrors_Change();
    void lbl_HomeErrors_Change();
    // A half inning that ended without a run shows "0" rather than blank.
    void tb_INN_status_Change();
    void X_BoxScore();

    // --- Runs ---
    // One run scored, already on the scoreboard: the walk-off cap, or a run batted in for the
    // batter and the run charged to the pitcher who let the runner on.
    void RBI();
    void RunScores();

    // --- The end of the game ---
    void EndOfGame();

    // --- The players' lines, once per play from the results ticker ---
    void AddBatterStat();
    void AddPitcherStat();
    void VisitorAtBat();
    void HomeAtBat();
    // Takes the at-bat back from a batter whose play was ruled a sacrifice.
    void SacBunt_RemoveAtBat();

    // --- Innings pitched ---
    // The innings of the pitcher who leaves, during a pitching change.
    void IP();
    // The pitcher now set gets his row and becomes the one a later change replaces.
    void Add_Vis_Pitcher();
    void Add_Home_Pitcher();
    // The innings of the two pitchers in the game when it ends; locks the pitching change.
    void CalcIP_Final();

    // --- Totals and the box report ---
    void TotalFinalStats();
    // The sum of the numbers of one column of a team stats grid. Innings pitched add up in outs.
    static double SumGridColumn(const forms::FlexGrid& grid, int col);
    void Picture2_DblClick();

  private:
    void RunChange(bool home);
    void CountChange(bool home, bool hit);
    void AtBatFor(bool home);
    void AddPitcher(bool home);
    // Lowers the home score to the winning run; the runs it takes back leave the line score and the
    // half-inning count, as they never counted. Returns how many runs it took back.
    int CapHomeScore(double visitors);
    // The column of the current inning for a side's runs, or 0 while that side is not batting.
    int InningColumn(bool home) const;

    // True while the walk-off cap rewrites the home score: that write is no run.
    bool m_notPlayed = false;
    // The walk-off: the winning run has been batted in, and how many runs the cap took back whose
    // reports are still to come. Both last the game's final play: after it the game is over, and
    // New Game and Load Game are refused until the program starts again.
    bool m_winningRunCredited = false;
    int m_surplusRunsToCome = 0;
    Program& m_program;
};

}  // namespace stats
