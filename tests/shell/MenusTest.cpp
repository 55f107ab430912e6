/*
 * Tests the game screen's menus and the About box on a started shell. Each test sets the controls
 * that gate a menu (pbx_Controls, lbl_billboard, lbl_Command3, lbl_GameOver, the game-in-progress
 * flag), clicks the menu, and reads back which windows showed, whether the game screen was
 * disabled, and the recorded modal, dialog and shell-open calls. The About tests drive the modal
 * box through OnModal handlers, which run while it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "reports/Form1.h"
#include "shell/frmAbout.h"

namespace shell_test {
namespace {

using platform::MsgBoxIcon;

using Menus = StartedShell;

// Before a ballpark layout is loaded, Options, Stats and Lineups open nothing and show no message.
TEST_F(Menus, BeforeALayoutTheWindowMenusDoNothingButStatsRpts) {
    main().mnu_Options.Click();
    main().mnu_Stats.Click();
    main().mnu_LineupRost.Click();
    EXPECT_FALSE(options().Visible);
    EXPECT_FALSE(rosters().Visible);
    EXPECT_TRUE(main().Enabled);
    EXPECT_TRUE(p.io.modal.Opened().empty());
    EXPECT_TRUE(p.io.dialogs.Messages().empty());

    // The data and reports window opens at any time, modeless, centred on the game screen.
    main().Move(1500, 900, 19200, 11520);
    // mnuStats, the data and reports menu, is not mnu_Stats. It is clicked as user input and opens
    // modeless.
    AsUser([&] { main().mnuStats.DeliverClick(); });
    const reports::Form1& data = program().forms.Get<reports::Form1>();
    EXPECT_TRUE(data.Visible);
    // Centred: the screen's left, plus half its width, minus half the window's width; here that is
    // 1500 + 9600 − Width/2.
    EXPECT_EQ(data.Left.Twips(), 1500 + 19200 * 0.5f - data.Width.Twips() * 0.5f);
    EXPECT_EQ(data.Top.Twips(), 900 + 11520 * 0.5f - data.Height.Twips() * 0.5f);
    EXPECT_TRUE(main().Enabled);
    EXPECT_TRUE(p.io.modal.Opened().empty());
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

TEST_F(Menus, NewGameOpensTheTeamLoadingDialogAndThenWaitsForNextUp) {
    // The dialog is closed without loading any team.
    main().mnu_LoadTeams.Click();
    // Only the team-loading modal opened, and Next Up is enabled afterwards.
    EXPECT_EQ(p.io.modal.Opened(), std::vector<std::string>{"LoadTeamsForm"});
    EXPECT_TRUE(main().lbl_Command3.Enabled);
}

TEST_F(Menus, HelpOpensTheHelpPage) {
    main().mnuHelp.Click();
    EXPECT_EQ(p.io.shell.Opened(), std::vector<std::string>{(p.folder.Path() / "HELP.htm").string()});
    // A page that does not open gives no message of the game's own.
    p.io.shell.SetResult(false);
    main().mnuHelp.Click();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

// Options opens only with the controls panel shown, the billboard hidden, a game in progress and
// Next Up enabled; a second click hides it.
TEST_F(Menus, OptionsOpensCentredAndClosesOnceAGameCanUseIt) {
    main().pbx_Controls.Visible = true;
    main().lbl_billboard.Visible = false;
    companion().tb_GameInProgress.Text = "1";
    main().lbl_Command3.Enabled = true;
    main().Move(1500, 900, 19200, 11520);

    main().mnu_Options.Click();
    EXPECT_TRUE(options().Visible);
    // Same centring as the data window: 1500 + (9600 − 3907.5) gives 7192.5 twips, and 900 + (5760
    // − 5370) gives 1290.
    EXPECT_EQ(options().Left.Twips(), 1500 + (19200 / 2 - 7815 / 2.0f));
    EXPECT_EQ(options().Top.Twips(), 900 + (11520 / 2 - 10740 / 2.0f));
    main().mnu_Options.Click();
    EXPECT_FALSE(options().Visible);

    // Not while a play runs, nor after the game.
    main().lbl_Command3.Enabled = false;
    main().mnu_Options.Click();
    EXPECT_FALSE(options().Visible);
    main().lbl_Command3.Enabled = true;
    main().lbl_GameOver.Visible = true;
    main().mnu_Options.Click();
    EXPECT_FALSE(options().Visible);
}

// With no game in progress, the panel shows Check4 only and keeps Check7 and lbl_ScreenRes hidden.
TEST_F(Menus, OptionsBeforeTheGameOffersOnlyTheFieldMarkersWhileNoPitcherIsChosen) {
    main().pbx_Controls.Visible = true;
    main().lbl_billboard.Visible = false;
    main().mnu_Options.Click();
    EXPECT_TRUE(options().Visible);
    EXPECT_TRUE(options().Check4.Visible);
    EXPECT_FALSE(options().Check7.Visible);
    EXPECT_FALSE(options().lbl_ScreenRes.Visible);
}

// With empty lineup lists the menu hides the rosters window instead of opening it, and the screen
// stays enabled.
TEST_F(Menus, LineupsNeedBothLineups) {
    main().lbl_Command3.Enabled = true;
    rosters().Show();
    main().mnu_LineupRost.Click();
    EXPECT_FALSE(rosters().Visible);
    EXPECT_TRUE(main().Enabled);
}

// Nine entries in each lineup let the menu open the rosters. The visitors' selection is cleared to
// -1 and the game screen is disabled until the window closes.
TEST_F(Menus, LineupsOpenTheRostersAndHoldTheGameScreen) {
    main().lbl_Command3.Enabled = true;
    for (int i = 0; i < 9; ++i) {
        rosters().lb_Team1Players.AddItem("Visitor_" + std::to_string(i) + "=C");
        rosters().lb_Team2Players.AddItem("Home_" + std::to_string(i) + "=C");
    }
    rosters().lb_Team1Players.ListIndex = 3;
    main().mnu_LineupRost.Click();
    EXPECT_TRUE(rosters().Visible);
    EXPECT_EQ(rosters().lb_Team1Players.ListIndex.get(), -1);
    EXPECT_FALSE(main().Enabled);

    // Open already: a second click hides it.
    main().Enabled = true;
    main().mnu_LineupRost.Click();
    EXPECT_FALSE(rosters().Visible);
}

// --- The About box ---

using About = StartedShell;

// The handler checks the box's captions while it is open, then presses OK; afterwards frmAbout is
// unloaded.
TEST_F(About, ShowsTheProgramsTitleVersionAndDescription) {
    bool seen = false;
    p.io.modal.OnModal("frmAbout", [&](forms::Form& form) {
        auto& box = static_cast<shell::frmAbout&>(form);
        EXPECT_EQ(box.Caption.get(), "About Kelvane Baseball");
        EXPECT_EQ(box.lblTitle.Caption.get(), "Kelvane Baseball");
        EXPECT_EQ(box.lblVersion.Caption.get(), "Version 2.3.0 Build 230--- BETA TEST ---");
        EXPECT_EQ(
            box.lblDescription.Caption.get().rfind("Kelvane is a statistics-based baseball simulation game "
                                                   "that uses most of the common statistics",
                                                   0),
            0u);
        seen = true;
        box.cmdOK.DeliverClick();
    });
    AsUser([&] { main().mnu_About.Click(); });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(program().forms.IsLoaded<shell::frmAbout>());
}

// The System Info button answers with a fixed message that has the OK button only.
TEST_F(About, SystemInformationIsUnavailable) {
    p.io.modal.OnModal(
        "frmAbout", [](forms::Form& form) { static_cast<shell::frmAbout&>(form).cmdSysInfo.DeliverClick(); });
    AsUser([&] { main().mnu_About.Click(); });
    const auto message = p.io.dialogs.LastMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "[ErrKLVfrmAbout-004]System Information Is Unavailable At This Time");
    EXPECT_EQ(message->title, "Kelvane Baseball");
    EXPECT_EQ(message->icon, MsgBoxIcon::None);
    EXPECT_EQ(message->buttons, platform::MsgBoxButtons::OKOnly);
}

// Even when the page fails to open, clicking the label asks for exactly one https page and unloads
// the box.
TEST_F(About, TheLinkOpensTheWebPageAndClosesTheBox) {
    p.io.shell.SetResult(false);
    p.io.modal.OnModal("frmAbout",
                       [](forms::Form& form) { static_cast<shell::frmAbout&>(form).Label1.DeliverClick(); });
    AsUser([&] { main().mnu_About.Click(); });
    ASSERT_EQ(p.io.shell.Opened().size(), 1u);
    EXPECT_EQ(p.io.shell.Opened()[0].rfind("https://", 0), 0u);
    EXPECT_FALSE(program().forms.IsLoaded<shell::frmAbout>());
}

// While the options panel is shown, the About menu opens no modal.
TEST_F(About, NotWhileTheOptionsPanelIsOpen) {
    options().Show();
    AsUser([&] { main().mnu_About.Click(); });
    EXPECT_TRUE(p.io.modal.Opened().empty());
}

}  // namespace
}  // namespace shell_test
