// The tests' way into a subsystem's procedure groups, which the game keeps inside each subsystem.
#pragma once

#include "shell/Shell.h"
#include "teams/Teams.h"

struct SubsystemAccess {
    static shell::DatabaseBackup& Backup(shell::Shell& shell) { return shell.backup; }
    static shell::MovablePanels& Panels(shell::Shell& shell) { return shell.panels; }
    static teams::PitchingStaff& Staff(teams::Teams& teams) { return teams.staff; }
};
