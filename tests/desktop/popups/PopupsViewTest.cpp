// The player pop-up card with the real pointer in the desktop view: over a fielder and a row of the
// batting list the card names him, "Move players" drags a runner by his centre, and a right click
// on the pitcher opens the rosters window at his row.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "desktop/Settle.h"
#include "desktop/services/QtTextMetrics.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace {

// The sample teams between two plate appearances, the visitors at bat, text measured with the
// desktop's fonts.
struct PopupsView : ::testing::Test {
    desktop::QtTextMetrics measure;
    testing_support::HeadlessProgram headless{true, nullptr, &measure};
    Program& program = *headless.program;
    desktop::DesktopView view{program.forms, 1.0};
    shell::Main* m = nullptr;
    teams::PlayerDataForm* s = nullptr;

    void SetUp() override {
        program.Start();
        m = &program.forms.Get<shell::Main>();
        view.SetMainForm(*m);
        m->Show();
        view.Window().show();
        testing_support::LoadSampleTeamsWithStarters(program);
        s = &program.forms.Get<teams::PlayerDataForm>();
        program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
        program.vars.TeamAtBat = 1;
        m->lbl_Command3.Enabled = true;
        m->Picture2.Visible = true;
        m->lbl_SS.Caption = s->MSHFlexGrid4.TextMatrix(4, 1);
        m->lbl_SS.Move(6000, 3000);
        m->lbl_Pitch.Caption = s->lbl_HomePitcher.Caption;
        m->lbl_Pitch.Move(8000, 5000);
        m->lbl_1Brunner.Caption = s->MSHFlexGrid3.TextMatrix(2, 1);
        m->lbl_1Brunner.Move(11000, 5500);
        m->lbl_1Brunner.Visible = true;
        m->Frame4.Visible = true;
        m->lb_NowBatting.Enabled = true;
        m->lb_NowBatting.Clear();
        for (int i = 0; i < s->lb_Team1Players.ListCount(); ++i)
            m->lb_NowBatting.AddItem(s->lb_Team1Players.List(i));
        desktop_test::Settle();
    }
    QWidget* W(const forms::Control& control) const { return view.WidgetOf(control); }
    bool CardShows() const { return W(m->pb_PopData)->isVisible(); }
};

TEST_F(PopupsView, ThePointerOverAFielderAndAListRowShowsHisCard) {
    QWidget* shortstop = W(m->lbl_SS);
    ASSERT_TRUE(shortstop && shortstop->isVisible());
    QTest::mouseMove(shortstop, shortstop->rect().center());
    desktop_test::Settle();
    EXPECT_TRUE(CardShows());
    EXPECT_EQ(m->lbl_name.Caption.get(), m->lbl_SS.Caption.get());
    // The card stands right of the label, raised by a third of its height: on the game screen at
    // the numbers the label has inside the ballpark picture.
    EXPECT_EQ(m->pb_PopData.Left.get(), 6000 + m->lbl_SS.Width.get());

    // The batting list draws its rows as tall as a line of its font: the row the pointer is on is
    // the one the game divides out of the pointer's height.
    auto* list = qobject_cast<QListWidget*>(W(m->lb_NowBatting));
    ASSERT_TRUE(list);
    ASSERT_GE(list->count(), 9);
    for (int row : {0, 4, 8}) {
        SCOPED_TRACE(row);
        const QRect line = list->visualItemRect(list->item(row));
        EXPECT_EQ(line.height(), desktop::LineHeightPixels(list->font()));
        QTest::mouseMove(list->viewport(), line.center());
        desktop_test::Settle();
        const std::string entry = m->lb_NowBatting.List(row);
        EXPECT_EQ(m->lbl_name.Caption.get(), entry.substr(0, entry.find('=')));
        EXPECT_TRUE(CardShows());
    }

    // Over the bare field the card goes.
    QWidget* field = W(m->Picture2);
    QTest::mouseMove(field, QPoint(5, 5));
    desktop_test::Settle();
    EXPECT_FALSE(CardShows());
}

TEST_F(PopupsView, MovePlayersDragsARunnerByHisCentre) {
    m->chk_move.Value = forms::vbChecked;
    QWidget* runner = W(m->lbl_1Brunner);
    ASSERT_TRUE(runner && runner->isVisible());
    const QPoint start = runner->mapTo(&view.Window(), runner->rect().center());
    QTest::mousePress(runner, Qt::LeftButton, {}, runner->rect().center());
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(runner, runner->mapFrom(&view.Window(), start + QPoint(10 * step, 5 * step)));
        desktop_test::Settle();
    }
    QTest::mouseRelease(runner, Qt::LeftButton, {}, runner->rect().center());
    desktop_test::Settle();
    // 40 pixels right and 20 down, give or take the pixel the centre falls on.
    EXPECT_NEAR(m->lbl_1Brunner.Left.get(), 11000 + 40 * 15, 15);
    EXPECT_NEAR(m->lbl_1Brunner.Top.get(), 5500 + 20 * 15, 15);
    EXPECT_NEAR(runner->mapTo(&view.Window(), runner->rect().center()).x(), start.x() + 40, 1);
    EXPECT_FALSE(CardShows());
}

TEST_F(PopupsView, ARightClickOnThePitcherOpensTheRostersWindowAtHisRow) {
    QWidget* pitcher = W(m->lbl_Pitch);
    ASSERT_TRUE(pitcher && pitcher->isVisible());
    QTest::mouseClick(pitcher, Qt::RightButton, {}, pitcher->rect().center());
    desktop_test::Settle();
    EXPECT_TRUE(s->Visible.get());
    EXPECT_TRUE(view.FrameOf(*s)->isVisible());
    EXPECT_FALSE(m->Enabled.get());
    EXPECT_EQ(s->SSTab1.Tab.get(), 1);
    EXPECT_EQ(s->MSHFlexGrid2.TextMatrix(s->MSHFlexGrid2.GetRow(), 1), m->lbl_Pitch.Caption.get());
    EXPECT_TRUE(W(s->MSHFlexGrid2)->isVisible());
    EXPECT_TRUE(s->lb_HomePitchers.Enabled.get());
    EXPECT_FALSE(s->lb_VisPitchers.Enabled.get());
}

}  // namespace
