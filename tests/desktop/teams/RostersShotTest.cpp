// Renders the rosters window as New Game leaves it into a PNG, for a person to look at: only when
// KLV_SHOT_DIR names the folder to write to.
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "Program.h"
#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(RostersShot, RostersWindowAfterNewGame) {
    const QString folder = qEnvironmentVariable("KLV_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    testing_support::HeadlessProgram p;
    Program& program = *p.program;
    desktop::DesktopView view(program.forms, 1.0);
    program.Start();
    shell::Main& main = program.forms.Get<shell::Main>();
    view.SetMainForm(main);
    main.Show();
    Settle();

    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    dialog.Combo1.Text = "Bramblewick Foxes";
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = "Port Brannagh O'Dowds";
    dialog.lbl_LoadHome.Click();
    Settle();
    EXPECT_TRUE(view.Window().grab().save(QDir(folder).filePath(QStringLiteral("load-teams.png"))));

    dialog.lbl_SetLineups.Click();
    Settle();
    ASSERT_TRUE(program.forms.Get<teams::PlayerDataForm>().Visible.get());
    EXPECT_TRUE(view.Window().grab().save(QDir(folder).filePath(QStringLiteral("rosters-window.png"))));
}

}  // namespace
