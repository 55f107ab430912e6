/*
 * Tests the program's start-up on headless services. It checks the window and game state the
 * start-up leaves, the creation of each secondary window, and the warnings the start-up shows
 * without stopping: a narrow screen, a backup flag that is no Boolean, a lock that cannot be
 * checked, and an error raised after the start-up's own trap. Cases that vary stored settings or
 * files build a fresh HeadlessProgram before calling Start. Others arrange the fixture's p first.
 * A parameterised suite then applies one table of ExitCase values to both ways of leaving, closing
 * the window and the Exit menu entry, to check when the EXIT question is asked and whether the
 * program ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/KeyState.h"
#include "platform/basic/Error.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Vars.h"

namespace shell_test {
namespace {

using platform::MsgBoxIcon;
using platform::MsgBoxResult;

// Reads the items by index from 0 to ListCount − 1; an empty list gives an empty vector.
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
    // 1280 × 15 = 19200 and 768 × 15 = 11520 twips.
    EXPECT_EQ(m.Height.Twips(), 11520);
    EXPECT_EQ(m.Left.Twips(), 10);
    // The bottom sits at 1080 × 15 = 16200 twips, so Top is 16200 − 11520 = 4680.
    EXPECT_EQ(m.Top.Twips() + m.Height.Twips(), 1080 * 15);
    EXPECT_EQ(m.BackColor.get(), 0x404040);
    EXPECT_TRUE(m.lbl_billboard.Visible);
    EXPECT_EQ(m.lbl_billboard.Caption.get(), std::string(shell::kGettingStartedText));
    EXPECT_EQ(m.lbl_billboard.FontSize.get(), 12);
    EXPECT_FALSE(m.Picture2.Visible);
    EXPECT_FALSE(m.mnu_GameSetup.Visible);
    // These entries stay visible while Game Setup and Ballpark Photo are hidden.
    for (forms::Menu* entry : {&m.mnuStats, &m.mnu_LineupRost, &m.mnu_Stats, &m.mnu_Layout, &m.mnu_Options}) {
        EXPECT_TRUE(entry->Visible) << entry->Name();
    }
    EXPECT_FALSE(m.mnu_BallparkPhoto.Visible);
    // A 1920 × 1080 screen passes the resolution check, so nothing is shown.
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
    // A Left of 30000 twips is beyond the 19200-twip window, so both labels start off the visible
    // area.
    EXPECT_EQ(m.lbl_Batter.Left.Twips(), 30000);
    EXPECT_EQ(m.lbl_Pitch.Left.Twips(), 30000);
    EXPECT_FALSE(m.lbl_Command3.Enabled);
    EXPECT_FALSE(companion().cmd_PrepLaunch.Enabled);
    EXPECT_FALSE(m.lbl_GameOver.Visible);
    EXPECT_FALSE(options().Check12.Enabled);
    EXPECT_FALSE(options().Check13.Enabled);
    EXPECT_FALSE(options().Check15.Enabled);
    // The layout base is the window size the start-up set.
    EXPECT_EQ(m.LayoutBaseWidth, 19200);
    EXPECT_EQ(m.LayoutBaseHeight, 11520);
    EXPECT_EQ(m.lbl_PitcherFatigue.Caption.get(), "1.000");
    EXPECT_EQ(m.lbl_PlayBall.Width.Twips(), 15);
    EXPECT_EQ(companion().lbl_ScreenRes.Caption.get(), "1920 X 1080");
    EXPECT_EQ(options().lbl_ScreenRes.Caption.get(), "Screen resolution = 1920 X 1080");
    EXPECT_EQ(m.fra_RangeData[1].Left.Twips(), 18855 - 3480 + 50);  // the card panel as laid out
    EXPECT_EQ(rosters().MSHFlexGrid1.ColWidth(0), 300);
    EXPECT_EQ(rosters().MSHFlexGrid4.ColWidth(1), 1250);
    EXPECT_EQ(rosters().MSHFlexGrid3.ColWidth(2), 950);
}

// created comes from the fixture's observer, which counts each creation by form name.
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

// A 1024 × 768 screen fails the check: the same critical warning is shown twice, and the window is
// still shown.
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

// With another copy running, End is called once, only Main is created, and it is never shown.
TEST_F(Startup, ASecondCopyEndsBeforeDoingAnything) {
    p.io.instanceLock.SetOtherCopyRunning(true);
    Start();
    EXPECT_EQ(Ended(), 1);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(created, (std::map<std::string, int>{{"Main", 1}}));
    EXPECT_FALSE(main().Visible);
}

// Each stored value goes into a fresh program so that no earlier setting leaks in. The report
// shows at most 40 characters followed by "...".
TEST_F(Startup, ABackupFlagThatIsNoBooleanIsReportedOnceAndReplaced) {
    struct Case {
        const char* what;
        std::string stored;
        std::string shown;
    };
    // 50 MiB of text, to check that the report stays short.
    const std::string huge(50 * 1024 * 1024, 'x');
    for (const Case& c : {Case{"a word", "maybe", "maybe"}, Case{"a number too large", "1e400", "1e400"},
                          Case{"50 MB of text", huge, std::string(40, 'x') + "..."}}) {
        SCOPED_TRACE(c.what);
        testing_support::HeadlessProgram first;
        first.io.settings.SaveSetting("Menu Editor", "mnu_Backup", c.stored);
        first.program->Start();
        const auto messages = first.io.dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "The setting \"mnu_Backup\" in section \"Menu Editor\" holds \"" +
                                        c.shown +
                                        "\", which is neither True nor False.\r\n\r\n"
                                        "It has been reset to False: no database backup is pending.");
        EXPECT_EQ(messages[0].title, "Kelvane Baseball");
        EXPECT_EQ(messages[0].icon, MsgBoxIcon::Exclamation);
        // The bad flag is reported as a message only, not through the error report.
        EXPECT_FALSE(first.program->errorReport.LastReport().has_value());
        // The start-up ran to its end and no backup was made.
        shell::Main& m = first.program->forms.Get<shell::Main>();
        EXPECT_FALSE(m.mnu_Backup.Checked);
        // The full window width shows the start-up went on to its layout after the message.
        EXPECT_EQ(m.Width.Twips(), 19200);
        EXPECT_EQ(first.io.settings.GetSetting("Menu Editor", "mnu_Backup", ""), "False");

        // The next start has nothing to report.
        testing_support::HeadlessProgram next;
        // Carries the rewritten value into a new program, to prove that "False" is accepted
        // silently.
        next.io.settings.SaveSetting("Menu Editor", "mnu_Backup",
                                     first.io.settings.GetSetting("Menu Editor", "mnu_Backup", ""));
        next.program->Start();
        EXPECT_TRUE(next.io.dialogs.Messages().empty());
    }
    // Numbers convert as they always did: no report, and a request is a request.
    p.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "0");
    Start();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_FALSE(main().mnu_Backup.Checked);
}

// A message shown during the start-up runs its own event loop, in which the timers tick; the game's
// watch must not take the design's GAME OVER banner for a finished game, nor stop itself, before
// any game exists.
TEST_F(Startup, TimersTickingInAStartUpMessageRunNothingOfAGame) {
    // Each case causes exactly one kind of start-up message, named by a fragment its text must
    // contain.
    const struct {
        const char* what;
        std::function<void(testing_support::HeadlessProgram&)> cause;
        const char* message;  // part of the one message the start-up shows
    } cases[] = {
        {"a backup flag that is no Boolean",
         [](testing_support::HeadlessProgram& game) {
             game.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "maybe");
         },
         "neither True nor False"},
        {"a lock that cannot be checked",
         [](testing_support::HeadlessProgram& game) { game.io.instanceLock.SetProblem("no lock"); },
         "could not make sure that no other copy"},
        {"a narrow screen", [](testing_support::HeadlessProgram& game) { game.io.screen.SetSize(1024, 768); },
         "minimum requirement of 1280 x 1024"},
        {"a damaged game database",
         [](testing_support::HeadlessProgram& game) {
             std::ofstream(game.folder / "KLVBB.db", std::ios::trunc).close();
         },
         "file is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::HeadlessProgram game;
        c.cause(game);
        int shown = 0;
        // Runs while each dialog is up, advancing the clock by 500 so the timers tick inside the
        // message's loop.
        game.io.dialogs.WhileShown([&](const platform::DialogCall&) {
            ++shown;
            game.io.clock.Advance(500);
        });
        game.program->Start();

        EXPECT_GE(shown, 1);
        for (const platform::DialogCall& message : game.io.dialogs.Messages()) {
            EXPECT_NE(message.text.find(c.message), std::string::npos) << message.text;
        }
        shell::Main& m = game.program->forms.Get<shell::Main>();
        // The design's banner stays hidden, the home final stays "0", and Timer3 is still running
        // after the ticks.
        EXPECT_FALSE(m.lbl_GameOver.Visible);
        EXPECT_EQ(m.tb_IP_Home_Final.Text.get(), "0");
        EXPECT_TRUE(m.Timer3.Enabled);
        // The emergency stop still answers.
        game.io.keys.Press(platform::vbKeyControl);
        game.io.keys.Press(platform::vbKeyF12);
        game.io.clock.Advance(50);
        game.io.keys.Release(platform::vbKeyF12);
        game.io.keys.Release(platform::vbKeyControl);
        EXPECT_TRUE(m.lbl_Command3.Enabled);
    }
}

// A read-only store makes the reset fail too: the flag message comes first, then a second message,
// and error 75 with "read-only" in its description is recorded. The game must still be usable.
TEST_F(Startup, ABadFlagInAStoreThatCannotBeWrittenIsReportedWithBothFailures) {
    p.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "maybe");
    p.io.settings.SetReadOnly(true);
    Start();
    const auto messages = p.io.dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.find("\"mnu_Backup\""), std::string::npos);
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->number, 75);
    EXPECT_NE(program().errorReport.LastReport()->description.find("read-only"), std::string::npos);
    ExpectUsable(p);
}

// The lock's problem text appears in an exclamation warning, End is not called, and the game is
// usable afterwards.
TEST_F(Startup, ALockThatCannotBeCheckedWarnsAndTheGameStarts) {
    p.io.instanceLock.SetProblem("/games/kelvane/KLVBB.lock: Is a directory");
    Start();
    const auto messages = p.io.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MsgBoxIcon::Exclamation);
    EXPECT_EQ(messages[0].title, "Kelvane Baseball");
    EXPECT_NE(messages[0].text.find("could not make sure that no other copy"), std::string::npos);
    EXPECT_NE(messages[0].text.find("/games/kelvane/KLVBB.lock: Is a directory"), std::string::npos);
    EXPECT_EQ(Ended(), 0);
    ExpectUsable(p);
}

// The observer rebinds Activate on each created Main, so raising error 5 there tests the first
// thing after the load.
TEST_F(Startup, AnErrorAfterTheStartUpsOwnTrapIsReportedAndTheGameGoesOn) {
    // Showing the window is the first thing after the load; whatever fails there must not end
    // the program.
    program().forms.AddObserver(
        [](forms::Form& form) {
            if (auto* m = dynamic_cast<shell::Main*>(&form)) {
                m->Activate.Rebind([] { basic::Raise(5, "Invalid procedure call or argument"); });
            }
        },
        [](forms::Form&) {});
    EXPECT_NO_THROW(Start());
    const auto report = program().errorReport.LastReport();
    ASSERT_TRUE(report.has_value());
    // The empty code, together with number 5, is what this report holds for an error raised
    // through basic::Raise here.
    EXPECT_EQ(report->code, "");
    EXPECT_EQ(report->number, 5);
    EXPECT_EQ(p.io.dialogs.LastMessage()->title, "Program Error");
    // The window was shown before the failing event, and its first resize still came.
    EXPECT_TRUE(main().Visible);
    // IsCaptured shows the resizer took its first resize even though Activate failed.
    EXPECT_TRUE(main().Resizer1.IsCaptured());
    EXPECT_EQ(Ended(), 0);
}

// --- The exit rule ---

struct ExitCase {
    const char* name;
    bool gameOver;
    bool billboard;
    forms::Color gameOverColour;
    MsgBoxResult answer;  // the answer, if the question comes
    // Whether the EXIT question must appear, and whether the program must end, under these
    // conditions.
    bool asks;
    bool ends;
};

class ExitRule : public StartedShell, public ::testing::WithParamInterface<ExitCase> {
  protected:
    // Sets the three screen conditions the exit rule reads and queues the answer to a Yes/No
    // question, if one comes.
    void Arrange() {
        const ExitCase& c = GetParam();
        main().lbl_GameOver.Visible = c.gameOver;
        main().lbl_billboard.Visible = c.billboard;
        main().lbl_GameOver.ForeColor = c.gameOverColour;
        p.io.dialogs.QueueAnswer(c.answer);
    }
    // Counts only messages titled "EXIT program?", and checks the wording, buttons and icon of
    // each.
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
    // RequestClose returns whether the window may close.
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

// The question comes only with GAME OVER shown, the billboard hidden and the banner not yellow.
// Only a No to it keeps the program running. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Shell, ExitRule,
    ::testing::Values(ExitCase{"NoFinishedGame", false, false, kCyan, MsgBoxResult::No, false, true},
                      ExitCase{"NoLayoutYet", true, true, kCyan, MsgBoxResult::No, false, true},
                      ExitCase{"StatisticsSaved", true, false, kYellow, MsgBoxResult::No, false, true},
                      ExitCase{"UnsavedAnsweredYes", true, false, kCyan, MsgBoxResult::Yes, true, true},
                      ExitCase{"UnsavedAnsweredNo", true, false, kCyan, MsgBoxResult::No, true, false}),
    [](const ::testing::TestParamInfo<ExitCase>& c) { return std::string(c.param.name); });

// ExitGame ends at once, with no question, even with GAME OVER shown and the billboard hidden.
TEST_F(Startup, ExitGameEndsWithoutAQuestionAndUnloadsTheRosters) {
    Start();
    main().lbl_GameOver.Visible = true;
    main().lbl_billboard.Visible = false;
    // Loads the roster form so its unloading can be seen.
    rosters();
    // Clears earlier calls, so only what ExitGame shows is counted.
    p.io.dialogs.ClearCalls();
    program().shell.ExitGame();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_EQ(Ended(), 1);
    EXPECT_FALSE(program().forms.IsLoaded<teams::PlayerDataForm>());
    EXPECT_FALSE(program().forms.IsLoaded<shell::Main>());
}

}  // namespace
}  // namespace shell_test
