// The game on the headless services with the desktop view over it, for tests that render its
// windows into PNGs for a person to look at, in the folder KLV_SHOT_DIR names (they skip without).
#pragma once

#include <QDir>
#include <QString>

#include "Program.h"
#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "desktop/Settle.h"
#include "desktop/services/QtDialogs.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace desktop_test {

struct GameShot {
    static QString Folder() { return qEnvironmentVariable("KLV_SHOT_DIR"); }

    testing_support::HeadlessProgram headless;  // its settings may be written before Start
    Program& program = *headless.program;
    // At the screen's scale, so that a run at 144 dpi shows the windows as a player there sees them.
    desktop::DesktopView view{program.forms};

    GameShot() = default;
    // The program in `folder` (see HeadlessProgram) with the desktop's own boxes, file dialogs
    // and pictures, the boxes drawn in the game window.
    GameShot(const std::filesystem::path& folder, desktop::QtDialogs& dialogs, platform::Pictures& pictures)
        : headless(folder, dialogs, pictures) {
        view.AttachDialogs(dialogs);
    }

    // Starts the program and shows the game screen as the game window.
    shell::Main& Start() {
        program.Start();
        shell::Main& main = program.forms.Get<shell::Main>();
        view.SetMainForm(main);
        main.Show();
        Settle();
        return main;
    }
    // The Foxes at the O'Dowds picked in the team loading dialog on screen and their lineups set,
    // the rosters window closed again.
    void LoadSampleTeams() {
        program.forms.Get<teams::LoadTeamsForm>().Show();
        testing_support::LoadTeams(program, testing_support::kFoxes, testing_support::kODowds);
        Settle();
        program.forms.Get<teams::PlayerDataForm>().Hide();
    }
    // Saves the game window as it is now under `name` in the folder.
    bool Save(const QString& name) {
        Settle();
        return view.Window().grab().save(QDir(Folder()).filePath(name));
    }
};

}  // namespace desktop_test
