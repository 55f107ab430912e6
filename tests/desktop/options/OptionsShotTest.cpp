// Renders the open options panel into a PNG, for a person to look at: only when KLV_SHOT_DIR names
// the folder to write to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "Program.h"
#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"

namespace {

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(OptionsShot, OpenPanelDuringAGame) {
    const QString folder = qEnvironmentVariable("KLV_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    testing_support::HeadlessProgram p;
    p.io.settings.SaveSetting("labels", "lbl_PhotoPath", "/home/fan/Pictures/players/");
    Program& program = *p.program;
    desktop::DesktopView view(program.forms, 1.0);
    program.Start();
    shell::Main& main = program.forms.Get<shell::Main>();
    view.SetMainForm(main);
    main.Show();
    Settle();

    // As a game start leaves it: the options enabled, then opened from the menu.
    program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    program.options.EnableOptions();
    program.options.ShowOptions();
    Settle();

    options::OptionsForm& panel = program.forms.Get<options::OptionsForm>();
    ASSERT_TRUE(panel.Visible.get());
    EXPECT_TRUE(view.Window().grab().save(QDir(folder).filePath(QStringLiteral("options-panel.png"))));

    // Centred on the game screen the panel's foot lies below the window's inner area; moved up to
    // the game screen's top edge all of it shows.
    panel.Top = main.Top;
    Settle();
    EXPECT_TRUE(view.Window().grab().save(QDir(folder).filePath(QStringLiteral("options-panel-whole.png"))));
}

}  // namespace
