// Lineup editing with the mouse in the desktop view: a bench player dragged onto a position of
// the field diagram; and, for a person to look at, the game screen once "X" has started play.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "desktop/DesktopView.h"
#include "desktop/GameShot.h"
#include "desktop/GameWindow.h"
#include "desktop/QtDragHost.h"
#include "desktop/Settle.h"
#include "lineups/Lineups.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace {

void LoadTeams(Program& program) {
    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Show();
    dialog.Combo1.Text = "Bramblewick Foxes";
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = "Port Brannagh O'Dowds";
    dialog.lbl_LoadHome.Click();
    dialog.lbl_SetLineups.Click();
    desktop_test::Settle();
}

void Fill(forms::ListBox& list, std::initializer_list<const char*> items) {
    list.Clear();
    for (const char* item : items) list.AddItem(item);
}

// The game with the desktop view's own drags.
struct LineupDrag : ::testing::Test {
    desktop::QtDragHost dragHost;
    testing_support::HeadlessProgram headless{true, &dragHost};
    Program& program = *headless.program;
    desktop::DesktopView view{program.forms, 1.0};

    LineupDrag() { view.AttachDragHost(dragHost); }

    void Start() {
        program.Start();
        shell::Main& main = program.forms.Get<shell::Main>();
        view.SetMainForm(main);
        main.Show();
        view.Window().show();
        desktop_test::Settle();
    }
};

TEST_F(LineupDrag, ABenchPlayerDraggedOntoTheCatchersSpotWithTheMouseReplacesHim) {
    Start();
    LoadTeams(program);
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    ASSERT_TRUE(s.Visible.get());
    Fill(s.lb_Team1Players,
         {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"});
    Fill(s.lb_Team1Roster, {"Kim=SS", "Joe=C"});
    desktop_test::Settle();

    auto* bench = qobject_cast<QListWidget*>(view.WidgetOf(s.lb_Team1Roster));
    QWidget* catcher = view.WidgetOf(s.lbl_C);
    ASSERT_TRUE(bench && catcher);
    QWidget* port = bench->viewport();
    // The press takes hold of "Joe=C" though "Kim=SS" was not selected before.
    const QPoint from = bench->visualItemRect(bench->item(1)).center();
    const QPoint to = port->mapFromGlobal(catcher->mapToGlobal(catcher->rect().center()));
    bool released = false;
    // The drag runs inside the press: the pointer moves and lets go while it waits.
    QTimer::singleShot(0, [&] {
        QTest::mouseMove(port, from + QPoint(0, 12));
        QTest::mouseMove(port, to);
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
        released = true;
    });
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    desktop_test::Settle();

    EXPECT_TRUE(released);
    EXPECT_EQ(s.lb_Team1Players.List(0), "Joe=C");
    ASSERT_EQ(s.lb_Team1Roster.ListCount(), 2);
    EXPECT_EQ(s.lb_Team1Roster.List(0), "Kim=SS");
    EXPECT_EQ(s.lb_Team1Roster.List(1), "Ann=C");
    // After the drag the press went on, with the bench as the drop left it: nothing selected.
    EXPECT_EQ(s.tb_Player_LB_Selected.Text.get(), "1");
    EXPECT_EQ(s.lb_Team1Roster.ListIndex.get(), -1);
    EXPECT_EQ(s.SSTab2.Tab.get(), 0);
}

TEST_F(LineupDrag, ADragLetGoOutsideEveryTargetChangesNothing) {
    Start();
    LoadTeams(program);
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    Fill(s.lb_Team1Roster, {"Kim=SS", "Joe=C"});
    const int lineup = s.lb_Team1Players.ListCount();
    desktop_test::Settle();
    auto* bench = qobject_cast<QListWidget*>(view.WidgetOf(s.lb_Team1Roster));
    QWidget* port = bench->viewport();
    const QPoint from = bench->visualItemRect(bench->item(0)).center();
    QTimer::singleShot(0, [&] {
        QTest::mouseMove(port, from + QPoint(40, 0));
        QTest::mouseRelease(port, Qt::LeftButton, {}, from + QPoint(40, 0));
    });
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    desktop_test::Settle();
    EXPECT_EQ(s.lb_Team1Roster.ListCount(), 2);
    EXPECT_EQ(s.lb_Team1Players.ListCount(), lineup);
    EXPECT_EQ(s.lb_Team1Roster.ListIndex.get(), 0);
}

TEST(LineupShot, PlayPanelsAfterX) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& main = shot.Start();
    // New Game: both teams picked in the team loading dialog, then "Set Pitchers/Lineups".
    shot.headless.io.modal.OnceModal("LoadTeamsForm", [](forms::Form& form) {
        auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
        dialog.Combo1.Text = "Bramblewick Foxes";
        dialog.lbl_LoadVisitor.Click();
        dialog.Combo1.Text = "Port Brannagh O'Dowds";
        dialog.lbl_LoadHome.Click();
        dialog.lbl_SetLineups.Click();
    });
    main.mnu_LoadTeams.Click();
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    // Both starters onto "P", as a user drags them.
    for (forms::ListBox* staff : {&s.lb_VisPitchers, &s.lb_HomePitchers}) {
        staff->DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        staff->DeliverUserSelect(0);
        shot.headless.io.drag.Next(&s.lbl_P);
        staff->OLEDrag();
    }
    EXPECT_TRUE(shot.Save(QStringLiteral("rosters-starters.png")));
    s.lbl_exit.Click();
    ASSERT_FALSE(s.Visible.get());
    EXPECT_TRUE(main.pbx_Controls.Visible.get());
    EXPECT_TRUE(main.lbl_Command3.Enabled.get());
    EXPECT_TRUE(main.Frame4.Visible.get());
    EXPECT_TRUE(shot.Save(QStringLiteral("play-panels.png")));
    // KLV_SHOT_HOLD_MS keeps the window on screen a while, for a screenshot of the whole display.
    const int hold = qEnvironmentVariableIntValue("KLV_SHOT_HOLD_MS");
    if (hold > 0) QTest::qWait(hold);
}

}  // namespace
