// Renders the rosters window as New Game leaves it into a PNG, for a person to look at: only when
// KLV_SHOT_DIR names the folder to write to.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

TEST(RostersShot, RostersWindowAfterNewGame) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shot.Start();

    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    dialog.Combo1.Text = "Bramblewick Foxes";
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = "Port Brannagh O'Dowds";
    dialog.lbl_LoadHome.Click();
    EXPECT_TRUE(shot.Save(QStringLiteral("load-teams.png")));

    dialog.lbl_SetLineups.Click();
    desktop_test::Settle();
    ASSERT_TRUE(program.forms.Get<teams::PlayerDataForm>().Visible.get());
    EXPECT_TRUE(shot.Save(QStringLiteral("rosters-window.png")));
}

}  // namespace
