// Renders the open options panel into a PNG, for a person to look at: only when KLV_SHOT_DIR names
// the folder to write to.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "options/Options.h"
#include "options/OptionsForm.h"
#include "state/Main_ctrls.h"

namespace {

TEST(OptionsShot, OpenPanelDuringAGame) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    shot.headless.io.settings.SaveSetting("labels", "lbl_PhotoPath", "/home/fan/Pictures/players/");
    Program& program = shot.program;
    shot.Start();

    // As a game start leaves it: the options enabled, then opened from the menu, which centres
    // the panel on the game screen.
    program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    program.options.EnableOptions();
    program.options.ShowOptions();
    desktop_test::Settle();

    options::OptionsForm& panel = program.forms.Get<options::OptionsForm>();
    ASSERT_TRUE(panel.Visible.get());
    // Placed at its screen position over the game screen, every control of it shows.
    const QWidget& window = shot.view.Window();
    for (forms::Control* control : panel.Controls()) {
        QWidget* widget = shot.view.WidgetOf(*control);
        if (!widget || !widget->isVisible()) continue;
        const QRect place(widget->mapTo(&window, QPoint()), widget->size());
        EXPECT_TRUE(window.rect().contains(place)) << control->Name();
    }
    EXPECT_TRUE(shot.Save(QStringLiteral("options-panel.png")));
}

}  // namespace
