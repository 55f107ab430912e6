#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Vars.h"

namespace shell_test {
namespace {

using platform::MsgBoxIcon;
using platform::MsgBoxResult;

std::vector<std::string> ListItems(const forms::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

using Startup = ShellFixture;

TEST_F(Startup, LeavesTheGameScreenReadyForALayout) {
    Start();
    shell::Main& m = main();
    EXPECT_TRUE(m.Visible);
    EXPECT_EQ(m.Caption.get(), "Kelvane Baseball (Build 230--- BETA TEST ---)");
    // 1280 x 768 pixels at the left edge, its bottom on the bottom of the 1920 x 1080 screen.
    EXPECT_EQ(m.Width.Twips(), 19200);
    EXPECT_EQ(m.Height.Twips(), 11520);
    EXPECT_EQ(m.Left.Twips(), 10);
    EXPECT_EQ(m.Top.Twips() + m.Height.Twips(), 1080 * 15);
    EXPECT_EQ(m.BackColor.get(), 0x404040);
    EXPECT_TRUE(m.lbl_billboard.Visible);
    EXPECT_EQ(m.lbl_billboard.Caption.get(), std::string(shell::kGettingStartedText));
    EXPECT_EQ(m.lbl_billboard.FontSize.get(), 12);
    EXPECT_FALSE(m.Picture2.Visible);
    EXPECT_FALSE(m.mnu_GameSetup.Visible);
    for (forms::Menu* entry : {&m.mnuStats, &m.mnu_LineupRost, &m.mnu_Stats, &m.mnu_Layout, &m.mnu_Options}) {
        EXPECT_TRUE(entry->Visible) << entry->Name();
    }
    EXPECT_FALSE(m.mnu_BallparkPhoto.Visible);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

TEST_F(Startup, SetsTheGameStateItNames) {
    Start();
    shell::Main& m = main();
    EXPECT_EQ(program().vars.TeamAtBat, 1);
    EXPECT_EQ(program().vars.TracerColour, "16777215");
    EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
    EXPECT_EQ(ListItems(m.lb_BaseRunner), (std::vector<std::string>{".", ".", ".", "."}));
    EXPECT_EQ(ListItems(m.lb_IP_Home), std::vector<std::string>{".00"});
    EXPECT_EQ(ListItems(m.lb_IP_Visitor), std::vector<std::string>{".00"});
    for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
        EXPECT_EQ(runner->Caption.get(), ".");
        EXPECT_FALSE(runner->Visible);
    }
    EXPECT_EQ(m.lbl_Batter.Caption.get(), ". ");
    EXPECT_TRUE(m.lbl_Batter.Visible);
    EXPECT_EQ(m.lbl_Batter.Left.Twips(), 30000);
    EXPECT_EQ(m.lbl_Pitch.Left.Twips(), 30000);
    EXPECT_FALSE(m.lbl_Command3.Enabled);
    EXPECT_FALSE(companion().cmd_PrepLaunch.Enabled);
    EXPECT_FALSE(m.lbl_GameOver.Visible);
    EXPECT_FALSE(options().Check12.Enabled);
    EXPECT_FALSE(options().Check13.Enabled);
    EXPECT_FALSE(options().Check15.Enabled);
    EXPECT_EQ(m.LayoutBaseWidth, 19200);
    EXPECT_EQ(m.LayoutBaseHeight, 11520);
    EXPECT_EQ(m.lbl_PitcherFatigue.Caption.get(), "1.000");
    EXPECT_EQ(m.lbl_PlayBall.Width.Twips(), 15);
    EXPECT_EQ(companion().lbl_ScreenRes.Caption.get(), "1920 X 1080");
    EXPECT_EQ(options().lbl_ScreenRes.Caption.get(), "Screen resolution = 1920 X 1080");
    EXPECT_EQ(m.fra_RangeData[1].Left.Twips(), 18855 - 4665 + 50);
    EXPECT_EQ(rosters().MSHFlexGrid1.ColWidth(0), 300);
    EXPECT_EQ(rosters().MSHFlexGrid4.ColWidth(1), 1250);
    EXPECT_EQ(rosters().MSHFlexGrid3.ColWidth(2), 950);
}

TEST_F(Startup, CreatesEverySecondaryWindowOnceAndHidden) {
    Start();
    for (const char* name : {"OptionsForm", "Main_ctrls", "LoadTeamsForm", "CustMsgBox", "CustMsgBoxBinary",
                             "frmAbout", "PlayerDataForm"}) {
        EXPECT_EQ(created[name], 1) << name;
    }
    for (forms::Form* form : program().forms.LoadedForms()) {
        if (form->Name() != "Main") {
            EXPECT_FALSE(form->Visible) << form->Name();
        }
    }
    // The placement keeps them where they belong, tick after tick, without creating them again.
    p.io.clock.Advance(200);
    EXPECT_EQ(created["CustMsgBox"], 1);
    EXPECT_EQ(created["Main_ctrls"], 1);
}

TEST_F(Startup, WarnsTwiceAboutANarrowScreenAndGoesOn) {
    p.io.screen.SetSize(1024, 768);
    Start();
    const auto messages = p.io.dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.title, "Screen Resolution setting is incompatible.");
        EXPECT_EQ(message.text,
                  "Your screen resolution must be set to the minimum requirement of 1280 x 1024");
        EXPECT_EQ(message.icon, MsgBoxIcon::Critical);
    }
    EXPECT_TRUE(main().Visible);
    EXPECT_EQ(main().Top.Twips() + main().Height.Twips(), 768 * 15);
}

TEST_F(Startup, ASecondCopyEndsBeforeDoingAnything) {
    p.io.instanceLock.SetOtherCopyRunning(true);
    Start();
    EXPECT_EQ(Ended(), 1);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(created, (std::map<std::string, int>{{"Main", 1}}));
    EXPECT_FALSE(main().Visible);
}

TEST_F(Startup, AFailureInTheFirstStepsEndsTheStartUpWithACodelessReport) {
    // Only "True" and "False" are ever written there.
    p.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "maybe");
    Start();
    const auto report = program().errorReport.LastReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->code, "");
    EXPECT_EQ(report->number, 13);
    EXPECT_EQ(p.io.dialogs.LastMessage()->title, "Program Error");
    // The rest of the start-up did not run; the window shows as it was left. (Its first resize
    // still selects the options panel's "Card data at TOP", which creates the panel.)
    EXPECT_TRUE(main().Visible);
    EXPECT_EQ(main().lbl_billboard.Caption.get(), "Getting started");
}

// --- The exit rule ---

struct ExitCase {
    const char* name;
    bool gameOver;
    bool billboard;
    forms::Color gameOverColour;
    MsgBoxResult answer;  // the answer, if the question comes
    bool asks;
    bool ends;
};

class ExitRule : public StartedShell, public ::testing::WithParamInterface<ExitCase> {
  protected:
    void Arrange() {
        const ExitCase& c = GetParam();
        main().lbl_GameOver.Visible = c.gameOver;
        main().lbl_billboard.Visible = c.billboard;
        main().lbl_GameOver.ForeColor = c.gameOverColour;
        p.io.dialogs.QueueAnswer(c.answer);
    }
    int Questions() const {
        int asked = 0;
        for (const auto& message : p.io.dialogs.Messages()) {
            if (message.title == "EXIT program?") {
                EXPECT_EQ(
                    message.text,
                    "Don't forget to go to the Stats Form and save all stats using 'SAVE to DB'.\r\n\r\n"
                    "Do you still want to EXIT?");
                EXPECT_EQ(message.buttons, platform::MsgBoxButtons::YesNo);
                EXPECT_EQ(message.icon, MsgBoxIcon::None);
                ++asked;
            }
        }
        return asked;
    }
};

TEST_P(ExitRule, ClosingTheWindow) {
    Arrange();
    const bool closed = main().RequestClose();
    EXPECT_EQ(Questions(), GetParam().asks ? 1 : 0);
    EXPECT_EQ(closed, GetParam().ends);
    EXPECT_EQ(Ended(), GetParam().ends ? 1 : 0);
    EXPECT_EQ(program().forms.IsLoaded<shell::Main>(), !GetParam().ends);
}

TEST_P(ExitRule, TheExitMenuEntry) {
    Arrange();
    main().mnu_Exit.Click();
    EXPECT_EQ(Questions(), GetParam().asks ? 1 : 0);
    EXPECT_EQ(Ended(), GetParam().ends ? 1 : 0);
    EXPECT_EQ(program().forms.IsLoaded<shell::Main>(), !GetParam().ends);
}

constexpr forms::Color kCyan = forms::vbCyan;
constexpr forms::Color kYellow = forms::vbYellow;

INSTANTIATE_TEST_SUITE_P(
    Shell, ExitRule,
    ::testing::Values(ExitCase{"NoFinishedGame", false, false, kCyan, MsgBoxResult::No, false, true},
                      ExitCase{"NoLayoutYet", true, true, kCyan, MsgBoxResult::No, false, true},
                      ExitCase{"StatisticsSaved", true, false, kYellow, MsgBoxResult::No, false, true},
                      ExitCase{"UnsavedAnsweredYes", true, false, kCyan, MsgBoxResult::Yes, true, true},
                      ExitCase{"UnsavedAnsweredNo", true, false, kCyan, MsgBoxResult::No, true, false}),
    [](const ::testing::TestParamInfo<ExitCase>& c) { return std::string(c.param.name); });

TEST_F(Startup, ExitGameEndsWithoutAQuestionAndUnloadsTheRosters) {
    Start();
    main().lbl_GameOver.Visible = true;
    main().lbl_billboard.Visible = false;
    rosters();
    p.io.dialogs.ClearCalls();
    program().shell.ExitGame();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(Ended(), 1);
    EXPECT_FALSE(program().forms.IsLoaded<teams::PlayerDataForm>());
    EXPECT_FALSE(program().forms.IsLoaded<shell::Main>());
}

}  // namespace
}  // namespace shell_test
