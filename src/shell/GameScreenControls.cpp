/*
 * Handles the main game screen's smaller events: the dice label that starts a roll, the hand
 * cursors, the play-ball banner's timer, the out lights, the results ticker's text, the pop-up
 * card with the game-state watch, and the logo pickers. Each handler reaches its form through the
 * program's form registry and acts through the program's services. The timer and ticker handlers
 * run inside Trap with their own codes, so an error there goes to the error report.
 */
#include "shell/GameScreenControls.h"

#include "Program.h"
#include "atbat/AtBat.h"
#include "options/OptionsForm.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"

namespace shell {

namespace {

constexpr int kRangeRollAutoplayTop = 999;
constexpr float kCollapsedBannerWidth = 15;

}  // namespace

// Each "\r\n\r\n" becomes one "\r\n": "a\r\n\r\nb" gives "a\r\nb".
std::string WithoutDoubledLineBreaks(const std::string& text) {
    return basic::Replace(text, "\r\n\r\n", "\r\n");
}

void DropDoubledLineBreaks(std::string& text) {
    // The text is reassigned only when a doubled break is present; text without one is left
    // untouched.
    if (text.find("\r\n\r\n") != std::string::npos) text = WithoutDoubledLineBreaks(text);
}

void GameScreenControls::lbl_value_Click() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    // A roll needs a visible ballpark with a picture loaded; otherwise the player is told, and
    // nothing starts.
    if (!m.Picture2.Visible || !m.Picture2.HasPicture()) {
        p.services.dialogs.MsgBox(std::string(kLoadBallparkFirst), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
        return;
    }
    if (m.lbl_value.Caption.get() != "0000") return;  // drawn, or being drawn
    // The autoplay setting is read from the options form's Check7 at each click and kept in the
    // shared vars.
    p.vars.AutoplayRoll = p.forms.Get<options::OptionsForm>().Check7.Ticked();
    if (p.vars.AutoplayRoll) {
        // Continuous autoplay: only the range roll, at once; the resolution draws the hit roll.
        m.lbl_value2.Caption = "000";
        // The range roll is drawn with the top 999 and shown on lbl_value2 before BeginAtBat
        // starts.
        p.services.random.Randomize();
        m.lbl_value2.Caption = basic::CStr(p.services.random.Draw(kRangeRollAutoplayTop));
        p.atbat.BeginAtBat();
        return;
    }
    // Without autoplay the roll is left to tmrDice1, with the dice time restarting at 0.
    m.lblDiceTime.Caption = "0";
    m.tmrDice1.Enabled = true;
    // The dice sound plays unless the mute box is checked.
    if (p.forms.Get<options::OptionsForm>().chk_mute.Value != forms::vbChecked) {
        p.services.sound.PlayWav(p.services.folder.Join(kDiceSound));
    }
}

void GameScreenControls::lbl_value_MouseMove() {
    m_program.shell.SetMouseCursor(m_program.forms.Get<Main>().lbl_value, kHandCursor);
}

void GameScreenControls::lbl_Stop_MouseMove() {
    m_program.shell.SetMouseCursor(m_program.forms.Get<Main>().lbl_Stop, kHandCursor);
}

void GameScreenControls::tmr_PlayBall_Timer() {
    // The tick leaves its timer running: the next "Next Up..." stops it.
    basic::Trap(m_program.errorReport, std::string(codes::kTmrPlayBall), [&] {
        Main& m = m_program.forms.Get<Main>();
        m.lbl_PlayBall.Visible = false;
        // The banner is hidden and also shrunk to kCollapsedBannerWidth.
        m.lbl_PlayBall.Width = kCollapsedBannerWidth;
    });
}

void GameScreenControls::lbl_ScoreboardOuts_Change() {
    Main& m = m_program.forms.Get<Main>();
    const std::string& outs = m.lbl_ScoreboardOuts.Caption.get();
    // Three outs light nothing, as zero does. Any caption other than 0 to 3 leaves both lights as
    // they were.
    if (outs == "0" || outs == "3") {
        m.shp_out1.FillColor = IdleColour;
        m.shp_out2.FillColor = IdleColour;
    } else if (outs == "1") {
        m.shp_out1.FillColor = kOutLit;
        m.shp_out2.FillColor = IdleColour;
    } else if (outs == "2") {
        m.shp_out1.FillColor = kOutLit;
        m.shp_out2.FillColor = kOutLit;
    }
}

void GameScreenControls::lbl_BatterStats_DblClick() {
    // Shows the label's back colour as a number in the CStr form.
    m_program.services.dialogs.MsgBox(
        basic::CStr(m_program.forms.Get<Main>().lbl_BatterStats.BackColor.get()),
        platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information);
}

void GameScreenControls::lbl_PitcherStats_DblClick() {
    m_program.services.dialogs.MsgBox(
        basic::CStr(m_program.forms.Get<Main>().lbl_PitcherStats.BackColor.get()),
        platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information);
}

void GameScreenControls::lb_ResultsTicker_Change() {
    // The shared text is cleaned, not the box: its next write shows the cleaned text.
    basic::Trap(m_program.errorReport, std::string(codes::kResultsTickerChange),
                [&] { DropDoubledLineBreaks(m_program.vars.TickerText); });
}

void GameScreenControls::HidePopUpAndWatch() {
    Main& m = m_program.forms.Get<Main>();
    m.pb_PopData.Visible = false;
    // The game-state watch stops itself at the end of the game and on Ctrl+F12; the pointer
    // starts it again while the game is not over.
    if (!m.lbl_GameOver.Visible) m.Timer3.Enabled = true;
}

void GameScreenControls::Picture2_MouseMove() {
    HidePopUpAndWatch();
    // The next hover over a player fills the pop-up card anew.
    m_program.forms.Get<Main>().PopCardFilled = 0;
}

void GameScreenControls::Form_MouseMove() { HidePopUpAndWatch(); }

// Changing the find text makes the card fill afresh, as a move over the ballpark does.
void GameScreenControls::tb_FindSelection_Change() { m_program.forms.Get<Main>().PopCardFilled = 0; }

void GameScreenControls::PickLogo(bool visitor) {
    Program& p = m_program;
    CommonDialog& dialog = p.forms.Get<Main_ctrls>().cdl_Logos;
    // The name is cleared first, so an empty name after ShowOpen means a cancel and not an earlier
    // choice.
    dialog.FileName.clear();
    // Joining an empty component gives the folder path a trailing separator.
    dialog.InitDir = (p.services.folder.Join(platform::kLogosFolder) / "").string();
    dialog.Filter = std::string(kLogoFilter);
    dialog.DialogTitle = std::string(kLogoDialogTitle);
    dialog.ShowOpen(p.services.dialogs);
    if (dialog.FileName.empty()) return;  // cancelled

    const std::string file = dialog.FileName;
    // The file is checked once, before the loop, so all three logos change together or none does.
    if (!p.services.pictures.CanLoad(file)) {
        // The logos keep their pictures; the user hears why nothing changed.
        p.errorReport.Report("", 481, "Invalid picture: " + file);
        return;
    }
    Main& m = p.forms.Get<Main>();
    teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    // The same file goes to this side's logo on the main screen, the rosters form and the
    // statistics form, and Tag keeps the path with each picture.
    for (forms::Image* logo :
         {visitor ? &m.Picture3 : &m.Picture4, visitor ? &rosters.Picture3 : &rosters.Picture4,
          visitor ? &statistics.Picture3 : &statistics.Picture4}) {
        logo->Picture = file;
        logo->Tag = file;
    }
}

}  // namespace shell
