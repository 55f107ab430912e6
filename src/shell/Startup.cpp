#include "shell/Startup.h"

#include <string>

#include "Program.h"
#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/Dialogs.h"
#include "platform/InstanceLock.h"
#include "platform/SettingsStore.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/BoxRpt.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"

namespace shell {

namespace {

std::string BadSettingText(const std::string& section, const std::string& key, const std::string& value) {
    std::string shown = value.substr(0, kBadSettingShownLength);
    if (shown.size() < value.size()) shown += "...";
    return std::string(kBadSettingStart) + key + std::string(kBadSettingSection) + section +
           std::string(kBadSettingValue) + shown + std::string(kBadSettingEnd);
}

}  // namespace

void Startup::Form_Load() {
    using Outcome = platform::InstanceLock::Outcome;
    platform::InstanceLock& lock = m_program.services.instanceLock;
    // A second copy ends before it does anything at all: it must not run a pending backup against
    // the database the first copy has open, nor show a window.
    const Outcome outcome = lock.TryAcquire();
    if (outcome == Outcome::OtherCopyRunning) {
        m_program.End();
        return;
    }
    Main& main = m_program.forms.Get<Main>();
    // No game exists before the start-up has run: the game's timers, which the design enables,
    // would tick inside a message shown meanwhile, and the innings watch would take the GAME OVER
    // banner the design shows for a finished game.
    const forms::FormRegistry::TimerHold noGameYet(&m_program.forms);
    // A lock that cannot be checked must not keep the game from starting.
    if (outcome == Outcome::Unavailable) {
        m_program.services.dialogs.MsgBox(std::string(kLockUnavailableText) + lock.Problem(),
                                          platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
    }
    // A failure in the first part ends the start-up with a report; the window then shows in
    // whatever state the completed steps left.
    if (!basic::Trap(m_program.errorReport, "", [&] { TrappedSteps(main); })) return;
    GuardedSteps(main);
}

void Startup::TrappedSteps(Main& m) {
    Program& p = m_program;

    // 1. Ballpark picture, logo frame and base tracker.
    m.Picture2.Left = 45;
    m.Picture2.Top = 100;
    m.Picture2.Visible = false;
    m.fra_logo.Left = 12270;
    m.fra_logo.Top = 0;
    m.Picture1.Left = 16665;
    m.Picture1.Top = 5865;

    // 2. A pending compact-and-backup runs before any window opens the game database. A failed
    // backup is reported and the start-up goes on: the request stays, so the next start tries
    // again, and the game stays usable meanwhile.
    m.mnu_Backup.Checked = ReadBackupFlag(m);
    if (m.mnu_Backup.Checked) basic::Trap(p.errorReport, "", [&] { p.shell.BackupDatabase(); });

    // 3. The visitors bat first; the tracer draws in white.
    p.vars.TeamAtBat = 1;
    p.vars.TracerColour = basic::CStr(kWhiteDecimal);

    // 4. The play-call buttons' font.
    for (forms::CommandButton* button :
         {&m.Command1, &m.Command3, &m.Command4, &m.Command5, &m.Command6, &m.cmd_IntBB}) {
        button->FontSize = 7;
        button->FontName = "Calibri";
    }

    // 5. The third card grid.
    forms::FlexGrid& third = m.MSFlexGrid1[2];
    third.Height = 500;
    third.Width = 2400;
    third.SetColWidth(0, 2400);
    third.SetRowHeight(0, 700);
    third.SetColAlignment(0, forms::flexAlignCenterTop);

    // 6. The on-field result box.
    m.pb_OnFieldResult.BackColor = forms::vbGreen;
    m.lbl_OnFieldResult.ForeColor = 0x008000;

    // 7. The "PLAY BALL!" banner.
    m.lbl_PlayBall.Left = m.Width / 2 - m.lbl_PlayBall.Width;
    m.lbl_PlayBall.Top = m.Height / 2 - 3.5 * m.lbl_PlayBall.Height;

    // 8. The play-by-play box.
    m.lb_ResultsTicker.FontSize = 9;
    m.lb_ResultsTicker.FontName = "Arial";
    m.lb_ResultsTicker.ForeColor = kTickerColour;

    // 9. The options panel's first use: its load checks the screen and creates every secondary
    // window, hidden.
    options::OptionsForm& optionsForm = p.forms.Get<options::OptionsForm>();
    optionsForm.Check12.Enabled = false;
    optionsForm.Check13.Enabled = false;
    optionsForm.Check15.Enabled = false;

    // 10, 11. The ballpark picture and the getting-started label.
    m.Picture2.Height = 10575;
    m.Picture2.Top = 3000;
    m.Picture2.Left = 0;
    m.Picture2.Width = 18855;
    m.lbl_billboard.Width = 16065;
    m.lbl_billboard.BackStyle = forms::vbTransparent;
    m.lbl_billboard.Top = 600;

    // 12. The range card grids.
    p.atbat.RangeData();
    // 13. The box report window (created already by step 9).
    p.forms.Get<stats::BoxRpt>();

    // 14, 15. The result bar and the pitcher-owned runner list.
    m.lbl_HitBar.BackColor = IdleColour;
    m.lb_PitcherOwnedRunner.Left = m.Frame4.Left - m.lb_PitcherOwnedRunner.Width - 200;
    m.lb_PitcherOwnedRunner.Top = m.Frame4.Top - 1.5 * m.lb_PitcherOwnedRunner.Height;

    // 16, 17. No runners; the getting-started text.
    m.lbl_1Brunner.Visible = false;
    m.lbl_2Brunner.Visible = false;
    m.lbl_3Brunner.Visible = false;
    m.lbl_billboard.Left = 300;
    m.lbl_billboard.Width = m.Width;
    m.lbl_billboard.FontSize = 12;
    m.lbl_billboard.Caption = std::string(kGettingStartedText);

    // 18. Nobody on the field until a layout puts the players in place.
    for (forms::Label* player : {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS,
                                 &m.lbl_LF, &m.lbl_CF, &m.lbl_RF, &m.lbl_Batter}) {
        player->Left = kOffField;
    }

    // 19. The "FAT" heading of the pitcher's data card.
    m.Label5[19].FontSize = 8;
    m.Label5[19].FontName = "Arial Narrow";

    // 20. The field labels take the teams' fonts.
    m_program.flow.SetHomeTeamFont();
    m_program.flow.SetVisitorTeamFont();
}

bool Startup::ReadBackupFlag(Main& m) {
    Program& p = m_program;
    const std::string section(kBackupSection);
    const std::string key(kBackupKey);
    const std::string stored =
        p.services.settings.GetSetting(section, key, basic::CStr(m.mnu_Backup.Checked.get()));
    try {
        return basic::CBool(stored);
    } catch (const basic::Error&) {
        // Only "True" and "False" are ever written there: anything else was put there by hand or
        // damaged. It counts as no request, and the sound value replaces it, so it is reported
        // once rather than at every start.
    }
    p.services.dialogs.MsgBox(BadSettingText(section, key, stored), platform::MsgBoxButtons::OKOnly,
                              platform::MsgBoxIcon::Exclamation);
    basic::Trap(p.errorReport, "", [&] { p.services.settings.SaveSetting(section, key, "False"); });
    return false;
}

void Startup::GuardedSteps(Main& m) {
    Program& p = m_program;
    basic::ResumeNext rn;
    // 21. The check for another copy runs first of all (Form_Load).

    // 22-27.
    rn.Step([&] { m.Picture2.Appearance = forms::vbFlat; });
    rn.Step([&] { m.Picture2.BackColor = forms::vbBlack; });
    rn.Step([&] { m.lbl_PlayBall.Width = 15; });
    rn.Step([&] { m.lbl_GameOver.Visible = false; });
    rn.Step([&] { m.LayoutBaseWidth = basic::CLng(m.Width.get()); });
    rn.Step([&] { m.LayoutBaseHeight = basic::CLng(m.Height.get()); });
    rn.Step([&] { m.img_BATTER.BorderStyle = forms::vbBSNone; });
    rn.Step([&] { m.img_PITCHER.BorderStyle = forms::vbBSNone; });
    rn.Step([&] { Position_PlayerPhotos(); });

    // 28. The caption carries the version information's file description.
    rn.Step([&] { m.Caption = std::string(kProgramTitle) + " (" + std::string(kFileDescription) + ")"; });

    // 29-31.
    rn.Step([&] { m.lbl_TestFire.BackColor = IdleColour; });
    rn.Step(
        [&] { m.lbl_PitcherFatigue.Caption = basic::Format(m.lbl_PitcherFatigue.Caption.get(), ".000"); });
    rn.Step([&] { m.tb_lb_IP_Visitor_count.Text = basic::CStr(m.lb_IP_Visitor.ListCount()); });
    rn.Step([&] { m.tb_lb_IP_Home_count.Text = basic::CStr(m.lb_IP_Home.ListCount()); });
    rn.Step([&] { m.tb_lb_IP_Home_ALL_count.Text = basic::CStr(m.lb_IP_Home_ALL.ListCount()); });
    rn.Step([&] { m.tb_lb_IP_Visitor_ALL_count.Text = basic::CStr(m.lb_IP_Visitor_ALL.ListCount()); });

    // 32, 33. No game; the screen check again, which puts the window's bottom on the screen's.
    rn.Step([&] { p.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "0"; });
    rn.Step([&] { ScreenResolution(); });

    // 34. One innings-pitched mark ".00" per staff.
    for (forms::ListBox* innings : {&m.lb_IP_Home, &m.lb_IP_Visitor}) {
        rn.Step([&] { innings->AddItem("0"); });
        rn.Step([&] { innings->SetList(0, basic::Format(innings->List(0), ".00")); });
    }

    // 35. Nothing to play yet.
    rn.Step([&] { m.lbl_Command3.Enabled = false; });
    rn.Step([&] { p.forms.Get<Main_ctrls>().cmd_PrepLaunch.Enabled = false; });

    // 36. The team store's grid columns.
    teams::PlayerDataForm* store = nullptr;
    rn.Step([&] { store = &p.forms.Get<teams::PlayerDataForm>(); });
    if (store) {
        rn.Step([&] { store->MSHFlexGrid1.SetColWidth(0, 300); });
        rn.Step([&] { store->MSHFlexGrid2.SetColWidth(0, 300); });
        for (int column : {1, 2}) {
            const int width = column == 1 ? 1250 : 950;
            for (forms::FlexGrid* grid :
                 {&store->MSHFlexGrid1, &store->MSHFlexGrid2, &store->MSHFlexGrid3, &store->MSHFlexGrid4}) {
                rn.Step([&] { grid->SetColWidth(column, width); });
            }
        }
    }

    // 37, 38. The companion form stays hidden; the runner queue holds four empty places.
    rn.Step([&] { p.forms.Get<Main_ctrls>().Hide(); });
    const std::string empty(play::hits::kEmptyBase);
    for (int i = 0; i < 4; ++i) rn.Step([&] { m.lb_BaseRunner.AddItem(empty); });
    rn.Step([&] { m.lbl_3Brunner.Caption = empty; });
    rn.Step([&] { m.lbl_2Brunner.Caption = empty; });
    rn.Step([&] { m.lbl_1Brunner.Caption = empty; });
    rn.Step([&] { m.lbl_Batter.Caption = ". "; });

    // 39.
    rn.Step([&] { p.forms.Get<stats::StatsForm>().Hide(); });
    rn.Step([&] { p.forms.Get<options::OptionsForm>().Hide(); });

    // 40. The runner labels reading "." are hidden.
    rn.Step([&] { p.advancement.HideOffenseLabels(); });

    // 41. The card panels and the lineup panel.
    rn.Step([&] { m.fra_RangeData[0].Left = 45; });
    rn.Step([&] { m.fra_RangeData[0].Top = 1610; });
    rn.Step([&] { m.fra_RangeData[1].Left = m.Picture2.Width - m.fra_RangeData[1].Width + 50; });
    rn.Step([&] { m.fra_RangeData[1].Top = 1610; });
    rn.Step([&] { m.Frame4.Left = m.Picture2.Width - m.Frame4.Width + 50; });

    // 42.
    rn.Step([&] { m.Width = kStartWidth; });
}

void Startup::ScreenResolution() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    const platform::Screen& screen = p.services.screen;
    const std::int32_t twipsPerPixel = screen.TwipsPerPixel();
    const std::int32_t widthTwips = screen.Width() * twipsPerPixel;
    const std::int32_t heightTwips = screen.Height() * twipsPerPixel;
    const std::int32_t w = widthTwips / twipsPerPixel;
    const std::int32_t h = heightTwips / twipsPerPixel;

    const std::string size = basic::CStr(w) + " X " + basic::CStr(h);
    p.forms.Get<Main_ctrls>().lbl_ScreenRes.Caption = size;
    p.forms.Get<options::OptionsForm>().lbl_ScreenRes.Caption = "Screen resolution = " + size;

    // The top is worked out from the height the window has before this call.
    m.Left = kStartLeft;
    m.Top = heightTwips - m.Height;
    m.Height = kStartHeight;

    if (w < kMinimumScreenWidth) {
        p.services.dialogs.MsgBox(std::string(kScreenResolutionText), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Critical, std::string(kScreenResolutionTitle));
    }
}

}  // namespace shell
