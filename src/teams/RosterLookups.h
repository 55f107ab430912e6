// Finding a player's row in the team store by exact name: the lookups behind the rosters
// window's lists and current-pitcher labels, and the two ways the game screen opens the window
// at a player (a right click on a fielder, a press in the batting list).
#pragma once

#include <string>
#include <vector>

class Program;

namespace forms {
class FlexGrid;
}

namespace teams {

// Selects data row `r` of a grid as a whole and scrolls it to the top: the current cell goes to
// (r, 1), then to (r, FixedCols), and the selection stretches to the last column.
void SelectWholeRow(forms::FlexGrid& grid, int r);

// The first data row whose name (column 1) is exactly `key` and whose position code passes
// `codeTest`; 0 when none does. Row heights do not matter: hidden rows are found too.
int FindPlayerRow(const forms::FlexGrid& grid, const std::string& key, bool (*codeTest)(const std::string&));

class RosterLookups {
  public:
    explicit RosterLookups(Program& program) : m_program(program) {}

    // The key is Main.tb_FindSelection; the lineup and bench lookups act only while the rosters
    // window is visible, the current-pitcher lookups only while that side has a current pitcher.
    void Return_VisitorLineupData();
    void Return_VisitorRosterData();
    void Return_HomeLineupData();
    void Return_HomeRosterData();
    void Return_VisitorPitcherData();
    void Return_HomePitcherData();
    void Return_CurrentVisPitcher();
    void Return_CurrentHomePitcher();

    // A right click on a fielder: opens the rosters window at the fielding team's player named
    // in Main.tb_FindSelection, pitching grid first.
    void PositionPlayerData();
    // A press in the game screen's batting list: opens the rosters window at that batter's row.
    void lb_NowBatting_MouseDown(int button, int shift, float x, float y);

  private:
    enum class Report { Always, BeforeFocus, Never };
    struct Lookup {
        bool home;
        bool pitching;
        bool currentPitcher;  // shows the window; needs a current pitcher
        Report report;
        const char* code;
    };
    void Run(const Lookup& lookup);

    Program& m_program;
};

}  // namespace teams
