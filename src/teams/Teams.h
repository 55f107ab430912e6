// The team store and roster access: the rosters window as the store of both teams, the team
// loading dialog, and the game screen's lookups of players, photos and pitchers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "teams/MatchupPhotos.h"
#include "teams/PitchingStaff.h"
#include "teams/RosterLookups.h"
#include "teams/RosterWindow.h"
#include "teams/TeamLoading.h"
#include "teams/TeamStore.h"

class Program;
struct SubsystemAccess;

namespace teams {

// The procedures, grouped by what they do. Other subsystems call the ones below by the names the
// game has always used; the groups stay inside.
class Teams {
  public:
    // Binds the event procedures of the team store's windows.
    explicit Teams(Program& program);
    Teams(const Teams&) = delete;
    Teams& operator=(const Teams&) = delete;

    // --- New Game ---
    // Shows the team loading dialog modally, creating it when it is not loaded; returns once it
    // has closed, whether teams were loaded or not.
    void ShowLoadTeams() { loading.ShowLoadTeams(); }

    // --- The store ---
    void FlexGrid_Headers() { store.FlexGrid_Headers(); }  // Main.FlexGrid_Headers
    void FormatHomeFlexGrids() { store.FormatHomeFlexGrids(); }
    void FormatVisFlexGrids() { store.FormatVisFlexGrids(); }
    void Load_Visitor() { store.Load_Visitor(); }
    void Load_Home() { store.Load_Home(); }
    void SetTeamColors() { window.SetTeamColors(); }  // PlayerDataForm.SetTeamColors

    // --- Lookups from the rosters window and the game screen (Main.Return_...) ---
    void Return_VisitorLineupData() { lookups.Return_VisitorLineupData(); }
    void Return_VisitorRosterData() { lookups.Return_VisitorRosterData(); }
    void Return_HomeLineupData() { lookups.Return_HomeLineupData(); }
    void Return_HomeRosterData() { lookups.Return_HomeRosterData(); }
    void Return_VisitorPitcherData() { lookups.Return_VisitorPitcherData(); }
    void Return_HomePitcherData() { lookups.Return_HomePitcherData(); }
    void Return_CurrentVisPitcher() { lookups.Return_CurrentVisPitcher(); }
    void Return_CurrentHomePitcher() { lookups.Return_CurrentHomePitcher(); }
    void PositionPlayerData() { lookups.PositionPlayerData(); }
    // The game screen's now-batting list (the game screen binds it).
    void lb_NowBatting_MouseDown(int button, int shift, float x, float y) {
        lookups.lb_NowBatting_MouseDown(button, shift, x, y);
    }

    // --- Pitchers and photos ---
    void Enable_Pitchers() { staff.Enable_Pitchers(); }
    void PitchingChange() { staff.PitchingChange(); }
    void Set_Photos() { photos.Set_Photos(); }
    // A player's photo file in the options' photo folder; std::nullopt when the name cannot be
    // a file there.
    std::optional<std::filesystem::path> PhotoFile(const std::string& name) { return photos.PhotoFile(name); }

  private:
    // Tests reach a group through it (tests/support/SubsystemAccess.h).
    friend struct ::SubsystemAccess;

    TeamStore store;
    RosterWindow window;
    TeamLoading loading;
    RosterLookups lookups;
    PitchingStaff staff;
    MatchupPhotos photos;

  private:
    Program& m_program;
};

}  // namespace teams
