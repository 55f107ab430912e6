// The game screen shell: start-up and shutdown, the menus, window placement and helpers, the
// program's own message boxes, the About box, the movable panels and the small controls of the
// game screen.
#pragma once

#include "shell/AboutBox.h"
#include "shell/AtRest.h"
#include "shell/DatabaseBackup.h"
#include "shell/GameScreenControls.h"
#include "shell/Menus.h"
#include "shell/MessageBoxes.h"
#include "shell/MovablePanels.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"
#include "shell/WindowHelpers.h"
#include "shell/WindowPlacement.h"

class Program;
struct SubsystemAccess;

namespace shell {

class Main;

// The procedures of the game screen and of the shell's modules, grouped by what they do. Other
// subsystems call the few procedures below; the groups stay inside.
class Shell {
  public:
    explicit Shell(Program& program);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Starts the program: the game screen is created (its load is the whole start-up) and shown,
    // unless the start-up ended the program.
    void Start();

    // --- Procedures the other subsystems call ---
    void CenterAllForms() { placement.CenterAllForms(); }  // CenterForm.CenterAllForms
    void ScreenResolution() { startup.ScreenResolution(); }
    void ExitProgram() { shutdown.ExitProgram(); }
    void ExitGame() { shutdown.ExitGame(); }
    void SetFormOnTop(forms::Form& form, bool onTop) { helpers.SetFormOnTop(form, onTop); }
    void SetMouseCursor(forms::Control& over, int cursor) { helpers.SetMouseCursor(over, cursor); }
    std::int32_t ShowColorDialog(bool fullOpen, forms::Color initial) {
        return helpers.ShowColorDialog(fullOpen, initial);
    }
    void ShowNotice(const Notice& notice) { messageBoxes.ShowNotice(notice); }
    // Whether the exit rule lets the program end now (the rosters window's exit asks it).
    bool ExitRuleAllows() { return shutdown.ExitRuleAllows(); }
    void BackupDatabase() { backup.BackupDatabase(); }
    void lbl_value_Click() { controls.lbl_value_Click(); }
    // The two out lights, lit from the scoreboard's outs.
    void ShowOutLights() { controls.lbl_ScoreboardOuts_Change(); }
    void Position_PlayerPhotos() { startup.Position_PlayerPhotos(); }

  private:
    // Tests reach a group through it (tests/support/SubsystemAccess.h).
    friend struct ::SubsystemAccess;

    Startup startup;
    DatabaseBackup backup;
    Shutdown shutdown;
    Menus menus;
    WindowPlacement placement;
    WindowHelpers helpers;
    MessageBoxes messageBoxes;
    AboutBox about;
    MovablePanels panels;
    GameScreenControls controls;
    AtRest atRest;

    void BindMain(Main& main);

    Program& m_program;
};

}  // namespace shell
