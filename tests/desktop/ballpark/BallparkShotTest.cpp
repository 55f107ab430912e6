// Renders each sample ballpark loaded in the game window, with the field dimension markers shown,
// into PNGs for a person to look at: only when KLV_SHOT_DIR names the folder to write to.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "options/Options.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"

namespace {

class BallparkShot : public testing::TestWithParam<const char*> {};

TEST_P(BallparkShot, SampleParkWithItsMarkers) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& main = shot.Start();

    const std::string park = GetParam();
    shot.headless.io.dialogs.QueueOpenFile(
        (shot.headless.folder.Path() / "ballparks" / (park + ".bpk")).string());
    main.mnu_Layout.Click();
    ASSERT_TRUE(main.mnu_GameSetup.Visible.get());

    // The markers are shown as the options panel shows them during a game.
    program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    program.options.EnableOptions();
    options::OptionsForm& panel = program.forms.Get<options::OptionsForm>();
    panel.Check4.Value = forms::vbChecked;
    panel.Hide();
    ASSERT_TRUE(main.lbl_TopWall[3].Visible.get());
    EXPECT_TRUE(shot.Save(QString::fromStdString("ballpark-" + park + ".png")));
}

INSTANTIATE_TEST_SUITE_P(SampleParks, BallparkShot, testing::Values("LakeshoreYards", "GraniteHollowPark"));

}  // namespace
