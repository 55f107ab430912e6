/*
 * Tests the game screen's small behaviours one control at a time: the out lights driven by the
 * outs caption, the cleaning of doubled line breaks in the ticker, the number label that starts
 * the dice animation, the banner timer, the pop-up card reset, the logo picker and the designed
 * fonts. Most tests set a property or deliver an event on a started shell, then read back other
 * controls, the shared vars, or the recorded dialog, sound and file-open calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/GameScreenControls.h"
#include "state/Colours.h"
#include "state/Vars.h"

namespace shell_test {
namespace {

using platform::SoundAction;

using GameScreen = StartedShell;

TEST_F(GameScreen, TheOutLightsFollowTheOutsFigure) {
    // Each step sets the outs caption and gives the fill colour each light must then show; 255 is
    // the lit colour and IdleColour the unlit one.
    struct Step {
        const char* caption;
        forms::Color first, second;
    } steps[] = {
        {"1", 255, IdleColour}, {"2", 255, 255},
        {"4", 255, 255},  // not a count: unchanged
        {"", 255, 255},         {"3", IdleColour, IdleColour},
        {"1", 255, IdleColour}, {"0", IdleColour, IdleColour},
    };
    for (const auto& s : steps) {
        main().lbl_ScoreboardOuts.Caption = s.caption;
        EXPECT_EQ(main().shp_out1.FillColor.get(), s.first) << '"' << s.caption << '"';
        EXPECT_EQ(main().shp_out2.FillColor.get(), s.second) << '"' << s.caption << '"';
    }
}

// Only the pair "\r\n\r\n" collapses, in one left-to-right pass. Three breaks turn into two,
// because the first two merge and the third stays. Four also turn into two, one from each pair. A
// lone "\n" or "\r" run is left alone.
TEST(TickerCleanUp, DoubledLineBreaksBecomeOne) {
    struct Case {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"Single.\r\n\r\nOut.\r\n", "Single.\r\nOut.\r\n"},
        {"a\r\n\r\n\r\nb", "a\r\n\r\nb"},      // three keep two
        {"a\r\n\r\n\r\n\r\nb", "a\r\n\r\nb"},  // four keep two
        {"a\n\nb\r\r", "a\n\nb\r\r"},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::WithoutDoubledLineBreaks(c.text), c.cleaned) << c.text;
}

// Setting the ticker box text triggers a clean-up of vars.TickerText, the shared copy, while the
// box keeps the doubled break it was given.
TEST_F(GameScreen, EveryChangeOfTheTickerCleansTheSharedTextNotTheBox) {
    program().vars.TickerText = "Strikeout.\r\n\r\nWalk.\r\n";
    main().lb_ResultsTicker.Text = "Strikeout.\r\n\r\n";
    EXPECT_EQ(program().vars.TickerText, "Strikeout.\r\nWalk.\r\n");
    EXPECT_EQ(main().lb_ResultsTicker.Text.get(), "Strikeout.\r\n\r\n");
}

class NumberClick : public StartedShell {
  protected:
    // Shows Picture2 with a bitmap so that the number click counts a ballpark as loaded.
    void LoadBallpark() {
        main().Picture2.Visible = true;
        main().Picture2.Picture = (p.folder.Path() / "ballparks" / "park.bmp").string();
    }
    // Clears the recorded sounds and dialogs first, so each check sees only this click's calls.
    void Click() {
        p.io.sound.Clear();
        p.io.dialogs.ClearCalls();
        main().lbl_value.Click();
    }
};

// Without a ballpark the click only shows an information message and leaves the dice timer off.
TEST_F(NumberClick, WithoutABallparkItAsksForOne) {
    Click();
    const auto message = p.io.dialogs.LastMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "Please load a ballpark layout.");
    EXPECT_EQ(message->icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(message->title, "Kelvane Baseball");
    EXPECT_FALSE(main().tmrDice1.Enabled);
}

// The click starts tmrDice1 and resets lblDiceTime from "77" to "0". The dice sound plays only
// once chk_mute is unchecked, because the design leaves it muted.
TEST_F(NumberClick, StartsTheNumberAnimationWithTheDiceSoundUnlessMuted) {
    LoadBallpark();
    main().lblDiceTime.Caption = "77";
    Click();  // muted at design
    EXPECT_TRUE(main().tmrDice1.Enabled);
    EXPECT_EQ(main().lblDiceTime.Caption.get(), "0");
    EXPECT_TRUE(p.io.sound.Calls().empty());

    // The timer is stopped so that the second click starts it afresh.
    main().tmrDice1.Enabled = false;
    options().chk_mute.Value = forms::vbUnchecked;
    Click();
    ASSERT_EQ(p.io.sound.Calls().size(), 1u);
    EXPECT_EQ(p.io.sound.Calls()[0].action, SoundAction::PlayWav);
    EXPECT_EQ(p.io.sound.Calls()[0].file, (p.folder.Path() / "media" / "DiceRoll.wav").string());
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

// A caption that already holds a four-digit number makes the click do nothing: no timer, sound or
// message.
TEST_F(NumberClick, ADrawnNumberIgnoresTheClick) {
    LoadBallpark();
    options().chk_mute.Value = forms::vbUnchecked;
    main().lbl_value.Caption = "0417";
    Click();
    EXPECT_FALSE(main().tmrDice1.Enabled);
    EXPECT_TRUE(p.io.sound.Calls().empty());
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
}

// With Check7 on, the click draws at once instead of animating. The queued draw of 0.999999 is the
// largest possible, and it shows as "999", never "1000". Afterwards lbl_value reads "0000", and no
// timer or sound runs.
TEST_F(NumberClick, AutoplayDrawsOnlyTheRangeRollAtOnce) {
    LoadBallpark();
    options().chk_mute.Value = forms::vbUnchecked;
    options().Check7.Value = forms::vbChecked;
    p.io.random.QueueRnd(0.999999);
    std::vector<std::string> shown;
    // Records every caption lbl_value2 passes through: "000" first, then the drawn value.
    const int watch = main().Subscribe([&](const forms::Notice& notice) {
        if (notice.control == &main().lbl_value2 && notice.prop == forms::PropId::Caption)
            shown.push_back(main().lbl_value2.Caption.get());
    });
    Click();
    main().Unsubscribe(watch);
    EXPECT_EQ(shown, (std::vector<std::string>{"000", "999"}));  // never 1000
    EXPECT_EQ(main().lbl_value.Caption.get(), "0000");
    EXPECT_FALSE(main().tmrDice1.Enabled);
    EXPECT_TRUE(p.io.sound.Calls().empty());
}

// The timer fires at 1000 ms: 999 ms is too early and 1001 ms is past it. The banner then hides
// and shrinks to 15 twips, while its timer stays enabled.
TEST_F(GameScreen, TheBannerHidesAfterASecondAndItsTimerRunsOn) {
    main().lbl_PlayBall.Width = 4815;
    main().lbl_PlayBall.Visible = true;
    main().tmr_PlayBall.Enabled = true;
    p.io.clock.Advance(999);
    EXPECT_TRUE(main().lbl_PlayBall.Visible);
    p.io.clock.Advance(2);
    EXPECT_FALSE(main().lbl_PlayBall.Visible);
    EXPECT_EQ(main().lbl_PlayBall.Width.Twips(), 15);
    EXPECT_TRUE(main().tmr_PlayBall.Enabled);
}

// Moving over Picture2 hides the card, clears PopCardFilled and starts Timer3 again. After GAME
// OVER, Timer3 stays off.
TEST_F(GameScreen, ThePointerOverTheBallparkResetsThePopUpCard) {
    main().pb_PopData.Visible = true;
    main().PopCardFilled = 1;
    main().Timer3.Enabled = false;
    main().Picture2.MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(main().pb_PopData.Visible);
    EXPECT_EQ(main().PopCardFilled, 0);
    EXPECT_TRUE(main().Timer3.Enabled);

    // After the game the watch stays off.
    main().lbl_GameOver.Visible = true;
    main().Timer3.Enabled = false;
    main().Picture2.MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(main().Timer3.Enabled);

    // Changing tb_FindSelection also clears PopCardFilled.
    main().PopCardFilled = 1;
    main().tb_FindSelection.Text = "Ada_Quill";
    EXPECT_EQ(main().PopCardFilled, 0);
}

// A double click on a card caption shows its back colour as a decimal number; the pitcher's
// caption shows CardUsedColour once it is set.
TEST_F(GameScreen, TheCardCaptionsTellTheirColour) {
    main().lbl_BatterStats.DblClick();
    EXPECT_EQ(p.io.dialogs.LastMessage()->text, "4210752");
    main().lbl_PitcherStats.BackColor = CardUsedColour;
    main().lbl_PitcherStats.DblClick();
    EXPECT_EQ(p.io.dialogs.LastMessage()->text, "16746012");
}

TEST_F(GameScreen, TheValueLabelShowsTheHand) {
    main().lbl_value.MouseMove(0, 0, 1, 1);
    EXPECT_EQ(main().lbl_value.MousePointer.get(), forms::vbCustom);
}

class LogoPicker : public StartedShell {
  protected:
    // Path of a logo in the program folder's logos subfolder.
    std::string Logo(const char* name) { return (p.folder.Path() / "logos" / name).string(); }
};

// A cancelled file dialog (nullopt) leaves the pictures and tags empty on both windows. The dialog
// was still asked for with its title, its filter and the logos folder.
TEST_F(LogoPicker, CancellingChangesNothing) {
    p.io.dialogs.QueueOpenFile(std::nullopt);
    main().Picture4.Click();
    EXPECT_EQ(main().Picture4.Picture.get(), "");
    EXPECT_EQ(rosters().Picture4.Tag.get(), "");
    const auto& call = p.io.dialogs.Calls().back();
    ASSERT_TRUE(call.file.has_value());
    EXPECT_EQ(call.file->title, "Open Image");
    EXPECT_EQ(call.file->filter, "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg");
    EXPECT_EQ(call.file->initialFolder, p.folder.Path() / "logos" / "");
}

// Picture4 is the home logo: the chosen file goes into Picture and Tag on both the main and
// rosters windows, while Picture3 stays empty.
TEST_F(LogoPicker, TheHomeLogoChangesOnBothWindowsAndTheVisitorsStays) {
    const std::string file = Logo("quillan_herons.jpg");
    p.io.dialogs.QueueOpenFile(file);
    main().Picture4.Click();
    EXPECT_EQ(main().Picture4.Picture.get(), file);
    EXPECT_EQ(main().Picture4.Tag.get(), file);
    EXPECT_EQ(rosters().Picture4.Picture.get(), file);
    EXPECT_EQ(rosters().Picture4.Tag.get(), file);
    EXPECT_EQ(main().Picture3.Picture.get(), "");
    EXPECT_EQ(rosters().Picture3.Tag.get(), "");
}

// Choosing a file that is not an image is reported with number 481 and leaves Picture3 empty.
TEST_F(LogoPicker, AFileThatIsNoPictureIsReportedAndChangesNothing) {
    p.io.dialogs.QueueOpenFile((p.folder.Path() / "HELP.htm").string());
    main().Picture3.DblClick();
    EXPECT_EQ(main().Picture3.Picture.get(), "");
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->number, 481);
}

// Design values that once slipped: each control shows the font its design names.
TEST_F(GameScreen, ControlsLookAsDesigned) {
    // A control, plus the font name, size and bold flag its design gives; the size is compared
    // with a float tolerance because of values such as 9.75.
    struct Case {
        const forms::Control* control;
        const char* font;
        float size;
        bool bold;
    };
    for (const Case& c : {Case{&main().lbl_Command3, "Arial", 9.75f, true},
                          Case{&rosters().lbl_exit, "Arial Rounded MT Bold", 12, false}}) {
        SCOPED_TRACE(c.control->Name());
        EXPECT_EQ(c.control->FontName.get(), c.font);
        EXPECT_FLOAT_EQ(c.control->FontSize.get(), c.size);
        EXPECT_EQ(c.control->FontBold.get(), c.bold);
    }
    // "Next Up..." has no border until the mouse button is pressed on it.
    EXPECT_EQ(main().lbl_Command3.BorderStyle.get(), forms::vbBSNone);
    EXPECT_EQ(main().lbl_Command3.BackColor.get(), 0x808080);
    EXPECT_EQ(rosters().lbl_exit.Caption.get(), "X");
    EXPECT_EQ(rosters().lbl_exit.Alignment.get(), forms::vbCenter);
}

}  // namespace
}  // namespace shell_test
