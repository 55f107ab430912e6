// Renders the player card panels and the control panel into PNGs, for a person to look at: only when
// KLV_SHOT_DIR names the folder to write to. The data cards are filled from the sample teams as
// "Next Up..." fills them.
#include <gtest/gtest.h>

#include "atbat/AtBat.h"
#include "desktop/GameShot.h"
#include "platform/basic/Conversions.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

TEST(CardsShot, CardPanelsAfterAPlateAppearance) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& m = shot.Start();

    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Combo1.Text = "Bramblewick Foxes";
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = "Port Brannagh O'Dowds";
    dialog.lbl_LoadHome.Click();
    dialog.lbl_SetLineups.Click();
    teams::PlayerDataForm& store = program.forms.Get<teams::PlayerDataForm>();
    store.Hide();

    program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    for (int i = 0; i < 20; ++i) {
        m.Text1[i].Text = store.MSHFlexGrid3.TextMatrix(1, i + 1);
        m.Text2[i].Text = store.MSHFlexGrid2.TextMatrix(1, i + 1);
    }
    Vars& v = program.vars;
    v.TeamAtBat = 1;
    v.BatterVsRight = basic::Val(m.Text1[18].Text.get());
    v.BatterVsLeft = basic::Val(m.Text1[17].Text.get());
    v.BatterHits = basic::CInt(basic::Val(m.Text1[6].Text.get()));
    v.BatterDoubles = basic::CInt(basic::Val(m.Text1[7].Text.get()));
    v.BatterTriples = basic::CInt(basic::Val(m.Text1[8].Text.get()));
    v.BatterHomers = basic::CInt(basic::Val(m.Text1[9].Text.get()));
    v.PitcherVsRight = basic::Val(m.Text2[3].Text.get());
    v.PitcherVsLeft = basic::Val(m.Text2[16].Text.get());
    m.fra_RangeData[0].Caption = m.Text1[0].Text.get();
    m.fra_RangeData[1].Caption = m.Text2[0].Text.get();
    m.lbl_Batter.Caption = m.Text1[0].Text.get();
    for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(".");
    program.atbat.RangeDataResetBatter();
    program.atbat.CalcBatterCardData();
    program.atbat.CalcPitcherCardData();
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &m.fra_RangeData[0], &m.fra_RangeData[1], &m.pbx_Controls, &m.Picture2}) {
        panel->Visible = true;
    }
    m.Picture2.Picture = program.services.folder.Join("ballparks/LakeshoreYards.bmp").string();
    EXPECT_TRUE(shot.Save(QStringLiteral("cards-built.png")));

    // The die and the numbers, then the pitch: one card decides and lights its range.
    m.img_RedDie[0].Click();
    shot.headless.io.clock.Advance(22 * atbat::kAnimationInterval);
    EXPECT_TRUE(shot.Save(QStringLiteral("cards-die-stopped.png")));
    m.lbl_value.Click();
    shot.headless.io.clock.Advance(22 * atbat::kAnimationInterval + 1);
    EXPECT_TRUE(shot.Save(QStringLiteral("cards-resolved.png")));
}

}  // namespace
